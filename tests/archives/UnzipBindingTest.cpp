/*
 * Runs the unzip binding on archives laid out on the fixture's drive and checks three things: the
 * code returned, the files left on the host, and the questions asked through the script. Tests
 * queue their expected questions and faults before the run that meets them. Two parameterised
 * suites cover archives that cannot be read and member names that point outside the target. The
 * password tests at the end build on the same helpers, with encrypted archives prepared in their
 * constructor.
 */
#include "archives/UnzipCodes.h"
#include "tests/archives/ArchivesFixture.h"

#include <fstream>

namespace archivestest {
namespace {

using archives::kIntoStaging;
using archives::kTestOfFile;

constexpr const char* kArchive = "c:\\down\\a.zip";
constexpr const char* kTarget = "c:\\stage\\out\\";

// Gives the tests short forms for one archive path and one target folder.
class UnzipBindingTest : public ArchivesFixture {
protected:
    // Uses the fixture's own binding, so what one run leaves in it, such as the choice to skip
    // passwords, is still there for the next run of the same test.
    int Unzip(const archives::UnzipOptions& options, const std::string& archive = kArchive) {
        return bindings.Unzip().RunUnzip(archive, kTarget, options);
    }
    void WriteRaw(const std::string& path, const std::string& bytes) {
        drive.WriteFile(path, bytes);
    }
    // Must be called before the run that asks. The path is the one built from the member's name,
    // so its case follows the archive and not the file already on disk.
    void ExpectOverwriteQuestion(const std::string& path, ui::MsgAnswer answer) {
        script.ExpectMessage("File " + path + " exists.  Overwrite?", ui::MsgButtons::YesNo,
                             ui::MsgIcon::None, answer);
    }
};

struct BadArchiveCase {
    const char* name;
    // The archive's bytes; none for a missing file.
    std::optional<std::string> bytes;
    // The code both runs give, when the binding is bound to one.
    std::optional<int> code;
};

// Runs each row twice, as a test and as an extraction, and expects the same answer from both.
class BadArchiveTest : public UnzipBindingTest,
                       public ::testing::WithParamInterface<BadArchiveCase> {};

TEST_P(BadArchiveTest, TestAndExtractionFailWithoutWritingAnything) {
    const BadArchiveCase& row = GetParam();
    if (row.bytes) {
        WriteRaw(kArchive, *row.bytes);
    }
    // Taken after the archive is written, so the archive itself is part of the state that must not
    // change.
    const std::vector<std::string> before = HostFiles();

    const int tested = Unzip(kTestOfFile);
    const int extracted = Unzip(kIntoStaging);

    EXPECT_NE(tested, archives::kUnzipOk);
    // Extraction has to report what the test run reported, even in a row that leaves the exact
    // code open.
    EXPECT_EQ(extracted, tested);
    if (row.code) {
        EXPECT_EQ(tested, *row.code);
    }
    std::vector<std::string> after = HostFiles();
    // Extraction may leave the empty target folder behind, which does not count as writing. The
    // erase does nothing when the folder is absent.
    std::erase(after, "stage/out");
    EXPECT_EQ(after, before);
}

// EmptyArchive is a bare end record, 4 signature bytes and 18 zeros, and gives a warning because
// it is still a ZIP. CorruptDeflatedMember fixes no code, since a changed byte may break the
// deflate format or only the data it yields. The four method rows relabel a stored member, so the
// method number alone must lead to the refusal. TruncatedInTheDirectory cuts 40 bytes: the 22 of
// the end record and the last 18 of the directory. TruncatedInTheEndRecord leaves 17 of those 22
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadArchiveTest,
    ::testing::Values(
        BadArchiveCase{"Missing", std::nullopt, archives::kUnzipNotAnArchive},
        BadArchiveCase{"ZeroBytes", std::string(), archives::kUnzipNotAnArchive},
        BadArchiveCase{"TextFile", std::string("just some text\r\n"), archives::kUnzipNotAnArchive},
        BadArchiveCase{"Bitmap", "BM" + BitmapLike(5000, 1), archives::kUnzipNotAnArchive},
        BadArchiveCase{"EmptyArchive", std::string("PK\x05\x06", 4) + std::string(18, '\0'),
                       archives::kUnzipWarning},
        BadArchiveCase{"CorruptDeflatedMember",
                       WithDamagedData(ZipBytes({{"panel.bmp", BitmapLike(20000, 2)}})),
                       std::nullopt},
        BadArchiveCase{"CorruptStoredMember",
                       WithDamagedData(ZipBytes({FixtureMember("a.gau", "gauge bytes").Stored()})),
                       archives::kUnzipDataError},
        BadArchiveCase{"Truncated", ZipBytes({{"a.txt", BitmapLike(3000, 3)}}).substr(0, 100),
                       archives::kUnzipNotAnArchive},
        BadArchiveCase{"Deflate64", WithMethod(ZipBytes({FixtureMember("a.bmp", "x").Stored()}), 9),
                       archives::kUnzipUnsupported},
        BadArchiveCase{"Implode", WithMethod(ZipBytes({FixtureMember("a.bmp", "x").Stored()}), 6),
                       archives::kUnzipUnsupported},
        BadArchiveCase{"Shrink", WithMethod(ZipBytes({FixtureMember("a.bmp", "x").Stored()}), 1),
                       archives::kUnzipUnsupported},
        BadArchiveCase{"Reduce", WithMethod(ZipBytes({FixtureMember("a.bmp", "x").Stored()}), 2),
                       archives::kUnzipUnsupported},
        BadArchiveCase{
            "TruncatedInTheDirectory",
            ZipBytes({{"a.txt", "some text"}, {"b.txt", "more text"}})
                .substr(0, ZipBytes({{"a.txt", "some text"}, {"b.txt", "more text"}}).size() - 40),
            archives::kUnzipNotAnArchive},
        BadArchiveCase{"TruncatedInTheEndRecord",
                       ZipBytes({{"a.txt", "some text"}})
                           .substr(0, ZipBytes({{"a.txt", "some text"}}).size() - 5),
                       archives::kUnzipNotAnArchive},
        BadArchiveCase{"EndRecordCountsEveryEntryPossible",
                       WithEntryCount(ZipBytes({{"a.txt", "some text"}}), 0xFFFF),
                       archives::kUnzipSevere},
        BadArchiveCase{"DirectoryPastTheEnd",
                       WithDirectoryPastTheEnd(ZipBytes({{"a.txt", "some text"}})),
                       archives::kUnzipSevere},
        // Two entries over one stored body: how overlapping-entry bombs multiply their data.
        BadArchiveCase{
            "OverlappingEntries",
            WithSharedData(ZipBytes({FixtureMember("a.bmp", BitmapLike(4000, 8)).Stored(),
                                     FixtureMember("b.bmp", BitmapLike(4000, 9)).Stored()}),
                           1),
            archives::kUnzipSevere}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UnzipBindingTest, TestReadsEveryMemberAndWritesNothing) {
    Zip(kArchive, {{"Panel/panel.bmp", BitmapLike(40000, 4)}, {"aircraft.cfg", "[fltsim.0]\r\n"}});
    EXPECT_EQ(Unzip(kTestOfFile), archives::kUnzipOk);
    // Not even the target folder may appear after a test run.
    EXPECT_FALSE(drive.HostExists(kTarget));
}

// No member lies under Sound, so that folder can only come from its own entry in the archive.
TEST_F(UnzipBindingTest, ExtractsStoredFoldersAndKeepsMemberTimes) {
    const std::string bitmap = BitmapLike(40000, 5);
    Zip(kArchive, {FixtureMember("Panel/").Directory(),
                   {"Panel/panel.bmp", bitmap},
                   FixtureMember("Sound/").Directory()});

    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);

    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\Panel\\panel.bmp"), bitmap);
    EXPECT_TRUE(fs.IsDirectory("c:\\stage\\out\\Sound"));
    // The archive writer stamps unencrypted members with kMemberTime, and the extracted file must
    // carry that time and not the time of the run.
    EXPECT_EQ(fs.GetModifiedTime("c:\\stage\\out\\Panel\\panel.bmp"),
              std::chrono::system_clock::from_time_t(kMemberTime));
}

// One member with an awkward name or type, and what extraction should make of it.
struct TraversalCase {
    const char* name;
    FixtureMember member;
    // Where the member lands, relative to drive C:; empty when nowhere.
    const char* lands;
    int code;
};

// Compares the whole host listing, so a file written anywhere else on the drive fails the test as
// well.
class TraversalTest : public UnzipBindingTest,
                      public ::testing::WithParamInterface<TraversalCase> {};

TEST_P(TraversalTest, NothingLeavesTheTargetDirectory) {
    const TraversalCase& row = GetParam();
    // The plain member comes second to show that the run goes on after the row's member, whether
    // that was renamed or skipped.
    Zip(kArchive, {row.member, {"readme.txt", "inside"}});
    // Read before the run, so it holds the archive; the files the run should add are appended
    // below.
    std::vector<std::string> expected = HostFiles();
    expected.push_back("stage/out/readme.txt");
    if (*row.lands != '\0') {
        expected.push_back(row.lands);
    }
    // The lists are compared element by element, so the appended names must be moved into sorted
    // order first.
    std::sort(expected.begin(), expected.end());

    EXPECT_EQ(Unzip(kIntoStaging), row.code);

    EXPECT_EQ(HostFiles(), expected);
    if (*row.lands != '\0') {
        // The member must land as a file of its own, not as a link to somewhere else.
        EXPECT_FALSE(std::filesystem::is_symlink(drive.Root() / "drive_c" / row.lands));
        EXPECT_EQ(drive.ReadFile(std::string("drive_c/") + row.lands), row.member.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TraversalTest,
    ::testing::Values(
        TraversalCase{"ParentFirst", {"../x", "up"}, "stage/out/x", archives::kUnzipWarning},
        TraversalCase{
            "ParentDeeper", {"a/../../x", "up"}, "stage/out/a/x", archives::kUnzipWarning},
        TraversalCase{"Absolute", {"/abs", "root"}, "stage/out/abs", archives::kUnzipWarning},
        TraversalCase{
            "BackslashRoot", {"\\etc\\abs", "root"}, "stage/out/etc/abs", archives::kUnzipWarning},
        TraversalCase{"Drive", {"C:\\x", "drive"}, "stage/out/x", archives::kUnzipWarning},
        TraversalCase{"ColonAfterLetter", {"C:x", "colon"}, "stage/out/C_x", archives::kUnzipOk},
        TraversalCase{
            "BackslashSeparates", {"dir\\file", "sub"}, "stage/out/dir/file", archives::kUnzipOk},
        TraversalCase{
            "DotParts", {"./a//b/./c.txt", "dots"}, "stage/out/a/b/c.txt", archives::kUnzipOk},
        TraversalCase{"Link", FixtureMember("link", "../../../etc").Link(), "",
                      archives::kUnzipWarning},
        TraversalCase{"CharactersWindowsCannotHold",
                      {"a:b*c?.bmp", "odd"},
                      "stage/out/a_b_c_.bmp",
                      archives::kUnzipOk}),
    [](const auto& row) { return std::string(row.param.name); });

// The link is in place before the run and leads out of the target. The member below it is given up
// with a warning, while its neighbour y.bmp is still written.
TEST_F(UnzipBindingTest, LinkAlreadyInTheTargetIsNeverWrittenThrough) {
    drive.MakeDir("c:\\elsewhere");
    drive.MakeDir("c:\\stage\\out");
    drive.MakeLink("c:\\stage\\out\\panel", "c:\\elsewhere");
    Zip(kArchive, {{"panel/x.bmp", "through"}, {"y.bmp", "beside"}});

    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipWarning);

    EXPECT_TRUE(std::filesystem::is_empty(drive.HostPath("c:\\elsewhere")));
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\y.bmp"), "beside");
}

// The files on disk differ from the member names only in case, and must still count as existing.
TEST_F(UnzipBindingTest, AsksBeforeEachOverwriteIgnoringCase) {
    drive.WriteFile("c:\\stage\\out\\panel\\A.BMP", "old bitmap");
    drive.WriteFile("c:\\stage\\out\\aircraft.cfg", "old cfg");
    Zip(kArchive,
        {{"Panel/a.bmp", "new bitmap"}, {"aircraft.cfg", "new cfg"}, {"model.mdl", "model"}});
    // The questions are queued in member order. The third member, model.mdl, meets no existing
    // file, so none is queued for it.
    ExpectOverwriteQuestion("c:\\stage\\out\\Panel\\a.bmp", ui::MsgAnswer::Yes);
    ExpectOverwriteQuestion("c:\\stage\\out\\aircraft.cfg", ui::MsgAnswer::No);

    // Answering No is the user's choice and not a failure, so the run still succeeds.
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);

    script.VerifyDone();
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\panel\\A.BMP"), "new bitmap");
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\aircraft.cfg"), "old cfg");
    // The replaced file keeps its old spelling, panel/A.BMP, and no second folder or file appears
    // in the archive's spelling.
    EXPECT_EQ(HostFiles(),
              (std::vector<std::string>{"down/a.zip", "stage/out/aircraft.cfg",
                                        "stage/out/model.mdl", "stage/out/panel/A.BMP"}));
}

TEST_F(UnzipBindingTest, OverwriteQuestionTakesAtMost256BytesOfTheName) {
    // The two-byte character after these 255 bytes would end at byte 257. Cutting at 256 would
    // split it, so the whole character has to go and 255 bytes remain.
    const std::string kept(255, 'a');
    ExpectOverwriteQuestion(kept, ui::MsgAnswer::Yes);
    EXPECT_EQ(bindings.Unzip().OnUnzipReplace(kept + "\xc3\xa9tail"), archives::IDM_REPLACE_YES);
    ExpectOverwriteQuestion("short.bmp", ui::MsgAnswer::No);
    EXPECT_EQ(bindings.Unzip().OnUnzipReplace("short.bmp"), archives::IDM_REPLACE_NO);
}

// Even with the overwrite allowed, the damage must be found before the old file is replaced.
TEST_F(UnzipBindingTest, CorruptMemberNeverReplacesTheExistingFile) {
    drive.WriteFile("c:\\stage\\out\\a.gau", "good gauge");
    WriteRaw(kArchive,
             WithDamagedData(ZipBytes({FixtureMember("a.gau", "broken gauge").Stored()})));
    ExpectOverwriteQuestion("c:\\stage\\out\\a.gau", ui::MsgAnswer::Yes);

    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipDataError);

    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\a.gau"), "good gauge");
    // The exact listing also rules out a partly written file left beside the old one.
    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"down/a.zip", "stage/out/a.gau"}));
}

