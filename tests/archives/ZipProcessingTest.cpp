/*
 * Runs the unpacking of a chosen zip into Staging against a scripted user. A test builds its
 * archives on a temporary drive, queues the dialog and message answers it expects in the order
 * they will be asked, then calls Process and compares the files left under stage. The answers must
 * be queued before Process, which asks for them while it runs. The last two tests reach the same
 * work through the window's load and through the settings session, where the remembered directory
 * must end up in the saved file.
 */
#include "archives/ZipProcessing.h"

#include "archives/UnzipCodes.h"
#include "archives/frmUnzip.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "settings/Settings.h"
#include "store/FileRemoval.h"
#include "tests/archives/ArchivesFixture.h"
#include "tests/support/ScriptedUi.h"

namespace archivestest {
namespace {

// Passes everything to the script and keeps what the file dialog was opened with.
class DialogRecordingPrompter : public ui::Prompter {
public:
    explicit DialogRecordingPrompter(ui::Prompter& inner) : inner_(inner) {}
    std::string filter, directory, extension;

    ui::MsgAnswer MsgBox(const std::string& text, ui::MsgButtons buttons,
                         ui::MsgIcon icon) override {
        return inner_.MsgBox(text, buttons, icon);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& text,
                                        bool masked) override {
        return inner_.InputBox(prompt, text, masked);
    }
    std::optional<std::string> ChooseOpenFile(const std::string& title,
                                              const std::string& fileFilter, const std::string& dir,
                                              const std::string& defaultExtension) override {
        // Kept before the call is passed on, so the values can be checked even when the script
        // answers with no file.
        filter = fileFilter;
        directory = dir;
        extension = defaultExtension;
        return inner_.ChooseOpenFile(title, fileFilter, dir, defaultExtension);
    }

private:
    ui::Prompter& inner_;
};

// The base class is built first, so its script, bindings and packages exist when the members below
// are given them.
class ZipProcessingTest : public ArchivesFixture {
protected:
    // This body runs after processing is built, yet the dialog is expected to open at this
    // directory. So processing has to work on this very string and not on a copy taken when it was
    // made.
    ZipProcessingTest() { gLastZipDir = "c:\\old\\"; }

