/*
 * Brings the program by four routes to a category that holds no package, then checks that the
 * window shows nothing and that both delete controls refuse. The fixture's constructor lays out
 * the files, the test body starts the program, and the route is then called through a member
 * pointer taken from the parameter. The same two checks follow each route, given the category the
 * route should end in. Messages are queued on the script before the click that raises them, so
 * that order must be kept.
 */
#include "tests/app/PackageListTestFixture.h"
#include "ui/ListBox.h"

#include <ostream>
#include <string>

namespace apptest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

constexpr int kImages = 0;
constexpr int kDocuments = 7;

// Declared early because the fixture names it as its parameter type, while its own member pointer
// needs the fixture. The definition follows the class.
struct Road;

// Category Alpha holds no package, only loose files; Beta holds B1 and loose files; Staging
// holds a file of its own. A category directory is never a package.
class EmptyCategoryTest : public PackageListFixture, public ::testing::WithParamInterface<Road> {
public:
    // Each category gets a loose document and a loose image, so a category directory wrongly taken
    // for a package would show up on both tabs.
    EmptyCategoryTest() {
        drive.WriteFile("c:\\stowhold\\Alpha\\loose.txt", "l");
        drive.WriteFile("c:\\stowhold\\Alpha\\loose.jpg", "j");
        drive.WriteFile("c:\\stowhold\\Beta\\B1\\readme.txt", "r");
        drive.WriteFile("c:\\stowhold\\Beta\\loose.txt", "l");
        drive.WriteFile("c:\\stowhold\\Beta\\loose.jpg", "j");
        drive.WriteFile("c:\\stage\\staged.txt", "s");
    }

    // Start-up alone must already land in Alpha, so this route has no step of its own.
    void StayAtStartUp() {}

    void GoToStagingAndBack() {
        Main().cmdGoToStaging.Click();
        // Proves that the document list was filled in Staging, so its later count of 0 means it
        // was emptied on the way back.
        ASSERT_EQ(Main().lstComponents(kDocuments).List(0), "staged.txt");
        Main().cmdGoToStowhold.Click();
    }

    void RemoveTheLastPackageOfBeta() {
        Main().cboPackageCategory.SetText("Beta");
        script
            .ExpectMessage("Are you sure you want to remove this package from the stowhold?",
                           MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes)
            .ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
        // B1 is Beta's one package, so only loose files remain in the category afterwards.
        session.MainWindow().RunStowholdCommand(mainwindow::StowholdCommand::RemoveFromStowhold);
    }

    void UninstallTheCategory() {
        script
            .ExpectMessage("Uninstall all packages in current category from Stowhold?  Please do "
                           "not attempt to use Stowhold Manager while this process is running.",
                           MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes)
            .ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
        // Alpha is still the current category here. The batch finds no package in it, yet it asks
        // and reports as usual.
        Main().mnuUninstallCategory.Click();
    }

protected:
    void ExpectNothingShown(const char* category) {
        mainwindow::frmStowhold& f = Main();
        EXPECT_EQ(f.lblHeader.Caption(), "S T O W H O L D");
        EXPECT_EQ(f.cboPackageCategory.Text(), category);
        EXPECT_EQ(f.cboPackageName.Text(), "");
        // Index 0 is the image kind, which is checked below through its tab and the tooltip.
        for (int kind = 1; kind <= 9; ++kind) {
            EXPECT_EQ(f.lstComponents(kind).ListCount(), 0) << kind;
        }
        EXPECT_FALSE(f.tabComponents.TabEnabled(kImages));
        EXPECT_FALSE(f.tabComponents.TabEnabled(kDocuments));
        EXPECT_EQ(f.imgImageBox.ToolTipText(), "No images currently available for viewing.");
        EXPECT_EQ(f.lblPackageSize.Caption(), "0 Meg");
    }

    // The list's Delete key and the picture tab's "Del" have nothing to delete.
    void ExpectDeletesRefused(const char* category) {
        script.ExpectMessage("Please select a package first.", MsgButtons::OK,
                             MsgIcon::Exclamation);
        Main().lstComponents(kDocuments).KeyDown(ui::kKeyDelete, 0);
        script.ExpectMessage("Please select a package first.", MsgButtons::OK,
                             MsgIcon::Exclamation);
        Main().cmdDeleteImage.Click();
        const std::string dir = std::string("c:\\stowhold\\") + category + "\\";
        // The message alone would not prove a refusal, so the files are looked up on the host
        // drive as well.
        EXPECT_TRUE(drive.HostExists(dir + "loose.txt"));
        EXPECT_TRUE(drive.HostExists(dir + "loose.jpg"));
    }
};

struct Road {
    const char* name;
    const char* category;
    // The routes are public in the fixture because the table below takes their addresses from
    // outside the class.
    void (EmptyCategoryTest::*go)();
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

TEST_P(EmptyCategoryTest, ShowsNothingAndRefusesToDelete) {
    StartProgram();
    (this->*GetParam().go)();
    ExpectNothingShown(GetParam().category);
    ExpectDeletesRefused(GetParam().category);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, EmptyCategoryTest,
    ::testing::Values(Road{"StartUp", "Alpha", &EmptyCategoryTest::StayAtStartUp},
                      Road{"ToStowhold", "Alpha", &EmptyCategoryTest::GoToStagingAndBack},
                      Road{"LastPackageRemoved", "Beta",
                           &EmptyCategoryTest::RemoveTheLastPackageOfBeta},
                      Road{"BatchRun", "Alpha", &EmptyCategoryTest::UninstallTheCategory}),
    [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

} // namespace
} // namespace apptest
