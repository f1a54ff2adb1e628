/*
 * Fills the one list window with packages or categories, chosen in several ways. Each list goes
 * through ShowListWindow, which reopens the window, runs the list's own fill function, then places
 * and shows it. The hidden helper list lstFileListSort puts names in order before they reach
 * lstFileList. The caption also serves as the record of which list is open:
 * RefreshPackageListWindow reads it to decide what to build again, so captions and their tests
 * must change together.
 */
#include "mainwindow/PackageLists.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewTexts.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

namespace mainwindow {

namespace {

constexpr int kMinimumListHeight = 1000;
constexpr int kDefaultListHeight = 4000;
constexpr int kMinimumListWidth = 2000;
constexpr int kDefaultListWidth = 5000;
constexpr std::size_t kImagesSuffixLength = 7; // "\images"

// Stops at the first blank entry, not just at the end: "A", "B", "", "C" gives A and B.
std::vector<std::string> ItemsUpToFirstEmpty(const ui::ComboBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount() && !list.List(i).empty(); ++i) {
        items.push_back(list.List(i));
    }
    return items;
}

} // namespace

// window_ is built from s_, so s_ must be declared before it. The two callbacks let the list
// window act on the main window without knowing it.
PackageLists::PackageLists(MainWindow& mainWindow, MainWindowServices services)
    : mainWindow_(mainWindow), s_(services), window_(s_.forms, s_.prompter, s_.settings) {
    window_.SelectPackageByName = [this](std::string& entry) {
        return mainWindow_.SelectPackageByName(entry);
    };
    window_.ShowStowholdViewFirst = [this] { ShowStowholdViewFirst(); };
}

void PackageLists::WireMainWindow() {
    frmStowhold& f = mainWindow_.Form();
    f.mnuListAllPackages.OnClick = [this] { mnuAllPackages_Click(); };
    f.mnuListInstalledPackages.OnClick = [this] { mnuInstalledPackages_Click(); };
    f.mnuListPackagesNoImages.OnClick = [this] { mnuPackagesNoImages_Click(); };
    f.cmdPackageNames.OnClick = [this] { cmdPackageNames_Click(); };
    f.cmdPackageCategories.OnClick = [this] { cmdPackageCategories_Click(); };
}

// An open list is closed first, so its place and size are stored and the new list opens in
// the same place.
void PackageLists::ShowListWindow(const std::string& caption, const std::function<void()>& fill) {
    if (window_.IsLoaded()) {
        s_.forms.Unload(window_);
    }
    s_.forms.Load(window_);
    window_.lstFileList.Clear();
    window_.lstFileListSort.Clear();
    window_.SetCaption(caption);
    // fill runs before this call returns, so the callers' lambdas may capture locals and
    // parameters by reference. It finds both lists empty and must do its adding to lstFileList
    // itself.
    fill();
    PlaceWindow();
    s_.forms.ShowModeless(window_);
}

void PackageLists::PlaceWindow() {
    const settings::SettingsState& stored = s_.settings;
    window_.SetTop(stored.gListTop);
    window_.SetLeft(stored.gListLeft);
    window_.SetHeight(stored.gListHeight);
    window_.SetWidth(stored.gListWidth);
    // Sizes are checked after they are set, and one below the minimum gives way to the default,
    // not to the minimum: a stored height of 0 or 999 becomes 4000, while 1000 is kept.
    if (window_.Height() < kMinimumListHeight) {
        window_.SetHeight(kDefaultListHeight);
    }
    if (window_.Width() < kMinimumListWidth) {
        window_.SetWidth(kDefaultListWidth);
    }
}

std::vector<std::string> PackageLists::Categories() const {
    const ui::ComboBox& categories = mainWindow_.Form().cboPackageCategory;
    std::vector<std::string> names;
    for (int i = 0; i < categories.ListCount(); ++i) {
        names.push_back(categories.List(i));
    }
    return names;
}

