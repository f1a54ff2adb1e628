/*
 * Tests the import of an aircraft folder from the simulator into Staging through its pick window.
 * The window offers folders that look like aircraft and are not yet held, and the picked tree is
 * copied to the Staging root together with a marker file that names the folder. Success leaves the
 * gauge copy pending for later; a fault at any tested step must leave neither the marker nor the
 * pending flag.
 */
#include "transfers/MSFSImport.h"

#include "tests/support/ScriptedUi.h"
#include "tests/transfers/TransferFixture.h"

namespace transferstest {
namespace {

using testsupport::FaultyOperation;
using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Rows = std::vector<std::string>;

// crosscheck is only the shared state here, since these tests look at nothing but the pending flag
// that the import sets or clears in it.
class MSFSImportTest : public TransferFixture {
protected:
    // The window is shown next: the folders it offers go to offered, folder is picked by a
    // double click.
    void ExpectWindowPicking(const std::string& folder, Rows& offered) {
        // The lambda runs inside ShowImportWindow, so folder is copied, while offered is a
        // reference and must still exist when the window is shown.
        prompter.ExpectModal<transfers::frmMSFSImport>(
            "frmMSFSImport", [folder, &offered](transfers::frmMSFSImport& window) {
                for (int i = 0; i < window.lstPackages.ListCount(); ++i) {
                    offered.push_back(window.lstPackages.List(i));
                }
                // An empty folder leaves the selection as it is before the double click.
                if (!folder.empty()) {
                    window.lstPackages.SetListIndex(window.lstPackages.FindItem(folder));
                }
                window.lstPackages.DblClick();
            });
    }