    void Choose(std::optional<std::string> file) {
        script.ExpectOpenFile("Process ZIP File ...", std::move(file));
    }
    // The question carries the bare file name, without the directory the nested archive was found
    // in.
    void ExpectNested(const std::string& name, ui::MsgAnswer answer) {
        script.ExpectMessage("Found another ZIP file called " + name +
                                 ".  Should I unzip it as well?  (Usually pick 'Yes')",
                             ui::MsgButtons::YesNo, ui::MsgIcon::None, answer);
    }
    // The path must be spelled as the process spells it: the chosen archive as the dialog returned
    // it, a nested one in lower case, such as c:\stage\zip_a.zip\inner.zip.
    void ExpectProblem(const std::string& path, int code) {
        script.ExpectMessage("There was a problem with the zip file(" + path +
                                 ").  It may be corrupt. (code " + std::to_string(code) + ")",
                             ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    // Plane.zip holding panel.zip and sound.zip, sound.zip holding extra.zip.
    void MakePlane() {
        // Built from the inside out, because the finished bytes of one archive become a member of
        // the next.
        const std::string extra = ZipBytes({{"extra/readme.txt", "extra"}});
        const std::string sound = ZipBytes({{"sound.cfg", "[fltsim]\r\n"}, {"extra.zip", extra}});
        const std::string panel = ZipBytes({{"panel.cfg", "[Window00]\r\n"}});
        Zip("c:\\down\\Plane.zip",
            {{"aircraft.cfg", "[fltsim.0]\r\n"}, {"panel.zip", panel}, {"sound.zip", sound}});
    }
    // Keeps the host files below stage and cuts off the six characters of "stage/":
    // "stage/ZIP_a.zip/aircraft.cfg" becomes "ZIP_a.zip/aircraft.cfg". The order is that of
    // HostFiles, and the expected lists rely on it, with capitals before small letters.
    std::vector<std::string> StagingFiles() const {
        std::vector<std::string> files;
        for (const std::string& file : HostFiles()) {
            if (file.starts_with("stage/")) {
                files.push_back(file.substr(6));
            }
        }
        return files;
    }
    bool Process() { return processing.ProcessZipIntoStaging(); }

    // Declared ahead of processing, which is given it: members are built in the order of their
    // declaration.
    std::string gLastZipDir;
    DialogRecordingPrompter prompter{script};
    archives::ZipProcessing processing{prompter, bindings.Unzip(), packages, gLastZipDir};
};

TEST_F(ZipProcessingTest, WindowPaintsWhileAnArchiveIsUnpackedAndTakesNoInput) {
    std::vector<FixtureMember> members;
    for (int i = 0; i < 40; ++i) {
        // The index is the seed as well, so the members don't all get the same content.
        members.push_back({"texture/t" + std::to_string(i) + ".bmp", BitmapLike(2000, i)});
    }
    Zip("c:\\down\\Textures.zip", members);
    // Each look at the clock finds 30 ms more: unpacking takes seconds.
    pump.step = std::chrono::milliseconds(30);
    Choose("c:\\down\\Textures.zip");

    EXPECT_TRUE(Process());

    // Only a lower bound: the exact count depends on how often the clock is looked at during the
    // forty members.
    EXPECT_GE(pump.pumped, 20);
    EXPECT_EQ(pump.pumpedWhileIdle, 0);
    EXPECT_EQ(StagingFiles().size(), 40u);
}

TEST_F(ZipProcessingTest, CancelledDialogChangesNothing) {
    MakePlane();
    Choose(std::nullopt);

    EXPECT_FALSE(Process());

    // A cancelled dialog returns false and must not touch the remembered directory, which is also
    // the one the dialog was opened with.
    EXPECT_EQ(gLastZipDir, "c:\\old\\");
    EXPECT_EQ(StagingFiles(), std::vector<std::string>{});
    EXPECT_EQ(prompter.filter, "Zip files (*.zip)|*.zip|");
    EXPECT_EQ(prompter.directory, "c:\\old\\");
    EXPECT_EQ(prompter.extension, "zip");
}

TEST_F(ZipProcessingTest, NestedArchivesAreOfferedToAnyDepthAndDeleted) {
    MakePlane();
    Choose("c:\\down\\Plane.zip");
    ExpectNested("panel.zip", ui::MsgAnswer::Yes);
    ExpectNested("sound.zip", ui::MsgAnswer::Yes);
    ExpectNested("extra.zip", ui::MsgAnswer::Yes);

    EXPECT_TRUE(Process());

    script.VerifyDone();
    EXPECT_EQ(gLastZipDir, "c:\\down\\");
    EXPECT_EQ(StagingFiles(), (std::vector<std::string>{
                                  "ZIP_Plane.zip/NestedZIP1_panel.zip/panel.cfg",
                                  "ZIP_Plane.zip/NestedZIP2_sound.zip/sound.cfg",
                                  "ZIP_Plane.zip/NestedZIP3_extra.zip/extra/readme.txt",
                                  "ZIP_Plane.zip/aircraft.cfg",
                              }));
    // Only nested copies are deleted; the archive the user chose stays where it was.
    EXPECT_TRUE(drive.HostExists("c:\\down\\Plane.zip"));
}

// A refusal uses up no number: panel.zip is refused, so sound.zip becomes NestedZIP1. Refused
// archives are deleted too, so neither panel.zip nor extra.zip is in the list.
TEST_F(ZipProcessingTest, RefusedNestedArchiveIsDeletedWithoutCounting) {
    MakePlane();
    Choose("c:\\down\\Plane.zip");
    ExpectNested("panel.zip", ui::MsgAnswer::No);
    ExpectNested("sound.zip", ui::MsgAnswer::Yes);
    ExpectNested("extra.zip", ui::MsgAnswer::No);

    EXPECT_TRUE(Process());

    EXPECT_EQ(StagingFiles(), (std::vector<std::string>{
                                  "ZIP_Plane.zip/NestedZIP1_sound.zip/sound.cfg",
                                  "ZIP_Plane.zip/aircraft.cfg",
                              }));
}

// The numbering starts at 1 again in the second run, so panel.zip goes into the same
// NestedZIP1_panel.zip and meets its old panel.cfg. No overwrite question is expected for
// panel.zip or sound.zip, because the first run deleted both from Staging.
TEST_F(ZipProcessingTest, SecondRunAsksBeforeEveryOverwrite) {
    MakePlane();
    Choose("c:\\down\\Plane.zip");
    ExpectNested("panel.zip", ui::MsgAnswer::Yes);
    ExpectNested("sound.zip", ui::MsgAnswer::No);
    Process();

    Choose("c:\\down\\Plane.zip");
    script.ExpectMessage("File c:\\stage\\ZIP_Plane.zip\\aircraft.cfg exists.  Overwrite?",
                         ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::No);
    ExpectNested("panel.zip", ui::MsgAnswer::Yes);
    script.ExpectMessage("File c:\\stage\\ZIP_Plane.zip\\NestedZIP1_panel.zip\\panel.cfg exists.  "
                         "Overwrite?",
                         ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::Yes);
    ExpectNested("sound.zip", ui::MsgAnswer::No);
    Process();
    script.VerifyDone();
}

// Both members are stored uncompressed, so the flipped byte alters the text of damaged.txt itself
// instead of breaking a deflate stream. The error is reported once, the damaged member leaves no
// file, and inner.zip after it still comes out and is offered. Process returns true despite the
// report.
TEST_F(ZipProcessingTest, CorruptOuterArchiveIsReportedAndWhatCameOutIsSearched) {
    const std::string inner = ZipBytes({{"panel.cfg", "[Window00]\r\n"}});
    drive.WriteFile("c:\\down\\bad.zip",
                    WithDamagedData(ZipBytes({FixtureMember("damaged.txt", "some text").Stored(),
                                              FixtureMember("inner.zip", inner).Stored()})));
    Choose("c:\\down\\bad.zip");
    ExpectProblem("c:\\down\\bad.zip", archives::kUnzipDataError);
    ExpectNested("inner.zip", ui::MsgAnswer::Yes);

    EXPECT_TRUE(Process());

    script.VerifyDone();
    EXPECT_EQ(StagingFiles(),
              (std::vector<std::string>{"ZIP_bad.zip/NestedZIP1_inner.zip/panel.cfg"}));
}

TEST_F(ZipProcessingTest, FailedFlushOfTheUnpackedFilesIsReportedAndTheNestedOnesFollow) {
    MakePlane();
    // Only the first flush fails, and it belongs to the chosen archive, as the path in the message
    // shows. panel.zip is then unpacked without a report, and aircraft.cfg stays in Staging
    // although its flush failed.
    fs.FailOnCall(testsupport::FaultyOperation::Flush, 1, platform::kDiskFull);
    Choose("c:\\down\\Plane.zip");
    script.ExpectMessage(
        "There was a problem with the zip file(c:\\down\\Plane.zip).  It may be corrupt. (code 50)",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    ExpectNested("panel.zip", ui::MsgAnswer::Yes);
    ExpectNested("sound.zip", ui::MsgAnswer::No);

    EXPECT_TRUE(Process());

    script.VerifyDone();
    EXPECT_EQ(StagingFiles(), (std::vector<std::string>{
                                  "ZIP_Plane.zip/NestedZIP1_panel.zip/panel.cfg",
                                  "ZIP_Plane.zip/aircraft.cfg",
                              }));
}

// Accepting an archive that can't be read gives a report instead of files. The empty list at the
// end shows that the unreadable inner.zip is deleted all the same.
TEST_F(ZipProcessingTest, CorruptNestedArchiveIsReportedWithItsPath) {
    Zip("c:\\down\\a.zip", {{"inner.zip", "not an archive at all"}});
    Choose("c:\\down\\a.zip");
    ExpectNested("inner.zip", ui::MsgAnswer::Yes);
    ExpectProblem("c:\\stage\\zip_a.zip\\inner.zip", archives::kUnzipNotAnArchive);

    EXPECT_TRUE(Process());

    script.VerifyDone();
    EXPECT_EQ(StagingFiles(), std::vector<std::string>{});
}

// The archive already lies in the directory it unpacks into, so the search for nested archives
// comes across it. No question is queued for it, and it must still be there afterwards beside its
// own aircraft.cfg.
TEST_F(ZipProcessingTest, ChosenArchiveInsideItsOwnDirectoryIsNeverOfferedOrDeleted) {
    Zip("c:\\stage\\ZIP_again.zip\\again.zip", {{"aircraft.cfg", "[fltsim.0]\r\n"}});
    Choose("c:\\stage\\ZIP_again.zip\\again.zip");

    EXPECT_TRUE(Process());

    EXPECT_EQ(StagingFiles(),
              (std::vector<std::string>{"ZIP_again.zip/again.zip", "ZIP_again.zip/aircraft.cfg"}));
}

TEST_F(ZipProcessingTest, NestedArchiveThatCannotBeDeletedIsOfferedOnce) {
    MakePlane();
    // The path is in lower case below stage because that is how the process names the file it
    // deletes.
    fs.FailOn(testsupport::FaultyOperation::Delete, "c:\\stage\\zip_plane.zip\\panel.zip");
    Choose("c:\\down\\Plane.zip");
    // The refused panel.zip stays on the drive after the failed delete, so a later search could
    // find it again. One question and one report are queued for it; then the run has to go on to
    // sound.zip.
    ExpectNested("panel.zip", ui::MsgAnswer::No);
    script.ExpectMessage(
        "There was a problem removing file c:\\stage\\zip_plane.zip\\panel.zip - It "
        "may be set to READ-ONLY mode (i.e. it is on a CD) or it may still be in "
        "use.  Check the file properties.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    ExpectNested("sound.zip", ui::MsgAnswer::No);

    EXPECT_TRUE(Process());

    script.VerifyDone();
    EXPECT_EQ(StagingFiles(),
              (std::vector<std::string>{"ZIP_Plane.zip/aircraft.cfg", "ZIP_Plane.zip/panel.zip"}));
}

TEST_F(ZipProcessingTest, WindowCentresItselfAndDoesTheWorkInItsLoad) {
    testsupport::ScriptedUi forms{script};
    std::vector<std::string> centred;
    // Collects the name of each form handed to the centring callback, so the test can tell that it
    // ran exactly once.
    archives::frmUnzip window(processing, [&](ui::Form& form) { centred.push_back(form.Name()); });
    Zip("c:\\down\\a.zip", {{"aircraft.cfg", "[fltsim.0]\r\n"}});
    Choose("c:\\down\\a.zip");

    // Showing the window is all it takes: the load runs the whole process, so the file choice has
    // to be queued before this line. The result is still read from the window after it is
    // unloaded.
    forms.ShowModeless(window);
    forms.Unload(window);

    EXPECT_EQ(centred, std::vector<std::string>{"frmUnzip"});
    EXPECT_TRUE(window.StagingChanged());
    EXPECT_EQ(StagingFiles(), std::vector<std::string>{"ZIP_a.zip/aircraft.cfg"});
}

// Fills the shell's place in the settings session; each call does nothing and returns a default
// result.
class NoShell : public platform::Shell {
public:
    platform::ShellResult OpenDocument(const std::string&) override { return {}; }
    platform::ShellResult OpenFolder(const std::string&) override { return {}; }
    platform::ShellResult OpenInTextEditor(const std::string&) override { return {}; }
    platform::ShellResult StartProgram(const std::string&, const std::vector<std::string>&,
                                       platform::WindowState) override {
        return {};
    }
    platform::ShellResult OpenUrl(const std::string&) override { return {}; }
};

// Reports one fixed position and size and drops whatever is set, so reading or saving settings
// can't move anything.
class FixedGeometry : public settings::MainWindowGeometry {
public:
    float Top() const override { return 0; }
    float Left() const override { return 0; }
    float Height() const override { return 6000; }
    float Width() const override { return 9000; }
    void SetTop(float) override {}
    void SetLeft(float) override {}
    void SetHeight(float) override {}
    void SetWidth(float) override {}
    bool IsMinimized() const override { return false; }
};

TEST_F(ZipProcessingTest, DirectoryOfTheChosenArchiveReachesTheSettingsFile) {
    testsupport::ScriptedUi forms{script};
    // These locals come before the session that is given them, so they are destroyed after it.
    NoShell shell;
    platform::FixedScreen screen{15360, 11520};
    FixedGeometry geometry;
    settings::Settings settingsOfSession{
        {fs, shell, script, forms, screen, packages.GetLocations(), packages.State(),
         packages.Walks(), geometry, [](ui::Form&) {}, "c:\\app\\stowhold.exe", drive.Drives()}};
    // Unlike the fixture's own processing, this one is given the directory string in the session's
    // state, so what the run stores there is what SaveSettings writes.
    archives::ZipProcessing wired{script, bindings.Unzip(), packages,
                                  settingsOfSession.State().gLastZipDir};
    Zip("c:\\Downloads\\a.zip", {{"aircraft.cfg", "[fltsim.0]\r\n"}});
    Choose("c:\\Downloads\\a.zip");

    wired.ProcessZipIntoStaging();
    // Has to be set before the save, which puts sx.ini into this directory.
    settingsOfSession.State().gSettingsDir = "c:\\app\\";
    settingsOfSession.SaveSettings();

    // The text searched for includes the closing backslash and the line end, so a value with
    // anything after the directory would not match.
    EXPECT_NE(drive.ReadFile("c:\\app\\sx.ini").find("LOCATIONLASTZIP=c:\\Downloads\\\r\n"),
              std::string::npos);
}

} // namespace
} // namespace archivestest