std::vector<std::string> PackageLists::PackageDirectories(const std::string& category) {
    std::vector<std::string> names;
    // Only FileError is caught, so one unreadable category does not stop the list for the others;
    // other exceptions pass on to the caller.
    try {
        for (const platform::DirEntry& entry : s_.fileSystem.ListDirectory(
                 s_.packages.GetLocations().gStowholdDir + category + "\\")) {
            if (entry.isDirectory) {
                names.push_back(entry.name);
            }
        }
    } catch (const platform::FileError&) {
        // A category that cannot be listed contributes no packages.
    }
    return names;
}

bool PackageLists::IsInstalled(const std::string& name) {
    return !s_.packages.Queries().FindInstalledAircraftDir(name).empty();
}

void PackageLists::AddPackageLine(const std::string& name) {
    // An installed package "F16" is listed as "< F16 >", any other by its bare name.
    window_.lstFileList.AddItem(IsInstalled(name) ? "< " + name + " >" : name);
}

// Each category with packages: a blank line, the category line, a blank line and its packages
// sorted. The list has no upper bound on its length.
void PackageLists::ShowPackageList() {
    ShowListWindow(kPackageListCaption, [this] {
        // Serves as the sorter: names go in as the directory gives them and are read back in the
        // list's order. It is cleared for each category, so packages are sorted within their own
        // category.
        ui::ListBox& sorted = window_.lstFileListSort;
        std::vector<std::string> lines;
        for (const std::string& category : Categories()) {
            sorted.Clear();
            for (std::string& name : PackageDirectories(category)) {
                sorted.AddItem(std::move(name));
            }
            // A category without package directories gets no heading either.
            if (sorted.ListCount() == 0) {
                continue;
            }
            lines.insert(lines.end(), {"", kCategoryLinePrefix + category, ""});
            for (int i = 0; i < sorted.ListCount(); ++i) {
                lines.push_back(sorted.List(i));
            }
        }
        for (const std::string& line : lines) {
            // Tells headings from packages by the first character: blank lines and lines starting
            // with a space are added as they stand, the rest get the installed mark. The category
            // prefix must therefore keep its leading space.
            if (line.empty() || line.front() == ' ') {
                window_.lstFileList.AddItem(line);
            } else {
                AddPackageLine(line);
            }
        }
    });
}

void PackageLists::ShowInstalledPackageList() {
    ShowListWindow(kInstalledPackagesCaption, [this] {
        ui::ListBox& sorted = window_.lstFileListSort;
        for (const std::string& category : Categories()) {
            // The helper list is not cleared between categories here, so the packages of all
            // categories end up in one sorted list without headings.
            for (std::string& name : PackageDirectories(category)) {
                sorted.AddItem(std::move(name));
            }
        }
        // Runs from the end because removing a row moves the later ones up: when row 2 of 4 goes,
        // old row 3 becomes row 2, and it has already been tested. Counting upwards would skip it.
        for (int i = sorted.ListCount() - 1; i >= 0; --i) {
            if (!IsInstalled(sorted.List(i))) {
                sorted.RemoveItem(i);
            }
        }
        for (int i = 0; i < sorted.ListCount(); ++i) {
            window_.lstFileList.AddItem("< " + sorted.List(i) + " >");
        }
    });
}

// A package counts as having images when anything named images is in its directory, so one
// with an empty images directory is not listed.
void PackageLists::ShowPackagesWithoutImages() {
    ShowListWindow(kPackagesWithoutImagesCaption, [this] {
        ui::ListBox& sorted = window_.lstFileListSort;
        const std::string& stowhold = s_.packages.GetLocations().gStowholdDir;
        for (const std::string& category : Categories()) {
            for (const std::string& name : PackageDirectories(category)) {
                // Whole paths are stored so that each row can be tested for existence as it is.
                // The sorting then follows the path, which puts the category ahead of the package
                // name.
                sorted.AddItem(stowhold + category + "\\" + name + "\\images");
            }
        }
        for (int i = sorted.ListCount() - 1; i >= 0; --i) {
            if (s_.fileSystem.Exists(sorted.List(i))) {
                sorted.RemoveItem(i);
            }
        }
        for (int i = 0; i < sorted.ListCount(); ++i) {
            // Cutting the 7 characters of "\images" off "C:\Stow\Jets\F16\images" leaves
            // "C:\Stow\Jets\F16", whose last part is the package name. The length constant has to
            // match the suffix added above.
            const std::string& path = sorted.List(i);
            AddPackageLine(
                store::GetLastPathPart(path.substr(0, path.size() - kImagesSuffixLength), false));
        }
    });
}

