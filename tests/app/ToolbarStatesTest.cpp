/*
 * Checks which toolbar buttons are enabled for a selected package, in the collection view and in
 * the Staging view. The fixture stores one package for each property that matters, such as a plain
 * bitmap, a zipped one or a note. Each table row picks a package and a view and may add simulator
 * or staging files, which are written before the program starts. The enabled package buttons are
 * then collected in a fixed order and compared with the row's list, and the remaining buttons must
 * be enabled in every row. A separate test clicks the compression buttons in the Staging view.
 */
#include "tests/app/PackageListTestFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace apptest {
namespace {

using Keys = std::vector<std::string>;

// A stored .bmp that is a ZIP archive: a package whose first .bmp is one counts as compressed,
// wholly so with the compression marker.
const std::string kZippedBitmap(
    "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x50\x55\x02\xfb\x8b\x02\x00\x00\x00"
    "\x02\x00\x00\x00\x05\x00\x00\x00\x78\x2e\x62\x6d\x70\x42\x4d\x50\x4b\x01\x02\x14\x03\x14"
    "\x00\x00\x00\x00\x00\x00\x00\x21\x50\x55\x02\xfb\x8b\x02\x00\x00\x00\x02\x00\x00\x00\x05"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x78\x2e\x62\x6d\x70"
    "\x50\x4b\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x33\x00\x00\x00\x25\x00\x00\x00\x00\x00",
    110);

// Selects what the buttons are judged by: the package selected in the collection, or the files in
// the staging directory.
enum class View { Stowhold, Staging };

struct ToolbarCase {
    const char* name;
    View view;
    // The package selected in category Props; empty for the category Empty.
    const char* package;
    // The Information button needs this file as well as an aircraft.cfg; neither is enough alone.
    bool simulatorHasFs2002Exe;
    // Full paths of files created empty, so only their presence and name can count.
    std::vector<const char*> stagingFiles;
    // In the Staging view, a package line of the hidden package list is picked afterwards.
    bool packagePickedInStaging;
    // Must be listed in the order of kPackageKeys, because the lists are compared element by
    // element.
    Keys enabled;
};

void PrintTo(const ToolbarCase& c, std::ostream* out) {
    *out << c.name;
}

// The seven package buttons in toolbar order; the others are always enabled.
const char* const kPackageKeys[] = {"Decompress", "Compress",  "RemovePackage", "Uninstall",
                                    "Install",    "ReadNotes", "Information"};
// Expected to be enabled in every row, even with an empty category or an empty staging directory.
const char* const kAlwaysEnabledKeys[] = {"ListAllPackages",      "ListInstalledPackages",
                                          "PhotoGalleryCategory", "PhotoGalleryAll",
                                          "UnusedGauges",         "ProcessZip",
                                          "ImportFromMSFS",       "RunMSFS"};

class ToolbarStatesTest : public PackageListFixture,
                          public ::testing::WithParamInterface<ToolbarCase> {
protected:
    // Each package differs in the one thing its row tests. X has a name of a single character, for
    // which Install stays disabled.
    ToolbarStatesTest() {
        drive.MakeDir("c:\\stowhold\\Empty");
        for (const char* name : {"Plain", "X", "Installed"}) {
            MakePackage("Props", name);
        }
        // The folder of the same name in the simulator makes this package count as installed,
        // which swaps Install for Uninstall.
        drive.MakeDir("c:\\fs2002\\aircraft\\Installed");
        drive.WriteFile("c:\\stowhold\\Props\\Bitmaps\\Texture\\a.bmp", "BM");
        drive.WriteFile("c:\\stowhold\\Props\\Zipped\\Texture\\x.bmp", kZippedBitmap);
        // The marker file makes Zipped wholly compressed, so only Decompress applies.
        drive.WriteFile("c:\\stowhold\\Props\\Zipped\\Documentation\\SX_Compression.txt", "1");
        // Partly has a zipped first bitmap, a plain second one and no marker, so both compression
        // buttons apply.
        drive.WriteFile("c:\\stowhold\\Props\\Partly\\Texture\\x.bmp", kZippedBitmap);
        drive.WriteFile("c:\\stowhold\\Props\\Partly\\Texture\\y.bmp", "BM");
        // An empty note is enough to enable ReadNotes.
        drive.WriteFile("c:\\stowhold\\Props\\Noted\\Documentation\\sx_note.txt", "");
        drive.WriteFile("c:\\stowhold\\Props\\Aircraft\\aircraft.cfg", "[fltsim.0]\r\n");
    }

    Keys EnabledPackageKeys() {
        const ui::Toolbar& toolbar = Main().Toolbar1;
        Keys enabled;
        // Walking the fixed key list gives a stable order: Bitmaps yields Compress, RemovePackage,
        // Install.
        for (const char* key : kPackageKeys) {
            if (toolbar.Button(toolbar.FindButton(key)).enabled) {
                enabled.push_back(key);
            }
        }
        return enabled;
    }
};

TEST_P(ToolbarStatesTest, EnablesThePackageButtonsThatApply) {
    const ToolbarCase& c = GetParam();
    if (c.simulatorHasFs2002Exe) {
        drive.WriteFile("c:\\fs2002\\fs2002.exe", "exe");
    }
    for (const char* file : c.stagingFiles) {
        drive.WriteFile(file, "");
    }
    StartProgram();
    // An empty package name stands for the category that has no packages.
    if (*c.package == '\0') {
        Main().cboPackageCategory.SetText("Empty");
    } else {
        // The selection is given a named string of its own instead of the table's text.
        std::string entry = c.package;
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry));
    }
    if (c.view == View::Staging) {
        Main().cmdGoToStaging.Click();
        // Without this check a failed switch would let the row test the collection view by
        // mistake.
        ASSERT_EQ(Main().lblHeader.Caption(), "S T A G I N G");
        if (c.packagePickedInStaging) {
            // Picking in the hidden list must not bring back the buttons of a collection package
            // while Staging is shown.
            Main().cboPackageName.SetListIndex(0);
        }
    }
    EXPECT_EQ(EnabledPackageKeys(), c.enabled);
    const ui::Toolbar& toolbar = Main().Toolbar1;
    for (const char* key : kAlwaysEnabledKeys) {
        EXPECT_TRUE(toolbar.Button(toolbar.FindButton(key)).enabled) << key;
    }
}

