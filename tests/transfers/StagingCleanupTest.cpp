/*
 * Runs the three removals that clear panel, sound or aircraft files out of Staging and checks
 * which files survive. One table gives every file and the removal that should delete it; the
 * parameterized tests write the table to the drive, load it into the store, run one removal and
 * compare each file with its row. The remaining tests cover a sound.cfg or panel.cfg that is
 * absent or unreadable, where files can no longer be assigned to a group by what the configuration
 * names. Faults are set after loading, so that the removal is what meets them.
 */
#include "transfers/StagingCleanup.h"

#include "tests/transfers/StagingCleanupFixture.h"

#include <functional>

namespace transferstest {
namespace {

using testsupport::FaultyOperation;

// Which operation a row of the table is about.
enum class Removal { Panel, Sound, Aircraft };

// In the table below a file has at most one flag set, so the groups never overlap. Readme.txt,
// plane.txt and fx_plane.fx have none and must survive all three removals.
struct StagingFile {
    const char* path;
    bool panel;    // deleted by RemovePanelFiles
    bool sound;    // deleted by RemoveSoundFiles
    bool aircraft; // deleted by RemoveAircraftFiles
};

// A package in Staging with one file of each group that the removals tell apart.
constexpr StagingFile kStagingFiles[] = {
    {"c:\\staging\\Aircraft.cfg", false, false, true},
    {"c:\\staging\\Plane.air", false, false, true},
    {"c:\\staging\\a.xaf", false, false, true},
    {"c:\\staging\\plane_check.txt", false, false, true},
    {"c:\\staging\\plane_notes.txt", false, false, true},
    {"c:\\staging\\Readme.txt", false, false, false},
    {"c:\\staging\\plane.txt", false, false, false},
    {"c:\\staging\\FILE_ID.DIZ", false, false, true},
    {"c:\\staging\\model\\Model.cfg", false, false, true},
    {"c:\\staging\\model\\plane.mdl", false, false, true},
    {"c:\\staging\\texture\\plane.tx1", false, false, true},
    {"c:\\staging\\texture\\plane_t.bmp", false, false, true},
    {"c:\\staging\\panel\\panel.cfg", true, false, false},
    {"c:\\staging\\panel\\oldpanel.cfg", true, false, false},
    {"c:\\staging\\panel\\Panel_Main.bmp", true, false, false},
    {"c:\\staging\\gauges\\plane.gau", true, false, false},
    {"c:\\staging\\gauges\\radio.cab", true, false, false},
    {"c:\\staging\\sound\\sound.cfg", false, true, false},
    {"c:\\staging\\sound\\oldsound.cfg", false, true, false},
    {"c:\\staging\\sound\\engine_loop.wav", false, true, false},
    {"c:\\staging\\sound\\click.wav", true, false, false},
    {"c:\\staging\\effects\\fx_plane.fx", false, false, false},
};

std::string Contents(const std::string& path) {
    if (path.ends_with("panel.cfg")) {
        return "[Window00]\r\nfile=panel_main.bmp\r\ngauge00=plane!asi, 10,10\r\n";
    }
    // The backslash keeps oldsound.cfg out, which gets the plain "x"; the panel test above has
    // none, so oldpanel.cfg gets the panel text too.
    if (path.ends_with("\\sound.cfg")) {
        return "[SOUND]\r\nfilename=engine_loop\r\n";
    }
    return "x";
}

// Supplies the last part of each test's name; GoogleTest requires these to be unique and free of
// spaces and punctuation.
std::string RemovalName(const ::testing::TestParamInfo<Removal>& row) {
    switch (row.param) {
    case Removal::Panel:
        return "Panel";
    case Removal::Sound:
        return "Sound";
    case Removal::Aircraft:
        return "Aircraft";
    }
    return {};
}

class StagingCleanupTest : public ::testing::TestWithParam<Removal> {
protected:
    // Loads only once all files exist, because the cleanup works with the package held by the
    // store.
    void WriteStaging() {
        for (const StagingFile& file : kStagingFiles) {
            drive.WriteFile(file.path, Contents(file.path));
        }
        rig.LoadStaging();
    }
    void Run(Removal removal) {
        switch (removal) {
        case Removal::Panel:
            cleanup.RemovePanelFiles();
            break;
        case Removal::Sound:
            cleanup.RemoveSoundFiles();
            break;
        case Removal::Aircraft:
            cleanup.RemoveAircraftFiles();
            break;
        }
    }
    static bool DeletedBy(const StagingFile& file, Removal removal) {
        switch (removal) {
        case Removal::Panel:
            return file.panel;
        case Removal::Sound:
            return file.sound;
        case Removal::Aircraft:
            return file.aircraft;
        }
        return false;
    }
    void ExpectDone() { prompter.ExpectMessage("Done.", ui::MsgButtons::OK, ui::MsgIcon::None); }

