/*
 * Declares the main window as members that build themselves: a control receives the window, and a
 * menu entry its parent menu, in its own initializer. Some controls share one rectangle, and the
 * constructor hides one of the two, so code that changes the view has to swap them. Controls are
 * tied to tab pages by number and to toolbar buttons by key. The window holds no package logic;
 * its load, unload and resize events leave through three callbacks.
 */
#pragma once

#include "ui/Controls.h"

#include <functional>
#include <string>

namespace mainwindow {

// The application's one working window: a package of the collection (Stowhold view) or the
// Staging directory (Staging view), its components on ten tabs, the menus and the toolbar.
class frmStowhold : public ui::Form {
public:
    // The controls below already exist when the body runs, since members are initialised first;
    // the body then moves, fills, colours and hides them.
    frmStowhold();

    // Toolbar keys, as the button handlers and the state rules name them.
    static constexpr const char* kToolbarKeys[] = {"ListAllPackages",
                                                   "ListInstalledPackages",
                                                   "PhotoGalleryCategory",
                                                   "PhotoGalleryAll",
                                                   "UnusedGauges",
                                                   "",
                                                   "",
                                                   "ProcessZip",
                                                   "ImportFromMSFS",
                                                   "",
                                                   "",
                                                   "Decompress",
                                                   "Compress",
                                                   "",
                                                   "",
                                                   "RemovePackage",
                                                   "",
                                                   "",
                                                   "Uninstall",
                                                   "Install",
                                                   "",
                                                   "",
                                                   "ReadNotes",
                                                   "Information",
                                                   "",
                                                   "",
                                                   "RunMSFS"};

    // As large as the window, 8760 by 7920. It shows a copy of a picture kept in one of the two
    // small images below, at first the blue one.
    ui::Image imgStowhold{*this, "imgStowhold", {0, 0, 8760, 7920}, true};
    // This image and the next are picture holders: the constructor loads and hides them, so their
    // 480 by 480 rectangles play no part in the layout.
    ui::Image imgStowholdBlue{*this, "imgStowholdBlue", {0, 0, 480, 480}};
    ui::Image imgStowholdGrey{*this, "imgStowholdGrey", {0, 0, 480, 480}};

    ui::Toolbar Toolbar1{*this, "Toolbar1", {0, 0, 8760, 420}};
    // Lies within the toolbar's band: top 120 plus height 255 ends at 375, inside the toolbar's
    // 420. Hidden at the start.
    ui::ProgressBar prbProgress{*this, "prbProgress", {7320, 120, 1335, 255}};

    // Rectangles read left, top, width, height. The right-hand button column starts at 7320 and is
    // 1335 wide, so it ends at 8655, the same edge as the tab control with 120 plus 8535. Keep the
    // two sums equal when moving either.
    ui::Label lblPackageName{*this, "lblPackageName", {120, 600, 1575, 375}, "Package Name"};
    ui::Label lblPackageSizeLabel{*this, "lblPackageSizeLabel", {2280, 600, 615, 255}, "Size:"};
    // Has no caption here and gets none from the constructor, so it stays blank until a package's
    // size is written to it.
    ui::Label lblPackageSize{*this, "lblPackageSize", {2760, 600, 4095, 375}};
    // The list is sorted, so a new entry goes to its place in the order and not to the end; don't
    // take the last index for the entry just added.
    ui::ComboBox cboPackageName{*this,
                                "cboPackageName",
                                {120, 840, 5175, 360},
                                ui::ComboStyle::DropDownList,
                                ui::Sorting::Sorted};
    // Has the same rectangle as cboPackageName, so just one of the two may be visible. The
    // constructor hides this one.
    ui::TextBox txtPackageName{*this, "txtPackageName", {120, 840, 5175, 360}};
    ui::Button cmdPackageNames{*this, "cmdPackageNames", {5400, 840, 375, 495}, "..."};
    // The ampersand marks the access key. The buttons here use R, E, S and K, and the tabs use I,
    // A, P, G, M, X, N, C, L and U, so a new caption needs a letter that neither group has.
    ui::Button cmdRefresh{*this, "cmdRefresh", {5880, 840, 1335, 495}, "&Refresh"};
    ui::Button cmdExplore{*this, "cmdExplore", {7320, 840, 1335, 495}, "&Explore"};

