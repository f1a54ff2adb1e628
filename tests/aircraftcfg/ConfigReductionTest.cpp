/*
 * Takes aircraft.cfg files with one or several configurations through the program's own Staging
 * view. A test puts files into Staging, scripts the picker and messages it expects, clicks through
 * to the view and then checks the file, the name box and the folders. The script has to be ready
 * before the click, because the load and its dialogs run inside it. Choosing a configuration
 * rewrites the file with that section as [fltsim.0] and bare folder keys, then empties the folders
 * that only the other listed configurations use. With a single configuration there is no picker,
 * and a closed picker or a failed write leaves everything as it was.
 */
#include "aircraftcfg/AircraftConfigReduction.h"
#include "aircraftcfg/frmMultipleCfg.h"
#include "tests/app/SessionFixture.h"

namespace aircraftcfgtest {
namespace {

using aircraftcfg::frmMultipleCfg;
using ui::MsgButtons;
using ui::MsgIcon;

constexpr const char* kCfg = "c:\\stage\\aircraft.cfg";

// Staging holds an aircraft.cfg; going to the Staging view loads it and hands it over.
class ConfigReductionTest : public apptest::SessionFixture {
protected:
    ConfigReductionTest() {
        MakeLocations();
        WriteSettings();
    }

    // Starts the program too, so a test calls it once, after its files are in place, and uses
    // cmdRefresh for a second load.
    void GoToStaging() {
        StartProgram();
        Main().cmdGoToStaging.Click();
    }

    // The picker shows items; the user picks row (0-based) and clicks OK.
    void ExpectPick(std::vector<std::string> items, int row) {
        // The handler runs later, inside the click on cmdGoToStaging, when ExpectPick has already
        // returned; items and row are therefore captured by value.
        script.ExpectModal<frmMultipleCfg>("frmMultipleCfg", [items, row](frmMultipleCfg& f) {
            std::vector<std::string> shown;
            for (int i = 0; i < f.lstConfigs.ListCount(); ++i) {
                shown.push_back(f.lstConfigs.List(i));
            }
            EXPECT_EQ(shown, items);
            f.lstConfigs.SetListIndex(row);
            f.cmdOK.Click();
        });
    }

    bool Exists(const char* path) { return drive.HostExists(path); }