    // The order matters: fs wraps the drive, rig takes fs and prompter, and cleanup takes the
    // store inside rig, so each must exist before the next is built.
    testsupport::TempDrive drive;
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter prompter;
    StagingStoreRig rig{fs, prompter};
    transfers::StagingCleanup cleanup{fs, prompter, rig.packages};
};

TEST_P(StagingCleanupTest, DeletesItsGroupAndKeepsEveryOtherFileAndEveryDirectory) {
    WriteStaging();
    ExpectDone();

    Run(GetParam());

    for (const StagingFile& file : kStagingFiles) {
        // Comparing with the negated flag checks both directions at once: a file left behind
        // fails, and so does one deleted from another group.
        EXPECT_EQ(drive.HostExists(file.path), !DeletedBy(file, GetParam())) << file.path;
    }
    // The panel removal empties panel and gauges, and the aircraft removal empties model and
    // texture, yet the directories themselves have to stay.
    for (const char* dir : {"c:\\staging\\model", "c:\\staging\\texture", "c:\\staging\\panel",
                            "c:\\staging\\gauges", "c:\\staging\\sound"}) {
        EXPECT_TRUE(drive.HostExists(dir)) << dir;
    }
}

TEST_P(StagingCleanupTest, ARemovalClearsReadOnlyFilesOfItsGroup) {
    WriteStaging();
    // Only the files due for deletion become read-only. Windows refuses to delete such a file
    // until the attribute is cleared, and the removal must still end with "Done.".
    for (const StagingFile& file : kStagingFiles) {
        if (DeletedBy(file, GetParam())) {
            fs.SetAttributes(file.path, platform::kAttrReadOnly);
        }
    }
    ExpectDone();

    Run(GetParam());

    for (const StagingFile& file : kStagingFiles) {
        EXPECT_EQ(drive.HostExists(file.path), !DeletedBy(file, GetParam())) << file.path;
    }
}

INSTANTIATE_TEST_SUITE_P(EachRemoval, StagingCleanupTest,
                         ::testing::Values(Removal::Panel, Removal::Sound, Removal::Aircraft),
                         RemovalName);

// A suite of its own for cases that run once. They use TEST_F, so no parameter is set and
// GetParam() must not be called in them.
class StagingCleanupSoundCfgTest : public StagingCleanupTest {};

// With no sound.cfg to name a sound set, both waves count as the panel's. The sound removal
// therefore runs first: it must leave them and still say "Done.", and the panel removal then takes
// them from the same loaded package.
TEST_F(StagingCleanupSoundCfgTest, WithoutSoundCfgThePanelTakesEveryWaveAndTheSoundSetNone) {
    drive.WriteFile("c:\\staging\\panel\\panel.cfg", "[Window00]\r\n");
    drive.WriteFile("c:\\staging\\sound\\engine.wav", "x");
    drive.WriteFile("c:\\staging\\sound\\click.wav", "x");
    rig.LoadStaging();
    ExpectDone();

    cleanup.RemoveSoundFiles();

    EXPECT_TRUE(drive.HostExists("c:\\staging\\sound\\engine.wav"));
    EXPECT_TRUE(drive.HostExists("c:\\staging\\sound\\click.wav"));
    ExpectDone();

    cleanup.RemovePanelFiles();

    EXPECT_FALSE(drive.HostExists("c:\\staging\\sound\\engine.wav"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\sound\\click.wav"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\panel\\panel.cfg"));
}

TEST_F(StagingCleanupSoundCfgTest, AnUnreadableSoundCfgKeepsEveryWaveAndThePanelRemovalSaysNoDone) {
    WriteStaging();
    fs.FailOn(FaultyOperation::Read, "c:\\staging\\sound\\sound.cfg");

    prompter.ExpectMessage(
        "The sound.cfg file c:\\staging\\sound\\sound.cfg cannot be read (Permission denied).  No "
        ".wav file was removed: without it the panel's sounds cannot be told from those of the "
        "sound set.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    // Only the choice between waves depends on sound.cfg, so the rest of the panel group is still
    // deleted. The scripted message takes the place of "Done.".
    cleanup.RemovePanelFiles();

    EXPECT_TRUE(drive.HostExists("c:\\staging\\sound\\click.wav"));
    EXPECT_TRUE(drive.HostExists("c:\\staging\\sound\\engine_loop.wav"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\panel\\panel.cfg"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\gauges\\plane.gau"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\panel\\Panel_Main.bmp"));
}

TEST_F(StagingCleanupSoundCfgTest, AnUnreadableSoundCfgKeepsTheWholeSoundSet) {
    WriteStaging();
    fs.FailOn(FaultyOperation::Read, "c:\\staging\\sound\\sound.cfg");
    prompter.ExpectMessage(
        "The sound.cfg file c:\\staging\\sound\\sound.cfg cannot be read (Permission denied).  "
        "Nothing was removed: without it the sounds of the sound set cannot be told from the "
        "panel's.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    // Here nothing may go, not even the two .cfg files. If sound.cfg were deleted, a later panel
    // removal would find none and take every wave, engine_loop.wav included.
    cleanup.RemoveSoundFiles();

    for (const char* path :
         {"c:\\staging\\sound\\sound.cfg", "c:\\staging\\sound\\oldsound.cfg",
          "c:\\staging\\sound\\engine_loop.wav", "c:\\staging\\sound\\click.wav"}) {
        EXPECT_TRUE(drive.HostExists(path)) << path;
    }
}

TEST_F(StagingCleanupSoundCfgTest,
       AnUnreadablePanelCfgKeepsEveryBitmapAndTheAircraftRemovalSaysNoDone) {
    WriteStaging();
    fs.FailOn(FaultyOperation::Read, "c:\\staging\\panel\\panel.cfg");
    prompter.ExpectMessage(
        "The panel file c:\\staging\\panel\\panel.cfg cannot be read (Permission denied).  No "
        ".bmp file was removed: without it the panel's bitmaps cannot be told from the textures.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    // plane_t.bmp would normally go with the aircraft, but without panel.cfg it cannot be told
    // from a panel bitmap, so it stays. The model and the .tx1 texture are not in doubt and are
    // deleted.
    cleanup.RemoveAircraftFiles();

    EXPECT_TRUE(drive.HostExists("c:\\staging\\texture\\plane_t.bmp"));
    EXPECT_TRUE(drive.HostExists("c:\\staging\\panel\\Panel_Main.bmp"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\model\\plane.mdl"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\texture\\plane.tx1"));
}

} // namespace
} // namespace transferstest
