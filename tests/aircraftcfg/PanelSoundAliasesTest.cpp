/*
 * Runs the create, paste and restore commands for panel and sound aliases through the main window
 * and checks the messages and the files left on the test drive. An alias taken from one package is
 * held by the session until a paste writes it into another, so a create must come before the paste
 * that uses it. The expected message is scripted before the command, since it is shown while the
 * command runs. Files changed after the start need a rebuild of the view before the commands can
 * take them into account.
 */
#include "aircraftcfg/PanelSoundAliases.h"

#include "tests/app/SessionFixture.h"

namespace aircraftcfgtest {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;

using mainwindow::StowholdCommand;

// The three constants describe Small Jet before and after a paste: its panel.cfg, the name it is
// saved under, and the text that must come back unchanged on restore.
constexpr const char* kSmallPanel = "c:\\stowhold\\Jets\\Small Jet\\Panel\\panel.cfg";
constexpr const char* kSmallOldPanel = "c:\\stowhold\\Jets\\Small Jet\\Panel\\oldpanel.cfg";
constexpr const char* kSmallOwnPanel = "[Window00]\r\nfile=small.bmp\r\n";

std::string CreatedText(const std::string& kind) {
    return "Done.\r\n\r\nNow you can easily create a new " + kind +
           ".cfg file containing the created alias for any package (aircraft) by selecting the "
           "package and picking the 'Paste " +
           kind + " alias' option.  The current " + kind +
           ".cfg file for that package, if it exists, will be renamed to old" + kind +
           ".cfg and can be easily restored by picking the 'Restore old " + kind + "' option.";
}

// The category Jets holds Big Jet and Other Jet with their own panels, Small Jet with its own
// panel and an aliased sound, and Glider without any panel.
class PanelSoundAliasesTest : public apptest::SessionFixture {
protected:
    // The packages have to be on the drive before StartProgram, because the program lists them
    // when it starts. Small Jet's sound.cfg is an alias from the outset, which the create test
    // relies on.
    PanelSoundAliasesTest() {
        MakeLocations();
        drive.WriteFile("c:\\stowhold\\Jets\\Big Jet\\panel\\panel.cfg", "[Window00]\r\n");
        drive.WriteFile("c:\\stowhold\\Jets\\Other Jet\\panel\\panel.cfg", "[Window00]\r\n");
        drive.WriteFile(kSmallPanel, kSmallOwnPanel);
        drive.WriteFile("c:\\stowhold\\Jets\\Small Jet\\sound\\sound.cfg",
                        "[fltsim]\r\nalias=Big Jet\\sound\r\n");
        drive.WriteFile("c:\\stowhold\\Jets\\Glider\\aircraft.cfg", "[fltsim.0]\r\ntitle=G\r\n");
        WriteSettings();
        StartProgram();
    }

    // Selecting comes first because the command acts on the current package. A failed ASSERT_TRUE
    // leaves only this helper, so the command is not sent but the calling test goes on.
    void Run(const std::string& package, StowholdCommand command) {
        std::string entry = package;
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry)) << package;
        session.MainWindow().RunStowholdCommand(command);
    }

    // Afterwards the session holds the alias "<package>\panel" for the next paste.
    void CreatePanelAliasOf(const std::string& package) {
        script.ExpectMessage(CreatedText("panel"), MsgButtons::OK, MsgIcon::None);
        Run(package, StowholdCommand::CreatePanelAlias);
    }

    // Packages added or installed after the start are listed once the view is rebuilt.
    void Rebuild() { session.MainWindow().ShowStowholdView(true, false); }

    // Paste and restore answer with this short text, while a create shows the long one from
    // CreatedText.
    void ExpectDone() { script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None); }
    bool Exists(const char* path) { return drive.HostExists(path); }
};

