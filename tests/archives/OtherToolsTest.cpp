/*
 * Checks RunUnzip against archives as other zip tools write them, including the irregularities
 * they leave. One table holds archives that must be tested and unpacked whole, another holds
 * compression methods that must be answered as unsupported with nothing written, and single tests
 * cover members sharing a name and members encrypted with AES. The archive goes to a fixed path on
 * the fixture's drive, the Unzip helper runs it with the options for testing or unpacking, and the
 * answer code and the files left on the drive are compared.
 */
#include "archives/UnzipCodes.h"
#include "tests/archives/ArchivesFixture.h"

namespace archivestest {
namespace {

using archives::kIntoStaging;
using archives::kTestOfFile;

constexpr const char* kArchive = "c:\\down\\a.zip";
constexpr const char* kTarget = "c:\\stage\\out\\";
// Twelve bytes repeated 50 times, 600 in all. The archives read through FixtureArchive hold these
// same bytes, so changing the text here breaks the rows and tests that use them.
const std::string kPanelBitmap = [] {
    std::string bytes;
    for (int i = 0; i < 50; ++i) {
        bytes += "BMbitmapdata";
    }
    return bytes;
}();
constexpr const char* kPanelCfg = "[Window00]\r\nfile=panel.bmp\r\n";

class OtherToolsTest : public ArchivesFixture {
protected:
    int Unzip(const archives::UnzipOptions& options) {
        return bindings.Unzip().RunUnzip(kArchive, kTarget, options);
    }
};

struct AcceptedCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> files; // host paths relative to drive C:, with down/a.zip
};

class AcceptedArchiveTest : public OtherToolsTest,
                            public ::testing::WithParamInterface<AcceptedCase> {};

// What the classic unzip tool lists, tests and unpacks without complaint.
TEST_P(AcceptedArchiveTest, IsTestedAndUnpackedWhole) {
    drive.WriteFile(kArchive, GetParam().bytes);

    // The test run comes first and must write nothing: files left by it would make the unpacking
    // ask about overwriting, and no answer is scripted here.
    EXPECT_EQ(Unzip(kTestOfFile), archives::kUnzipOk);
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);

    EXPECT_EQ(HostFiles(), GetParam().files);
    // Contents are compared for bitmaps only; the archive and panel.cfg are checked by name alone.
    for (const std::string& file : GetParam().files) {
        if (file.ends_with(".bmp")) {
            EXPECT_EQ(drive.ReadFile("drive_c/" + file), kPanelBitmap) << file;
        }
    }
}

// Must stay below kPanelBitmap, whose value it copies: objects in one file are initialized in the
// order they are defined.
const std::vector<FixtureMember> kPanel{{"Panel/panel.bmp", kPanelBitmap},
                                        {"Panel/panel.cfg", kPanelCfg}};
// The names stand in the order HostFiles returns them, since the vectors are compared element by
// element.
const std::vector<std::string> kPanelFiles{"down/a.zip", "stage/out/Panel/panel.bmp",
                                           "stage/out/Panel/panel.cfg"};

