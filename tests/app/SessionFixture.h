#pragma once

#include "app/Session.h"
#include "platform/Shell.h"
#include "settings/frmLocations.h"
#include "tests/app/ShownTexts.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDrive.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace apptest {

// Records what the program asks the shell to do; starts nothing.
class RecordingShell : public platform::Shell {
public:
    std::vector<std::string> calls;

    platform::ShellResult OpenDocument(const std::string& path) override {
        return Record("document " + path);
    }
    platform::ShellResult OpenFolder(const std::string& dir) override {
        return Record("folder " + dir);
    }
    platform::ShellResult OpenInTextEditor(const std::string& path) override {
        return Record("editor " + path);
    }
    platform::ShellResult StartProgram(const std::string& program, const std::vector<std::string>&,
                                       platform::WindowState) override {
        return Record("program " + program);
    }
    platform::ShellResult OpenUrl(const std::string& url) override { return Record("url " + url); }

    // Off: as a desktop without a program to open anything (no xdg-open).
    bool opens = true;

private:
    platform::ShellResult Record(std::string call) {
        calls.push_back(std::move(call));
        if (!opens) {
            return {platform::ShellOutcome::Failed, platform::kShellNoAssociation};
        }
        return {platform::ShellOutcome::Started, platform::kShellStarted};
    }
};

// A first start whose user accepts the Locations dialog empty and then gives up.
inline void ExpectFirstRunGivenUp(testsupport::ScriptedPrompter& script) {
    using ui::MsgButtons;
    using ui::MsgIcon;
    script.ExpectMessage(shown::kFirstRunMessage, MsgButtons::OK, MsgIcon::Information)
        .ExpectModal<settings::frmLocations>(
            "frmLocations", [](settings::frmLocations& dialog) { dialog.cmdAccept.Click(); })
        .ExpectMessage(shown::kStagingEmptyMessage, MsgButtons::OK, MsgIcon::Exclamation)
        .ExpectMessage(shown::kStowholdEmptyMessage, MsgButtons::OK, MsgIcon::Exclamation)
        .ExpectMessage(shown::kMSFSEmptyMessage, MsgButtons::OK, MsgIcon::Exclamation)
        .ExpectMessage(shown::kContinueLocationEntryQuestion, MsgButtons::YesNo, MsgIcon::None,
                       ui::MsgAnswer::No);
}

// sx.ini in c:\app\ naming Staging c:\stage\, the collection c:\stowhold\ and the
// simulator c:\fs2002\, followed by extraLines.
inline void WriteLocationSettings(testsupport::TempDrive& drive,
                                  const std::string& extraLines = {}) {
    drive.WriteFile("c:\\app\\sx.ini",
                    "ALTLOCATION0=Home\r\nALTSTAGINGDIR0=c:\\stage\\\r\n"
                    "ALTSTOWHOLDDIR0=c:\\stowhold\\\r\nALTMSFSDIR0=c:\\fs2002\\\r\n"
                    "LOCATIONLAST=0\r\n" +
                        extraLines);
}

// A whole program on a temporary C: drive, its windows driven through the ordered script. Its
// settings lie in the program's directory unless a fixture gives another one.
class SessionFixture : public ::testing::Test {
protected:
    static constexpr const char* kAppDir = "c:\\app\\";

    explicit SessionFixture(std::string settingsDirectory = kAppDir)
        : settingsDirectory_(std::move(settingsDirectory)) {
        drive.MakeDir(kAppDir);
        drive.MakeDir(settingsDirectory_);
    }

private:
    std::string settingsDirectory_;

protected:
    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms{script};
    platform::FixedScreen screen{19200, 14400};
    RecordingShell shell;
    app::Session session{{drive.Fs(), shell, forms, script, screen, kAppDir, settingsDirectory_,
                          std::string(kAppDir) + "stowhold", drive.Drives()}};

    mainwindow::frmStowhold& Main() { return session.MainWindow().Form(); }

    // Staging, a collection and a simulator that pass the validation.
    void MakeLocations() {
        drive.MakeDir("c:\\stage");
        drive.MakeDir("c:\\stowhold");
        drive.MakeDir("c:\\fs2002\\aircraft");
    }

    void WriteSettings(const std::string& extraLines = {}) {
        WriteLocationSettings(drive, extraLines);
    }

    // Shows the splash window and lets its timer show the main window.
    void StartProgram() {
        session.Start();
        session.Splash().Timer1.Tick();
    }
};

} // namespace apptest
