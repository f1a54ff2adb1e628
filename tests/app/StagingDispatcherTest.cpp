/*
 * Tests the Staging commands from the package name typed by the user to the files that remain
 * afterwards. A command cleans the name, checks it, asks its questions and only then calls an
 * operation, so the tests look at the name box, the order of the scripted messages and the
 * recorded calls. The fixture replaces the copy and import operations by recording ones, with
 * hooks that change the drive where a test needs it, and opens the Staging view before the test
 * body begins. Files a test adds later are unknown to the view until it is loaded again.
 */
#include "mainwindow/PackageNameCleaning.h"
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "tests/mainwindow/RecordingOperations.h"

#include <filesystem>
#include <map>

namespace apptest {
namespace {

using mainwindow::StagingCommand;
using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Calls = std::vector<std::string>;

// Each forbidden character, dots included, becomes one underscore, so three dots give three
// underscores. Double quotes turn into single ones. Spaces at the end are dropped but a leading
// one stays, and the accept command later refuses such a name.
TEST(PackageNameCleaning, MakesTheNameFitForADirectory) {
    struct Row {
        const char* typed;
        const char* cleaned;
    };
    const Row rows[] = {
        {"Cub:Classic.2", "Cub_Classic_2"},
        {"The \"Best\" Cub", "The 'Best' Cub"},
        {"...", "___"},
        {" Cub", " Cub"},
        {"Cub Classic  ", "Cub Classic"},
        {"a\\b/c?d<e>f|g*h", "a_b_c_d_e_f_g_h"},
        {"Piper Cub", "Piper Cub"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(mainwindow::CleanPackageName(row.typed), row.cleaned) << row.typed;
    }
}

// Staging holding an aircraft without model.cfg and panel.cfg, and a collection category.
class StagingDispatcherTest : public SessionFixture {
protected:
    // The files, settings and operations have to be in place before StartProgram. The name
    // mypanel.cfg only ends like panel.cfg, so panel.cfg still counts as missing and the file
    // itself is not part of the package.
    StagingDispatcherTest() {
        MakeLocations();
        drive.MakeDir("c:\\stowhold\\Props");
        drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
        drive.WriteFile("c:\\stage\\sound\\sound.cfg", "[x]\r\n");
        drive.WriteFile("c:\\stage\\extra\\mypanel.cfg", "[x]\r\n");
        WriteSettings();
        session.MainWindow().SetOperations(operations);
        // The copy lays down every file of the loaded package's component table.
        operations.onCopy = [this](const std::string& dest) {
            // The table is read when the copy runs, so it is that of the package loaded then, not
            // the one at set-up.
            for (const store::SlotList& column :
                 session.Packages().Package().gComponentFiles.columns) {
                for (const std::string& path : column.Filled()) {
                    // Keeps only what follows the last backslash: c:\stage\sound\sound.cfg becomes
                    // sound.cfg directly below dest. A path without a backslash would be kept
                    // whole, since npos + 1 is 0.
                    drive.WriteFile(dest + "\\" + path.substr(path.rfind('\\') + 1), "copy");
                }
            }
        };
        StartProgram();
        Main().cmdGoToStaging.Click();
    }

    void Run(StagingCommand command) { session.MainWindow().RunStagingCommand(command); }
    // Accepts only the four names in the table; at() throws for another one. OK goes on to the
    // next check, Cancel ends the command.
    void ExpectMissing(const std::string& file, MsgAnswer answer) {
        const std::map<std::string, const char*> questions = {
            {"aircraft.cfg",
             "The aircraft.cfg file is missing from the package.  You need this file "
             "if this package is an aircraft.  Are you sure you want to continue?"},
            {"model.cfg", "The model.cfg file is missing from the package.  You need this file if "
                          "this package is an aircraft.  Are you sure you want to continue?"},
            {"panel.cfg", "The panel.cfg file is missing from the package.  You need this file if "
                          "this package should contain a panel.  Are you sure you want to "
                          "continue?"},
            {"sound.cfg", "The sound.cfg file is missing from the package.  You need this file if "
                          "this package is an aircraft and should have sound.  Are you sure you "
                          "want to continue?"},
        };
        script.ExpectMessage(questions.at(file), MsgButtons::OKCancel, MsgIcon::None, answer);
    }
    void ExpectQuestion(const std::string& text, MsgAnswer answer) {
        script.ExpectMessage(text, MsgButtons::YesNo, MsgIcon::None, answer);
    }

    mainwindowtest::RecordingOperations operations;
};

// The cleaning comes before the question, so the box shows Cub_Classic_2 even though No leaves
// Staging untouched.
TEST_F(StagingDispatcherTest, TheNameIsCleanedAlsoWhenTheCommandIsDeclined) {
    Main().txtPackageName.SetText("Cub:Classic.2");
    ExpectQuestion(shown::kEraseStagingQuestion, MsgAnswer::No);
    Run(StagingCommand::RemoveStaging);
    EXPECT_EQ(Main().txtPackageName.Text(), "Cub_Classic_2");
    EXPECT_TRUE(drive.Fs().IsFile("c:\\stage\\aircraft.cfg"));
}

// An empty name and one with a leading space get the same message and leave the box empty, while
// the reserved name stays there to be edited. No question about missing files is queued, so the
// name is checked before the files are.
TEST_F(StagingDispatcherTest, UnusableNamesAreRefused) {
    struct Row {
        const char* typed;
        const char* message;
        const char* boxAfter;
    };
    const Row rows[] = {
        {"", shown::kEnterPackageName, ""},
        {" Cub", shown::kEnterPackageName, ""},
        {"nul",
         "This name is reserved by Windows for a device and cannot be used for a package.  "
         "Please use another name.",
         "nul"},
    };
    for (const Row& row : rows) {
        Main().txtPackageName.SetText(row.typed);
        script.ExpectMessage(row.message, MsgButtons::OK, MsgIcon::Exclamation);
        Run(StagingCommand::StagingToStowhold);
        EXPECT_EQ(Main().txtPackageName.Text(), row.boxAfter) << row.typed;
    }
    EXPECT_TRUE(operations.calls.empty());
}

// A name left in the box from an earlier package never names what replaced it: the new
// contents here bring neither a title nor an import marker.
TEST_F(StagingDispatcherTest, TheNameBoxIsEmptiedWhenStagingsContentsAreReplaced) {
    // Works on the host directory, so everything in Staging goes, hidden files too. The new
    // aircraft.cfg has no title line, which leaves nothing to fill the name box from.
    const auto replaceStaging = [this] {
        std::filesystem::remove_all(drive.HostPath("c:\\stage\\"));
        drive.WriteFile("c:\\stage\\ZIP_new.zip\\aircraft.cfg", "[fltsim.0]\r\n");
    };
    // True reports that a ZIP file was processed; the false further down is a cancelled dialog.
    operations.onZip = [&replaceStaging] {
        replaceStaging();
        return true;
    };
    operations.onImport = [this, &replaceStaging] {
        replaceStaging();
        // Makes the view that follows copy the panel's gauges, and that copy brings the "Done."
        // queued for this road.
        operations.importGaugesPending = true;
    };
    const struct {
        const char* road;
        StagingCommand command;
        const char* question;
        const char* boxAfter;
    } roads[] = {
        {"ZIP processed", StagingCommand::ProcessZipFile,
         "Staging currently contains files.  Proceed?  (select 'Yes' if you are adding to a "
         "package)",
         ""},
        {"imported", StagingCommand::ImportFromMSFS,
         "Staging currently contains files.  Proceed?  (select 'Yes' if you are adding to a "
         "package)",
         ""},
        {"cleared", StagingCommand::RemoveStaging,
         "Are you sure you want to erase everything in the staging directory?", ""},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // The round before has replaced or erased the contents, so Staging is filled again to make
        // the command ask.
        drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
        Main().txtPackageName.SetText("Earlier Package");
        script.ExpectMessage(road.question, MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
        // Processing a ZIP file ends without a "Done."; the import and the clearing each show one.
        if (road.command != StagingCommand::ProcessZipFile) {
            script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
        }
        Run(road.command);
        EXPECT_EQ(Main().txtPackageName.Text(), road.boxAfter);
    }

    // A ZIP dialog cancelled, or an import window closed, changes nothing: the name stays.
    operations.onZip = [] { return false; };
    // Without the hook the import is only recorded: the files stay and no gauges become pending,
    // so no "Done." is queued below.
    operations.onImport = nullptr;
    drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
    for (StagingCommand command :
         {StagingCommand::ProcessZipFile, StagingCommand::ImportFromMSFS}) {
        Main().txtPackageName.SetText("Typed Name");
        script.ExpectMessage(
            "Staging currently contains files.  Proceed?  (select 'Yes' if you are adding to a "
            "package)",
            MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
        Run(command);
        EXPECT_EQ(Main().txtPackageName.Text(), "Typed Name") << mainwindow::Code(command);
    }
}

// The fixture supplies aircraft.cfg and sound.cfg, so only the other two are asked about,
// model.cfg before panel.cfg. Cancel at the second must stop the command before the copy.
TEST_F(StagingDispatcherTest, MissingConfigurationFilesAreAskedAboutInOrder) {
    Main().txtPackageName.SetText("Cub");
    ExpectMissing("model.cfg", MsgAnswer::OK);
    ExpectMissing("panel.cfg", MsgAnswer::Cancel);
    Run(StagingCommand::StagingToStowhold);
    EXPECT_TRUE(operations.calls.empty());
}

TEST_F(StagingDispatcherTest, AcceptNamesWhatStaysBehindThenClearsOnTwoYes) {
    Main().txtPackageName.SetText("Cub");
    ExpectMissing("model.cfg", MsgAnswer::OK);
    ExpectMissing("panel.cfg", MsgAnswer::OK);
    // Only mypanel.cfg is named, because aircraft.cfg and sound.cfg are in the package's component
    // table and were copied.
    script.ExpectMessage("These files of the Staging directory are not part of the new package:\r\n"
                         "c:\\stage\\extra\\mypanel.cfg",
                         MsgButtons::OK, MsgIcon::Information);
    ExpectQuestion(shown::kClearStagingAfterAcceptQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kEraseStagingQuestion, MsgAnswer::Yes);
    script.ExpectMessage(shown::kDone, MsgButtons::OK, MsgIcon::None);
    Run(StagingCommand::StagingToStowhold);
    // The target is built from the collection, the category Props and the typed name. Erasing
    // Staging does not appear among the calls; its effect is seen on the drive.
    EXPECT_EQ(operations.calls, (Calls{"copy c:\\stowhold\\Props\\Cub", "refresh list"}));
    EXPECT_TRUE(drive.Fs().ListDirectory("c:\\stage\\").empty());
    EXPECT_EQ(Main().txtPackageName.Text(), "");
}

// Archives made on macOS bring __MACOSX folders and dot files, hidden by their names.
TEST_F(StagingDispatcherTest, HiddenLeftoversAreNamedAndClearedWithStaging) {
    // The view is already loaded and no refresh follows, yet the leftovers message has to name
    // these files.
    drive.WriteFile("c:\\stage\\.DS_Store", "finder");
    drive.WriteFile("c:\\stage\\__MACOSX\\._aircraft.cfg", "resource fork");
    drive.WriteFile("c:\\stage\\sound\\._sound.cfg", "resource fork");
    Main().txtPackageName.SetText("Cub");
    ExpectMissing("model.cfg", MsgAnswer::OK);
    ExpectMissing("panel.cfg", MsgAnswer::OK);
    // The order ignores case by comparing capitals: the underscore (0x5F) comes after S (0x53), so
    // __MACOSX follows sound. By plain character codes it would come before the small s (0x73).
    script.ExpectMessage("These files of the Staging directory are not part of the new package:"
                         "\r\nc:\\stage\\.DS_Store\r\nc:\\stage\\extra\\mypanel.cfg"
                         "\r\nc:\\stage\\sound\\._sound.cfg\r\nc:\\stage\\__MACOSX\\._aircraft.cfg",
                         MsgButtons::OK, MsgIcon::Information);
    ExpectQuestion(shown::kClearStagingAfterAcceptQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kEraseStagingQuestion, MsgAnswer::Yes);
    script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);

    Run(StagingCommand::StagingToStowhold);

    script.VerifyDone();
    // Looks at the host directory itself, so a leftover hidden file would count as well.
    EXPECT_TRUE(std::filesystem::is_empty(drive.HostPath("c:\\stage")));
}

TEST_F(StagingDispatcherTest, AcceptThenNoToErasingKeepsStaging) {
    // Supplies both missing files and takes away the one that would stay behind, so neither the
    // missing-file questions nor the leftovers message appear. The refresh is needed because the
    // fixture loaded the view before these changes.
    drive.WriteFile("c:\\stage\\model.cfg", "[x]\r\n");
    drive.WriteFile("c:\\stage\\panel\\panel.cfg", "[x]\r\n");
    drive.Fs().DeleteFile("c:\\stage\\extra\\mypanel.cfg");
    Main().cmdRefresh.Click();
    Main().txtPackageName.SetText("Cub");
    ExpectQuestion(shown::kClearStagingAfterAcceptQuestion, MsgAnswer::Yes);
    // The second answer decides: Staging is kept despite the Yes before it, and no "Done."
    // follows.
    ExpectQuestion(shown::kEraseStagingQuestion, MsgAnswer::No);
    Run(StagingCommand::StagingToStowhold);
    EXPECT_TRUE(drive.Fs().IsFile("c:\\stage\\aircraft.cfg"));
}

// The questions are queued in the order the commands run. The third is declined, so its operation
// must be absent from the calls.
TEST_F(StagingDispatcherTest, RemovalsAskAndRemoveOnlyAfterYes) {
    ExpectQuestion(shown::kErasePanelQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kEraseSoundQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kEraseAircraftQuestion, MsgAnswer::No);
    Run(StagingCommand::RemovePanelFromStaging);
    Run(StagingCommand::RemoveSoundFromStaging);
    Run(StagingCommand::RemoveAircraftFromStaging);
    EXPECT_EQ(operations.calls, (Calls{"remove panel", "remove sound"}));
}

TEST_F(StagingDispatcherTest, TheViewAfterAnImportCopiesTheGaugesItsPanelNeedsOnce) {
    // Marks gauges as waiting, as an import does. The first refresh copies them and reports it;
    // the second finds nothing waiting, so it adds no call and shows no message.
    operations.importGaugesPending = true;
    script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
    Main().cmdRefresh.Click();
    EXPECT_EQ(operations.calls, (Calls{"copy crosscheck gauges"}));
    Main().cmdRefresh.Click();
    EXPECT_EQ(operations.calls.size(), 1u);
}

// The fixture's files already fill Staging, and a No must stop the command before a ZIP file is
// chosen or unpacked.
TEST_F(StagingDispatcherTest, ZipProcessingIntoAFilledStagingAsksFirst) {
    ExpectQuestion(shown::kStagingHasFilesQuestion, MsgAnswer::No);
    Run(StagingCommand::ProcessZipFile);
    EXPECT_TRUE(operations.calls.empty());
}

} // namespace
} // namespace apptest