    ui::Label lblPackageCategory{
        *this, "lblPackageCategory", {120, 1320, 1935, 375}, "Package Category"};
    ui::ComboBox cboPackageCategory{*this,
                                    "cboPackageCategory",
                                    {120, 1560, 5175, 360},
                                    ui::ComboStyle::DropDownList,
                                    ui::Sorting::Sorted};
    ui::Button cmdPackageCategories{*this, "cmdPackageCategories", {5400, 1440, 375, 495}, "..."};
    ui::Button cmdGoToStaging{*this, "cmdGoToStaging", {5880, 1440, 1335, 495}, "To &STAGING"};
    // Shares both its rectangle and the access key S with cmdGoToStaging. The constructor hides
    // this one, so the window first offers the way to Staging; a change of view has to swap the
    // two.
    ui::Button cmdGoToStowhold{*this, "cmdGoToStowhold", {5880, 1440, 1335, 495}, "To &STOWHOLD"};
    ui::Button cmdFirstPackage{*this, "cmdFirstPackage", {7320, 1440, 1335, 495}, "Intro Pac&kage"};

    // In the alias rows the label ending in 1 is the green caption and the one ending in 2 the
    // yellow value, which starts blank.
    ui::Label lblPanelAliasUsed1{
        *this, "lblPanelAliasUsed1", {120, 2040, 1095, 255}, "Panel Alias:"};
    ui::Label lblPanelAliasUsed2{*this, "lblPanelAliasUsed2", {1320, 2040, 4095, 255}};
    ui::Label lblSoundAliasUsed1{
        *this, "lblSoundAliasUsed1", {120, 2280, 1095, 255}, "Sound Alias:"};
    ui::Label lblSoundAliasUsed2{*this, "lblSoundAliasUsed2", {1320, 2280, 4095, 255}};
    // Before the first view the header holds a placeholder that is neither view's caption.
    ui::Label lblHeader{*this, "lblHeader", {5880, 2040, 2775, 735}, "-"};

    // The order of the captions gives the tab numbers: Images is 0, Aircraft 1, Unrecognized 9.
    // The lists in lstComponents use the same numbers as indexes, so inserting or moving a caption
    // puts lists on other tabs unless the array bounds and kTextureKind change with it.
    ui::TabControl tabComponents{*this,
                                 "tabComponents",
                                 {120, 2640, 8535, 5175},
                                 {"&Images", "&Aircraft", "&Panel", "&Gauge", "&Model", "Te&xture",
                                  "Sou&nd", "Do&cuments", "Misce&llaneous", "&Unrecognized"},
                                 5,
                                 420};

    // Tab 0: the pictures.
    ui::Image imgImageBox{*this, "imgImageBox", {720, 840, 5775, 2775}, true};
    // Lies exactly on imgImageBox and starts hidden; show one of the two at a time.
    ui::Image imgNoImages{*this, "imgNoImages", {720, 840, 5775, 2775}, true};
    // The six buttons form one column with a step of 480, widened to 720 between "<--" at 1320 and
    // "1st" at 2040. At a width of 495 there is room for very short captions only, so the tool
    // tips set in PlaceTabPages carry the explanation.
    ui::Button cmdImgNext{*this, "cmdImgNext", {120, 840, 495, 375}, "-->"};
    ui::Button cmdImgPrevious{*this, "cmdImgPrevious", {120, 1320, 495, 375}, "<--"};
    ui::Button cmdFirstImage{*this, "cmdFirstImage", {120, 2040, 495, 375}, "1st"};
    ui::Button cmdDeleteImage{*this, "cmdDeleteImage", {120, 2520, 495, 375}, "Del"};
    ui::Button cmdImportImageFile{*this, "cmdImportImageFile", {120, 3000, 495, 375}, "File"};
    ui::Button cmdScreenShot{*this, "cmdScreenShot", {120, 3480, 495, 375}, "SS"};