// Follows one package through paste, second paste and restore. The alias is written to the file
// with the package's own capitals, but the read results hold it in lower case.
TEST_F(PanelSoundAliasesTest, PasteSavesTheOwnPanelAndRestorePutsItBack) {
    CreatePanelAliasOf("Big Jet");
    ExpectDone();
    Run("Small Jet", StowholdCommand::PastePanelAlias);
    EXPECT_EQ(drive.ReadFile(kSmallPanel), "[fltsim]\r\nalias=Big Jet\\panel\r\n");
    EXPECT_EQ(drive.ReadFile(kSmallOldPanel), kSmallOwnPanel);
    // The refreshed view read the alias from the new file.
    EXPECT_EQ(session.Packages().ReadResults().gPanelAlias, "big jet\\panel");

    // The panel.cfg now on the drive is an alias, so it is simply replaced. Saving it as well
    // would overwrite oldpanel.cfg and lose the package's own panel.
    CreatePanelAliasOf("Other Jet");
    ExpectDone();
    Run("Small Jet", StowholdCommand::PastePanelAlias);
    EXPECT_EQ(drive.ReadFile(kSmallPanel), "[fltsim]\r\nalias=Other Jet\\panel\r\n");
    EXPECT_EQ(drive.ReadFile(kSmallOldPanel), kSmallOwnPanel);

    // The saved file is moved back rather than copied, so oldpanel.cfg is gone, and the refreshed
    // view no longer reports an alias.
    ExpectDone();
    Run("Small Jet", StowholdCommand::RestoreOldPanel);
    EXPECT_EQ(drive.ReadFile(kSmallPanel), kSmallOwnPanel);
    EXPECT_FALSE(Exists(kSmallOldPanel));
    EXPECT_TRUE(session.Packages().ReadResults().gPanelAlias.empty());
}

// One row for a kind of alias: its two commands, the package's own file that must survive, and the
// old file that blocks the paste.
struct SavedFileCase {
    const char* name;
    const char* kind;
    StowholdCommand create;
    StowholdCommand paste;
    const char* ownCfg;
    const char* oldCfg; // anywhere in the package

    // GoogleTest finds this by argument-dependent lookup and prints the case name on failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const SavedFileCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the fixture's packages and helpers with GetParam, so that one test body serves both kinds.
class PasteOverOwnFileTest : public PanelSoundAliasesTest,
                             public ::testing::WithParamInterface<SavedFileCase> {};

// The package's own file would go, and old<kind>.cfg, another file, could never bring it back.
TEST_P(PasteOverOwnFileTest, IsRefusedWhileAnOldFileExistsAndTheFilesStay) {
    const SavedFileCase& c = GetParam();
    // Big Jet starts with a panel only. The sound case needs a real sound.cfg there to create an
    // alias from; the panel case is not affected by it.
    drive.WriteFile(std::string("c:\\stowhold\\Jets\\Big Jet\\sound\\sound.cfg"), "[Sounds]\r\n");
    drive.WriteFile(c.ownCfg, "own");
    drive.WriteFile(c.oldCfg, "stale");
    Rebuild();
    script.ExpectMessage(CreatedText(c.kind), MsgButtons::OK, MsgIcon::None);
    Run("Big Jet", c.create);

    // The name of the old file in the message is built from the kind, for example oldsound.cfg,
    // whichever folder of the package it was found in.
    script.ExpectMessage("This package already contains an old" + std::string(c.kind) +
                             ".cfg file.  Pasting a " + c.kind + " alias would replace its own " +
                             c.kind + ".cfg file, which could not be restored.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Other Jet", c.paste);

    // Both contents are compared, since a paste that went on would have put the alias in place of
    // "own" or "own" in place of "stale".
    EXPECT_EQ(drive.ReadFile(c.ownCfg), "own");
    EXPECT_EQ(drive.ReadFile(c.oldCfg), "stale");
}

// The panel case has its old file in the same folder, the sound case has it in docs. The second
// shows that the whole package is searched, not just the sound folder. The lambda makes the case
// name the last part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PasteOverOwnFileTest,
    ::testing::Values(SavedFileCase{"PanelBesideIt", "panel", StowholdCommand::CreatePanelAlias,
                                    StowholdCommand::PastePanelAlias,
                                    "c:\\stowhold\\Jets\\Other Jet\\panel\\panel.cfg",
                                    "c:\\stowhold\\Jets\\Other Jet\\panel\\oldpanel.cfg"},
                      SavedFileCase{"SoundElsewhere", "sound", StowholdCommand::CreateSoundAlias,
                                    StowholdCommand::PasteSoundAlias,
                                    "c:\\stowhold\\Jets\\Other Jet\\sound\\sound.cfg",
                                    "c:\\stowhold\\Jets\\Other Jet\\docs\\oldsound.cfg"}),
    [](const auto& param) { return std::string(param.param.name); });