TEST_F(UnzipBindingTest, AFileThatCannotBeWrittenIsAWarningAndTheRunGoesOn) {
    // This failure carries no disk-full code, so it costs only a.bmp: the run answers with a
    // warning and b.bmp is still written.
    fs.FailOn(testsupport::FaultyOperation::Replace, "c:\\stage\\out\\a.bmp");
    Zip(kArchive, {{"a.bmp", "a"}, {"b.bmp", "b"}});
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipWarning);
    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"down/a.zip", "stage/out/b.bmp"}));

    // A full disk has its own answer, unlike the plain failure above.
    fs.FailOn(testsupport::FaultyOperation::Replace, "c:\\stage\\out\\b.bmp", platform::kDiskFull);
    // Puts known text in place of the extracted file, so that its survival can be checked. As the
    // file exists, the run will ask before replacing it.
    drive.WriteFile("c:\\stage\\out\\b.bmp", "kept");
    script.ExpectMessage("File c:\\stage\\out\\b.bmp exists.  Overwrite?", ui::MsgButtons::YesNo,
                         ui::MsgIcon::None, ui::MsgAnswer::Yes);
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipDiskFull);
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\b.bmp"), "kept");
}

// Counts the write batches and the files written outside one.
class BatchRecordingFileSystem : public testsupport::FaultyFileSystem {
public:
    using FaultyFileSystem::FaultyFileSystem;
    // The depth rises before the call is passed on, so the batch counts as open from the moment it
    // is asked for.
    void BeginWriteBatch() override {
        ++depth;
        FaultyFileSystem::BeginWriteBatch();
    }
    // Counts finished batches, so one begun and never ended shows as a depth above 0 and not as an
    // end.
    void EndWriteBatch() override {
        --depth;
        ++ends;
        FaultyFileSystem::EndWriteBatch();
    }
    // Only notes whether a batch is open; the write itself still goes to the base class.
    bool ReplaceFileFrom(const std::string& path, platform::ByteSource& source) override {
        if (depth == 0) {
            ++writtenOutsideABatch;
        }
        return FaultyFileSystem::ReplaceFileFrom(path, source);
    }
    // Back at 0 when each begin has had its end.
    int depth = 0;
    int ends = 0;
    int writtenOutsideABatch = 0;
};