    testsupport::ScriptedUi forms{prompter};
    transfers::GaugeCrosscheckState crosscheck;
    std::vector<std::string> centered;
    transfers::MSFSImport import{{fs, forms, prompter, packages, mainWindow, crosscheck,
                                  [this](ui::Form& form) { centered.push_back(form.Name()); }}};
};

// A folder qualifies by a panel or model directory directly below it, in any case: Scenery has
// only textures and Nested has its panel one level too deep. My_Plane matches the stored "my
// plane", since case and the underscore do not count. Free_Bird is stored under Props and not
// under Jets, and is still offered.
TEST_F(MSFSImportTest, OffersAircraftFoldersTheCollectionDoesNotHold) {
    struct Folder {
        const char* subDirectory;
        bool offered;
    };
    const std::pair<const char*, Folder> folders[] = {
        {"B737", {"Panel", true}},       {"Cub", {"MODEL", true}},
        {"Scenery", {"texture", false}}, {"Nested", {"extra\\panel", false}},
        {"My_Plane", {"model", false}},  {"Jet_Two", {"panel", false}},
        {"Free_Bird", {"model", true}},
    };
    for (const auto& [name, folder] : folders) {
        drive.MakeDir("c:\\msfs\\aircraft\\" + std::string(name) + "\\" + folder.subDirectory);
    }
    drive.MakeDir("c:\\stowhold\\Jets\\my plane");
    drive.MakeDir("c:\\stowhold\\Jets\\JET_TWO");
    drive.MakeDir("c:\\stowhold\\Props\\Free_Bird");

    Rows offered;
    prompter.ExpectModal<transfers::frmMSFSImport>(
        "frmMSFSImport", [&](transfers::frmMSFSImport& window) {
            for (int i = 0; i < window.lstPackages.ListCount(); ++i) {
                offered.push_back(window.lstPackages.List(i));
            }
            // Nothing is selected, so OK brings up the message and the window stays until Cancel.
            window.cmdOK.Click();
            EXPECT_TRUE(window.IsLoaded());
            window.cmdCancel.Click();
        });
    // Scripted after the window because the message appears while the window's own step is
    // running.
    prompter.ExpectMessage("Please pick a package by selecting it and selecting 'OK' or by double "
                           "clicking it.",
                           MsgButtons::OK, MsgIcon::None);
    import.ShowImportWindow();

    EXPECT_EQ(offered, (Rows{"B737", "Cub", "Free_Bird"}));
    EXPECT_EQ(centered, Rows{"frmMSFSImport"});
    EXPECT_FALSE(crosscheck.gImportGaugesPending);
    EXPECT_EQ(HostTree("c:\\staging\\"), Rows{});
}

// Directories arrive in lower case, aircraft.cfg is overwritten and the unrelated notes.txt stays.
// The old marker inside Documentation does not come along; a new one in the root holds "B737". An
// empty gauges directory appears although the folder has none.
TEST_F(MSFSImportTest, CopiesTheFolderTreeIntoTheStagingRootWithAFreshMarker) {
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\Aircraft.cfg", "new cfg");
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\Panel\\panel.cfg", "[Window00]");
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\Texture\\Hi\\body.bmp", "bmp");
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\Documentation\\SX_MSFSImportName.txt", "Old\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\Documentation\\read.txt", "doc");
    drive.WriteFile("c:\\staging\\aircraft.cfg", "old cfg");
    drive.WriteFile("c:\\staging\\notes.txt", "kept");

    Rows offered;
    ExpectWindowPicking("B737", offered);
    // Each look at the clock finds 30 ms more: every file copied takes that long.
    forms.Pump().step = std::chrono::milliseconds(30);
    import.ShowImportWindow();
    EXPECT_EQ(offered, Rows{"B737"});
    // The window paints at least at every other file, and takes no input meanwhile.
    EXPECT_GE(forms.Pump().pumped, 2);
    // Counts the pumping done while the window was not marked busy, when a click could have got in
    // between two files.
    EXPECT_EQ(forms.Pump().pumpedWhileIdle, 0);

    EXPECT_FALSE(import.Window().IsLoaded());
    // The import itself copies no gauges; it only records that they are still to be fetched.
    EXPECT_TRUE(crosscheck.gImportGaugesPending);
    EXPECT_EQ(HostTree("c:\\staging\\"),
              (Rows{"SX_MSFSImportName.txt", "aircraft.cfg", "documentation\\",
                    "documentation\\read.txt", "gauges\\", "notes.txt", "panel\\",
                    "panel\\panel.cfg", "texture\\", "texture\\hi\\", "texture\\hi\\body.bmp"}));
    EXPECT_EQ(drive.ReadFile("c:\\staging\\SX_MSFSImportName.txt"), "B737\r\n");
    EXPECT_EQ(drive.ReadFile("c:\\staging\\aircraft.cfg"), "new cfg");
    EXPECT_EQ(drive.ReadFile("c:\\staging\\notes.txt"), "kept");
}

// One failing step: the operation and path to fail, the error number that the message must show,
// and the tree left in Staging. The flush row has no single file, so its path is empty.
struct ImportFault {
    const char* name;
    FaultyOperation operation;
    const char* path;
    int errorNumber;
    const char* message;
    Rows staging;
};

// Found by googletest through the namespace of ImportFault; without it a failing case would print
// the raw bytes of the struct.
void PrintTo(const ImportFault& fault, std::ostream* out) {
    *out << fault.name;
}

// The base already derives from ::testing::Test, so the parameter is added with
// WithParamInterface; TestWithParam would bring in Test a second time.
class MSFSImportFaultTest : public MSFSImportTest,
                            public ::testing::WithParamInterface<ImportFault> {};

// Files copied before the fault stay in Staging. The flag is set beforehand so that the final
// check proves the import clears it.
TEST_P(MSFSImportFaultTest, IsReportedAndLeavesNeitherMarkerNorPendingGauges) {
    const ImportFault& fault = GetParam();
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\aircraft.cfg", "cfg");
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\panel\\panel.cfg", "[Window00]");
    // An earlier import whose gauges no Staging view has copied yet.
    crosscheck.gImportGaugesPending = true;
    fs.FailOn(fault.operation, fault.path, fault.errorNumber);

    Rows offered;
    ExpectWindowPicking("B737", offered);
    prompter.ExpectMessage(fault.message, MsgButtons::OK, MsgIcon::None);
    import.ShowImportWindow();

    EXPECT_FALSE(import.Window().IsLoaded());
    EXPECT_FALSE(crosscheck.gImportGaugesPending);
    EXPECT_EQ(HostTree("c:\\staging\\"), fault.staging);
}

// Each tree shows how far the copy got. When panel.cfg fails, its directory already exists; when
// the directory fails, only aircraft.cfg is there. With the marker or the flush failing, all files
// are present but no marker remains.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, MSFSImportFaultTest,
    ::testing::Values(
        ImportFault{"FileCopy",
                    FaultyOperation::Copy,
                    "c:\\staging\\panel\\panel.cfg",
                    platform::kDiskFull,
                    "An error has occurred while copying files to Staging directory.  Error 61",
                    {"aircraft.cfg", "panel\\"}},
        ImportFault{"Directory",
                    FaultyOperation::CreateDirectory,
                    "c:\\staging\\panel",
                    platform::kPermissionDenied,
                    "An error has occurred while copying files to Staging directory.  Error 70",
                    {"aircraft.cfg"}},
        ImportFault{"Marker",
                    FaultyOperation::Replace,
                    "c:\\staging\\SX_MSFSImportName.txt",
                    platform::kPathNotFound,
                    "An error has occurred while copying files to Staging directory.  Error 76",
                    {"aircraft.cfg", "panel\\", "panel\\panel.cfg"}},
        ImportFault{"Flush",
                    FaultyOperation::Flush,
                    "",
                    platform::kDiskFull,
                    "An error has occurred while copying files to Staging directory.  Error 61",
                    {"aircraft.cfg", "panel\\", "panel\\panel.cfg"}}),
    [](const ::testing::TestParamInfo<ImportFault>& row) { return row.param.name; });

} // namespace
} // namespace transferstest
