/*
 * Brings the main window into its starting state and passes its events on. The constructor first
 * moves controls onto their tab pages, then fills the toolbar from two parallel tables, then sets
 * pictures, colours and visibility. Load, unload and resize do no work of their own here: each
 * calls the matching callback when one has been assigned. The starting state is the Stowhold view,
 * with the blue background and the Staging controls hidden.
 */
#include "mainwindow/frmStowhold.h"

#include "mainwindow/MainWindowArt.h"

namespace mainwindow {

namespace {

constexpr ui::Rgb kListBack{192, 192, 255};
constexpr ui::Rgb kListText{0, 0, 64};
constexpr ui::Rgb kCaptionGreen{0, 255, 0};
constexpr ui::Rgb kValueYellow{255, 255, 0};
constexpr ui::Rgb kTabsBlue{0, 0, 255};

// Runs parallel to kToolbarKeys: the text at an index belongs to the key at that index, so an
// entry added to or removed from one table needs the same change in the other. The key, not the
// text, decides what is a separator: index 15 has an empty text here but is the RemovePackage
// button.
constexpr const char* kToolbarToolTips[] = {"List all packages in Stowhold",
                                            "List packages installed in MSFS",
                                            "Photo gallery for packages in category",
                                            "Photo gallery for all packages",
                                            "List unused gauges in MSFS gauges directory",
                                            "",
                                            "",
                                            "Process ZIP file into Staging",
                                            "Import aircraft from MSFS into Staging",
                                            "",
                                            "",
                                            "Decompress package",
                                            "Compress package",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "Read package notes",
                                            "FS2002 Information",
                                            "",
                                            "",
                                            "Run Flight Simulator"};

// Both the tab number of Texture and the index of its list in lstComponents.
constexpr int kTextureKind = 5;
constexpr int kTextureListHeight = 1500;

} // namespace

frmStowhold::frmStowhold()
    : Form("frmStowhold", ui::BorderStyle::Sizable, {8760, 7920}, "Stowhold Manager") {
    PlaceTabPages();
    SetUpToolbar();
    SetUpAppearance();
}

void frmStowhold::Form_Load() {
    // Calling an empty std::function throws, so an event without a handler is skipped; the two
    // methods below do the same.
    if (OnLoad) {
        OnLoad();
    }
}

// Closing is never refused.
void frmStowhold::Form_Unload(bool& /*cancel*/) {
    if (OnUnload) {
        OnUnload();
    }
}

void frmStowhold::Form_Resize() {
    if (OnResize) {
        OnResize();
    }
}

void frmStowhold::PlaceTabPages() {
    // The element type is spelled out because images and buttons are mixed, and a braced list of
    // different pointer types has no common type to deduce.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &imgImageBox, &imgNoImages, &cmdImgNext, &cmdImgPrevious, &cmdFirstImage,
             &cmdDeleteImage, &cmdImportImageFile, &cmdScreenShot}) {
        control->SetContainer(tabComponents, 0);
    }
    for (ui::ListBox& list : lstComponents) {
        // The list's index doubles as its tab number. The array runs from 1 to 9, so tab 0, which
        // holds the pictures, gets no list.
        list.SetContainer(tabComponents, *list.Index());
    }
    // The Texture list is made shorter than the 1740 the other lists start with.
    lstComponents(kTextureKind).SetHeight(kTextureListHeight);
    lblAircraftName1.SetContainer(tabComponents, 1);
    lblAircraftName2.SetContainer(tabComponents, 1);

    cmdImgNext.SetToolTipText("Forward one image");
    cmdImgPrevious.SetToolTipText("Back one image");
    cmdFirstImage.SetToolTipText("Select this image to be the first for the current package");
    cmdDeleteImage.SetToolTipText("Delete this image");
    cmdImportImageFile.SetToolTipText("Import image file for package");
    cmdScreenShot.SetToolTipText("Import screenshot for package");
}

void frmStowhold::SetUpToolbar() {
    for (std::size_t i = 0; i < std::size(kToolbarKeys); ++i) {
        const std::string key = kToolbarKeys[i];
        // An empty key becomes a separator. Two in a row, as at indexes 5 and 6, add two
        // separators, and the loop index still matches the tool tip table.
        if (key.empty()) {
            Toolbar1.AddSeparator();
        } else {
            Toolbar1.AddButton(key, kToolbarToolTips[i], ToolbarIcon(key));
        }
    }
}

void frmStowhold::SetUpAppearance() {
    imgStowholdBlue.SetPicture(StowholdBackground());
    imgStowholdGrey.SetPicture(StagingBackground());
    imgNoImages.SetPicture(NoImagesPicture());
    // Several of these lie on the same spot as a visible control: txtPackageName on
    // cboPackageName, cmdGoToStowhold on cmdGoToStaging, imgNoImages on imgImageBox. Leaving one
    // out of this list would show both at once.
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{
             &imgStowholdBlue, &imgStowholdGrey, &imgNoImages, &picPicture, &lstHandleDups,
             &txtPackageName, &cmdGoToStowhold, &mnuStagingOptions, &prbProgress}) {
        hidden->SetVisible(false);
    }

    for (ui::Control* box : std::initializer_list<ui::Control*>{&cboPackageName, &txtPackageName,
                                                                &cboPackageCategory}) {
        box->SetBackColor(kListBack);
        box->SetForeColor(kListText);
    }
    for (ui::ListBox& list : lstComponents) {
        list.SetBackColor(kListBack);
        list.SetForeColor(kListText);
    }
    // Fixed captions are green, and the values beside them, in the next loop, yellow.
    for (ui::Control* caption : std::initializer_list<ui::Control*>{
             &lblPackageName, &lblPackageSizeLabel, &lblPackageCategory, &lblPanelAliasUsed1,
             &lblSoundAliasUsed1, &lblAircraftName1}) {
        caption->SetForeColor(kCaptionGreen);
    }
    for (ui::Control* value :
         std::initializer_list<ui::Control*>{&lblPackageSize, &lblPanelAliasUsed2,
                                             &lblSoundAliasUsed2, &lblAircraftName2, &lblHeader}) {
        value->SetForeColor(kValueYellow);
    }
    lblHeader.SetFont({"Impact", 12, false});
    lblHeader.SetAlignment(ui::Alignment::Center);
    tabComponents.SetBackColor(kTabsBlue);
    // Copies the picture out of the hidden holder, so it has to come after imgStowholdBlue has
    // been given its own above.
    imgStowhold.SetPicture(imgStowholdBlue.Picture());
}

} // namespace mainwindow