// The two extra fields are built with explicit lengths, 9 and 11, because they contain zero bytes,
// at which a plain literal would end. In the second, four bytes of header and five of data leave
// two, too few for another header.
INSTANTIATE_TEST_SUITE_P(
    Rows, AcceptedArchiveTest,
    ::testing::Values(
        // "./" names, a "./Panel/" entry and data descriptors.
        AcceptedCase{"MadeByBsdtar", FixtureArchive("bsdtar-panel.zip"), kPanelFiles},
        AcceptedCase{"LocalTimeTwoSecondsLater", WithLocalTimeLater(ZipBytes(kPanel)), kPanelFiles},
        // A program in front of the archive, its offsets not adjusted to it.
        AcceptedCase{"SelfExtracting", "MZ" + BitmapLike(6000, 21) + ZipBytes(kPanel), kPanelFiles},
        AcceptedCase{"BytesAfterTheEnd", ZipBytes(kPanel) + "\r\n-- sent with a mailer --\r\n",
                     kPanelFiles},
        // A time field that says 9 bytes where 5 follow before the block ends.
        AcceptedCase{
            "ExtraFieldRunningPastItsBlock",
            WithCentralExtra(ZipBytes(kPanel), std::string("UT\x09\x00\x03\x00\x58\x24\x4a", 9)),
            kPanelFiles},
        // A whole time field, then two bytes of padding that are no field.
        AcceptedCase{"PaddingAfterTheExtraFields",
                     WithCentralExtra(ZipBytes(kPanel),
                                      std::string("UT\x05\x00\x01\x00\x58\x24\x4a\x01\x02", 11)),
                     kPanelFiles},
        AcceptedCase{"Bzip2",
                     FixtureArchive("7zip-bzip2.zip"),
                     {"down/a.zip", "stage/out/Panel/panel.bmp"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(OtherToolsTest, SecondMemberOfTheSameNameAsksLikeAnExistingFile) {
    // Two members named alike: the second name is spelled as the first.
    std::string bytes = ZipBytes({{"Panel/panel.bmp", "first"}, {"Panel/panel.bmq", "second"}});
    // The name stands in both the local header and the central directory, so the loop changes
    // both. Only the ninth character changes, from q to p, which keeps the length and thereby the
    // archive's offsets. Each pass removes one match, so the loop ends.
    for (std::size_t at = bytes.find("panel.bmq"); at != std::string::npos;
         at = bytes.find("panel.bmq")) {
        bytes[at + 8] = 'p';
    }
    drive.WriteFile(kArchive, bytes);
    // A second copy with a target folder of its own lets the answer No be tried where no earlier
    // run has left files.
    drive.WriteFile("c:\\down\\b.zip", bytes);
    script.ExpectMessage("File c:\\stage\\out\\Panel\\panel.bmp exists.  Overwrite?",
                         ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::Yes);
    script.ExpectMessage("File c:\\stage\\other\\Panel\\panel.bmp exists.  Overwrite?",
                         ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::No);

    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);
    EXPECT_EQ(bindings.Unzip().RunUnzip("c:\\down\\b.zip", "c:\\stage\\other\\", kIntoStaging),
              archives::kUnzipOk);

    script.VerifyDone();
    // Yes lets the later member win and No keeps the earlier one. Both runs answer kUnzipOk, since
    // skipping a member on request is no error.
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\Panel\\panel.bmp"), "second");
    EXPECT_EQ(drive.ReadFile("c:\\stage\\other\\Panel\\panel.bmp"), "first");
}

class SevenZipAesTest : public OtherToolsTest {
protected:
    SevenZipAesTest() { drive.WriteFile(kArchive, FixtureArchive("7zip-aes256.zip")); }
    void ExpectPassword(const std::string& answer) {
        script.ExpectInput("Please Enter The Password!", answer, true);
    }
};

// A wrong password brings the question back. Once the right one is given, the second member must
// use it too: asking per member would need a third answer.
TEST_F(SevenZipAesTest, AesMembersAskOnceForThePasswordAndUnpack) {
    ExpectPassword("wrong");
    ExpectPassword("Secret");

    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipOk);

    script.VerifyDone();
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\Panel\\panel.bmp"), kPanelBitmap);
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\Panel\\panel.cfg"), kPanelCfg);
}

TEST_F(SevenZipAesTest, MemberFailingItsAuthenticationCodeIsADataError) {
    // The last byte of the first member's data belongs to its authentication code.
    std::string bytes = FixtureArchive("7zip-aes256.zip");
    // The search starts at 4 to step over the signature of the first member, so it finds the
    // second member's header.
    const std::size_t second = bytes.find("PK\x03\x04", 4);
    ASSERT_NE(second, std::string::npos);
    // XOR with a value other than zero changes the byte whatever it held.
    bytes[second - 1] = static_cast<char>(bytes[second - 1] ^ 0x5a);
    drive.WriteFile(kArchive, bytes);
    // Only one answer is scripted: damage under the right password must not be taken for a wrong
    // password and bring the question back.
    ExpectPassword("Secret");

    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipDataError);

    EXPECT_FALSE(drive.HostExists("c:\\stage\\out\\Panel\\panel.bmp"));
    // The member after the failed one is still unpacked, although the run as a whole answers with
    // the error.
    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\Panel\\panel.cfg"), kPanelCfg);
}

class UnreadMethodTest : public OtherToolsTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadMethodTest, AnswersUnsupportedAndWritesNothing) {
    drive.WriteFile(kArchive, FixtureArchive(GetParam()));
    EXPECT_EQ(Unzip(kTestOfFile), archives::kUnzipUnsupported);
    EXPECT_EQ(Unzip(kIntoStaging), archives::kUnzipUnsupported);
    EXPECT_EQ(HostFiles(), std::vector<std::string>{"down/a.zip"});
}

// Bzip2 is missing from these rows because it can be read; it stands among the accepted archives.
INSTANTIATE_TEST_SUITE_P(SevenZip, UnreadMethodTest,
                         ::testing::Values("7zip-deflate64.zip", "7zip-lzma.zip", "7zip-ppmd.zip",
                                           "7zip-xz.zip"));

} // namespace
} // namespace archivestest
