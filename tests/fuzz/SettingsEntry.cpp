/*
 * Checks that saving settings is stable for an arbitrary sx.ini. The input is put on a temporary
 * drive, then read and saved twice over, and the two saved texts must be equal. Each pass builds
 * its state anew, so only the file on the drive carries anything from the first to the second.
 */
#include "platform/Screen.h"
#include "settings/MainWindowGeometry.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsState.h"
#include "store/Locations.h"
#include "store/StoreState.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/fuzz/FuzzServices.h"
#include "tests/support/TempDrive.h"

#include <cstdlib>
#include <string_view>

namespace fuzzing {

namespace {

constexpr const char* kSettings = "c:\\app\\sx.ini";

// Remembers what is set, so a position or size taken from the file can be read back when saving.
class Window : public settings::MainWindowGeometry {
public:
    float Top() const override { return top_; }
    float Left() const override { return left_; }
    float Height() const override { return height_; }
    float Width() const override { return width_; }
    void SetTop(float value) override { top_ = value; }
    void SetLeft(float value) override { left_ = value; }
    void SetHeight(float value) override { height_ = value; }
    void SetWidth(float value) override { width_ = value; }
    bool IsMinimized() const override { return false; }

private:
    float top_ = 1200;
    float left_ = 1500;
    float height_ = 8000;
    float width_ = 12000;
};

// The same size in both passes, so the screen can't cause a difference between the saves.
class FixedScreen : public platform::Screen {
public:
    int WidthTwips() const override { return 15360; }
    int HeightTwips() const override { return 11520; }
};

// One start and end of the program over the sx.ini on the drive: the file as the end saves
// it. Empty locations are set as the first-run set-up would.
std::string StartAndEnd(testsupport::TempDrive& drive) {
    DecliningPrompter prompter;
    settings::SettingsState state;
    store::Locations locations;
    // Must match the directory in kSettings, or the save would not land in the file that is read
    // back.
    locations.gAppDir = "c:\\app\\";
    state.gSettingsDir = "c:\\app\\";
    store::StoreState storeState;
    Window window;
    FixedScreen screen;
    settings::SettingsFile file(drive.Fs(), prompter, state, locations, storeState, window, screen);
    file.ReadSettings();
    file.NormalizeProfiles();
    // Read after NormalizeProfiles, so the row is the one the save will work with.
    const int row = state.gCurrentProfile;
    const char* fallbacks[] = {"c:\\stage\\", "c:\\stowhold\\", "c:\\msfs\\"};
    std::string* used[] = {&locations.gStagingDir, &locations.gStowholdDir, &locations.gMSFSDir};
    for (int i = 0; i < 3; ++i) {
        // An empty location is filled in two places, the one in use and the current profile's
        // cell. The profile columns start one later than the arrays: the staging directory, i = 0,
        // goes to column 1.
        if (used[i]->empty()) {
            *used[i] = fallbacks[i];
            state.Cell(row, static_cast<settings::ProfileColumn>(i + 1)) = fallbacks[i];
        }
    }
    file.SaveSettings();
    return drive.ReadFile(kSettings);
}

} // namespace

int SettingsEntry(const std::uint8_t* data, std::size_t size) {
    testsupport::TempDrive drive;
    drive.WriteFile(kSettings, std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string first = StartAndEnd(drive);
    // Starts from the file the first pass saved, not from the input.
    const std::string second = StartAndEnd(drive);
    if (first != second) {
        std::abort();
    }
    return 0;
}

} // namespace fuzzing