void PackageLists::ShowPackagesInCategory() {
    const frmStowhold& f = mainWindow_.Form();
    ShowListWindow(kPackagesInCaption + f.cboPackageCategory.Text(), [this, &f] {
        // The names are taken from the combo box as it shows them; neither the disk nor the
        // installed state is consulted.
        for (std::string& item : ItemsUpToFirstEmpty(f.cboPackageName)) {
            window_.lstFileList.AddItem(std::move(item));
        }
    });
}

void PackageLists::ShowPackageCategories() {
    const frmStowhold& f = mainWindow_.Form();
    ShowListWindow(kPackageCategoriesCaption, [this, &f] {
        for (const std::string& item : ItemsUpToFirstEmpty(f.cboPackageCategory)) {
            window_.lstFileList.AddItem(kCategoryLinePrefix + item);
        }
    });
}

void PackageLists::ShowLines(const std::string& caption, const std::vector<std::string>& lines) {
    ShowListWindow(caption, [this, &lines] {
        for (const std::string& line : lines) {
            window_.lstFileList.AddItem(line);
        }
    });
}

bool PackageLists::StowholdViewShown() const {
    return mainWindow_.Form().lblHeader.Caption() == kStowholdHeader;
}

void PackageLists::ShowStowholdViewFirst() {
    // When the Stowhold header is already up the view is left alone, so opening a list does not
    // reload the shown package.
    if (!StowholdViewShown()) {
        mainWindow_.ShowStowholdView(true, false);
    }
}

void PackageLists::OpenAllPackagesList() {
    ShowStowholdViewFirst();
    ShowPackageList();
}

void PackageLists::OpenInstalledPackagesList() {
    ShowStowholdViewFirst();
    ShowInstalledPackageList();
}

void PackageLists::RefreshPackageListWindow() {
    // A hidden or closed list is not brought back by a refresh.
    if (!window_.Visible()) {
        return;
    }
    const std::string caption = window_.Caption();
    if (caption == kPackageListCaption) {
        ShowPackageList();
    } else if (caption == kInstalledPackagesCaption) {
        ShowInstalledPackageList();
    } else if (caption == kPackagesWithoutImagesCaption) {
        // The category list is matched by part of its caption, since the category name follows the
        // fixed words. A caption that fits no test, such as one given to ShowLines, leaves the
        // window's content unchanged.
        ShowPackagesWithoutImages();
    } else if (caption.find("Packages in") != std::string::npos) {
        ShowPackagesInCategory();
    }
}

void PackageLists::FollowCategorySelection() {
    // Only the list of a single category depends on the selection; the others stay as they are.
    if (window_.Visible() && window_.Caption().find("Packages in") != std::string::npos) {
        RefreshPackageListWindow();
        // Rebuilding shows the list window anew, so the main window is activated again for the
        // user to go on choosing there.
        s_.forms.Activate(mainWindow_.Form());
    }
}

void PackageLists::mnuAllPackages_Click() {
    OpenAllPackagesList();
}

void PackageLists::mnuInstalledPackages_Click() {
    OpenInstalledPackagesList();
}

void PackageLists::mnuPackagesNoImages_Click() {
    // This list does not switch to the Stowhold view first; it reads the directories of the
    // categories in the combo box.
    ShowPackagesWithoutImages();
}

void PackageLists::cmdPackageNames_Click() {
    // Outside the Stowhold view the button does nothing.
    if (StowholdViewShown()) {
        ShowPackagesInCategory();
    }
}

void PackageLists::cmdPackageCategories_Click() {
    ShowPackageCategories();
}

} // namespace mainwindow
