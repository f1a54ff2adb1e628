#include "transfers/UnusedGauges.h"

#include "tests/support/ScriptedUi.h"
#include "tests/transfers/TransferFixture.h"

namespace transferstest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Rows = std::vector<std::string>;

// A simulator with one installed aircraft whose panel names some gauges.
class UnusedGaugesTest : public TransferFixture {
protected:
    UnusedGaugesTest() {
        drive.WriteFile("c:\\msfs\\aircraft\\Jet\\panel\\panel.cfg",
                        "[Window00]\r\n"
                        "gauge00=used!Airspeed, 10,20\r\n"
                        "gauge01=xabcx!Radio, 10,20\r\n"
                        "onlynamed=named on a line of another kind\r\n");
    }

    void List(MsgAnswer answer = MsgAnswer::OK) {
        prompter.ExpectMessage(transfers::kUnusedGaugesWarning, MsgButtons::OKCancel, MsgIcon::None,
                               answer);
        unused.ListUnusedGauges();
    }
    Rows Shown() {
        const ui::ListBox& list = unused.Window().lstFileList;
        Rows rows;
        for (int i = 0; i < list.ListCount(); ++i) {
            rows.push_back(list.List(i));
        }
        return rows;
    }
    void Select(const std::string& row) {
        ui::ListBox& list = unused.Window().lstFileList;
        list.SetSelected(list.FindItem(row), true);
    }
    void Delete() {
        prompter.ExpectMessage(transfers::kRemoveGaugesQuestion, MsgButtons::YesNo, MsgIcon::None,
                               MsgAnswer::Yes);
        prompter.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None, MsgAnswer::OK);
        unused.Window().cmdDelete.Click();
    }

    testsupport::ScriptedUi forms{prompter};
    std::vector<std::string> centered;
    transfers::UnusedGauges unused{{forms, prompter, packages, transfers.References(),
                                    [this](ui::Form& form) { centered.push_back(form.Name()); }}};
};

TEST_F(UnusedGaugesTest, ListsTheGaugesNoPanelGaugeLineNamesExceptStockGauges) {
    for (const char* gauge : {"used.gau", "abc.gau", "onlynamed.gau", "p51d.gau", "my_generic.gau",
                              "generic_fuel.gau", "Spare.CAB", "sub\\deep.gau"}) {
        drive.WriteFile("c:\\msfs\\gauges\\" + std::string(gauge), "gauge");
    }
    drive.WriteFile("c:\\msfs\\gauges\\readme.txt", "text");

    List();

    EXPECT_TRUE(unused.Window().IsLoaded());
    EXPECT_EQ(centered, Rows{"frmUnusedGauges"});
    EXPECT_EQ(Shown(), (Rows{"deep.gau", "generic_fuel.gau", "onlynamed.gau", "spare.cab"}));
    EXPECT_FALSE(unused.Window().prbProgress.Visible());
    EXPECT_EQ(unused.Window().prbProgress.Max(), 10);
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

TEST_F(UnusedGaugesTest, CancelLeavesAnOpenWindowAsItWasAndARunRefillsIt) {
    drive.WriteFile("c:\\msfs\\gauges\\first.gau", "gauge");
    List();
    drive.WriteFile("c:\\msfs\\gauges\\second.gau", "gauge");

    List(MsgAnswer::Cancel);
    EXPECT_EQ(Shown(), Rows{"first.gau"});

    List();
    EXPECT_EQ(Shown(), (Rows{"first.gau", "second.gau"}));
    EXPECT_EQ(centered.size(), 1u);
}

TEST_F(UnusedGaugesTest, DeletesTheSelectedGaugesFilesAndRows) {
    drive.WriteFile("c:\\msfs\\gauges\\keep.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\gone.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\a\\twin.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\b\\twin.gau", "gauge");
    List();
    ASSERT_EQ(Shown(), (Rows{"gone.gau", "keep.gau", "twin.gau", "twin.gau"}));

    Select("gone.gau");
    Select("twin.gau");
    unused.Window().lstFileList.SetSelected(3, true);
    Delete();

    EXPECT_EQ(Shown(), Rows{"keep.gau"});
    EXPECT_TRUE(fs.IsFile("c:\\msfs\\gauges\\keep.gau"));
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\gone.gau"));
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\a\\twin.gau"));
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\b\\twin.gau"));
}

TEST_F(UnusedGaugesTest, OneOfTwoRowsOfANameDeletesTheFirstFileOfThatName) {
    drive.WriteFile("c:\\msfs\\gauges\\a\\twin.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\b\\twin.gau", "gauge");
    List();

    unused.Window().lstFileList.SetSelected(1, true);
    Delete();

    EXPECT_EQ(Shown(), Rows{"twin.gau"});
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\a\\twin.gau"));
    EXPECT_TRUE(fs.IsFile("c:\\msfs\\gauges\\b\\twin.gau"));
}

TEST_F(UnusedGaugesTest, DeleteWithoutSelectionOrAnsweredNoChangesNothing) {
    drive.WriteFile("c:\\msfs\\gauges\\spare.gau", "gauge");
    List();

    prompter.ExpectMessage(transfers::kSelectGaugesFirst, MsgButtons::OK, MsgIcon::Exclamation,
                           MsgAnswer::OK);
    unused.Window().cmdDelete.Click();
    Select("spare.gau");
    prompter.ExpectMessage(transfers::kRemoveGaugesQuestion, MsgButtons::YesNo, MsgIcon::None,
                           MsgAnswer::No);
    unused.Window().cmdDelete.Click();

    EXPECT_EQ(Shown(), Rows{"spare.gau"});
    EXPECT_TRUE(fs.IsFile("c:\\msfs\\gauges\\spare.gau"));
}

TEST_F(UnusedGaugesTest, RowWhoseFileWentMeanwhileIsRemovedAnyway) {
    drive.WriteFile("c:\\msfs\\gauges\\spare.gau", "gauge");
    List();
    std::filesystem::remove(drive.HostPath("c:\\msfs\\gauges\\spare.gau"));

    Select("spare.gau");
    Delete();

    EXPECT_TRUE(Shown().empty());
}

TEST_F(UnusedGaugesTest, TheListResizesWithTheWindow) {
    List();
    transfers::frmUnusedGauges& window = unused.Window();
    window.SetHeight(5000);
    window.SetWidth(7000);
    EXPECT_EQ(window.lstFileList.Height(), 5000 - 1450);
    EXPECT_EQ(window.lstFileList.Width(), 7000 - 350);
    window.SetHeight(1000);
    EXPECT_EQ(window.lstFileList.Height(), 5000 - 1450);
}

} // namespace
} // namespace transferstest