TEST_F(UnzipBindingTest, ExtractionWritesItsFilesInOneBatchAndATestInNone) {
    BatchRecordingFileSystem recording(drive.Fs());
    // A binding of its own is needed here because the fixture's binding does not write through the
    // recording file system.
    archives::UnzipBinding unzip(recording, script, pump);
    Zip(kArchive, {{"Panel/panel.cfg", "[Window00]\r\n"}, {"a.bmp", "a"}, {"b.bmp", "b"}});

    // The test run comes first, so the count of ends can be seen at 0 before the extraction raises
    // it to 1.
    EXPECT_EQ(unzip.RunUnzip(kArchive, kTarget, kTestOfFile), archives::kUnzipOk);
    EXPECT_EQ(recording.ends, 0);
    EXPECT_EQ(unzip.RunUnzip(kArchive, kTarget, kIntoStaging), archives::kUnzipOk);

    EXPECT_EQ(recording.ends, 1);
    EXPECT_EQ(recording.depth, 0);
    EXPECT_EQ(recording.writtenOutsideABatch, 0);
    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"down/a.zip", "stage/out/Panel/panel.cfg",
                                                     "stage/out/a.bmp", "stage/out/b.bmp"}));
}

// The members themselves can be written; it is the flush that fails. Its error is sorted like that
// of a write: a full disk has its own code, and an access error is a warning.
TEST_F(UnzipBindingTest, FailedFinalFlushAnswersAsAFailedWrite) {
    Zip(kArchive, {{"a.bmp", "a"}, {"b.bmp", "b"}});
    fs.FailOnCall(testsupport::FaultyOperation::Flush, 1, platform::kDiskFull);
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipDiskFull);

    fs.FailOnCall(testsupport::FaultyOperation::Flush, 2, platform::kPathFileAccessError);
    // A different target keeps this run free of overwrite questions, whatever the first run left
    // behind.
    EXPECT_EQ(bindings.Unzip().RunUnzip(kArchive, "c:\\stage\\other\\", kIntoStaging),
              archives::kUnzipWarning);
}

