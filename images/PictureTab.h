#pragma once

#include "images/PictureViews.h"
#include "platform/FileSystem.h"
#include "store/PackageDisplay.h"
#include "store/PackageStore.h"
#include "store/PictureTest.h"
#include "ui/Prompter.h"

#include <string>

namespace images {

struct PictureTabServices {
    platform::FileSystem& fileSystem;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    store::PictureTest& pictureLoader;
    store::PackageDisplay& display;
    PictureViews views;
};

// The Images tab: stepping through the loaded package's pictures, marking the first one and
// deleting the shown one.
class PictureTab {
public:
    explicit PictureTab(PictureTabServices services) : s_(std::move(services)) {}

    void ShowNextImage();
    void ShowPreviousImage();
    void MakeShownImageFirst();
    void DeleteShownImage();

private:
    void ShowCurrentImage();
    void RemoveEmptiedImagesDirectory();

    PictureTabServices s_;
};

// The first picture's name: "(" + base + ")" + the four-character extension.
bool IsFirstPictureName(const std::string& name);

} // namespace images