// An alias file is no own configuration: a paste over it goes on, and the saved file stays.
TEST_F(PanelSoundAliasesTest, APasteOverAnAliasFileBesideAnOldFileReplacesTheAlias) {
    // This is the state an earlier paste leaves behind: an alias in panel.cfg and the package's
    // own panel in oldpanel.cfg.
    drive.WriteFile(kSmallPanel, "[fltsim]\r\nalias=Other Jet\\panel\r\n");
    drive.WriteFile(kSmallOldPanel, kSmallOwnPanel);
    Rebuild();
    CreatePanelAliasOf("Big Jet");
    ExpectDone();
    Run("Small Jet", StowholdCommand::PastePanelAlias);
    EXPECT_EQ(drive.ReadFile(kSmallPanel), "[fltsim]\r\nalias=Big Jet\\panel\r\n");
    EXPECT_EQ(drive.ReadFile(kSmallOldPanel), kSmallOwnPanel);
}

// The order matters here: both creates are refused and leave no alias behind, so the paste at the
// end has nothing to write and asks for a create first.
TEST_F(PanelSoundAliasesTest, CreateRefusesAMissingOrAliasedConfiguration) {
    script.ExpectMessage("The current package does not contain a panel.cfg file.  Cannot create "
                         "panel alias.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Glider", StowholdCommand::CreatePanelAlias);
    script.ExpectMessage("This package uses a sound alias as shown.  Sound aliases can only be "
                         "created for original sound configurations.  Select the package that's "
                         "used for the sound alias so that you can create an alias to it.",
                         MsgButtons::OK, MsgIcon::Information);
    // Small Jet's sound.cfg only points to Big Jet, and an alias to it would be an alias to an
    // alias.
    Run("Small Jet", StowholdCommand::CreateSoundAlias);

    script.ExpectMessage("You'll have to use the 'Create sound alias' option on a package with "
                         "the required sound configuration first.",
                         MsgButtons::OK, MsgIcon::Information);
    Run("Glider", StowholdCommand::PasteSoundAlias);
}

// The source is refused because its panel.cfg would then point to itself.
TEST_F(PanelSoundAliasesTest, PasteRefusesTheSourceItselfAndAnInstalledPackage) {
    CreatePanelAliasOf("Big Jet");
    script.ExpectMessage("You cannot paste a panel alias to the package where you got the alias.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Big Jet", StowholdCommand::PastePanelAlias);

    // An empty folder is enough to count as installed, and the underscore in Small_Jet is matched
    // with the space in Small Jet. The rebuild makes the program notice it.
    drive.MakeDir("c:\\fs2002\\aircraft\\Small_Jet");
    Rebuild();
    script.ExpectMessage("This package is installed in Flight Simulator.  Please remove it from "
                         "MSFS before replacing the panel.cfg file.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Small Jet", StowholdCommand::PastePanelAlias);
    // The refusal has to come before the own panel is renamed, so neither file may have changed.
    EXPECT_EQ(drive.ReadFile(kSmallPanel), kSmallOwnPanel);
    EXPECT_FALSE(Exists(kSmallOldPanel));
}

