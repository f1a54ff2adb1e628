/*
 * Brings one picture into the images directory of the shown package, or of Staging when that view
 * is up. Both menu commands ask PackageShown first, since ImagesDirectory builds its path from the
 * current view and selection. A chosen file keeps its name and is copied, while a clipboard bitmap
 * gets a free numbered name and is encoded as a JPEG. File and encoder errors end in a message box
 * here, and after a successful import the view is shown again.
 */
#include "images/PictureImport.h"

#include "images/DIBSection.h"
#include "images/JpegWriter.h"
#include "images/PackageShown.h"
#include "images/PictureTexts.h"
#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

namespace images {

// The path has no closing backslash: callers add one before a file name, and NameUsedOutsideImages
// compares the path with a folder cut off before its last backslash.
std::string PictureImport::ImagesDirectory() {
    const store::Locations& locations = s_.packages.GetLocations();
    if (s_.views.stowholdViewShown()) {
        return locations.gStowholdDir + s_.views.selectedCategory() + "\\" +
               s_.views.selectedPackageName() + "\\images";
    }
    return locations.gStagingDir + "images";
}

std::string PictureImport::EnsureImagesDirectory() {
    const std::string imagesDir = ImagesDirectory();
    if (!s_.fileSystem.IsDirectory(imagesDir)) {
        s_.fileSystem.CreateDirectory(imagesDir);
    }
    return imagesDir;
}

void PictureImport::RefreshView() {
    if (s_.views.stowholdViewShown()) {
        s_.views.showStowholdView(true, false);
    } else {
        s_.views.showStagingView(false);
    }
}

void PictureImport::mnuImportImage_Click() {
    if (!PackageShown(s_.views, s_.prompter)) {
        return;
    }
    const std::optional<std::string> chosen = s_.prompter.ChooseOpenFile(
        kImportImageTitle, kImportImageFilter, "", kImportImageExtension);
    // No choice and an empty path are treated alike: nothing is copied, yet the view is still
    // refreshed below.
    if (chosen && !chosen->empty()) {
        CopyChosenPicture(*chosen);
    }
    RefreshView();
}

// A name that another file of the package has would make the package's files collide at
// the next load; a picture of the images directory itself is replaced.
void PictureImport::CopyChosenPicture(const std::string& chosen) {
    const std::string name = store::GetLastPathPart(chosen, false);
    if (NameUsedOutsideImages(name)) {
        s_.prompter.MsgBox(kNameInPackageMessageStart + name + kNameInPackageMessageEnd,
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    // Creating the directory can throw the same FileError as the copy, so both stand in the try
    // and share one message with the error number.
    try {
        const std::string imagesDir = EnsureImagesDirectory();
        s_.fileSystem.CopyFile(chosen, imagesDir + "\\" + name, true);
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(kCopyImageErrorMessage + std::to_string(error.Number()),
                           ui::MsgButtons::OK, ui::MsgIcon::None);
    }
}

bool PictureImport::NameUsedOutsideImages(const std::string& name) {
    const std::string imagesDir = ImagesDirectory();
    for (const std::string& file : s_.packages.State().packageFileList.gPackageFiles.Filled()) {
        const std::size_t slash = file.rfind('\\');
        // For the name "a.jpg" a file "images\a.jpg" is passed over, but "docs\a.jpg" counts. So
        // does "images\old\a.jpg", because its folder is not the images directory itself. An entry
        // without a backslash is skipped.
        if (slash != std::string::npos &&
            platform::EqualsIgnoringCase(file.substr(slash + 1), name) &&
            !platform::EqualsIgnoringCase(file.substr(0, slash), imagesDir)) {
            return true;
        }
    }
    return false;
}

void PictureImport::mnuImportImageClipboard_Click() {
    if (!PackageShown(s_.views, s_.prompter)) {
        return;
    }
    // On false ImportClipboardImage has already shown its own message, so nothing is added and the
    // view stays as it is.
    if (ImportClipboardImage()) {
        s_.prompter.MsgBox(kScreenshotDoneMessage, ui::MsgButtons::OK, ui::MsgIcon::None);
        RefreshView();
    }
}

// A name the loaded package uses anywhere is passed over, and so is a file of the images
// directory that the package list does not show (a hidden one), which would be overwritten.
std::string PictureImport::FreeScreenshotName(const std::string& imagesDir) {
    // Counts up from 1 and takes the first gap: with image1.jpg and image3.jpg in use the result
    // is image2.jpg.
    for (long number = 1;; ++number) {
        const std::string name = "image" + std::to_string(number) + ".jpg";
        if (!s_.packages.Queries().FileInPackageList(name) &&
            !s_.fileSystem.Exists(imagesDir + "\\" + name)) {
            return name;
        }
    }
}

bool PictureImport::ImportClipboardImage() {
    // The clipboard is read before the directory is ensured, so an attempt without a picture
    // creates no images directory.
    const std::optional<RgbPicture> picture = s_.clipboard.TakePicture();
    if (!picture) {
        s_.prompter.MsgBox(kPrintScreenFirstMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return false;
    }
    try {
        const std::string imagesDir = EnsureImagesDirectory();
        const std::string name = FreeScreenshotName(imagesDir);
        clsDIBSection section;
        section.CreateFromPicture(*picture);
        return SaveDibAsJpeg(s_.fileSystem, section, imagesDir + "\\" + name, kScreenshotQuality);
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(kCreateImageErrorMessage + std::to_string(error.Number()),
                           ui::MsgButtons::OK, ui::MsgIcon::None);
    } catch (const JpegError& error) {
        // A JpegError carries the fixed number 26001, so this text is the same for every encoder
        // failure, while a FileError brings its own number.
        s_.prompter.MsgBox(kCreateImageErrorMessage + std::to_string(error.Number()),
                           ui::MsgButtons::OK, ui::MsgIcon::None);
    }
    return false;
}

} // namespace images
