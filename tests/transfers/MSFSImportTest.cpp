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

class MSFSImportTest : public TransferFixture {
protected:
    // The window is shown next: the folders it offers go to offered, folder is picked by a
    // double click.
    void ExpectWindowPicking(const std::string& folder, Rows& offered) {
        prompter.ExpectModal<transfers::frmMSFSImport>(
            "frmMSFSImport", [folder, &offered](transfers::frmMSFSImport& window) {
                for (int i = 0; i < window.lstPackages.ListCount(); ++i) {
                    offered.push_back(window.lstPackages.List(i));
                }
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
            window.cmdOK.Click();
            EXPECT_TRUE(window.IsLoaded());
            window.cmdCancel.Click();
        });
    prompter.ExpectMessage(transfers::kPickImportPackage, MsgButtons::OK, MsgIcon::None);
    import.ShowImportWindow();

    EXPECT_EQ(offered, (Rows{"B737", "Cub", "Free_Bird"}));
    EXPECT_EQ(centered, Rows{"frmMSFSImport"});
    EXPECT_FALSE(crosscheck.gImportGaugesPending);
    EXPECT_EQ(HostTree("c:\\staging\\"), Rows{});
}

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
    import.ShowImportWindow();
    EXPECT_EQ(offered, Rows{"B737"});

    EXPECT_FALSE(import.Window().IsLoaded());
    EXPECT_TRUE(crosscheck.gImportGaugesPending);
    EXPECT_EQ(HostTree("c:\\staging\\"),
              (Rows{"SX_MSFSImportName.txt", "aircraft.cfg", "documentation\\",
                    "documentation\\read.txt", "gauges\\", "notes.txt", "panel\\",
                    "panel\\panel.cfg", "texture\\", "texture\\hi\\", "texture\\hi\\body.bmp"}));
    EXPECT_EQ(drive.ReadFile("c:\\staging\\SX_MSFSImportName.txt"), "B737\r\n");
    EXPECT_EQ(drive.ReadFile("c:\\staging\\aircraft.cfg"), "new cfg");
    EXPECT_EQ(drive.ReadFile("c:\\staging\\notes.txt"), "kept");
}

TEST_F(MSFSImportTest, AFailedCopyIsReportedAndEndsTheImport) {
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\aircraft.cfg", "cfg");
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\panel\\panel.cfg", "[Window00]");
    fs.FailOn(FaultyOperation::Copy, "c:\\staging\\panel\\panel.cfg", platform::kDiskFull);

    Rows offered;
    ExpectWindowPicking("B737", offered);
    prompter.ExpectMessage(std::string(transfers::kImportCopyError) + "61", MsgButtons::OK,
                           MsgIcon::None);
    import.ShowImportWindow();

    EXPECT_FALSE(import.Window().IsLoaded());
    EXPECT_TRUE(crosscheck.gImportGaugesPending);
    EXPECT_EQ(HostTree("c:\\staging\\"),
              (Rows{"SX_MSFSImportName.txt", "aircraft.cfg", "panel\\"}));
}

TEST_F(MSFSImportTest, ADirectoryThatCannotBeCreatedIsReportedAndEndsTheImport) {
    drive.WriteFile("c:\\msfs\\aircraft\\B737\\panel\\panel.cfg", "[Window00]");
    fs.FailOn(FaultyOperation::CreateDirectory, "c:\\staging\\panel", platform::kPermissionDenied);

    Rows offered;
    ExpectWindowPicking("B737", offered);
    prompter.ExpectMessage(std::string(transfers::kImportCopyError) + "70", MsgButtons::OK,
                           MsgIcon::None);
    import.ShowImportWindow();

    EXPECT_FALSE(import.Window().IsLoaded());
    EXPECT_EQ(HostTree("c:\\staging\\"), Rows{"SX_MSFSImportName.txt"});
}

} // namespace
} // namespace transferstest
