#pragma once

#include "platform/Screen.h"
#include "platform/Shell.h"
#include "settings/Settings.h"
#include "store/CompressionTest.h"
#include "store/ConfigReaders.h"
#include "store/DirectoryWalks.h"
#include "store/FileRemoval.h"
#include "store/Locations.h"
#include "store/MainWindowLink.h"
#include "store/PictureTest.h"
#include "store/StoreState.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDrive.h"
#include "ui/ProgramEnded.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace settingstest {

// The read tests derive their limits from these two values: a saved height of 11521 is one above
// the screen and comes back as 11420.
inline constexpr int kScreenWidth = 15360;
inline constexpr int kScreenHeight = 11520;

// The main window's geometry as the settings see it; records what was applied.
class FakeMainWindowGeometry : public settings::MainWindowGeometry {
public:
    // An empty optional means that the setter was never called. The getters return 0 in that case
    // too, so tests look at these fields to tell "not applied" from "set to 0".
    std::optional<float> top, left, height, width;
    bool minimized = false;

    float Top() const override { return top.value_or(0); }
    float Left() const override { return left.value_or(0); }
    float Height() const override { return height.value_or(0); }
    float Width() const override { return width.value_or(0); }
    void SetTop(float value) override { top = value; }
    void SetLeft(float value) override { left = value; }
    void SetHeight(float value) override { height = value; }
    void SetWidth(float value) override { width = value; }
    bool IsMinimized() const override { return minimized; }
};

// Reports an empty main window. EndProgram throws, because a plain return would let the caller
// carry on after the point where the program is over.
class NoMainWindow : public store::MainWindowLink {
public:
    bool StagingViewShown() override { return false; }
    std::vector<std::string> CategoryListEntries() override { return {}; }
    void EndProgram() override { throw ui::ProgramEnded{}; }
};

// Records every program start and answers as told.
class RecordingShell : public platform::Shell {
public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        platform::WindowState windowState;
    };
    std::vector<Start> starts;
    // When false, StartProgram reports that the file was not found, but the attempt is recorded
    // all the same.
    bool startSucceeds = true;
    // Runs as the program is started, to look at what was on disk by then.
    std::function<void()> onStart;

    platform::ShellResult OpenDocument(const std::string&) override { return Unexpected(); }
    platform::ShellResult OpenFolder(const std::string&) override { return Unexpected(); }
    platform::ShellResult OpenInTextEditor(const std::string&) override { return Unexpected(); }
    platform::ShellResult OpenUrl(const std::string&) override { return Unexpected(); }
    platform::ShellResult StartProgram(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       platform::WindowState windowState) override {
        // Recorded before the callback and before the outcome is chosen, so onStart already sees
        // this entry and a failed start counts as one start.
        starts.push_back({program, arguments, windowState});
        // Calling an empty std::function would throw std::bad_function_call, and most tests set no
        // callback.
        if (onStart) {
            onStart();
        }
        if (!startSucceeds) {
            return {platform::ShellOutcome::Failed, platform::kShellFileNotFound};
        }
        return {platform::ShellOutcome::Started, platform::kShellStarted};
    }

private:
    // ADD_FAILURE marks the test as failed without stopping it, so a default result still has to
    // be returned to the caller.
    static platform::ShellResult Unexpected() {
        ADD_FAILURE() << "unexpected shell call";
        return {};
    }
};

