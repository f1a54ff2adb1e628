#pragma once

#include "images/PhotoTable.h"
#include "images/PictureViews.h"
#include "images/frmPhotos.h"
#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <string>

namespace images {

// What the gallery needs of the main window besides its views.
struct GalleryMainWindow {
    ui::ComboBox& cboPackageCategory;
    ui::ComboBox& cboPackageName;
    bool& gSuppressPackageSelect;
    const ui::Image& imgStowholdBlue;
    // The list window is shown with the packages of a category ("Packages in" its caption).
    std::function<bool()> listWindowShowsCategory;
    std::function<void()> closeListWindow;
    std::function<void()> showPackagesInCategory;
};

struct PhotoGalleryServices {
    platform::FileSystem& fileSystem;
    ui::Forms& forms;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    PictureViews views;
    GalleryMainWindow mainWindow;
    std::function<void(ui::Form&)> centerForm;
};

// The photo gallery of the current category or of the whole collection. It reads the images
// directories itself and never touches the loaded package's state.
class PhotoGallery {
public:
    explicit PhotoGallery(PhotoGalleryServices services);

    void ShowCategoryPhotoGallery();
    void ShowAllPhotoGallery();
    frmPhotos& Window() { return window_; }
    const PhotoTable& gPhotos() const { return table_; }

private:
    void ShowGallery(const std::string& caption, const std::vector<std::string>& categories);
    bool SelectPhotoPackage(const PhotoRow& row);
    bool CategoryHoldsPackage(const std::string& category, const std::string& name);

    PhotoGalleryServices s_;
    PhotoTable table_;
    frmPhotos window_;
};

} // namespace images