// PANEL and Panel/ are the same name when case is ignored. The file that comes second is given up,
// and the folder stays usable for the member after it.
TEST_F(UnzipBindingTest, FileMemberNamedLikeAFolderMemberIsAWarning) {
    Zip(kArchive, {FixtureMember("Panel/").Directory(),
                   {"PANEL", "file in the folder's place"},
                   {"Panel/panel.cfg", "[Window00]\r\n"}});

    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipWarning);

    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"down/a.zip", "stage/out/Panel/panel.cfg"}));
}

TEST_F(UnzipBindingTest, Cp437NamesBecomeTheirCharacters) {
    // In code page 437, byte 84 is a with an umlaut and 94 is o with an umlaut. The host names
    // below hold the same letters in UTF-8, as C3 A4 and C3 B6.
    Zip(kArchive, {FixtureMember("\x84rger/\x94l.bmp", "oil").Cp437()});
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);
    EXPECT_EQ(HostFiles(),
              (std::vector<std::string>{"down/a.zip", "stage/out/\xc3\xa4rger/\xc3\xb6l.bmp"}));
}

// Checks the binding against an archive from another writer than the library behind the other
// fixtures.
TEST_F(UnzipBindingTest, RunsOnAFileMadeByTheZipCommand) {
    drive.WriteFile("c:\\src\\Panel\\panel.bmp", BitmapLike(30000, 6));
    drive.WriteFile("c:\\src\\readme.txt", "read me");
    const auto src = drive.HostPath("c:\\src");
    const auto archive = drive.HostPath("c:\\down").string() + "/a.zip";
    // The zip command does not create the folder for its archive, so it must exist beforehand.
    std::filesystem::create_directories(drive.HostPath("c:\\down"));
    // The quotes keep host paths with spaces whole. Changing into the source folder first makes
    // the member names relative to it.
    if (!RunShell("cd '" + src.string() + "' && zip -q -r '" + archive + "' Panel readme.txt")) {
        GTEST_SKIP() << "no zip command";
    }
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\Panel\\panel.bmp"),
              drive.ReadFile("c:\\src\\Panel\\panel.bmp"));
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\readme.txt"), "read me");
}

