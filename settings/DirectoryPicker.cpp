/*
 * Opens the directory picker modally; the start directory is stored in selection_ before each
 * showing, because the one window is built with the picker and used again.
 */
#include "settings/DirectoryPicker.h"

namespace settings {

DirectoryPicker::DirectoryPicker(platform::DriveMap& drives, platform::FileSystem& fileSystem,
                                 ui::Forms& forms, ui::Prompter& prompter,
                                 CenterFormFunction centerForm)
    : forms_(forms),
      window_(selection_, drives, fileSystem, forms, prompter, std::move(centerForm)) {}

void DirectoryPicker::BrowseForDirectory(const std::string& startDir) {
    selection_.gDirSelectStart = startDir;
    forms_.ShowModal(window_);
}

} // namespace settings
