/*
 * Runs the same package load twice, once over a single listing of the disk and once with a walk
 * for each search, and demands that both come out alike. Each way has its own drive, script and
 * loader, so what one load changes on disk cannot reach the other. A test prepares both sides in
 * the same way, loads both, compares them, and then checks one result against fixed values,
 * because two loads that are wrong in the same way would still agree.
 */
#include "store/GeneralDate.h"
#include "tests/store/PackageLoadFixture.h"
#include "tests/store/RealisticPackage.h"

#include <filesystem>

namespace storetest {
namespace {

using Names = std::vector<std::string>;

// Every file and directory below the drive's root, relative, sorted.
Names HostTree(const testsupport::TempDrive& drive) {
    Names tree;
    const std::filesystem::path root = drive.HostPath("c:\\");
    // The directory iterator promises no order and the two drives have different roots, so the
    // paths are made relative and sorted before they are compared. Names are compared this way,
    // not contents.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        tree.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

// The script's answers, and what the user does while a message is shown.
class UserAtWork : public ui::Prompter {
public:
    // The script is borrowed and has to outlive this object.
    explicit UserAtWork(ui::Prompter& script) : script_(script) {}
    std::function<void()> whileShown;

    ui::MsgAnswer MsgBox(const std::string& text, ui::MsgButtons buttons,
                         ui::MsgIcon icon) override {
        if (whileShown) {
            // The action is taken out before it is run, so it happens during the first message and
            // not again. It is finished before the script answers, so the load finds the disk
            // changed when the call returns.
            std::exchange(whileShown, nullptr)();
        }
        return script_.MsgBox(text, buttons, icon);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& text,
                                        bool masked) override {
        return script_.InputBox(prompt, text, masked);
    }
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                              const std::string& directory,
                                              const std::string& extension) override {
        return script_.ChooseOpenFile(title, filter, directory, extension);
    }

private:
    ui::Prompter& script_;
};

// One drive and one loader with its own script; the same tree is written to each.
struct Side {
    explicit Side(SearchKind kind) : rig(drive.Fs(), user, kind) {}
    // The order of these members matters: they are built from top to bottom, and the rig at the
    // end is handed the drive's file system and the user, which in turn refers to the script.
    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter prompter;
    UserAtWork user{prompter};
    LoadRig rig;
};

// The one-listing load against the load that walks the disk for every search: the same
// results, side effects, questions and changes on disk.
class OneListingLoadTest : public ::testing::Test {
protected:
    // Runs a step on both sides, one after the other. Setup and loading go through separate calls,
    // so both drives are complete before the first load starts.
    void ForBoth(const std::function<void(Side&)>& step) {
        step(listing);
        step(walking);
    }

    void ExpectSameOutcome() {
        const LoadRig& a = listing.rig;
        const LoadRig& b = walking.rig;
        for (int kind = 0; kind < store::kComponentKindCount; ++kind) {
            EXPECT_EQ(a.Column(kind), b.Column(kind)) << "kind " << kind;
        }
        EXPECT_EQ(a.PackageFiles(), b.PackageFiles());
        // The records of calls are compared in order, so a load that reaches the same result by
        // asking its helpers in another sequence does not pass.
        EXPECT_EQ(a.readers.calls, b.readers.calls);
        EXPECT_EQ(a.pictures.loaded, b.pictures.loaded);
        EXPECT_EQ(a.compression.probed, b.compression.probed);
        EXPECT_EQ(a.reduction.calls, b.reduction.calls);
        EXPECT_TRUE(a.display == b.display);
        EXPECT_EQ(a.state.gCompressedSizeMb, b.state.gCompressedSizeMb);
        EXPECT_EQ(a.state.gCompressProbe, b.state.gCompressProbe);
        EXPECT_EQ(a.package.gPackageSizeMb, b.package.gPackageSizeMb);
        EXPECT_EQ(a.readerState.gAircraftTitle, b.readerState.gAircraftTitle);
        EXPECT_EQ(a.readerState.gPanelAlias, b.readerState.gPanelAlias);
        EXPECT_EQ(a.readerState.gSoundAlias, b.readerState.gSoundAlias);
        // Covers renamed and deleted files, which the lists of the load alone would not show.
        EXPECT_EQ(HostTree(listing.drive), HostTree(walking.drive));
        // A scripted question that was not asked counts as a difference, too.
        listing.prompter.VerifyDone();
        walking.prompter.VerifyDone();
    }