    // Tabs 1 to 9: one list per component kind.
    ui::ControlArray<ui::ListBox> lstComponents{1,
                                                9,
                                                *this,
                                                "lstComponents",
                                                ui::Rect{240, 840, 5175, 1740},
                                                ui::Sorting::Unsorted,
                                                ui::MultiSelect::Extended};
    // Both aircraft labels start blank. PlaceTabPages puts them on tab 1, where their top of 600
    // places them above the list at 840.
    ui::Label lblAircraftName1{*this, "lblAircraftName1", {240, 600, 1695, 375}};
    ui::Label lblAircraftName2{*this, "lblAircraftName2", {1800, 600, 6255, 375}};

    // Remains directly on the window, since PlaceTabPages does not move it to a tab page, and
    // starts hidden.
    ui::PictureBox picPicture{*this, "picPicture", {6000, 480, 495, 255}};
    // With no size and hidden from the start, this list serves to hold data and not to show it.
    // Sorting puts equal entries next to each other.
    ui::ListBox lstHandleDups{*this, "lstHandleDups", {0, 0, 0, 0}, ui::Sorting::Sorted};

    // Keep a parent menu above its entries: members are constructed in the order of their
    // declaration, and an entry's constructor receives its parent.
    ui::MenuItem mnuFile{*this, "mnuFile", "&File"};
    ui::MenuItem mnuLocations{mnuFile, "mnuLocations", "&Locations"};
    ui::MenuItem mnuLocationProfiles{mnuFile, "mnuLocationProfiles", "Location &profiles"};
    ui::MenuItem mnuExit{mnuFile, "mnuExit", "&Exit"};

    ui::MenuItem mnuTools{*this, "mnuTools", "&Tools"};
    // Access keys should differ within one menu. This one uses L, I, N, U, P, G, C, D, F, A and R,
    // so several captions mark a letter in a later word.
    ui::MenuItem mnuListAllPackages{mnuTools, "mnuListAllPackages",
                                    "&List all packages in Stowhold"};
    ui::MenuItem mnuListInstalledPackages{mnuTools, "mnuListInstalledPackages",
                                          "List packages &installed in MSFS"};
    ui::MenuItem mnuListPackagesNoImages{mnuTools, "mnuListPackagesNoImages",
                                         "List packages with &no images"};
    // By the usual Windows menu convention, a caption of one hyphen draws a separator line.
    ui::MenuItem mnuToolsSep1{mnuTools, "mnuToolsSep1", "-"};
    ui::MenuItem mnuListUnusedGauges{mnuTools, "mnuListUnusedGauges",
                                     "List &unused gauges in MSFS gauges directory"};
    ui::MenuItem mnuToolsSep2{mnuTools, "mnuToolsSep2", "-"};
    ui::MenuItem mnuPhotosByCategory{mnuTools, "mnuPhotosByCategory",
                                     "&Photo gallery for packages in category"};
    ui::MenuItem mnuPhotosForAll{mnuTools, "mnuPhotosForAll", "Photo &gallery for all packages"};
    ui::MenuItem mnuToolsSep3{mnuTools, "mnuToolsSep3", "-"};
    ui::MenuItem mnuCompressAll{mnuTools, "mnuCompressAll", "&Compress all packages"};
    ui::MenuItem mnuDecompressAll{mnuTools, "mnuDecompressAll", "&Decompress all packages"};
    ui::MenuItem mnuToolsSep4{mnuTools, "mnuToolsSep4", "-"};
    ui::MenuItem mnuUninstallCategory{mnuTools, "mnuUninstallCategory",
                                      "Uninstall packages in current category &from MSFS"};
    ui::MenuItem mnuUninstallAll{mnuTools, "mnuUninstallAll", "Uninstall &all packages from MSFS"};
    ui::MenuItem mnuToolsSep5{mnuTools, "mnuToolsSep5", "-"};
    // The toolbar button with the key RunMSFS has the same words as its tool tip, in another
    // table; change both texts together.
    ui::MenuItem mnuRunMSFS{mnuTools, "mnuRunMSFS", "&Run Flight Simulator"};

