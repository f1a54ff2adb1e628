/*
 * Checks compressing a single file in place into a zip that keeps the file's own name, and
 * restoring it again. Tests plant bytes on the fixture's drive, script the messages they expect
 * before the call that shows them, then call the file compression object and compare its answer
 * and the bytes left behind. Two tables of prepared archives drive the parameterized suites: one
 * goes through the restoring calls, which must show a message and leave the file as it was, the
 * other through the probe, which answers from the archive's directory alone.
 */
#include "archives/UnzipCodes.h"
#include "platform/WriteBatch.h"
#include "tests/archives/ArchivesFixture.h"

namespace archivestest {
namespace {

constexpr const char* kBitmap = "c:\\stowhold\\jets\\lear\\panel\\Panel_Day.BMP";

class FileCompressionTest : public ArchivesFixture {
protected:
    archives::FileCompression& Files() { return bindings.Files(); }
    // The number in brackets is the same code that UnzipInPlace returns, so a single row value
    // checks both the message and the answer.
    void ExpectUnzipProblem(const std::string& path, int code) {
        script.ExpectMessage("There was a problem unzipping file " + path +
                                 ".  It may be corrupt. (code " + std::to_string(code) + ")",
                             ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
};

TEST_F(FileCompressionTest, CompressedFileIsOneLowerCaseMemberDeflatedAndRestoresExactly) {
    const std::string bitmap = BitmapLike(300000, 7);
    drive.WriteFile(kBitmap, bitmap);
    // A fixed time long past: a rewrite or restore that left the current time on the file would
    // show in the comparison at the end.
    const auto time = std::chrono::system_clock::from_time_t(1'000'000'000);
    fs.SetModifiedTime(kBitmap, time);

    ASSERT_TRUE(Files().ZipInPlace(kBitmap));

    const std::string archive = drive.ReadFile(kBitmap);
    // Starts with some text so that the later check for an empty comment proves ReadZip has set
    // it.
    std::string comment = "unread";
    const std::vector<ReadMember> members = ReadZip(archive, &comment);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].name, "panel_day.bmp");
    EXPECT_EQ(members[0].method, ZIP_CM_DEFLATE);
    EXPECT_EQ(members[0].encryption, ZIP_EM_NONE);
    EXPECT_EQ(members[0].bytes, bitmap);
    EXPECT_EQ(comment, "");
    EXPECT_LT(archive.size(), bitmap.size() / 2);
    // With true the call only tests the archive. Had it restored the file, the next call would
    // meet plain bitmap bytes and answer kUnzipNotAnArchive instead of kUnzipOk.
    EXPECT_EQ(Files().UnzipInPlace(kBitmap, true), archives::kUnzipOk);

    EXPECT_EQ(Files().UnzipInPlace(kBitmap, false), archives::kUnzipOk);

    EXPECT_EQ(drive.ReadFile(kBitmap), bitmap);
    EXPECT_EQ(fs.GetModifiedTime(kBitmap), time);
    // The full list also proves that no temporary file stays behind and that the file keeps its
    // capitals, although its member was named in lower case.
    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"stowhold/jets/lear/panel/Panel_Day.BMP"}));
}

TEST_F(FileCompressionTest, FilesAlreadyInTheWantedStateAreLeftAlone) {
    const std::string archive = ZipBytes({{"panel_day.bmp", "pixels"}});
    drive.WriteFile(kBitmap, archive);
    drive.WriteFile("c:\\stowhold\\jets\\lear\\gauges\\a.gau", "plain gauge");

    // Compressing an archive again counts as success but must not wrap it a second time, which
    // would change the bytes.
    EXPECT_TRUE(Files().ZipInPlace(kBitmap));
    EXPECT_EQ(drive.ReadFile(kBitmap), archive);

    // The two restoring calls differ on a plain file: UnzipInPlace answers with a code of its own,
    // while RestoreInPlace takes the file as already restored and answers true.
    EXPECT_EQ(Files().UnzipInPlace("c:\\stowhold\\jets\\lear\\gauges\\a.gau", false),
              archives::kUnzipNotAnArchive);
    EXPECT_TRUE(Files().RestoreInPlace("c:\\stowhold\\jets\\lear\\gauges\\a.gau"));
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\jets\\lear\\gauges\\a.gau"), "plain gauge");
    // An empty path is a successful call with nothing to do, in both directions.
    EXPECT_EQ(Files().UnzipInPlace("", false), archives::kUnzipOk);
    EXPECT_TRUE(Files().ZipInPlace(""));
}