// Prepares three archives: a.zip with two encrypted members under one password and a plain one,
// b.zip with a single member under another password, and one.zip with a single stored member.
class PasswordTest : public UnzipBindingTest {
protected:
    PasswordTest() {
        // The password check of traditional ZIP encryption is so short that a wrong password can
        // pass by chance. The archives are therefore rebuilt until these words all fail. A test
        // that tries a new wrong password must add it here.
        const std::vector<std::string> wrong{"", "sesame", "wrong1", "wrong2", "wrong3"};
        drive.WriteFile(
            kArchive,
            ZipBytesRejecting({FixtureMember("a.bmp", "secret a").Encrypted("opensesame"),
                               FixtureMember("b.bmp", "secret b").Stored().Encrypted("opensesame"),
                               {"plain.txt", "plain"}},
                              wrong));
        drive.WriteFile(
            "c:\\down\\b.zip",
            ZipBytesRejecting({FixtureMember("c.bmp", "secret c").Encrypted("other")}, wrong));
        drive.WriteFile("c:\\down\\one.zip",
                        ZipBytesRejecting(
                            {FixtureMember("a.bmp", "secret").Stored().Encrypted("right")}, wrong));
    }
    // No value stands for cancelling the question, while an empty string is an answer that was
    // given.
    void ExpectPassword(std::optional<std::string> answer) {
        script.ExpectInput("Please Enter The Password!", std::move(answer), true);
    }
};

