#pragma once

#include <string>
#include <vector>

namespace store {

// What the package store needs of the main window.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // True while the Staging view is shown, false in the Stowhold view.
    virtual bool StagingViewShown() = 0;
    // The entries of the category list, in list order.
    virtual std::vector<std::string> CategoryListEntries() = 0;
    // Runs the program's end routine; throws ui::ProgramEnded.
    virtual void EndProgram() = 0;
};

} // namespace store
