/*
 * Fills one table of package rows from the directories of one category or of all, then runs a
 * modal window over it. Both public commands switch to the Stowhold view if needed and meet in
 * ShowGallery, which rebuilds the table on each call. A choice in the window comes back through
 * the callback handed over at construction and ends in SelectPhotoPackage, which sets the main
 * window's category and then its package name.
 */
#include "images/PhotoGallery.h"

#include "images/GalleryTexts.h"
#include "images/PhotoList.h"
#include "platform/Case.h"
#include "platform/FileError.h"

namespace images {

// s_ and table_ are declared ahead of window_, so they exist when window_ is built from them. The
// lambdas hold this, so the gallery must stay at its address while the window is in use.
PhotoGallery::PhotoGallery(PhotoGalleryServices services)
    : s_(std::move(services)),
      window_({s_.fileSystem, s_.forms, table_,
               [this] { return s_.mainWindow.imgStowholdBlue.Picture(); },
               [this](const PhotoRow& row) { return SelectPhotoPackage(row); }, s_.centerForm}) {}

void PhotoGallery::ShowCategoryPhotoGallery() {
    if (!s_.views.stowholdViewShown()) {
        s_.views.showStowholdView(true, false);
    }
    const std::string category = s_.mainWindow.cboPackageCategory.Text();
    std::vector<std::string> categories;
    // With no category chosen the list stays empty, and ShowGallery reports that there is nothing
    // to show instead of scanning the Stowhold directory itself.
    if (!category.empty()) {
        categories.push_back(category);
    }
    ShowGallery(category, categories);
}

void PhotoGallery::ShowAllPhotoGallery() {
    if (!s_.views.stowholdViewShown()) {
        s_.views.showStowholdView(true, false);
    }
    const ui::ComboBox& box = s_.mainWindow.cboPackageCategory;
    std::vector<std::string> categories;
    for (int i = 0; i < box.ListCount(); ++i) {
        categories.push_back(box.List(i));
    }
    ShowGallery(kAllPackagesCaption, categories);
}

void PhotoGallery::ShowGallery(const std::string& caption,
                               const std::vector<std::string>& categories) {
    table_.clear();
    // Each category appends to the same table, and BuildPhotoList stops by the table's total size,
    // so early categories can use up the room of later ones.
    for (const std::string& category : categories) {
        BuildPhotoList(s_.fileSystem, s_.packages,
                       s_.packages.GetLocations().gStowholdDir + category + "\\", category, table_);
    }
    if (table_.empty()) {
        s_.prompter.MsgBox(kNoImagesToShowMessage, ui::MsgButtons::OK, ui::MsgIcon::Information);
        return;
    }
    // Asked before the list window is closed, so that it is reopened after the gallery only if it
    // was up.
    const bool reopenList = s_.mainWindow.listWindowShowsCategory();
    if (reopenList) {
        s_.mainWindow.closeListWindow();
    }
    window_.SetCaption(caption);
    s_.forms.ShowModal(window_);
    if (reopenList) {
        s_.mainWindow.showPackagesInCategory();
    }
}

bool PhotoGallery::CategoryHoldsPackage(const std::string& category, const std::string& name) {
    const std::string wanted = platform::FoldCase(name);
    try {
        for (const platform::DirEntry& entry : s_.fileSystem.ListDirectory(
                 s_.packages.GetLocations().gStowholdDir + category + "\\")) {
            // Both names are compared case-folded, and a plain file of that name does not count.
            if (entry.isDirectory && platform::FoldCase(entry.name) == wanted) {
                return true;
            }
        }
    } catch (const platform::FileError&) {
        // A category that cannot be listed holds nothing to select.
    }
    return false;
}

// The row's own category is selected, after making sure that the main window will list the
// package there, so a package that cannot be selected leaves the main window as it was.
bool PhotoGallery::SelectPhotoPackage(const PhotoRow& row) {
    GalleryMainWindow& main = s_.mainWindow;
    if (main.cboPackageCategory.FindItem(row.category) < 0 ||
        !CategoryHoldsPackage(row.category, row.name)) {
        s_.prompter.MsgBox(kPackageNotInStowholdMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return false;
    }
    // An installed package is looked up with its marking: "Foo" becomes "< Foo >".
    std::string entry = row.name;
    if (!s_.packages.Queries().FindInstalledAircraftDir(row.name).empty()) {
        entry = "< " + row.name + " >";
    }
    // The flag is up only around the category change; it is down again when the package name is
    // set, so that second SetText can take effect as a selection.
    main.gSuppressPackageSelect = true;
    main.cboPackageCategory.SetText(row.category);
    main.gSuppressPackageSelect = false;
    if (main.cboPackageName.FindItem(entry) < 0) {
        s_.prompter.MsgBox(kPackageNotInStowholdMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return false;
    }
    main.cboPackageName.SetText(entry);
    return true;
}

} // namespace images
