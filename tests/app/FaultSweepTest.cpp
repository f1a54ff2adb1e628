// Every command that changes files, run once without a fault and then once for each of its
// file-system changes with that change failing. After each faulted run: no original file's
// content is lost (unless the fault-free run drops it too), no file holds content that is
// neither an original nor what the fault-free run wrote (half-written), the user was told
// (unless the drive ended exactly as in the fault-free run), and no success text follows the
// report.
//
// To sweep a new command, add a row to kCommands: its fixture (prepare, run outside the
// count) and the command (run, counted). New kinds of file-system change are counted by
// testsupport::FaultyFileSystem::IsChange.

#include "aircraftcfg/frmMultipleCfg.h"
#include "aircraftcfg/frmRename.h"
#include "app/Session.h"
#include "platform/Shell.h"
#include "tests/app/SessionFixture.h"
#include "tests/archives/ZipFixtures.h"
#include "tests/support/AnsweringUi.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDrive.h"
#include "transfers/frmImportStatus.h"
#include "transfers/frmInstallStatus.h"
#include "transfers/frmMSFSImport.h"
#include "ui/ProgramEnded.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {
namespace {

// Reports every request as started without launching anything, so a command that opens a folder or
// an editor carries on as if it had worked.
class NoShell : public platform::Shell {
public:
    platform::ShellResult OpenDocument(const std::string&) override { return Started(); }
    platform::ShellResult OpenFolder(const std::string&) override { return Started(); }
    platform::ShellResult OpenInTextEditor(const std::string&) override { return Started(); }
    platform::ShellResult StartProgram(const std::string&, const std::vector<std::string>&,
                                       platform::WindowState) override {
        return Started();
    }
    platform::ShellResult OpenUrl(const std::string&) override { return Started(); }

private:
    static platform::ShellResult Started() {
        return {platform::ShellOutcome::Started, platform::kShellStarted};
    }
};

// Relative host path -> content; directories map to kDirectory.
using DriveState = std::map<std::string, std::string>;
// The content checks skip entries with this value, so no test file may hold exactly this text.
constexpr const char* kDirectory = "<directory>";

// An archive of one member, made once, so every run holds the same bytes.
const std::string& Zipped(const std::string& name, const std::string& bytes) {
    // The key is the member name alone: a second call with the same name and other bytes gets the
    // first archive back. Each name must therefore stand for one content throughout the tests.
    static std::map<std::string, std::string> made;
    auto archive = made.find(name);
    if (archive == made.end()) {
        archive = made.emplace(name, archivestest::ZipBytes({{name, bytes}})).first;
    }
    return archive->second;
}

// The fault-injecting file system, also keeping every content written whole: a file that holds
// one of them is not half-written, even when the fault-free run writes and deletes it again
// (a nested archive unpacked and removed).
class WriteRecordingFileSystem : public testsupport::FaultyFileSystem {
public:
    using FaultyFileSystem::FaultyFileSystem;
    // The content is recorded after the base call, so a write that throws leaves no entry and its
    // partial result is not excused later.
    void ReplaceFile(const std::string& path, const std::string& bytes) override {
        FaultyFileSystem::ReplaceFile(path, bytes);
        written.insert(bytes);
    }
    bool ReplaceFileFrom(const std::string& path, platform::ByteSource& source) override {
        // A source can be read only as it is consumed, so the bytes are collected while the base
        // class pulls them through this wrapper. They count as written only when the base reports
        // the file whole.
        RecordingSource recording(source);
        const bool whole = FaultyFileSystem::ReplaceFileFrom(path, recording);
        if (whole) {
            written.insert(recording.bytes);
        }
        return whole;
    }
    // Filled during prepare as well, so RunSwept clears it just before the command.
    std::set<std::string> written;

private:
    struct RecordingSource : platform::ByteSource {
        explicit RecordingSource(platform::ByteSource& source) : inner(source) {}
        std::int64_t Read(char* data, std::size_t size) override {
            const std::int64_t count = inner.Read(data, size);
            // Zero and negative results add no bytes and are passed on unchanged, so the reader
            // sees the same end or error as without the wrapper.
            if (count > 0) {
                bytes.append(data, static_cast<std::size_t>(count));
            }
            return count;
        }
        platform::ByteSource& inner;
        std::string bytes;
    };
};

// One program on its own drive, started, over a file system that can fail.
class World {
public:
    // Builds the drive, registers an answer for each modal form and only then starts the program,
    // so start-up finds its settings and packages in place. Every run makes a new World, so
    // nothing a faulted run leaves behind reaches the next one.
    World() {
        drive.MakeDir("c:\\app");
        drive.MakeDir("c:\\stage");
        drive.MakeDir("c:\\downloads");
        for (const char* dir : {"aircraft", "gauges", "effects", "sound"}) {
            drive.MakeDir(std::string("c:\\fs2002\\") + dir);
        }
        WriteLocationSettings(drive);
        WriteStoredPackages();
        WriteInstalledAircraft();
        // Lets each recorded message carry the number of failures up to that moment. The sweep
        // uses it to tell messages before the fault from those after it.
        ui.failuresSoFar = [this] { return fs.Failures(); };
        ui.OnModal("frmInstallStatus", [](ui::Form& form) {
            auto& report = dynamic_cast<transfers::frmInstallStatus&>(form);
            // Read before the OK click, which may close the form.
            const std::string text = report.txtInstallStatus.Text();
            report.cmdOK.Click();
            return text;
        });
        ui.OnModal("frmImportStatus", [](ui::Form& form) {
            auto& report = dynamic_cast<transfers::frmImportStatus&>(form);
            const std::string text = report.txtImportStatus.Text();
            report.cmdOK.Click();
            return text;
        });
        ui.OnModal("frmMultipleCfg", [](ui::Form& form) {
            auto& picker = dynamic_cast<aircraftcfg::frmMultipleCfg&>(form);
            // Indexes start at 0, so this picks the second configuration, and the reduction has to
            // deal with the first one.
            picker.lstConfigs.SetListIndex(1);
            picker.cmdOK.Click();
            return std::string();
        });
        ui.OnModal("frmRename", [](ui::Form& form) {
            auto& rename = dynamic_cast<aircraftcfg::frmRename&>(form);
            rename.txtRenamePackageName.SetText("Road Plane II");
            rename.txtRenameAircraftTitle.SetText("Road Plane Two");
            rename.cmdAccept.Click();
            return std::string();
        });
        ui.OnModal("frmMSFSImport", [](ui::Form& form) {
            auto& window = dynamic_cast<transfers::frmMSFSImport&>(form);
            window.lstPackages.SetListIndex(window.lstPackages.FindItem("Sim_Jet"));
            window.lstPackages.DblClick();
            return std::string();
        });
        // The start-up ends with the splash form's timer, which is ticked by hand here so no test
        // has to wait for it.
        session.Start();
        session.Splash().Timer1.Tick();
    }