// Glider has just an aircraft.cfg, so the paste has to make the panel folder before it can write
// the file. With no own panel there is nothing to save, which is why the restore that follows
// finds no oldpanel.cfg.
TEST_F(PanelSoundAliasesTest, PasteOntoAPackageWithoutPanelCreatesTheFolderAndRestoreRefuses) {
    CreatePanelAliasOf("Big Jet");
    ExpectDone();
    Run("Glider", StowholdCommand::PastePanelAlias);
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\Jets\\Glider\\panel\\panel.cfg"),
              "[fltsim]\r\nalias=Big Jet\\panel\r\n");

    script.ExpectMessage("This package does not contain an oldpanel.cfg file to restore.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Glider", StowholdCommand::RestoreOldPanel);
}

TEST_F(PanelSoundAliasesTest, RestoreRefusesAnInstalledPackage) {
    // An old file is provided so that the installed folder is the reason for the refusal and not a
    // missing oldpanel.cfg.
    drive.WriteFile(kSmallOldPanel, "[Window01]\r\n");
    drive.MakeDir("c:\\fs2002\\aircraft\\Small Jet");
    Rebuild();
    script.ExpectMessage("This package is installed in Flight Simulator.  Please remove it from "
                         "MSFS before restoring the panel.cfg file.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Small Jet", StowholdCommand::RestoreOldPanel);
    EXPECT_EQ(drive.ReadFile(kSmallPanel), kSmallOwnPanel);
}

// The attribute is set just before the paste. The protected file must still be moved to
// oldpanel.cfg with its content intact, leaving its name free for the alias.
TEST_F(PanelSoundAliasesTest, AReadOnlyPanelCfgGivesWayToTheAliasFile) {
    CreatePanelAliasOf("Big Jet");
    drive.Fs().SetAttributes(kSmallPanel, platform::kAttrReadOnly);
    ExpectDone();
    Run("Small Jet", StowholdCommand::PastePanelAlias);
    EXPECT_EQ(drive.ReadFile(kSmallPanel), "[fltsim]\r\nalias=Big Jet\\panel\r\n");
    EXPECT_EQ(drive.ReadFile(kSmallOldPanel), kSmallOwnPanel);
}

// The configuration files lie outside the kind folder, where the operations look for them.
TEST_F(PanelSoundAliasesTest, FileErrorsAreReportedAndNothingIsLost) {
    // Odd Jet has a panel.cfg in its top folder and no panel folder. The paste takes it for a
    // package with its own panel, then fails to find panel\panel.cfg to rename.
    drive.WriteFile("c:\\stowhold\\Jets\\Odd Jet\\panel.cfg", "[Window00]\r\n");
    drive.WriteFile("c:\\stowhold\\Jets\\Odd Jet\\oldsound.cfg", "[Sounds]\r\n");
    drive.WriteFile("c:\\stowhold\\Jets\\Odd Jet\\sound\\sound.cfg", "[Sounds]\r\n");
    Rebuild();
    CreatePanelAliasOf("Big Jet");
    script.ExpectMessage("Problem encountered.  The file(s) may be set to READ ONLY mode (i.e. "
                         "they're on a CD ROM).",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Odd Jet", StowholdCommand::PastePanelAlias);
    // A failed save must stop the paste, so no alias file may appear.
    EXPECT_FALSE(Exists("c:\\stowhold\\Jets\\Odd Jet\\panel\\panel.cfg"));

    // The restore message speaks of "file or directory" where the paste message has "file(s)", so
    // the two texts are not interchangeable.
    script.ExpectMessage("Problem encountered.  The file or directory may be set to READ ONLY mode "
                         "(i.e. they're on a CD ROM).",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run("Odd Jet", StowholdCommand::RestoreOldSound);
    // The current sound.cfg may not be given up before the old one is known to be in the sound
    // folder; otherwise this failure would leave the package without a sound configuration.
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\Jets\\Odd Jet\\sound\\sound.cfg"), "[Sounds]\r\n");
    EXPECT_TRUE(Exists("c:\\stowhold\\Jets\\Odd Jet\\oldsound.cfg"));
}

} // namespace
} // namespace aircraftcfgtest