// The messages of the location checks and profiles, as the user reads them.
namespace shown {
// The texts are written out here in full, so a change of wording in the program has to be repeated
// here on purpose.
inline constexpr const char* kStagingEmptyMessage =
    "Please enter a valid directory for the Staging location (i.e. c:\\staging).";
// Adjacent literals are joined with nothing between them, so the blank at the end of a piece is
// part of the message.
inline constexpr const char* kStagingInvalidMessage =
    "The directory you specified for the Staging location is invalid.  Please use browser or enter "
    "the directory in the proper format (i.e. c:\\staging).";
inline constexpr const char* kStagingCreateQuestion =
    "The directory you specified for the Staging location does not exist.  Create it now?";
inline constexpr const char* kStagingNotEmptyMessage =
    "You must specify an empty directory for the Staging location.";
inline constexpr const char* kStowholdEmptyMessage =
    "Please enter a valid directory for the Stowhold location (i.e. c:\\stowhold).";
inline constexpr const char* kStowholdInvalidMessage =
    "The directory you specified for the Stowhold location is invalid.  Please use browser or "
    "enter the directory in the proper format (i.e. c:\\stowhold).";
inline constexpr const char* kStowholdCreateQuestion =
    "The directory you specified for the Stowhold location does not exist.  Create it now?";
inline constexpr const char* kMSFSEmptyMessage =
    "Please enter a valid directory for your MSFS installation.";
inline constexpr const char* kMSFSInvalidMessage =
    "The directory you specified for your MSFS installation is invalid.";
inline constexpr const char* kMSFSNoAircraftMessage =
    "Cannot find an 'aircraft' subdirectory in the directory you specified for MSFS.  The "
    "directory you select must be the directory where you installed Flight Simulator.";
inline constexpr const char* kCreateDirectoryProblemMessage =
    "There was a problem creating the directory.  Please use Windows Explorer to create it.";
inline constexpr const char* kContinueLocationEntryQuestion =
    "Continue location entry?  If 'No', Stowhold Manager will end since it needs valid directory "
    "locations to operate properly.";
inline constexpr const char* kStagingIsStowholdMessage =
    "The Staging location and the Stowhold location must be different directories.  Please specify "
    "a separate directory for each (i.e. c:\\staging and c:\\stowhold).";
inline constexpr const char* kStagingInsideStowholdMessage =
    "The directory you specified for the Staging location is inside the Stowhold location.  Please "
    "specify a directory outside of the Stowhold location (i.e. c:\\staging).";
inline constexpr const char* kStowholdInsideStagingMessage =
    "The directory you specified for the Stowhold location is inside the Staging location.  Please "
    "specify a directory outside of the Staging location (i.e. c:\\stowhold).";
inline constexpr const char* kStagingIsMSFSMessage =
    "The directory you specified for the Staging location is your MSFS installation.  Please "
    "specify a separate directory for the Staging location (i.e. c:\\staging).";
inline constexpr const char* kMSFSInsideStagingMessage =
    "The directory you specified for your MSFS installation is inside the Staging location.  "
    "Please specify a Staging location outside of your MSFS installation (i.e. c:\\staging).";
inline constexpr const char* kStowholdIsMSFSMessage =
    "The directory you specified for the Stowhold location is your MSFS installation.  Please "
    "specify a separate directory for the Stowhold location (i.e. c:\\stowhold).";
inline constexpr const char* kMSFSInsideStowholdMessage =
    "The directory you specified for your MSFS installation is inside the Stowhold location.  "
    "Please specify a Stowhold location outside of your MSFS installation (i.e. c:\\stowhold).";
inline constexpr const char* kProgramInsideStagingMessage =
    "The directory you specified for the Staging location holds Stowhold Manager itself.  Please "
    "specify a directory outside of the program's directory (i.e. c:\\staging).";
inline constexpr const char* kStowholdInsideMSFSAircraftMessage =
    "The directory you specified for the Stowhold location is in the 'aircraft' subdirectory of "
    "your MSFS installation.  Please specify a directory outside of it (i.e. c:\\stowhold).";
inline constexpr const char* kProfileInUseMessage =
    "You cannot modify a profile that is currently in use here.  Please use the 'Locations' option "
    "to modify the current profile.";
inline constexpr const char* kProfileNameTakenMessage =
    "The Profile Name you've entered already exists.";
inline constexpr const char* kProfileNameMissingMessage = "Please enter a Profile Name.";
} // namespace shown

// Handed to the Settings object as its own program path and expected back in the recorded start.
// Nothing is run, since RecordingShell only takes note of it.
inline constexpr const char* kOwnExecutable = "c:\\app\\stowholdmanager.exe";

// Drive C: with the program directory c:\app\ and the settings directory c:\config\, the
// settings subsystem over a file system that can be told to fail, a scripted prompter and the
// scripted forms service.
class SettingsFixture : public ::testing::Test {
protected:
    // The members, settingsSubsystem included, are already built when this body runs, so State()
    // can be used here.
    SettingsFixture() {
        locations.gAppDir = "c:\\app\\";
        State().gSettingsDir = "c:\\config\\";
        drive.MakeDir("c:\\app");
        drive.MakeDir("c:\\config");
        // GoogleTest builds a new fixture for each test, so the count starts at 0 every time.
        forms.SetEndProgramUnloads([this] { ++endProgramUnloads; });
    }

    // Must agree with gSettingsDir as set in the constructor; otherwise the helpers below would
    // look at another file than the subsystem does.
    std::string IniPath() const { return "c:\\config\\sx.ini"; }
    // Goes to the drive directly and not through fileSystem, so a failure set up with FailOn does
    // not hit the test's own preparation.
    void WriteIni(const std::string& text) { drive.WriteFile(IniPath(), text); }
    std::string ReadIni() const { return drive.ReadFile(IniPath()); }
    bool IniExists() const { return drive.HostExists(IniPath()); }

