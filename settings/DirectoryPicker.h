#pragma once

#include "settings/DirectorySelection.h"
#include "settings/frmDirSelect.h"

#include <string>

namespace settings {

// The modal directory picker behind every Browse button.
class DirectoryPicker {
public:
    DirectoryPicker(platform::DriveMap& drives, platform::FileSystem& fileSystem, ui::Forms& forms,
                    ui::Prompter& prompter, CenterFormFunction centerForm);

    // Shows the picker at startDir and returns once it has closed; the answer is then in
    // Selection().gDirSelectResult: the chosen directory without a trailing "\" (a drive's
    // root keeps it), or startDir when the user did not choose.
    void BrowseForDirectory(const std::string& startDir);

    const DirectorySelection& Selection() const { return selection_; }
    frmDirSelect& Window() { return window_; }

private:
    ui::Forms& forms_;
    DirectorySelection selection_;
    frmDirSelect window_;
};

} // namespace settings
