#pragma once

#include "ui/Picture.h"

#include <string>

namespace mainwindow {

// The pictures built into the main window: the two view backgrounds, the placeholder shown
// when a package has no pictures, and the toolbar icons.
ui::Picture StowholdBackground();
ui::Picture StagingBackground();
ui::Picture NoImagesPicture();
ui::Picture ToolbarIcon(const std::string& key);

} // namespace mainwindow