TEST_F(PasswordTest, RightPasswordIsAskedOncePerRun) {
    // One answer is queued for two encrypted members, so the second must be opened with the
    // password kept from the first.
    ExpectPassword("opensesame");
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);
    script.VerifyDone();
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\a.bmp"), "secret a");
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\b.bmp"), "secret b");

    // The password does not outlast its run: the same binding asks again.
    ExpectPassword("opensesame");
    EXPECT_EQ(Unzip(kTestOfFile), archives::kUnzipOk);
}

// The right second answer opens the first member and is then reused for b.bmp, so no third
// question is queued.
TEST_F(PasswordTest, WrongPasswordIsAskedAgain) {
    ExpectPassword("sesame");
    ExpectPassword("opensesame");
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\b.bmp"), "secret b");
}

// The third wrong answer ends the asking. The archive has no other member, so the run answers with
// the password code and not with a warning.
TEST_F(PasswordTest, ThreeWrongAnswersSkipTheMember) {
    ExpectPassword("wrong1");
    ExpectPassword("wrong2");
    ExpectPassword("wrong3");
    EXPECT_EQ(Unzip(kIntoStaging, "c:\\down\\one.zip"), archives::kUnzipBadPassword);
    EXPECT_FALSE(drive.HostExists("c:\\stage\\out\\a.bmp"));
}

TEST_F(PasswordTest, CancelSkipsEveryEncryptedMemberOfEveryLaterRun) {
    ExpectPassword(std::nullopt);
    // The plain member is still extracted, which makes this a warning; b.zip below has nothing but
    // an encrypted member and gives the password code.
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipWarning);
    EXPECT_EQ(bindings.Unzip().gUnzipSkipPassword, 1);
    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"down/a.zip", "down/b.zip", "down/one.zip",
                                                     "stage/out/plain.txt"}));

    // No question is queued: the flag set by the cancelled run must keep this one from asking.
    EXPECT_EQ(Unzip(kIntoStaging, "c:\\down\\b.zip"), archives::kUnzipBadPassword);
    EXPECT_FALSE(drive.HostExists("c:\\stage\\out\\c.bmp"));
}

TEST_F(PasswordTest, EmptyAnswerCountsAsCancel) {
    ExpectPassword("");
    EXPECT_EQ(Unzip(kIntoStaging, "c:\\down\\b.zip"), archives::kUnzipBadPassword);
    // Again nothing is queued, so the empty answer must have set the same lasting skip as a
    // cancel.
    EXPECT_EQ(Unzip(kTestOfFile, "c:\\down\\b.zip"), archives::kUnzipBadPassword);
}

TEST_F(PasswordTest, AnswerIsWrittenAsSingleBytesCutToTheBuffer) {
    std::string password;
    ExpectPassword("abcdef");
    // The size includes room for a terminator: a buffer of 4 holds 3 characters, so abcdef becomes
    // abc.
    EXPECT_EQ(bindings.Unzip().OnUnzipPassword(password, 4), archives::kPasswordGiven);
    EXPECT_EQ(password, "abc");
    // The last letter arrives as two UTF-8 bytes, C3 A9, and must leave as the single byte E9.
    ExpectPassword("caf\xc3\xa9");
    EXPECT_EQ(bindings.Unzip().OnUnzipPassword(password, archives::kPasswordBufferSize),
              archives::kPasswordGiven);
    EXPECT_EQ(password, "caf\xe9");
}

} // namespace
} // namespace archivestest