    Side listing{SearchKind::OneListing};
    Side walking{SearchKind::WalkPerSearch};
};

TEST_F(OneListingLoadTest, StagingWithDuplicatesAndAReductionThatDeletesAFolder) {
    ForBoth([](Side& side) {
        testsupport::TempDrive& drive = side.drive;
        WriteRealisticPackage(drive, "c:\\staging\\");
        WriteRealisticPackage(drive, "c:\\staging\\Copy\\");
        drive.WriteFile("c:\\staging\\Copy\\Readme.txt", "a longer read me");
        // Longer than 1000 bytes against the original's 61: kept without a question.
        drive.WriteFile("c:\\staging\\Copy\\Panel\\Panel.cfg",
                        "[Window00]\r\nfile=Cub_Panel.bmp\r\n" + std::string(2000, ' '));
        // The number 1 is already in use, so the read me that is renamed for its duplicate has to
        // become readme(2).txt, as the expected column below shows.
        drive.WriteFile("c:\\staging\\Readme(1).txt", "taken");
        drive.WriteFile("c:\\staging\\Copy\\Sound\\Wind.wav", "a longer wind");
        drive.WriteFile("c:\\staging\\Extra\\extra.txt", "removed by the reduction");
        drive.WriteFile("c:\\staging\\corrupt.jpg", "not a picture");
        side.rig.pictures.rejected = {"corrupt.jpg"};
        side.rig.compression.archives = {"c:\\staging\\copy\\gauges\\cub.gau"};
        // One fixed time for the whole tree makes the dates in the question predictable. It is set
        // after the files are written, because writing would move the times again.
        const std::chrono::system_clock::time_point time =
            std::chrono::sys_days{std::chrono::year{2024} / 5 / 1};
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(drive.HostPath("c:\\"))) {
            std::filesystem::last_write_time(
                entry.path(), std::filesystem::file_time_type::clock::from_sys(time));
        }
        platform::FileSystem& fs = drive.Fs();
        // Plays a reduction that changes the disk in the middle of the load. A listing taken
        // earlier still holds extra.txt, so the load must not go on trusting it. The file is
        // deleted first because the directory has to be empty.
        side.rig.reduction.action = [&fs](const std::string& path) {
            fs.ReplaceFile(path, "[fltsim.0]\r\ntitle=Piper Cub\r\n");
            fs.DeleteFile("c:\\staging\\extra\\extra.txt");
            fs.RemoveDirectory("c:\\staging\\extra");
        };
        // The longer wind.wav has 13 bytes against 3 in the original, a difference too small to be
        // settled without asking. This question is scripted before the notice about the
        // executable, in the order in which they appear.
        side.prompter.ExpectMessage(
            "A duplicate filename condition has occurred.\r\n\r\nShould I use this file:\r\n\r\n"
            "c:\\staging\\copy\\sound\\wind.wav  (Size: 13 Date: 5/1/2024 12:00:00 AM)\r\n\r\n"
            "Instead of this file? :\r\n\r\n"
            "c:\\staging\\sound\\wind.wav  (Size: 3 Date: 5/1/2024 12:00:00 AM)",
            ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::No);
        side.prompter.ExpectMessage(kExecutableFoundText, ui::MsgButtons::OK,
                                    ui::MsgIcon::Information);
    });
    ForBoth([](Side& side) { side.rig.LoadStaging(); });

    ExpectSameOutcome();
    // No extra.txt in this column: the file removed by the reduction must not survive in the
    // results.
    EXPECT_EQ(listing.rig.Column(store::kDocumentation),
              (Names{"c:\\staging\\copy\\docs\\manual.htm", "c:\\staging\\readme(1).txt",
                     "c:\\staging\\copy\\readme.txt", "c:\\staging\\readme(2).txt"}));
    EXPECT_FALSE(listing.drive.Fs().Exists("c:\\staging\\extra"));
}

TEST_F(OneListingLoadTest, FilesChangedWhileAQuestionIsShownAreSeenAfterIt) {
    ForBoth([](Side& side) {
        side.drive.WriteFile("c:\\staging\\a\\engine.wav", "short");
        side.drive.WriteFile("c:\\staging\\b\\engine.wav", "longer");
        side.drive.WriteFile("c:\\staging\\extra\\old.txt", "x");
        testsupport::TempDrive& drive = side.drive;
        // The change is made directly on the host disk, past the loader's own file system, as
        // another program would do it. The captured name refers to the side's own drive, which is
        // still there when the load runs.
        side.user.whileShown = [&drive] {
            std::filesystem::remove(drive.HostPath("c:\\staging\\extra\\old.txt"));
            drive.WriteFile("c:\\staging\\extra\\new.txt", "x");
        };
        const std::string first = "c:\\staging\\a\\engine.wav";
        const std::string second = "c:\\staging\\b\\engine.wav";
        platform::FileSystem& fs = drive.Fs();
        // The dates are read back from the files just written, as this test does not fix them. The
        // sizes are those of "short" and "longer", 5 and 6 bytes.
        side.prompter.ExpectMessage(
            "A duplicate filename condition has occurred.\r\n\r\nShould I use this file:\r\n\r\n" +
                first + "  (Size: 5 Date: " + store::GeneralDateText(fs.GetModifiedTime(first)) +
                ")\r\n\r\nInstead of this file? :\r\n\r\n" + second +
                "  (Size: 6 Date: " + store::GeneralDateText(fs.GetModifiedTime(second)) + ")",
            ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::Yes);
    });
    ForBoth([](Side& side) { side.rig.LoadStaging(); });

    ExpectSameOutcome();
    // Before the question the folder held old.txt, afterwards new.txt. A load that kept its first
    // listing would show the old name here.
    EXPECT_EQ(listing.rig.Column(store::kDocumentation), Names{"c:\\staging\\extra\\new.txt"});
}

TEST_F(OneListingLoadTest, AStoredPackageBeyondTheFileLimit) {
    ForBoth([](Side& side) {
        WriteRealisticPackage(side.drive, "c:\\stowhold\\light\\cub\\");
        // These twelve alone exceed the limit of 8, whatever else the package contains.
        for (int i = 0; i < 12; ++i) {
            side.drive.WriteFile("c:\\stowhold\\light\\cub\\more\\f" + std::to_string(i) + ".txt",
                                 "x");
        }
        side.rig.state.gMaxFiles = 8;
    });
    ForBoth([](Side& side) { side.rig.LoadStowhold("c:\\stowhold\\light\\cub\\"); });

    ExpectSameOutcome();
    // Both loads must stop at the same eight files, which ties the order of the single listing to
    // the order of the walks.
    EXPECT_EQ(listing.rig.PackageFiles().size(), 8u);
}

} // namespace
} // namespace storetest
