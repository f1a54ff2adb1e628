/*
 * Works on the loaded package's picture slots, which count from 1; gCurrentImage is the shown
 * slot, and each public command turns back when it is 0. Stepping moves that number and redraws
 * through ShowCurrentImage. Marking renames files on disk and updates the slots in step, while
 * deleting removes the file, has the view shown again and may then drop an emptied images
 * directory. The mark lives in the file name alone, as parentheses around its base.
 */
#include "images/PictureTab.h"

#include "images/PackageShown.h"
#include "images/PictureTexts.h"
#include "platform/FileError.h"
#include "store/ComponentKind.h"
#include "store/FileRemoval.h"
#include "store/PathHelpers.h"

namespace images {

namespace {

// A dot and three letters, as in ".jpg"; the name arithmetic below counts this length from the end
// and does not search for the dot.
constexpr std::size_t kExtensionLength = 4;

struct PicturePath {
    std::string folder; // ends in "\"
    std::string name;
};

// Cuts the name's length off the end of the path, so folder + name gives the path back:
// "C:\p\a.jpg" splits into "C:\p\" and "a.jpg".
PicturePath SplitPicturePath(const std::string& path) {
    const std::string name = store::GetLastPathPart(path, false);
    return {path.substr(0, path.size() - name.size()), name};
}

} // namespace

// In "(a).jpg", 7 characters long, index 7 - 4 - 1 = 2 holds the closing parenthesis. The length
// test comes first to keep that unsigned index from wrapping; "(.jpg" passes it but fails at the
// end, as its character before the extension is "(".
bool IsFirstPictureName(const std::string& name) {
    return name.size() > kExtensionLength && name.front() == '(' &&
           name[name.size() - kExtensionLength - 1] == ')';
}

// Expects gCurrentImage to be at least 1, which the callers check. When the picture does not load,
// the placeholder stands in, but the tooltip still names the file.
void PictureTab::ShowCurrentImage() {
    store::PackageState& package = s_.packages.Package();
    const std::string& entry = package.gComponentFiles[store::kImages](package.gCurrentImage);
    if (!s_.pictureLoader.LoadImageBoxPicture(entry)) {
        s_.display.ShowPlaceholderPicture();
    }
    s_.display.SetImageBoxToolTip(store::GetLastPathPart(entry, false));
}

void PictureTab::ShowNextImage() {
    store::PackageState& package = s_.packages.Package();
    if (package.gCurrentImage == 0) {
        return;
    }
    // An empty slot marks the end of the pictures: with three of them, going on from 3 finds slot
    // 4 empty and returns to 1.
    const store::SlotList& images = package.gComponentFiles[store::kImages];
    package.gCurrentImage =
        images(package.gCurrentImage + 1).empty() ? 1 : package.gCurrentImage + 1;
    ShowCurrentImage();
}

void PictureTab::ShowPreviousImage() {
    store::PackageState& package = s_.packages.Package();
    if (package.gCurrentImage == 0) {
        return;
    }
    if (package.gCurrentImage > 1) {
        --package.gCurrentImage;
    } else {
        // Going back from slot 1 wraps to the last filled slot, searched from the capacity
        // downwards: with pictures in slots 1 to 3 it stops at 3. If all slots are empty the
        // number stays.
        const store::SlotList& images = package.gComponentFiles[store::kImages];
        for (int index = images.Capacity(); index >= 1; --index) {
            if (!images(index).empty()) {
                package.gCurrentImage = index;
                break;
            }
        }
    }
    ShowCurrentImage();
}

// Works in two passes: the first takes the parentheses off the marked pictures, the second puts
// them on the shown one. A failed rename ends the work at that point; renames already done stay,
// with their slots updated.
void PictureTab::MakeShownImageFirst() {
    store::PackageState& package = s_.packages.Package();
    if (package.gCurrentImage == 0) {
        return;
    }
    store::SlotList& images = package.gComponentFiles[store::kImages];
    try {
        for (int index = 1; index <= images.Capacity() && !images(index).empty(); ++index) {
            const PicturePath picture = SplitPicturePath(images(index));
            if (!IsFirstPictureName(picture.name)) {
                continue;
            }
            // "(view).jpg" has 10 characters, so 10 - 4 - 2 = 4 are taken from index 1, which
            // gives "view"; the last 4 are then put back as the extension.
            const std::string base =
                picture.name.substr(1, picture.name.size() - kExtensionLength - 2);
            const std::string renamed =
                picture.folder + base + picture.name.substr(picture.name.size() - kExtensionLength);
            s_.fileSystem.Rename(images(index), renamed);
            // Set only after the rename went through, so the list still matches the disk if Rename
            // throws.
            images.Set(index, renamed);
        }
        // Read after the loop, which may have renamed the shown picture too: one that was already
        // first has lost its parentheses there and gets them back here.
        const std::string shown = images(package.gCurrentImage);
        const PicturePath picture = SplitPicturePath(shown);
        const std::size_t baseLength = picture.name.size() - kExtensionLength;
        const std::string marked = picture.folder + "(" + picture.name.substr(0, baseLength) + ")" +
                                   picture.name.substr(baseLength);
        s_.fileSystem.Rename(shown, marked);
        images.Set(package.gCurrentImage, marked);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(kRenameImagesProblemMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    s_.prompter.MsgBox(kFirstImageDoneMessage, ui::MsgButtons::OK, ui::MsgIcon::None);
}

void PictureTab::DeleteShownImage() {
    store::PackageState& package = s_.packages.Package();
    if (!PackageShown(s_.views, s_.prompter) || package.gCurrentImage == 0) {
        return;
    }
    const std::string shown = package.gComponentFiles[store::kImages](package.gCurrentImage);
    if (s_.prompter.MsgBox("Delete " + store::GetLastPathPart(shown, false) + "?",
                           ui::MsgButtons::YesNo, ui::MsgIcon::None) != ui::MsgAnswer::Yes) {
        return;
    }
    s_.packages.Removal().DeleteFileForced(shown);
    const bool stowholdView = s_.views.stowholdViewShown();
    if (stowholdView) {
        s_.views.showStowholdView(false, false);
    } else {
        s_.views.showStagingView(false);
    }
    s_.packages.ShowPackageSize();
    // Looked at after the view was shown again, since the deletion above does not change the slots
    // itself. In the Staging view the images directory stays even when it is empty.
    if (stowholdView && package.gComponentFiles[store::kImages](1).empty()) {
        RemoveEmptiedImagesDirectory();
    }
}

// A package whose pictures lay elsewhere may have no images directory at all.
void PictureTab::RemoveEmptiedImagesDirectory() {
    // Without a package name the path below would not lead into a package directory, so nothing is
    // removed.
    const std::string packageName = s_.views.selectedPackageName();
    if (packageName.empty()) {
        return;
    }
    const std::string imagesDir = s_.packages.GetLocations().gStowholdDir +
                                  s_.views.selectedCategory() + "\\" + packageName + "\\images";
    if (!s_.fileSystem.IsDirectory(imagesDir)) {
        return;
    }
    try {
        s_.fileSystem.RemoveDirectory(imagesDir);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(store::kRemoveDirectoryProblemMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    }
}

} // namespace images