    mainwindow::MainWindow& Main() { return session.MainWindow(); }
    void Select(const std::string& package) {
        std::string entry = package;
        if (!Main().SelectPackageByName(entry)) {
            // This marks the test as failed but does not stop it, so the command still runs with
            // whatever was selected before.
            ADD_FAILURE() << "no package " << package;
        }
    }
    void Run(mainwindow::StowholdCommand command) { Main().RunStowholdCommand(command); }
    void Run(mainwindow::StagingCommand command) { Main().RunStagingCommand(command); }
    void GoToStaging() { Main().Form().cmdGoToStaging.Click(); }

    // Each file has a text of its own, because the sweep follows files by content and not by path.
    // The panel and sound settings name some of the files; stage_click.wav is there without being
    // named by sound.cfg.
    void WriteStagingPackage(const std::string& aircraftCfg) {
        drive.WriteFile("c:\\stage\\aircraft.cfg", aircraftCfg);
        drive.WriteFile("c:\\stage\\model\\stage.mdl", "stage mdl");
        drive.WriteFile("c:\\stage\\panel\\panel.cfg",
                        "[Window00]\r\nfile=stage_panel.bmp\r\ngauge00=stage_gauge!x,1,1\r\n");
        drive.WriteFile("c:\\stage\\panel\\stage_panel.bmp", "stage panel bitmap");
        drive.WriteFile("c:\\stage\\gauges\\stage_gauge.gau", "stage gauge");
        drive.WriteFile("c:\\stage\\sound\\sound.cfg", "[ENGINE]\r\nfilename=stage_engine\r\n");
        drive.WriteFile("c:\\stage\\sound\\stage_engine.wav", "stage engine wave");
        drive.WriteFile("c:\\stage\\sound\\stage_click.wav", "stage click wave");
        drive.WriteFile("c:\\stage\\texture\\stage_t.bmp", "stage texture bitmap");
    }