// The compression keys act on the collection package, which the Staging view does not show.
TEST_F(ToolbarStatesTest, TheCompressionKeysDoNothingInTheStagingView) {
    StartProgram();
    // Bitmaps is compressible in the collection view, so a click that still reached it would
    // change its file.
    std::string entry = "Bitmaps";
    ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry));
    Main().cmdGoToStaging.Click();
    for (const char* key : {"Compress", "Decompress"}) {
        Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton(key));
    }
    // The bitmap still has its two original bytes, and the view has not switched back.
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\Props\\Bitmaps\\Texture\\a.bmp"), "BM");
    EXPECT_EQ(Main().lblHeader.Caption(), "S T A G I N G");
}

// The Staging rows keep a collection package selected to show that it has no influence: Plain with
// an empty staging directory enables nothing, and even a bitmap in staging does not enable
// Compress for Bitmaps. The row names become test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ViewsSelectionsAndStaging, ToolbarStatesTest,
    ::testing::Values(
        ToolbarCase{"EmptyCategory", View::Stowhold, "", true, {}, false, {}},
        ToolbarCase{"NotInstalled",
                    View::Stowhold,
                    "Plain",
                    false,
                    {},
                    false,
                    {"RemovePackage", "Install"}},
        ToolbarCase{"OneCharacterName", View::Stowhold, "X", false, {}, false, {"RemovePackage"}},
        ToolbarCase{"Installed",
                    View::Stowhold,
                    "Installed",
                    false,
                    {},
                    false,
                    {"RemovePackage", "Uninstall"}},
        ToolbarCase{"Compressible",
                    View::Stowhold,
                    "Bitmaps",
                    false,
                    {},
                    false,
                    {"Compress", "RemovePackage", "Install"}},
        ToolbarCase{"Compressed",
                    View::Stowhold,
                    "Zipped",
                    false,
                    {},
                    false,
                    {"Decompress", "RemovePackage", "Install"}},
        ToolbarCase{"PartlyCompressed",
                    View::Stowhold,
                    "Partly",
                    false,
                    {},
                    false,
                    {"Decompress", "Compress", "RemovePackage", "Install"}},
        ToolbarCase{"WithNotes",
                    View::Stowhold,
                    "Noted",
                    false,
                    {},
                    false,
                    {"RemovePackage", "Install", "ReadNotes"}},
        ToolbarCase{"AircraftWithoutFs2002",
                    View::Stowhold,
                    "Aircraft",
                    false,
                    {},
                    false,
                    {"RemovePackage", "Install"}},
        ToolbarCase{"AircraftWithFs2002",
                    View::Stowhold,
                    "Aircraft",
                    true,
                    {},
                    false,
                    {"RemovePackage", "Install", "Information"}},
        ToolbarCase{"EmptyStaging", View::Staging, "Plain", true, {}, false, {}},
        ToolbarCase{"StagingWithNotesAndAircraft",
                    View::Staging,
                    "Plain",
                    true,
                    {"c:\\stage\\aircraft.cfg", "c:\\stage\\Documentation\\sx_note.txt"},
                    false,
                    {"RemovePackage", "Install", "ReadNotes", "Information"}},
        ToolbarCase{"StagingWithABitmap",
                    View::Staging,
                    "Bitmaps",
                    false,
                    {"c:\\stage\\Texture\\a.bmp"},
                    false,
                    {"RemovePackage", "Install"}},
        ToolbarCase{"EmptyStagingAfterAPackagePick", View::Staging, "Plain", false, {}, true, {}}),
    [](const ::testing::TestParamInfo<ToolbarCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace apptest
