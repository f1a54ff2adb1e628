/*
 * Names the built-in image resource behind each picture the main window uses.
 */
#include "mainwindow/MainWindowArt.h"

#include "platform/Case.h"

namespace mainwindow {

ui::Picture StowholdBackground() {
    return ui::Picture::FromResource(":/images/stowhold-blue.png");
}

ui::Picture StagingBackground() {
    return ui::Picture::FromResource(":/images/stowhold-grey.png");
}

ui::Picture NoImagesPicture() {
    return ui::Picture::FromResource(":/images/no-images.png");
}

ui::Picture ProgramIcon() {
    return ui::Picture::FromResource(":/images/stowhold-manager-32.png");
}

// The key is lowered to match the resource names, so "Refresh" loads
// ":/images/toolbar-refresh.png".
ui::Picture ToolbarIcon(const std::string& key) {
    return ui::Picture::FromResource(":/images/toolbar-" + platform::LowerCase(key) + ".png");
}

} // namespace mainwindow