    // Every file gets the same time, so what the command derives from it (an archive made
    // of it) is the same in every run.
    void FixTimes() const {
        // Static, so the time is taken once per process and shared by all runs. 24 * 400 hours
        // puts it 400 days back, clearly earlier than anything the command writes itself.
        static const auto fixed =
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(drive.Root())) {
            if (entry.is_regular_file()) {
                std::filesystem::last_write_time(entry.path(), fixed);
            }
        }
    }

    // Takes a full picture of the drive. Paths are relative to the drive's root, since each World
    // has its own root and two runs could not be compared otherwise.
    DriveState State() const {
        DriveState state;
        const std::filesystem::path& root = drive.Root();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            if (entry.is_directory()) {
                state[relative] = kDirectory;
            } else {
                // Binary mode keeps the \r\n line ends and archive bytes as they are on the disk.
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                state[relative] = bytes.str();
            }
        }
        return state;
    }

    // The order of these members matters: fs wraps the drive, and the session uses fs, the shell,
    // the user interface and the screen. Members are destroyed in reverse, so the session goes
    // first, while everything it refers to still exists.
    testsupport::TempDrive drive;
    WriteRecordingFileSystem fs{drive.Fs()};
    testsupport::AnsweringUi ui;
    NoShell shell;
    platform::FixedScreen screen{19200, 14400};
    // The same ui object is passed twice, once for the forms and once for the message boxes, so
    // both end up in one record in the order shown.
    app::Session session{
        {fs, shell, ui, ui, screen, "c:\\app\\", "c:\\app\\", "c:\\app\\stowhold", drive.Drives()}};

private:
    void WriteStoredPackages() {
        // A plain package with at least one file of each sort the commands handle: panel, gauge,
        // sound, document and miscellaneous.
        const std::string road = "c:\\stowhold\\Props\\Road Plane\\";
        drive.WriteFile(road + "aircraft.cfg", "[fltsim.0]\r\ntitle=Road Plane\r\n");
        drive.WriteFile(road + "Panel\\panel.cfg",
                        "[Window00]\r\nfile=panel.bmp\r\ngauge00=road_gauge!Speed,1,1\r\n");
        drive.WriteFile(road + "Panel\\panel.bmp", "road panel bitmap");
        drive.WriteFile(road + "Gauges\\road_gauge.gau", "road gauge");
        drive.WriteFile(road + "Sound\\sound.cfg", "[ENGINE]\r\nfilename=engine\r\n");
        drive.WriteFile(road + "Sound\\engine.wav", "road engine wave");
        drive.WriteFile(road + "Sound\\click.wav", "road click wave");
        drive.WriteFile(road + "Documentation\\readme.txt", "road read me");
        drive.WriteFile(road + "Miscellaneous\\road.dat", "road dat");

        // Panel bitmap, texture and gauge are archives under their usual names, and the marker
        // file is present, as after a finished compression. InstallCompressed and Decompress start
        // from this state.
        const std::string zipped = "c:\\stowhold\\Props\\Zipped Plane\\";
        drive.WriteFile(zipped + "aircraft.cfg", "[fltsim.0]\r\ntitle=Zipped Plane\r\n");
        drive.WriteFile(zipped + "Panel\\panel.cfg",
                        "[Window00]\r\nfile=zpanel.bmp\r\ngauge00=zgauge!x,1,1\r\n");
        drive.WriteFile(zipped + "Panel\\zpanel.bmp", Zipped("zpanel.bmp", "zipped panel bitmap"));
        drive.WriteFile(zipped + "Texture\\zt.bmp", Zipped("zt.bmp", "zipped texture bitmap"));
        drive.WriteFile(zipped + "Gauges\\zgauge.gau", Zipped("zgauge.gau", "zipped gauge"));
        drive.WriteFile(zipped + "SX_Compression.txt",
                        "1 Meg have been compressed.  All files with .bmp and .gau extentions "
                        "have been compressed by Stowhold Manager.  Please do not remove this "
                        "file.\r\n");

        // Serves as the source of the panel and sound aliases that PasteAlias and RestoreAlias put
        // into Road Plane.
        const std::string base = "c:\\stowhold\\Props\\Base Plane\\";
        drive.WriteFile(base + "aircraft.cfg", "[fltsim.0]\r\ntitle=Base Plane\r\n");
        drive.WriteFile(base + "Panel\\panel.cfg", "[Window00]\r\ngauge00=base!x,1,1\r\n");
        drive.WriteFile(base + "Sound\\sound.cfg", "[ENGINE]\r\nfilename=base\r\n");
    }

    // The gauge lies in the simulator's common gauges folder, outside the aircraft's own, so an
    // import has to copy from both places.
    void WriteInstalledAircraft() {
        const std::string jet = "c:\\fs2002\\aircraft\\Sim_Jet\\";
        // Its texture key names a folder, so the first Staging load after an import rewrites
        // the file with the key bare.
        drive.WriteFile(jet + "aircraft.cfg", "[fltsim.0]\r\ntitle=Sim Jet\r\ntexture=jet\r\n");
        drive.WriteFile(jet + "texture.jet\\sim_t.bmp", "sim texture bitmap");
        drive.WriteFile(jet + "sim.air", "sim air");
        drive.WriteFile(jet + "panel\\panel.cfg", "[Window00]\r\ngauge00=sim_gauge!x,1,1\r\n");
        drive.WriteFile(jet + "model\\sim.mdl", "sim mdl");
        drive.WriteFile("c:\\fs2002\\gauges\\sim_gauge.gau", "sim gauge");
    }
};