struct BadRestoreCase {
    const char* name;
    std::string archive;
    int code;
};

class BadRestoreTest : public FileCompressionTest,
                       public ::testing::WithParamInterface<BadRestoreCase> {};

TEST_P(BadRestoreTest, FileStaysAsItWasAndTheProblemIsShown) {
    drive.WriteFile(kBitmap, GetParam().archive);
    ExpectUnzipProblem(kBitmap, GetParam().code);

    EXPECT_EQ(Files().UnzipInPlace(kBitmap, false), GetParam().code);

    // Settles the first message before the second is scripted, so that a message missing from
    // UnzipInPlace cannot be made up for by RestoreInPlace.
    script.VerifyDone();
    EXPECT_EQ(drive.ReadFile(kBitmap), GetParam().archive);
    ExpectUnzipProblem(kBitmap, GetParam().code);
    EXPECT_FALSE(Files().RestoreInPlace(kBitmap));
}

// A copy the write batch made is rewritten in place, but only once its member tested whole.
TEST_P(BadRestoreTest, ACopyTheBatchMadeStaysWholeToo) {
    drive.WriteFile("c:\\stowhold\\stored.bmp", GetParam().archive);
    drive.MakeDir("c:\\stowhold\\jets\\lear\\panel");
    // Opened before the copy, since the copy has to be made while the batch runs to count as one
    // of its own.
    platform::WriteBatch batch(fs);
    fs.CopyFile("c:\\stowhold\\stored.bmp", kBitmap, false);
    ExpectUnzipProblem(kBitmap, GetParam().code);

    EXPECT_FALSE(Files().RestoreInPlace(kBitmap));

    script.VerifyDone();
    // Compared before the batch ends, so these are the bytes the failed restore itself left.
    EXPECT_EQ(drive.ReadFile(kBitmap), GetParam().archive);
    batch.End();
}

// The first three archives are intact but do not hold exactly one member with the file's bare
// name: a wrong name, a second member, a folder in front. The last two match by name and fail on
// the member itself, through damaged data or an unsupported method.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadRestoreTest,
    ::testing::Values(
        BadRestoreCase{"OtherName", ZipBytes({{"other.bmp", "x"}}),
                       archives::kUnzipNoMatchingMember},
        BadRestoreCase{"TwoMembers", ZipBytes({{"panel_day.bmp", "x"}, {"extra.bmp", "y"}}),
                       archives::kUnzipNoMatchingMember},
        BadRestoreCase{"FolderPart", ZipBytes({{"panel/panel_day.bmp", "x"}}),
                       archives::kUnzipNoMatchingMember},
        BadRestoreCase{
            "CorruptData",
            WithDamagedData(ZipBytes({FixtureMember("panel_day.bmp", "pixels").Stored()})),
            archives::kUnzipDataError},
        BadRestoreCase{"Deflate64",
                       WithMethod(ZipBytes({FixtureMember("panel_day.bmp", "x").Stored()}), 9),
                       archives::kUnzipUnsupported}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileCompressionTest, FileCompressedByTheZipCommandIsRestored) {
    const std::string gauge = BitmapLike(50000, 8);
    drive.WriteFile("c:\\src\\Lear_Gps.gau", gauge);
    drive.MakeDir("c:\\stowhold\\jets\\lear\\gauges");
    const std::string archive =
        drive.HostPath("c:\\stowhold\\jets\\lear\\gauges").string() + "/Lear_Gps.gau";
    // The -j option drops the folder, because a member with a folder part would be refused. The
    // member keeps its capitals, so the restore must match names without regard to case. Where the
    // command line fails, the test is skipped and does not count as a failure.
    if (!RunShell("zip -q -9 -j '" + archive + ".zip' '" +
                  drive.HostPath("c:\\src\\Lear_Gps.gau").string() + "' && mv '" + archive +
                  ".zip' '" + archive + "'")) {
        GTEST_SKIP() << "no zip command";
    }

    EXPECT_EQ(Files().UnzipInPlace("c:\\stowhold\\jets\\lear\\gauges\\lear_gps.gau", false),
              archives::kUnzipOk);

    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\jets\\lear\\gauges\\Lear_Gps.gau"), gauge);
}

