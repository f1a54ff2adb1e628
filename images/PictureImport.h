#pragma once

#include "images/ClipboardPicture.h"
#include "images/PictureViews.h"
#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/Prompter.h"

#include <string>

namespace images {

struct PictureImportServices {
    platform::FileSystem& fileSystem;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    ClipboardPicture& clipboard;
    PictureViews views;
};

// Adding a picture to the shown package, or to Staging: a picture file the user picks, or
// the clipboard's bitmap as a new screenshot "image" + N + ".jpg".
class PictureImport {
public:
    explicit PictureImport(PictureImportServices services) : s_(std::move(services)) {}

    // "Import image &file for package" and the tab's "File".
    void mnuImportImage_Click();
    // "Import &screenshot for package" and the tab's "SS".
    void mnuImportImageClipboard_Click();
    // True when a picture file was written.
    bool ImportClipboardImage();

    // The quality screenshots are written at.
    static constexpr int kScreenshotQuality = 90;

private:
    std::string ImagesDirectory();
    // Creates the images directory when it is missing; throws platform::FileError.
    std::string EnsureImagesDirectory();
    void CopyChosenPicture(const std::string& chosen);
    std::string FreeScreenshotName(const std::string& imagesDir);
    // Whether a file of the package outside the images directory has the name, ignoring case.
    bool NameUsedOutsideImages(const std::string& name);
    void RefreshView();

    PictureImportServices s_;
};

} // namespace images