    // Has the same caption and access key as mnuStowholdOptions. The constructor hides this one,
    // so a single Options menu shows at the start; a change of view has to switch both.
    ui::MenuItem mnuStagingOptions{*this, "mnuStagingOptions", "&Options"};
    ui::MenuItem mnuStagingToStowhold{mnuStagingOptions, "mnuStagingToStowhold",
                                      "Copy package to &Stowhold"};
    ui::MenuItem mnuStagingSep1{mnuStagingOptions, "mnuStagingSep1", "-"};
    ui::MenuItem mnuProcessZipFile{mnuStagingOptions, "mnuProcessZipFile",
                                   "Process &ZIP file into Staging"};
    ui::MenuItem mnuStagingSep2{mnuStagingOptions, "mnuStagingSep2", "-"};
    ui::MenuItem mnuImportFromMSFS{mnuStagingOptions, "mnuImportFromMSFS",
                                   "Import package from &MSFS"};
    ui::MenuItem mnuStagingSep3{mnuStagingOptions, "mnuStagingSep3", "-"};
    // With this and the entries below, the menu uses the access keys S, Z, M, R, P, A and O.
    ui::MenuItem mnuRemoveStaging{mnuStagingOptions, "mnuRemoveStaging",
                                  "&Remove all from Staging"};
    ui::MenuItem mnuRemovePanelFromStaging{mnuStagingOptions, "mnuRemovePanelFromStaging",
                                           "Remove &panel from Staging"};
    ui::MenuItem mnuRemoveAircraftFromStaging{mnuStagingOptions, "mnuRemoveAircraftFromStaging",
                                              "Remove &aircraft from Staging"};
    // "s" belongs to "Copy package to &Stowhold" in the same menu.
    ui::MenuItem mnuRemoveSoundFromStaging{mnuStagingOptions, "mnuRemoveSoundFromStaging",
                                           "Remove s&ound from Staging"};

    // The Options menu that shows at the start. Its fifteen commands take the letters C, R, S, N,
    // P, A, O, I, E, U, T, G, Y, M and D, so a new command needs a letter outside these.
    ui::MenuItem mnuStowholdOptions{*this, "mnuStowholdOptions", "&Options"};
    ui::MenuItem mnuStowholdToMsfs{mnuStowholdOptions, "mnuStowholdToMsfs",
                                   "&Copy package to MSFS"};
    ui::MenuItem mnuStowholdSep1{mnuStowholdOptions, "mnuStowholdSep1", "-"};
    ui::MenuItem mnuRemoveFromMsfs{mnuStowholdOptions, "mnuRemoveFromMsfs",
                                   "&Remove package from MSFS"};
    ui::MenuItem mnuRemoveFromStowhold{mnuStowholdOptions, "mnuRemoveFromStowhold",
                                       "Remove package from &Stowhold"};
    ui::MenuItem mnuStowholdSep2{mnuStowholdOptions, "mnuStowholdSep2", "-"};
    ui::MenuItem mnuRename{mnuStowholdOptions, "mnuRename", "Re&name package and/or aircraft"};
    ui::MenuItem mnuStowholdSep3{mnuStowholdOptions, "mnuStowholdSep3", "-"};
    ui::MenuItem mnuCreatePanelAlias{mnuStowholdOptions, "mnuCreatePanelAlias",
                                     "Create &panel alias"};
    ui::MenuItem mnuPastePanelAlias{mnuStowholdOptions, "mnuPastePanelAlias", "Paste panel &alias"};
    ui::MenuItem mnuRestoreOldPanel{mnuStowholdOptions, "mnuRestoreOldPanel", "Restore &old panel"};
    ui::MenuItem mnuStowholdSep4{mnuStowholdOptions, "mnuStowholdSep4", "-"};
    // "s" belongs to "Remove package from &Stowhold" in the same menu.
    ui::MenuItem mnuCreateSoundAlias{mnuStowholdOptions, "mnuCreateSoundAlias",
                                     "Create sound al&ias"};
    ui::MenuItem mnuPasteSoundAlias{mnuStowholdOptions, "mnuPasteSoundAlias", "Past&e sound alias"};
    ui::MenuItem mnuRestoreOldSound{mnuStowholdOptions, "mnuRestoreOldSound", "Restore old so&und"};
    ui::MenuItem mnuStowholdSep5{mnuStowholdOptions, "mnuStowholdSep5", "-"};
    ui::MenuItem mnuCheckRefs{mnuStowholdOptions, "mnuCheckRefs", "Check aliases &to package"};
    ui::MenuItem mnuGaugeCrosscheck{mnuStowholdOptions, "mnuGaugeCrosscheck",
                                    "Check &gauges for package"};
    ui::MenuItem mnuStowholdSep6{mnuStowholdOptions, "mnuStowholdSep6", "-"};
    ui::MenuItem mnuCopyToStaging{mnuStowholdOptions, "mnuCopyToStaging",
                                  "Cop&y package to Staging"};
    ui::MenuItem mnuStowholdSep7{mnuStowholdOptions, "mnuStowholdSep7", "-"};
    ui::MenuItem mnuCompress{mnuStowholdOptions, "mnuCompress", "Co&mpress package"};
    ui::MenuItem mnuDecompress{mnuStowholdOptions, "mnuDecompress", "&Decompress Package"};