// One row of the sweep. Both functions get the World by reference and must keep no state between
// calls, because each row runs once without a fault and then again for each change.
struct SweptCommand {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(World&)> prepare;
    std::function<void(World&)> run;
    // Answers to questions that are not Yes or OK.
    std::map<std::string, ui::MsgAnswer> answers = {};
};

void PrintTo(const SweptCommand& command, std::ostream* out) {
    *out << command.name;
}

// Must match the program's text exactly, as answers are looked up by the whole text. It begins
// with "Done.", so IsSuccessText counts the question as a success too.
const char* const kRemoveAfterCopy =
    "Done.\r\n\r\nWould you like to remove this package from the stowhold?";

// The second configuration's texture key is "two", which belongs to the folder texture.two that
// the Reduction row adds. The first configuration's key is empty and stands for the plain texture
// folder.
const std::string kTwoConfigurations =
    "[fltsim.0]\r\ntitle=Stage One\r\ntexture=\r\n[fltsim.1]\r\ntitle=Stage Two\r\n"
    "texture=two\r\n";

const std::vector<SweptCommand> kCommands = {
    {"Install", [](World& w) { w.Select("Road Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::StowholdToMsfs); }},
    {"InstallCompressed", [](World& w) { w.Select("Zipped Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::StowholdToMsfs); }},
    {"Uninstall",
     [](World& w) {
         // Installing first gives the uninstall something to remove. Done in prepare, its changes
         // are neither counted nor made to fail.
         w.Select("Road Plane");
         w.Run(mainwindow::StowholdCommand::StowholdToMsfs);
     },
     [](World& w) { w.Run(mainwindow::StowholdCommand::RemoveFromMsfs); }},
    {"RemoveFromCollection", [](World& w) { w.Select("Road Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::RemoveFromStowhold); }},
    {"CopyToStaging",
     [](World& w) { w.Select("Road Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::CopyToStaging); },
     {{kRemoveAfterCopy, ui::MsgAnswer::No}}},
    {"CopyToStagingAndRemove", [](World& w) { w.Select("Road Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::CopyToStaging); }},
    {"AcceptStaging",
     [](World& w) {
         // Written after the program has started, so the switch to Staging on the next line is
         // what loads it.
         w.WriteStagingPackage("[fltsim.0]\r\ntitle=Stage One\r\n");
         w.GoToStaging();
         // Chooses the category that is to take the package.
         w.Main().Form().cboPackageCategory.SetText("Props");
     },
     [](World& w) { w.Run(mainwindow::StagingCommand::StagingToStowhold); }},
    {"ClearStaging",
     [](World& w) {
         w.WriteStagingPackage("[fltsim.0]\r\ntitle=Stage One\r\n");
         w.GoToStaging();
     },
     [](World& w) { w.Run(mainwindow::StagingCommand::RemoveStaging); }},
    {"RemovePanelFromStaging",
     [](World& w) {
         w.WriteStagingPackage("[fltsim.0]\r\ntitle=Stage One\r\n");
         w.GoToStaging();
     },
     [](World& w) { w.Run(mainwindow::StagingCommand::RemovePanelFromStaging); }},
    {"RemoveAircraftFromStaging",
     [](World& w) {
         w.WriteStagingPackage("[fltsim.0]\r\ntitle=Stage One\r\n");
         w.GoToStaging();
     },
     [](World& w) { w.Run(mainwindow::StagingCommand::RemoveAircraftFromStaging); }},
    {"RemoveSoundFromStaging",
     [](World& w) {
         w.WriteStagingPackage("[fltsim.0]\r\ntitle=Stage One\r\n");
         w.GoToStaging();
     },
     [](World& w) { w.Run(mainwindow::StagingCommand::RemoveSoundFromStaging); }},
    {"Compress", [](World& w) { w.Select("Road Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::Compress); }},
    {"Decompress", [](World& w) { w.Select("Zipped Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::Decompress); }},
    {"Reduction",
     [](World& w) {
         // Here the load of Staging is itself the command, as it reduces the two configurations to
         // one. Prepare must therefore stop short of going there.
         w.WriteStagingPackage(kTwoConfigurations);
         w.drive.WriteFile("c:\\stage\\texture.two\\two.bmp", "stage texture two");
     },
     [](World& w) { w.GoToStaging(); }},
    {"ImportFromSimulator", [](World& w) { w.GoToStaging(); },
     [](World& w) { w.Run(mainwindow::StagingCommand::ImportFromMSFS); }},
    {"Rename", [](World& w) { w.Select("Road Plane"); },
     [](World& w) { w.Run(mainwindow::StowholdCommand::Rename); }},
    {"ProcessZip",
     [](World& w) {
         // Made once, so all runs unpack the same bytes. The archive inside it covers the nested
         // case, where a file is written and removed again within one command.
         static const std::string archive =
             archivestest::ZipBytes({{"aircraft.cfg", "[fltsim.0]\r\ntitle=Zip Plane\r\n"},
                                     {"panel/panel.cfg", "[Window00]\r\n"},
                                     {"inner.zip", Zipped("inner.txt", "inner")}});
         w.drive.WriteFile("c:\\downloads\\plane.zip", archive);
         // The answer to the file dialog has to be set before the command opens it.
         w.ui.openFileAnswer = "c:\\downloads\\plane.zip";
         w.GoToStaging();
     },
     [](World& w) { w.Run(mainwindow::StagingCommand::ProcessZipFile); }},
    {"SaveSettings", [](World& w) { w.Main().Form().cboPackageCategory.SetText("Props"); },
     [](World& w) { w.session.Settings().SaveSettings(); }},
    {"PasteAlias",
     [](World& w) {
         // Only the paste is swept; creating the alias from Base Plane belongs to the preparation.
         w.Select("Base Plane");
         w.Run(mainwindow::StowholdCommand::CreatePanelAlias);
         w.Select("Road Plane");
     },
     [](World& w) { w.Run(mainwindow::StowholdCommand::PastePanelAlias); }},
    {"RestoreAlias",
     [](World& w) {
         // A restore needs an alias pasted over Road Plane's own sound, so the create and the
         // paste both come first.
         w.Select("Base Plane");
         w.Run(mainwindow::StowholdCommand::CreateSoundAlias);
         w.Select("Road Plane");
         w.Run(mainwindow::StowholdCommand::PasteSoundAlias);
     },
     [](World& w) { w.Run(mainwindow::StowholdCommand::RestoreOldSound); }},
};

// "Done." must open the text, while "Installation complete" may stand anywhere in it, since an
// install report has other lines around it.
bool IsSuccessText(const std::string& text) {
    return text.starts_with("Done.") || text.find("Installation complete") != std::string::npos;
}

// A message that tells of a problem: a warning, or a plain notice that is no success text (some
// errors carry no icon).
bool IsProblem(const testsupport::AnsweringUi::Entry& shown) {
    // For example, "Done." with an OK button and no icon is no problem, but any other text shown
    // that way is. A question without an icon is not one either, and a form counts only by its
    // icon.
    return shown.icon == ui::MsgIcon::Exclamation || shown.icon == ui::MsgIcon::Critical ||
           (!shown.form && shown.buttons == ui::MsgButtons::OK && shown.icon == ui::MsgIcon::None &&
            !IsSuccessText(shown.text));
}

// What one run leaves behind, copied out because its World and drive are gone by the time the runs
// are compared. The before state is taken after prepare, so it shows what the command itself
// started from.
struct RunResult {
    DriveState before;
    DriveState after;
    std::vector<testsupport::AnsweringUi::Entry> shown; // during the command only
    std::set<std::string> written;                      // by the command
    int changes = 0;
    bool faulted = false;
};

// Runs one command in a new World. A failingChange of 0 means no fault; otherwise it is the
// number, from 1, of the command's change that is to fail.
RunResult RunSwept(const SweptCommand& command, int failingChange) {
    World world;
    world.ui.answerQuestion = [&command](const std::string& text, ui::MsgButtons buttons) {
        const auto answer = command.answers.find(text);
        if (answer != command.answers.end()) {
            return answer->second;
        }
        // Without an answer of its own, a Yes/No question gets Yes and everything else gets OK, so
        // a command goes through with its work unless the row says otherwise.
        return buttons == ui::MsgButtons::YesNo ? ui::MsgAnswer::Yes : ui::MsgAnswer::OK;
    };
    command.prepare(world);
    // Comes after prepare, so files that prepare wrote get the fixed time too.
    world.FixTimes();
    RunResult result;
    result.before = world.State();
    // The record also holds what was shown during start-up and prepare; this position cuts that
    // off below.
    const std::size_t shownBefore = world.ui.Record().size();
    // Counting starts again before the fault is armed, so number 1 is the command's first change
    // and not one of prepare's.
    world.fs.RestartChangeCount();
    if (failingChange > 0) {
        world.fs.FailOnChange(failingChange);
    }
    const int failuresBefore = world.fs.Failures();
    world.fs.written.clear();
    // A command may end the program, and the drive is then judged as it was left. Other exceptions
    // are not caught and fail the test.
    try {
        command.run(world);
    } catch (const ui::ProgramEnded&) {
    }
    result.changes = world.fs.Changes();
    result.faulted = world.fs.Failures() > failuresBefore;
    result.after = world.State();
    result.written = world.fs.written;
    const auto& record = world.ui.Record();
    result.shown.assign(record.begin() + static_cast<std::ptrdiff_t>(shownBefore), record.end());
    // Makes the counts relative to the command. With one fault in the run, messages before it hold
    // 0 and those after it 1 or more, whatever happened in prepare.
    for (auto& shown : result.shown) {
        shown.failuresBefore -= failuresBefore;
    }
    return result;
}

// Drops the paths on purpose: a file that was moved or renamed still counts as kept. Files with
// equal content fall together, so the fixtures give files that must be told apart different texts.
std::set<std::string> FileContents(const DriveState& state) {
    std::set<std::string> contents;
    for (const auto& [path, content] : state) {
        if (content != kDirectory) {
            contents.insert(content);
        }
    }
    return contents;
}

// Paths whose entry differs between the two states.
std::string Differences(const DriveState& a, const DriveState& b) {
    std::set<std::string> paths;
    // Goes through both states, since a path found in only one of them would be missed from the
    // other side. The set keeps a path that differs in both passes from being listed twice.
    for (const auto& state : {&a, &b}) {
        for (const auto& [path, content] : *state) {
            const auto other = (state == &a ? b : a).find(path);
            if (other == (state == &a ? b : a).end() || other->second != content) {
                paths.insert(path);
            }
        }
    }
    std::string text;
    for (const std::string& path : paths) {
        text += "  differs: " + path + "\n";
    }
    return text;
}

// Added to the failure messages, so a reader can see what the user was shown and on which side of
// the fault.
std::string Transcript(const RunResult& run) {
    std::string text;
    for (const auto& shown : run.shown) {
        text +=
            (shown.failuresBefore > 0 ? "  after fault: " : "  before fault: ") + shown.text + "\n";
    }
    return text;
}

class FaultSweep : public ::testing::TestWithParam<SweptCommand> {};

// The fault-free run comes first and sets the measure: how many changes there are to fail, which
// contents must survive and which may appear. Each later run is held against it.
TEST_P(FaultSweep, EveryFailingChangeIsReportedLosesNothingAndEndsWithoutSuccess) {
    const SweptCommand& command = GetParam();
    const RunResult clean = RunSwept(command, 0);
    // With no changes the loop below would have no turns and the test would pass without checking
    // anything.
    ASSERT_GT(clean.changes, 0) << "the fault-free run changed nothing";
    for (const auto& shown : clean.shown) {
        // A problem reported without a fault would make the later search for a report meaningless,
        // so it fails the test here.
        EXPECT_FALSE(IsProblem(shown)) << "the fault-free run reported: " << shown.text;
    }
    // Contents that the command drops by design, such as those of a removed package, are missing
    // here and so may also be missing after a fault.
    const std::set<std::string> kept = FileContents(clean.after);
    // Allowed are the originals, the final results and everything written whole on the way, for
    // instance a nested archive that was unpacked and deleted again.
    std::set<std::string> allowed = FileContents(clean.before);
    allowed.insert(kept.begin(), kept.end());
    allowed.insert(clean.written.begin(), clean.written.end());

    // A command with 5 changes is run 6 times in all: once without a fault, then with changes 1 to
    // 5 failing in turn.
    for (int k = 1; k <= clean.changes; ++k) {
        SCOPED_TRACE("change " + std::to_string(k) + " of " + std::to_string(clean.changes) +
                     " failed");
        const RunResult run = RunSwept(command, k);
        // If no failure was counted in this run, there is nothing to judge.
        if (!run.faulted) {
            continue;
        }
        const std::set<std::string> contents = FileContents(run.after);
        for (const auto& [path, content] : run.before) {
            // The content may now be at any path. "road gauge" counts as lost only when no file on
            // the whole drive holds it any more.
            if (content != kDirectory && kept.count(content) != 0 && contents.count(content) == 0) {
                ADD_FAILURE() << "lost the content of " << path << "\n" << Transcript(run);
            }
        }
        for (const auto& [path, content] : run.after) {
            // A copy cut off after "road gau" equals no allowed content and is caught here. An
            // empty file is caught too, unless the fault-free run had one.
            if (content != kDirectory && allowed.count(content) == 0) {
                ADD_FAILURE() << "half-written: " << path << "\n" << Transcript(run);
            }
        }
        // Finds the first problem shown after the fault. Messages from before it cannot be about
        // it and do not count as a report.
        const auto report = std::find_if(run.shown.begin(), run.shown.end(), [](const auto& s) {
            return s.failuresBefore > 0 && IsProblem(s);
        });
        if (report == run.shown.end()) {
            // Silence is accepted only if the fault made no difference to the final drive. The
            // whole states are compared, so a directory left over or missing counts as well.
            EXPECT_TRUE(run.after == clean.after)
                << "the drive changed and the user was not told\n"
                << Differences(run.after, clean.after) << Transcript(run);
            continue;
        }
        // From the report on, no text may claim success, so the user is not told of a failure and
        // then that all is done.
        for (auto shown = report; shown != run.shown.end(); ++shown) {
            EXPECT_FALSE(IsSuccessText(shown->text)) << "success after a reported failure\n"
                                                     << Transcript(run);
        }
    }
}

// Each row becomes a test of its own, named after the row, so a failure shows which command it
// belongs to and one command can be run alone.
INSTANTIATE_TEST_SUITE_P(Commands, FaultSweep, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<SweptCommand>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace apptest
