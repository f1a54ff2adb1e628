/*
 * Fills the category and package combos from the subdirectories of the Stowhold directory and
 * moves the selection between them. Choosing a category rebuilds the package list, and choosing a
 * package loads it when the Stowhold header is shown. Installed packages are listed as "< name >",
 * so the mark must come off before the text serves as a name and go back on before it is looked up
 * in the combo. While gSuppressPackageSelect is set, a rebuilt list selects no row and a package
 * click loads nothing.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewTexts.h"
#include "platform/Case.h"
#include "platform/FileError.h"

namespace mainwindow {

namespace {

constexpr const char* kCategoryLineMark = " -->  ";

bool IsMarkedInstalled(const std::string& text) {
    // At least four characters, because in "< >" the opening and closing marks would share the one
    // blank and both tests would pass.
    return text.size() >= 4 && text.compare(0, 2, "< ") == 0 &&
           text.compare(text.size() - 2, 2, " >") == 0;
}

// Call only for marked text, as a shorter one would make size() - 4 wrap around. "< Cub >" has 7
// characters, so 3 are taken from position 2, giving "Cub".
std::string WithoutInstalledMark(const std::string& text) {
    return text.substr(2, text.size() - 4);
}

} // namespace

std::vector<std::string> MainWindow::SubdirectoryNames(const std::string& dir) {
    std::vector<std::string> names;
    try {
        for (const platform::DirEntry& entry : s_.fileSystem.ListDirectory(dir)) {
            if (entry.isDirectory) {
                names.push_back(entry.name);
            }
        }
    } catch (const platform::FileError&) {
        // A directory that cannot be listed holds no packages.
    }
    return names;
}

void MainWindow::LoadCategoryCombo() {
    ui::ComboBox& categories = form_.cboPackageCategory;
    categories.Clear();
    for (std::string& name : SubdirectoryNames(s_.packages.GetLocations().gStowholdDir)) {
        categories.AddItem(std::move(name));
    }
    if (categories.ListCount() > 0) {
        categories.SetText(categories.List(0));
    }
}

void MainWindow::cboPackageCategory_Click() {
    if (!gStowholdMode && (HeaderShows(kStowholdHeader) || HeaderShows(kStagingHeader))) {
        return;
    }
    ui::ComboBox& packages = form_.cboPackageName;
    // Read before Clear, which empties the list. It is a position and not a name: row 5 remembered
    // for a list of 3 packages falls back to row 0.
    const int remembered = packages.ListIndex();
    packages.Clear();
    for (std::string& name : SubdirectoryNames(ShownCategoryDir())) {
        packages.AddItem(std::move(name));
    }
    for (int i = 0; i < packages.ListCount(); ++i) {
        // The lookup needs the bare name, so each row is tested before its mark is added.
        if (!s_.packages.Queries().FindInstalledAircraftDir(packages.List(i)).empty()) {
            packages.SetList(i, "< " + packages.List(i) + " >");
        }
    }
    if (packages.ListCount() == 0) {
        if (!HeaderShows(kStagingHeader)) {
            s_.packages.ResetPackageDisplay();
        }
    } else if (!gSuppressPackageSelect) {
        packages.SetListIndex(remembered >= 0 && remembered < packages.ListCount() ? remembered
                                                                                   : 0);
    }
    packageLists_.FollowCategorySelection();
}

void MainWindow::cboPackageName_Click() {
    if (HeaderShows(kStowholdHeader) && !gSuppressPackageSelect) {
        ShowSelectedPackage();
    }
    UpdateToolbarButtons();
}

// After a rename the list is sorted anew; the view refresh then keeps this selection.
void MainWindow::SelectListedPackage(const std::string& name) {
    ui::ComboBox& packages = form_.cboPackageName;
    // Set around both the rebuild and the new selection: the rebuild then leaves the row to the
    // loop below, and the click handler does not load the package.
    gSuppressPackageSelect = true;
    cboPackageCategory_Click();
    for (int i = 0; i < packages.ListCount(); ++i) {
        const std::string& item = packages.List(i);
        if (platform::EqualsIgnoringCase(
                IsMarkedInstalled(item) ? WithoutInstalledMark(item) : item, name)) {
            packages.SetListIndex(i);
            break;
        }
    }
    gSuppressPackageSelect = false;
}

std::string MainWindow::GetSelectedPackageName() const {
    const std::string& text = form_.cboPackageName.Text();
    return IsMarkedInstalled(text) ? WithoutInstalledMark(text) : text;
}

// Accepts either a category line or a package name, marked or not. For a package, entry is
// rewritten on the way, ending in the form the combo lists, so the caller's string changes even
// when the answer is false.
bool MainWindow::SelectPackageByName(std::string& entry) {
    ui::ComboBox& categories = form_.cboPackageCategory;
    ui::ComboBox& packages = form_.cboPackageName;
    if (entry.empty()) {
        return false;
    }
    if (entry.find(kCategoryLineMark) != std::string::npos) {
        // The line mark is six characters long and is taken to stand at the front: " -->  Jets"
        // gives "Jets".
        const std::string category = entry.size() > 6 ? entry.substr(6) : std::string();
        if (categories.FindItem(category) < 0) {
            return false;
        }
        categories.SetText(category);
        return true;
    }

    const std::string oldCategory = categories.Text();
    if (IsMarkedInstalled(entry)) {
        entry = WithoutInstalledMark(entry);
    }
    std::string target;
    const std::string wanted = platform::LowerCase(entry);
    // Searches every category without stopping at a match, so a name held by two categories
    // resolves to the later one. The comparison ignores case.
    for (int i = 0; i < categories.ListCount(); ++i) {
        const std::string& category = categories.List(i);
        for (const std::string& name :
             SubdirectoryNames(s_.packages.GetLocations().gStowholdDir + category + "\\")) {
            if (platform::LowerCase(name) == wanted) {
                target = category;
            }
        }
    }

    // Keeps a list rebuilt by the category change from selecting its remembered row, as the wanted
    // package is set at the end. The early return has to clear the flag too, or later package
    // clicks would load nothing.
    gSuppressPackageSelect = true;
    if (target != oldCategory) {
        if (target.empty() || categories.FindItem(target) < 0) {
            gSuppressPackageSelect = false;
            return false;
        }
        categories.SetText(target);
    }
    if (!s_.packages.Queries().FindInstalledAircraftDir(entry).empty()) {
        // The combo lists installed packages with their mark, so FindItem needs it put back.
        entry = "< " + entry + " >";
    }
    gSuppressPackageSelect = false;
    if (packages.FindItem(entry) < 0) {
        return false;
    }
    packages.SetText(entry);
    return true;
}

void MainWindow::cmdFirstPackage_Click() {
    if (form_.cboPackageName.Text().empty()) {
        s_.prompter.MsgBox(kSelectPackageFirst, ui::MsgButtons::OK, ui::MsgIcon::None);
        return;
    }
    const std::string name = GetSelectedPackageName();
    // Saved without the installed mark, which depends on whether the package is installed at the
    // time.
    s_.settings.Cell(s_.settings.gCurrentProfile, settings::kProfileFirstPackage) = name;
    s_.prompter.MsgBox("Done.\r\n\r\nThe " + name +
                           " will be the first package you see when you start Stowhold Manager",
                       ui::MsgButtons::OK, ui::MsgIcon::None);
}

} // namespace mainwindow