    // The user sees this menu as "Data", whatever the member is called; besides the notes it holds
    // the image imports and the FS2002 information.
    ui::MenuItem mnuNotes{*this, "mnuNotes", "&Data"};
    ui::MenuItem mnuCreateNotes{mnuNotes, "mnuCreateNotes", "&Create package notes"};
    ui::MenuItem mnuDeleteNotes{mnuNotes, "mnuDeleteNotes", "&Delete package notes"};
    ui::MenuItem mnuReadNotes{mnuNotes, "mnuReadNotes", "&Read package notes"};
    ui::MenuItem mnuNotesSep1{mnuNotes, "mnuNotesSep1", "-"};
    // The caption matches the tool tip of cmdScreenShot, and the next entry that of
    // cmdImportImageFile, so a change of wording belongs in both places.
    ui::MenuItem mnuImportScreenshot{mnuNotes, "mnuImportScreenshot",
                                     "Import &screenshot for package"};
    ui::MenuItem mnuImportImageFile{mnuNotes, "mnuImportImageFile",
                                    "Import image &file for package"};
    ui::MenuItem mnuNotesSep2{mnuNotes, "mnuNotesSep2", "-"};
    ui::MenuItem mnuInformation{mnuNotes, "mnuInformation", "FS2002 &Information"};

    ui::MenuItem mnuHelp{*this, "mnuHelp", "He&lp"};
    ui::MenuItem mnuAbout{mnuHelp, "mnuAbout", "&About"};
    ui::MenuItem mnuContents{mnuHelp, "mnuContents", "&Contents ..."};

    // The window's own events, handled by the main window's controller.
    std::function<void()> OnLoad;
    // Receives no cancel flag, so a handler can save state but has no means to ask that the window
    // stay open.
    std::function<void()> OnUnload;
    // As with the other two callbacks, an event that arrives while this is empty is dropped, not
    // kept for later; assign them before showing the window.
    std::function<void()> OnResize;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    // The constructor runs these three once, in this order. This one moves controls from the
    // window onto tab pages; a control left out stays on the window itself and does not follow the
    // selected tab.
    void PlaceTabPages();
    // Walks kToolbarKeys by index, and so needs the tool tip table in the source file to be just
    // as long.
    void SetUpToolbar();
    // Also settles which control of an overlapping pair is visible first.
    void SetUpAppearance();
};

} // namespace mainwindow