    // A collection, an empty Staging directory and a simulator, all valid.
    void MakeValidLocations() {
        drive.MakeDir("c:\\stage");
        drive.MakeDir("c:\\stowhold\\Aircraft - Light Jets");
        // Without the aircraft subdirectory the simulator directory would be refused with
        // kMSFSNoAircraftMessage.
        drive.MakeDir("c:\\fs2002\\aircraft");
    }
    // Sets the directories in use and leaves the profile rows alone, so a test can make the two
    // differ. The values are stored as given; callers add the trailing backslash themselves.
    void UseLocations(const std::string& staging, const std::string& stowhold,
                      const std::string& msfs) {
        locations.gStagingDir = staging;
        locations.gStowholdDir = stowhold;
        locations.gMSFSDir = msfs;
    }
    // Overwrites the name and all three directories. Passing only a name therefore also empties
    // the directories the row had, while its first package stays as it was.
    void NameProfile(int row, const std::string& name, const std::string& staging = {},
                     const std::string& stowhold = {}, const std::string& msfs = {}) {
        auto& profile = State().gLocationProfiles[row];
        profile[settings::kProfileName] = name;
        profile[settings::kProfileStagingDir] = staging;
        profile[settings::kProfileStowholdDir] = stowhold;
        profile[settings::kProfileMSFSDir] = msfs;
    }

    // The buttons and the icon are part of the expectation, not just the text. Problems have a
    // single OK button, so no answer is scripted.
    void ExpectProblem(const std::string& text) {
        script.ExpectMessage(text, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    // Questions are expected without an icon, and the answer given here is what the code under
    // test gets back.
    void ExpectQuestion(const std::string& text, ui::MsgAnswer answer) {
        script.ExpectMessage(text, ui::MsgButtons::YesNo, ui::MsgIcon::None, answer);
    }
    // The Locations dialog is shown next; the user types the three directories and presses OK.
    void ExpectLocationsEntered(const std::string& staging, const std::string& stowhold,
                                const std::string& msfs) {
        // Captured by value because the handler runs later, when the dialog is shown. By then the
        // strings made for this call's arguments are gone, and references to them would dangle.
        script.ExpectModal<settings::frmLocations>("frmLocations",
                                                   [=](settings::frmLocations& dialog) {
                                                       dialog.txtStagingDir.SetText(staging);
                                                       dialog.txtStowholdDir.SetText(stowhold);
                                                       dialog.txtMSFSDir.SetText(msfs);
                                                       dialog.cmdAccept.Click();
                                                   });
    }

    settings::SettingsState& State() { return settingsSubsystem.State(); }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. Each one takes only members declared above it, for example walks needs fileSystem,
    // storeState, readers and forms. Moving one above something it uses would hand over an object
    // that is not built yet.
    testsupport::TempDrive drive;
    // The code under test works through this wrapper, which passes on to the drive unless a test
    // has asked for a failure.
    testsupport::FaultyFileSystem fileSystem{drive.Fs()};
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms{script};
    platform::FixedScreen screen{kScreenWidth, kScreenHeight};
    FakeMainWindowGeometry mainWindow;
    RecordingShell shell;
    NoMainWindow mainWindowLink;
    testsupport::NoConfigReaders readers;
    store::StoreState storeState;
    store::Locations locations;
    store::DirectoryWalks walks{fileSystem, storeState, readers, forms.Pump()};
    // Not part of what the Settings object is given; tests pass it to TakeLocationChangeMarker
    // themselves.
    store::FileRemoval removal{fileSystem, script, mainWindowLink, walks, forms.Pump()};
    // Takes the name of each form handed to the centering callback below, in the order of the
    // calls.
    std::vector<std::string> centered;
    // Raised by the handler set in the constructor. Tests expect 1 after the program has ended and
    // 0 when a change took effect in place.
    int endProgramUnloads = 0;
    // Comes last because it takes nearly everything above. The inner braces fill one argument by
    // position, so an entry added or moved here must match the order of that type's members.
    settings::Settings settingsSubsystem{
        {fileSystem, shell, script, forms, screen, locations, storeState, walks, mainWindow,
         [this](ui::Form& form) { centered.push_back(form.Name()); }, kOwnExecutable,
         drive.Drives()}};
};

} // namespace settingstest