    // The loaded package's files of one kind.
    std::vector<std::string> Column(int kind) {
        // The filled entries are copied out in their order, so a test can compare a whole column,
        // and with it the order of the files.
        const auto filled = session.Packages().Package().gComponentFiles[kind].Filled();
        return {filled.begin(), filled.end()};
    }
};

TEST_F(ConfigReductionTest, TheChosenConfigurationBecomesFltsim0AndTheOthersFoldersAreEmptied) {
    // Row 1, Jet B, is picked below. Jet A names the default model folder, texture.1 and sound.a;
    // Jet B names model.b, texture.1 and the default sound folder; Jet C names texture.2. That
    // leaves Model, sound.a and texture.2 to be emptied, as texture.1 is shared with Jet B. The
    // folders on the drive differ in case from the keys (model.B, Sound), which must not matter.
    drive.WriteFile(kCfg, "[General]\r\natc_type=Boeing\r\n"
                          "[fltsim.0]\r\ntitle=Jet A\r\nmodel=\r\ntexture=1\r\nsound=a\r\n"
                          "[fltsim.1]\r\ntitle=Jet B\r\nmodel=b\r\ntexture=1\r\nsound=\r\n"
                          "[fltsim.2]\r\ntitle=Jet C\r\ntexture=2\r\nsound=\\shared\\snd\r\n"
                          "[Views]\r\neyepoint=1\r\n");
    drive.WriteFile("c:\\stage\\Model\\a.mdl", "m");
    drive.WriteFile("c:\\stage\\model.B\\b.mdl", "m");
    drive.WriteFile("c:\\stage\\texture.1\\t1.bmp", "t");
    drive.WriteFile("c:\\stage\\texture.2\\t2.bmp", "t");
    drive.WriteFile("c:\\stage\\texture.2\\sub\\t.bmp", "t");
    drive.WriteFile("c:\\stage\\sound.a\\a.wav", "s");
    drive.WriteFile("c:\\stage\\Sound\\b.wav", "s");
    drive.WriteFile("c:\\stage\\SX_MSFSImportName.txt", "Imported\r\n");
    ExpectPick({"Jet A  (fltsim.0)", "Jet B  (fltsim.1)", "Jet C  (fltsim.2)"}, 1);

    GoToStaging();

    // Jet B's folder keys turn bare although its files stay in model.B and texture.1. [General]
    // and [Views] belong to no configuration and are kept.
    EXPECT_EQ(drive.ReadFile(kCfg),
              "[General]\r\natc_type=Boeing\r\n[fltsim.0]\r\ntitle=Jet "
              "B\r\nmodel=\r\ntexture=\r\nsound=\r\n[Views]\r\neyepoint=1\r\n");
    EXPECT_EQ(Main().txtPackageName.Text(), "Jet B");
    // The import name file goes once the user has picked a configuration; it stays when the picker
    // is closed or never shown.
    EXPECT_FALSE(Exists("c:\\stage\\SX_MSFSImportName.txt"));
    // Jet A's default model folder goes, since Jet B has a model folder of its own.
    EXPECT_TRUE(Exists("c:\\stage\\Model"));
    EXPECT_FALSE(Exists("c:\\stage\\Model\\a.mdl"));
    EXPECT_TRUE(Exists("c:\\stage\\model.B\\b.mdl"));
    EXPECT_TRUE(Exists("c:\\stage\\texture.1\\t1.bmp"));
    // Emptying removes the files and subfolders but leaves the folder itself.
    EXPECT_TRUE(Exists("c:\\stage\\texture.2"));
    EXPECT_FALSE(Exists("c:\\stage\\texture.2\\t2.bmp"));
    EXPECT_FALSE(Exists("c:\\stage\\texture.2\\sub"));
    EXPECT_FALSE(Exists("c:\\stage\\sound.a\\a.wav"));
    // Jet B uses the default sound folder itself.
    EXPECT_TRUE(Exists("c:\\stage\\Sound\\b.wav"));
}

// Keys written with tabs, as real add-ons write them: the picker shows the titles, decoded
// from Windows-1252, the other configuration's texture folder is emptied, so its texture.cfg
// meets no twin, and the rewritten file keeps its other lines as they stand.
TEST_F(ConfigReductionTest, KeysWrittenWithTabsAreReadAsTheSimulatorReadsThem) {
    drive.WriteFile(kCfg, "[fltsim.0]\r\n\ttitle\t= Caf\xE9 Jet\t\r\n\ttexture\t= a\r\n"
                          "\tatc_id\t= N1\r\n"
                          "[fltsim.1]\r\ntitle\t= Other Jet\r\ntexture\t= b\r\n");
    drive.WriteFile("c:\\stage\\texture.a\\texture.cfg", "[fltsim]\r\nfallback.1=a\r\n");
    drive.WriteFile("c:\\stage\\texture.b\\texture.cfg", "[fltsim]\r\nfallback.1=bb\r\n");
    ExpectPick({"Caf\xC3\xA9 Jet  (fltsim.0)", "Other Jet  (fltsim.1)"}, 0);

    GoToStaging();

    // Only the texture line is written anew, so it loses its tabs with its value. The title keeps
    // its tabs and its E9 byte, though the picker showed it trimmed and as UTF-8.
    EXPECT_EQ(drive.ReadFile(kCfg),
              "[fltsim.0]\r\n\ttitle\t= Caf\xE9 Jet\t\r\ntexture=\r\n\tatc_id\t= N1\r\n");
    EXPECT_EQ(Main().txtPackageName.Text(), "Caf\xC3\xA9 Jet");
    EXPECT_EQ(drive.ReadFile("c:\\stage\\texture.a\\texture.cfg"), "[fltsim]\r\nfallback.1=a\r\n");
    EXPECT_TRUE(Exists("c:\\stage\\texture.b"));
    EXPECT_FALSE(Exists("c:\\stage\\texture.b\\texture.cfg"));
}

// The files of both lists are created before the load. Those in kept must survive it and those in
// emptied must be gone; an empty emptied list means that nothing may be deleted.
struct OwnFolderCase {
    const char* name;
    const char* cfg; // [fltsim.0] is chosen
    std::vector<const char*> kept;
    std::vector<const char*> emptied;

    // GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
    // failure would show the raw bytes of the struct.
    friend void PrintTo(const OwnFolderCase& c, std::ostream* os) { *os << c.name; }
};

class ChosenFoldersTest : public ConfigReductionTest,
                          public ::testing::WithParamInterface<OwnFolderCase> {};

// The default folder is looked up by the end of its name, which the chosen configuration's
// own folder can share: that folder is passed over and the next match is taken.
TEST_P(ChosenFoldersTest, AFolderTheChosenConfigurationUsesIsNeverEmptied) {
    const OwnFolderCase& c = GetParam();
    drive.WriteFile(kCfg, c.cfg);
    for (const auto& paths : {c.kept, c.emptied}) {
        for (const char* path : paths) {
            drive.WriteFile(path, "x");
        }
    }
    ExpectPick({"Chosen  (fltsim.0)", "Other  (fltsim.1)"}, 0);

    GoToStaging();

    for (const char* path : c.kept) {
        EXPECT_TRUE(Exists(path)) << path;
    }
    for (const char* path : c.emptied) {
        EXPECT_FALSE(Exists(path)) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, ChosenFoldersTest,
    ::testing::Values(OwnFolderCase{"NoDefaultFolder",
                                    "[fltsim.0]\r\ntitle=Chosen\r\ntexture=hitexture\r\n"
                                    "[fltsim.1]\r\ntitle=Other\r\ntexture=\r\n",
                                    {"c:\\stage\\texture.hitexture\\hi.bmp"},
                                    {}},
                      OwnFolderCase{"TheDefaultFolderIsListedLater",
                                    "[fltsim.0]\r\ntitle=Chosen\r\nmodel=mymodel\r\n"
                                    "[fltsim.1]\r\ntitle=Other\r\nmodel=\r\n",
                                    {"c:\\stage\\model.mymodel\\mine.mdl"},
                                    {"c:\\stage\\plane\\model\\other.mdl"}},
                      OwnFolderCase{
                          "TheChosenFolderLiesInsideTheDefaultOne",
                          "[fltsim.0]\r\ntitle=Chosen\r\nsound=mine\r\n"
                          "[fltsim.1]\r\ntitle=Other\r\nsound=\r\n",
                          {"c:\\stage\\sound\\sound.mine\\mine.wav", "c:\\stage\\sound\\other.wav"},
                          {}},
                      OwnFolderCase{"AnotherKeysValueNamesTheChosenFolder",
                                    "[fltsim.0]\r\ntitle=Chosen\r\ntexture=panel.x\r\n"
                                    "[fltsim.1]\r\ntitle=Other\r\npanel=x\r\n",
                                    {"c:\\stage\\texture.panel.x\\t.bmp"},
                                    {}}),
    [](const auto& param) { return std::string(param.param.name); });

// The load that handed the file over had already found the files of the emptied folders;
// it starts again, so they are not listed.
TEST_F(ConfigReductionTest, TheLoadAfterAReductionListsNoFileOfAnEmptiedFolder) {
    // A is picked, so the eight lines shrink to four: [fltsim.0], title=A, texture= and model=.
    // The line count checked at the end depends on this.
    drive.WriteFile(kCfg, "[fltsim.0]\r\ntitle=A\r\ntexture=a\r\nmodel=a\r\n"
                          "[fltsim.1]\r\ntitle=B\r\ntexture=b\r\nmodel=b\r\n");
    drive.WriteFile("c:\\stage\\texture.a\\a.bmp", "t");
    drive.WriteFile("c:\\stage\\texture.b\\thumbnail.jpg", "p");
    drive.WriteFile("c:\\stage\\model.b\\b.air", "f");
    drive.WriteFile("c:\\stage\\model.a\\a.air", "f");
    ExpectPick({"A  (fltsim.0)", "B  (fltsim.1)"}, 0);

    GoToStaging();

    EXPECT_FALSE(Exists("c:\\stage\\texture.b\\thumbnail.jpg"));
    // thumbnail.jpg was the one file that could fill this column; a.bmp stays on the drive but is
    // not listed under this kind.
    EXPECT_EQ(Column(store::kImages), std::vector<std::string>{});
    EXPECT_EQ(Column(store::kAircraft),
              (std::vector<std::string>{"c:\\stage\\model.a\\a.air", "c:\\stage\\aircraft.cfg"}));
    // The lines held are those of the reduced file.
    EXPECT_EQ(session.Packages().ReadResults().gCfgLineCount, 4);
    EXPECT_EQ(Main().txtPackageName.Text(), "A");
}

// A file whose folder keys are bare already is not written again, so a read-only one loads
// without a message.
TEST_F(ConfigReductionTest, DefaultsThatChangeNothingWriteNothing) {
    const std::string cfg = "[fltsim.0]\r\ntitle=Cub\r\n\tatc_id=N1\r\ntexture=\r\n";
    drive.WriteFile(kCfg, cfg);
    drive.Fs().SetAttributes(kCfg, platform::kAttrReadOnly);

    // No picker or message is scripted: neither this load nor the refresh after it may try to
    // write the read-only file.
    GoToStaging();
    Main().cmdRefresh.Click();

    EXPECT_EQ(drive.ReadFile(kCfg), cfg);
    EXPECT_EQ(Main().txtPackageName.Text(), "Cub");
}

TEST_F(ConfigReductionTest, ADefaultPanelLosesOnlyItsPanelCfg) {
    drive.WriteFile(kCfg,
                    "[fltsim.0]\r\ntitle=A\r\npanel=\r\n[fltsim.1]\r\ntitle=B\r\npanel=vc\r\n");
    // A's bare panel= names this folder and B, the chosen one, uses panel.vc. A default model
    // folder would lose everything in this situation, but here main.bmp has to stay.
    drive.WriteFile("c:\\stage\\panel\\panel.cfg", "[Window00]\r\n");
    drive.WriteFile("c:\\stage\\panel\\main.bmp", "b");
    drive.WriteFile("c:\\stage\\panel.vc\\panel.cfg", "[Window00]\r\n");
    ExpectPick({"A  (fltsim.0)", "B  (fltsim.1)"}, 1);

    GoToStaging();

    EXPECT_FALSE(Exists("c:\\stage\\panel\\panel.cfg"));
    EXPECT_TRUE(Exists("c:\\stage\\panel\\main.bmp"));
    EXPECT_TRUE(Exists("c:\\stage\\panel.vc\\panel.cfg"));
}

TEST_F(ConfigReductionTest, OkWithoutASelectionAsksAgainAndTheCloseBoxChangesNothing) {
    // model=a is not bare, so equal bytes at the end also show that closing the picker skips the
    // step that makes folder keys bare.
    const std::string before = "[fltsim.0]\r\ntitle=A\r\nmodel=a\r\n[fltsim.1]\r\ntitle=B\r\n";
    drive.WriteFile(kCfg, before);
    drive.WriteFile("c:\\stage\\model.a\\a.mdl", "m");
    drive.WriteFile("c:\\stage\\SX_MSFSImportName.txt", "Imported\r\n");
    // The message is scripted from inside the handler, right before the click that brings it up,
    // because the picker is already open by then.
    script.ExpectModal<frmMultipleCfg>("frmMultipleCfg", [this](frmMultipleCfg& f) {
        script.ExpectMessage(
            "Please pick a configuration by selecting it and selecting 'OK', or by "
            "double clicking it.",
            MsgButtons::OK, MsgIcon::None);
        f.cmdOK.Click();
        // OK without a selection must leave the picker open; it then goes by the close box, which
        // counts as no choice.
        EXPECT_TRUE(f.IsLoaded());
        forms.UserClose(f);
    });

    GoToStaging();

    EXPECT_EQ(drive.ReadFile(kCfg), before);
    EXPECT_TRUE(Exists("c:\\stage\\model.a\\a.mdl"));
    EXPECT_TRUE(Exists("c:\\stage\\SX_MSFSImportName.txt"));
}

TEST_F(ConfigReductionTest, ADoubleClickChoosesAndTheNextLoadOnlyWritesDefaults) {
    drive.WriteFile(kCfg, "[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=B\r\ntexture=x\r\n");
    script.ExpectModal<frmMultipleCfg>("frmMultipleCfg", [](frmMultipleCfg& f) {
        f.lstConfigs.SetListIndex(0);
        f.lstConfigs.DblClick();
    });
    GoToStaging();
    // A has no folder keys and none are added: the defaults only change lines that exist.
    const std::string reduced = "[fltsim.0]\r\ntitle=A\r\n";
    EXPECT_EQ(drive.ReadFile(kCfg), reduced);

    // No second picker is scripted, because the reduced file has a single configuration left.
    Main().cmdRefresh.Click();
    EXPECT_EQ(drive.ReadFile(kCfg), reduced);
}

TEST_F(ConfigReductionTest, OneTitledConfigurationIsChosenWithoutThePicker) {
    // The empty title keeps [fltsim.0] off the list, so Only is the single row and is taken at
    // once. Its section moves from fltsim.1 to fltsim.0, and the unlisted section disappears from
    // the file although its texture.a folder is left alone.
    drive.WriteFile(kCfg, "  [fltsim.0]\r\ntitle=\r\ntexture=a\r\n[fltsim.1]\r\ntitle=Only\r\n"
                          "texture=b\r\n");
    drive.WriteFile("c:\\stage\\texture.a\\a.bmp", "t");
    drive.WriteFile("c:\\stage\\SX_MSFSImportName.txt", "Imported\r\n");

    GoToStaging();

    EXPECT_EQ(drive.ReadFile(kCfg), "[fltsim.0]\r\ntitle=Only\r\ntexture=\r\n");
    // Only the listed configurations' folders are emptied.
    EXPECT_TRUE(Exists("c:\\stage\\texture.a\\a.bmp"));
    // Contrast with a choice made in the picker, which deletes this file.
    EXPECT_TRUE(Exists("c:\\stage\\SX_MSFSImportName.txt"));
}

TEST_F(ConfigReductionTest, AFileWithoutATitledConfigurationStaysAsItWas) {
    // model=x would turn bare if the defaults were written, so equal bytes show that a file with
    // no listed configuration is not touched.
    const std::string before = "[fltsim.0]\r\ntitle=\r\n[fltsim.1]\r\ntitle=\r\nmodel=x\r\n";
    drive.WriteFile(kCfg, before);
    GoToStaging();
    EXPECT_EQ(drive.ReadFile(kCfg), before);
}

TEST_F(ConfigReductionTest, ASingleConfigurationGetsBareFolderKeysAndKeepsEverythingElse) {
    drive.WriteFile(kCfg, "\r\n  [fltsim.0]\r\ntitle=Cub\r\nModel=abc\r\ntexture=1\r\n[fltsim]\r\n"
                          "sound=x\r\n");
    GoToStaging();
    // The empty first line and the blanks before the header are gone, and Model= comes out in
    // small letters. [fltsim] has no number and so is no second configuration, but its sound=
    // turns bare all the same.
    EXPECT_EQ(drive.ReadFile(kCfg),
              "[fltsim.0]\r\ntitle=Cub\r\nmodel=\r\ntexture=\r\n[fltsim]\r\nsound=\r\n");
    EXPECT_EQ(Main().txtPackageName.Text(), "Cub");
}

std::string ManyLines() {
    std::string lines;
    // A load holds 2000 lines, so with 2100 of them whatever follows is beyond the held ones.
    for (int i = 0; i < 2100; ++i) {
        lines += "key" + std::to_string(i) + "=v\r\n";
    }
    return lines;
}

TEST_F(ConfigReductionTest, TheReductionKeepsTheLinesBeyondTheHeldOnes) {
    // texture=late stands behind the long run and has to come out bare, so the rewrite must work
    // on the file's full text and not on the held lines.
    drive.WriteFile(kCfg, "[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=B\r\n[Views]\r\n" +
                              ManyLines() + "texture=late\r\n");
    ExpectPick({"A  (fltsim.0)", "B  (fltsim.1)"}, 1);
    GoToStaging();
    EXPECT_EQ(drive.ReadFile(kCfg),
              "[fltsim.0]\r\ntitle=B\r\n[Views]\r\n" + ManyLines() + "texture=\r\n");
}

TEST_F(ConfigReductionTest, TheDefaultsKeepTheLinesBeyondTheHeldOnes) {
    // [fltsim.1] lies beyond the held lines, so the load sees only A, shows no picker and takes
    // the defaults path. Both sections must still be in the file afterwards.
    drive.WriteFile(kCfg, "[fltsim.0]\r\ntitle=A\r\n" + ManyLines() +
                              "texture=late\r\n[fltsim.1]\r\ntitle=B\r\n");
    GoToStaging();
    EXPECT_EQ(drive.ReadFile(kCfg),
              "[fltsim.0]\r\ntitle=A\r\n" + ManyLines() + "texture=\r\n[fltsim.1]\r\ntitle=B\r\n");
}

TEST_F(ConfigReductionTest, AReadOnlyFileIsReportedAndStagingStaysAsItWas) {
    const std::string before = "[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=B\r\ntexture=b\r\n";
    drive.WriteFile(kCfg, before);
    drive.WriteFile("c:\\stage\\texture.b\\b.bmp", "t");
    drive.Fs().SetAttributes(kCfg, platform::kAttrReadOnly);
    ExpectPick({"A  (fltsim.0)", "B  (fltsim.1)"}, 0);
    // Shown after the pick, when the write fails.
    script.ExpectMessage("The file c:\\stage\\aircraft.cfg could not be rewritten (Permission "
                         "denied).  It and the Staging folders stay as they were.",
                         MsgButtons::OK, MsgIcon::Exclamation);

    GoToStaging();

    EXPECT_EQ(drive.ReadFile(kCfg), before);
    // texture.b belongs to the configuration that was not chosen, so a successful run would empty
    // it. A failed write has to stop the reduction before any folder is touched.
    EXPECT_TRUE(Exists("c:\\stage\\texture.b\\b.bmp"));
}

} // namespace
} // namespace aircraftcfgtest