// The compression's caller lists the files it could not compress; a restore says so itself,
// since a copy out of the collection would otherwise leave an archive under a bitmap's name.
TEST_F(FileCompressionTest, FailedReplaceLeavesTheFileAsItWasAndOnlyARestoreSaysSo) {
    const std::string bitmap = BitmapLike(20000, 9);
    drive.WriteFile(kBitmap, bitmap);
    // This fault stays in force for the whole test: it meets the compression and both restores
    // below.
    fs.FailOn(testsupport::FaultyOperation::Replace, kBitmap);

    EXPECT_FALSE(Files().ZipInPlace(kBitmap));
    EXPECT_EQ(drive.ReadFile(kBitmap), bitmap);

    const std::string archive = ZipBytes({{"panel_day.bmp", bitmap}});
    drive.WriteFile(kBitmap, archive);
    // One message for UnzipInPlace and one for RestoreInPlace, since each failed restore reports
    // itself. The compression above ran with none scripted.
    for (int restore = 0; restore < 2; ++restore) {
        script.ExpectMessage(
            "There was a problem restoring file "
            "c:\\stowhold\\jets\\lear\\panel\\Panel_Day.BMP (Permission denied).  It "
            "stays compressed.",
            ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    EXPECT_NE(Files().UnzipInPlace(kBitmap, false), archives::kUnzipOk);
    EXPECT_FALSE(Files().RestoreInPlace(kBitmap));
    EXPECT_EQ(drive.ReadFile(kBitmap), archive);
}

TEST_F(FileCompressionTest, UnreadableFileShowsTheZippingProblem) {
    drive.WriteFile(kBitmap, "pixels");
    // The code given to the fault must come back as the number in the message.
    fs.FailOn(testsupport::FaultyOperation::Read, kBitmap, platform::kPathFileAccessError);
    script.ExpectMessage("There was a problem zipping file "
                         "c:\\stowhold\\jets\\lear\\panel\\Panel_Day.BMP. (code " +
                             std::to_string(platform::kPathFileAccessError) + ")",
                         ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    EXPECT_FALSE(Files().ZipInPlace(kBitmap));
    EXPECT_EQ(drive.ReadFile(kBitmap), "pixels");
}

TEST_F(FileCompressionTest, CompressingLetsPendingRepaintsRun) {
    drive.WriteFile(kBitmap, BitmapLike(2'000'000, 10));
    ASSERT_TRUE(Files().ZipInPlace(kBitmap));
    EXPECT_GT(pump.pumped, 0);
}

struct ProbeCase {
    const char* name;
    std::string bytes;
    int code;
};

class ProbeTest : public FileCompressionTest, public ::testing::WithParamInterface<ProbeCase> {};

// The load probes the first bitmap of every package: it reads the archive's directory and
// inflates nothing, so a damaged member is found only when it is restored.
TEST_P(ProbeTest, StoreProbeDecidesFromTheDirectory) {
    drive.WriteFile(kBitmap, GetParam().bytes);
    // The call goes through the store's CompressionTest interface, which the file compression
    // object also serves.
    store::CompressionTest& probe = bindings.Files();
    EXPECT_EQ(probe.UnzipInPlaceTestOnly(kBitmap), GetParam().code);
    EXPECT_EQ(drive.ReadFile(kBitmap), GetParam().bytes);
}

// DamagedMember answers kUnzipOk here, while the same kind of archive gives kUnzipDataError when
// restored. Link is refused for being a link, since its name alone would match.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProbeTest,
    ::testing::Values(
        ProbeCase{"Compressed", ZipBytes({{"panel_day.bmp", "pixels"}}), archives::kUnzipOk},
        ProbeCase{"DamagedMember",
                  WithDamagedData(ZipBytes({FixtureMember("panel_day.bmp", "pixels").Stored()})),
                  archives::kUnzipOk},
        ProbeCase{"Plain", "BM" + BitmapLike(3000, 11), archives::kUnzipNotAnArchive},
        ProbeCase{"OtherName", ZipBytes({{"other.bmp", "x"}}), archives::kUnzipNoMatchingMember},
        ProbeCase{"TwoMembers", ZipBytes({{"panel_day.bmp", "x"}, {"b.bmp", "y"}}),
                  archives::kUnzipNoMatchingMember},
        ProbeCase{"Link", ZipBytes({FixtureMember("panel_day.bmp", "../x").Link()}),
                  archives::kUnzipNoMatchingMember}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace archivestest
