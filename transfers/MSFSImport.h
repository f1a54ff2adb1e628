#pragma once

#include "platform/FileSystem.h"
#include "store/MainWindowLink.h"
#include "store/PackageStore.h"
#include "transfers/GaugeCrosscheck.h"
#include "transfers/frmMSFSImport.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <string>
#include <vector>

namespace transfers {

inline constexpr const char* kPickImportPackage =
    "Please pick a package by selecting it and selecting 'OK' or by double clicking it.";
// Followed by the error number.
inline constexpr const char* kImportCopyError =
    "An error has occurred while copying files to Staging directory.  Error ";
inline constexpr const char* kImportMarkerFile = "SX_MSFSImportName.txt";

// What the import works with; all must outlive it.
struct MSFSImportServices {
    platform::FileSystem& fileSystem;
    ui::Forms& forms;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    // Whose category list names the collection's categories.
    store::MainWindowLink& mainWindow;
    GaugeCrosscheckState& crosscheck;
    std::function<void(ui::Form&)> centerForm;
};

// Copies an aircraft folder the simulator holds, and the collection does not, into Staging,
// names it in the import marker and leaves its gauges for the next Staging view to copy.
class MSFSImport {
public:
    explicit MSFSImport(MSFSImportServices services);
    MSFSImport(const MSFSImport&) = delete;
    MSFSImport& operator=(const MSFSImport&) = delete;

    frmMSFSImport& Window() { return window_; }

    // Shows frmMSFSImport modal; returns when it has closed.
    void ShowImportWindow();

    // The direct sub-directories of <MSFS>aircraft\ that have a direct panel or model
    // sub-directory and that no category holds, by name or with "_" read as blanks.
    std::vector<std::string> CandidateFolders();
    // The window's OK: imports the selected folder and closes the window.
    void ImportSelected();
    void Close();

private:
    // Names of the direct sub-directories of dir (ending "\"), within the directory limit.
    std::vector<std::string> SubdirectoryNames(const std::string& dir);
    bool LooksLikeAircraft(const std::string& folder);
    bool InCollection(const std::string& folder);
    // Copies the folder's tree into the Staging root; false after an error was shown.
    bool CopyFolderToStaging(const std::string& folder);
    bool CreateLevel(const std::string& dir);
    void ShowCopyError(int number);

    MSFSImportServices s_;
    frmMSFSImport window_;
};

} // namespace transfers
