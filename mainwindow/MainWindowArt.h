#pragma once

#include "ui/Picture.h"

#include <string>

namespace mainwindow {

// The pictures built into the program: the two view backgrounds, the placeholder shown when a
// package has no pictures, the program's icon and the toolbar icons.
ui::Picture StowholdBackground();
ui::Picture StagingBackground();
ui::Picture NoImagesPicture();
// The program's icon at the size of a window's icon box.
ui::Picture ProgramIcon();
ui::Picture ToolbarIcon(const std::string& key);

} // namespace mainwindow
