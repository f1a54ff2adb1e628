/*
 * Checks that a package whose panel another aircraft borrows is recognised as used, whichever way
 * the alias line is spelled. The constructor writes both packages with the parameter's line,
 * starts the program and selects My Plane. The test body then runs remove, rename and the
 * reference check in turn on that one session, so the first two must leave the package in place
 * for the next.
 */
#include "tests/app/SessionFixture.h"

namespace apptest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

// The collection's Props hold My Plane and User, whose panel.cfg borrows My Plane's panel in
// one of the ways an add-on writes it.
struct AliasLine {
    const char* name;
    const char* line;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes in
// failure output.
void PrintTo(const AliasLine& alias, std::ostream* out) {
    *out << alias.name;
}

class AliasUsersTest : public SessionFixture, public ::testing::WithParamInterface<AliasLine> {
protected:
    // The parameter is already set when the constructor runs, so the borrowing line can be on disk
    // before the program starts and reads the collection.
    AliasUsersTest() {
        MakeLocations();
        drive.WriteFile("c:\\stowhold\\Props\\My Plane\\aircraft.cfg",
                        "[fltsim.0]\r\ntitle=My Plane\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\My Plane\\Panel\\panel.cfg", "[Window00]\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\User\\Panel\\panel.cfg",
                        std::string(GetParam().line) + "\r\n");
        WriteSettings();
        StartProgram();
        std::string entry = "My Plane";
        EXPECT_TRUE(session.MainWindow().SelectPackageByName(entry));
    }
    void Run(mainwindow::StowholdCommand command) {
        session.MainWindow().RunStowholdCommand(command);
    }
    bool Stored() { return drive.Fs().IsDirectory("c:\\stowhold\\Props\\My Plane"); }
};

TEST_P(AliasUsersTest, RemoveRenameAndTheAliasCheckFindTheUser) {
    // The question is whether to cancel, so Yes is the answer that keeps the package.
    script.ExpectMessage("WARNING!  The panel in this package is used (via alias) by an "
                         "aircraft(s) in the Stowhold as shown.  Do you want to cancel this "
                         "command?",
                         MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
    Run(mainwindow::StowholdCommand::RemoveFromStowhold);
    EXPECT_TRUE(Stored());

    script.ExpectMessage("Cannot rename.  The panel in this package is used (via alias) by an "
                         "aircraft(s) in the Stowhold as shown.",
                         MsgButtons::OK, MsgIcon::Information);
    Run(mainwindow::StowholdCommand::Rename);

    script.ExpectMessage("The panel in this package is used (via alias) by an aircraft(s) in the "
                         "Stowhold as shown.",
                         MsgButtons::OK, MsgIcon::None);
    // No ends the check after the panel part, so no message about sounds is scripted.
    script.ExpectMessage("Continue on to sound alias check?", MsgButtons::YesNo, MsgIcon::None,
                         MsgAnswer::No);
    Run(mainwindow::StowholdCommand::CheckRefs);
    EXPECT_TRUE(Stored());
}

// The rows differ from the folder name "My Plane" by underscores for blanks, a trailing tab, or
// blanks around the equals sign and at the end. Row names become part of the test names, so they
// hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Lines, AliasUsersTest,
    ::testing::Values(AliasLine{"Underscores", "alias=my_plane\\panel"},
                      AliasLine{"TrailingTab", "alias=My Plane\\panel\t"},
                      AliasLine{"BlanksAroundTheEquals", "alias = My_Plane\\panel "}),
    [](const ::testing::TestParamInfo<AliasLine>& row) { return row.param.name; });

} // namespace
} // namespace apptest
