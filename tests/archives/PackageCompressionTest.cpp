/*
 * Tests compressing the bitmaps and gauges of a whole package, restoring them, and keeping the
 * marker file that records the compression. The fixture writes a small package and a snapshot of
 * its bytes; a test loads the package through the store, calls CompressPackage and compares files,
 * marker and answer. The answer lists the files that failed, is an empty list when all went well,
 * and has no value when there was nothing to do. A package is marked only once all its files are
 * compressed, and the marker goes only when all are restored, so tests check it after faults too.
 */
#include "archives/PackageCompression.h"

#include "archives/CompressionTexts.h"
#include "archives/UnzipCodes.h"
#include "platform/Case.h"
#include "tests/archives/ArchivesFixture.h"

namespace archivestest {
namespace {

constexpr const char* kPackage = "c:\\stowhold\\Aircraft - Light Jets\\Lear\\";

class PackageCompressionTest : public ArchivesFixture {
protected:
    // The files come to about 2.8 million bytes, which the store counts as 3 Meg, the figure the
    // marker and the label are checked for. The model file is neither bitmap nor gauge and so must
    // never change.
    PackageCompressionTest() {
        Write("aircraft.cfg", "[fltsim.0]\r\ntitle=Lear\r\n");
        Write("panel\\panel.cfg", "[Window00]\r\nfile=Lear_Panel.bmp\r\n");
        Write("panel\\Lear_Panel.bmp", BitmapLike(1'300'000, 11));
        Write("texture\\wing.bmp", BitmapLike(900'000, 12));
        Write("gauges\\Lear_Gps.gau", BitmapLike(400'000, 13));
        Write("model\\lear.mdl", BitmapLike(200'000, 14));
        // Taken last, so that the snapshot holds every file written above but no marker.
        originals = Contents();
    }

    void Write(const std::string& relative, const std::string& bytes) {
        drive.WriteFile(kPackage + relative, bytes);
    }
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const std::string& file : HostFiles()) {
            // Files on drive C: are listed relative to it and need the prefix to be read back; a
            // name starting with a slash is used as it stands.
            contents[file] = drive.ReadFile(file.starts_with("/") ? file : "drive_c/" + file);
        }
        return contents;
    }
    void Load() { packages.LoadPackage(kPackage, false); }
    std::optional<std::vector<std::string>> Compress(bool compress) {
        return compression.CompressPackage(kPackage, compress);
    }
    // Gives the form HostFiles uses, with forward slashes, so the result also serves as a key into
    // originals.
    std::string Relative(const std::string& name) const {
        return "stowhold/Aircraft - Light Jets/Lear/" + name;
    }
    // The member must hold the bytes of the snapshot and be named like the last part of the path
    // in lower case: panel/Lear_Panel.bmp needs lear_panel.bmp. The name must be one the snapshot
    // knows, or at() throws.
    bool IsOneMemberArchive(const std::string& name) const {
        const std::vector<ReadMember> members =
            ReadZip(drive.ReadFile("drive_c/" + Relative(name)));
        return members.size() == 1 && members[0].bytes == originals.at(Relative(name)) &&
               members[0].name == platform::LowerCase(name.substr(name.rfind('/') + 1));
    }

    // Must be declared before compression, which is given its progress bar: members are
    // constructed in the order of declaration.
    ProgressForm mainForm;
    archives::PackageCompression compression{fs, bindings.Files(), packages, mainForm.prbProgress,
                                             pump};
    std::map<std::string, std::string> originals;
};

TEST_F(PackageCompressionTest, CompressedAndDecompressedPackageIsByteIdentical) {
    Load();
    const int sizeBefore = packages.Package().gPackageSizeMb;
    ASSERT_EQ(sizeBefore, 3);
    ASSERT_FALSE(packages.Package().gPackageCompressed);

    EXPECT_EQ(Compress(true), std::vector<std::string>{});

    EXPECT_TRUE(IsOneMemberArchive("panel/Lear_Panel.bmp"));
    EXPECT_TRUE(IsOneMemberArchive("texture/wing.bmp"));
    EXPECT_TRUE(IsOneMemberArchive("gauges/Lear_Gps.gau"));
    const std::string marker = drive.ReadFile(std::string(kPackage) + "SX_Compression.txt");
    EXPECT_EQ(marker, "3 Meg have been compressed.  All files with .bmp and .gau extentions have "
                      "been compressed by Stowhold Manager.  Please do not remove this file.\r\n");
    // 143 characters of text and two for the line break.
    EXPECT_EQ(marker.size(), 145u);
    EXPECT_EQ(drive.ReadFile("drive_c/" + Relative("model/lear.mdl")),
              originals.at(Relative("model/lear.mdl")));
    EXPECT_FALSE(mainForm.prbProgress.Visible());
    EXPECT_GT(pump.pumped, 0);
    EXPECT_EQ(pump.pumpedWhileIdle, 0);

    // Loaded again so that the flag, the size and the label come from the files now on the drive.
    Load();
    EXPECT_TRUE(packages.Package().gPackageCompressed);
    // The label shows the present, smaller size first and then the 3 Meg the package took before.
    EXPECT_EQ(display.labels[store::PackageLabel::lblPackageSize],
              std::to_string(packages.Package().gPackageSizeMb) + " Meg (3 Meg compressed)");
    EXPECT_LT(packages.Package().gPackageSizeMb, sizeBefore);

    EXPECT_EQ(Compress(false), std::vector<std::string>{});

    // The snapshot has no marker, so equality also proves that the marker was deleted.
    EXPECT_EQ(Contents(), originals);
    Load();
    EXPECT_FALSE(packages.Package().gPackageCompressed);
}

TEST_F(PackageCompressionTest, CompressingAgainChangesNothingAndKeepsTheRecordedSize) {
    Load();
    ASSERT_EQ(Compress(true), std::vector<std::string>{});
    const std::string texture = drive.ReadFile("drive_c/" + Relative("texture/wing.bmp"));
    // The size a load of the compressed package shows.
    packages.Package().gPackageSizeMb = 1;

    // No value, where a run that did some work would give a list. The marker must go on saying 3
    // Meg: a run that wrote it anew from the size now loaded would put 1 Meg there.
    EXPECT_EQ(Compress(true), std::nullopt);

    EXPECT_EQ(drive.ReadFile("drive_c/" + Relative("texture/wing.bmp")), texture);
    EXPECT_TRUE(drive.ReadFile(std::string(kPackage) + "SX_Compression.txt").starts_with("3 Meg"));
}

TEST_F(PackageCompressionTest, APartlyCompressedPackageIsFinishedAndOnlyThenMarked) {
    Load();
    // The first file written, the texture, fails once.
    fs.FailOnCall(testsupport::FaultyOperation::Replace, 1);
    // Failed files are named by their full path in lower case, whatever the spelling on the drive.
    const std::string texture = platform::LowerCase(std::string(kPackage) + "texture\\wing.bmp");
    ASSERT_EQ(Compress(true), std::vector<std::string>{texture});
    EXPECT_FALSE(drive.HostExists(std::string(kPackage) + "SX_Compression.txt"));
    // Kept to prove that the second run leaves a file alone that is already compressed.
    const std::string gauge = drive.ReadFile("drive_c/" + Relative("gauges/Lear_Gps.gau"));

    // The load meets the compressed gauge first.
    Load();
    // The flag is already true although the texture is still plain, so the run has to look at the
    // files and cannot stop at the flag.
    ASSERT_TRUE(packages.Package().gPackageCompressed);
    EXPECT_EQ(Compress(true), std::vector<std::string>{});

    EXPECT_TRUE(IsOneMemberArchive("texture/wing.bmp"));
    EXPECT_EQ(drive.ReadFile("drive_c/" + Relative("gauges/Lear_Gps.gau")), gauge);
    EXPECT_TRUE(drive.HostExists(std::string(kPackage) + "SX_Compression.txt"));
}

struct MarkerFault {
    const char* name;
    bool compress;
    testsupport::FaultyOperation operation;
    // Shown by the run besides naming the marker among the files it left.
    const char* message;
};

// GoogleTest finds this by the type's namespace and prints the row's name; without it the struct
// would be printed as raw bytes.
void PrintTo(const MarkerFault& fault, std::ostream* out) {
    *out << fault.name;
}

class MarkerFaultTest : public PackageCompressionTest,
                        public ::testing::WithParamInterface<MarkerFault> {};

TEST_P(MarkerFaultTest, AMarkerThatCannotBeWrittenOrDeletedIsNamed) {
    const MarkerFault& fault = GetParam();
    Load();
    // Restoring needs a compressed package to start from. It is prepared before the fault is set,
    // so that the fault meets only the run under test.
    if (!fault.compress) {
        ASSERT_EQ(Compress(true), std::vector<std::string>{});
    }
    const std::string marker = std::string(kPackage) + "SX_Compression.txt";
    fs.FailOn(fault.operation, marker);
    // An empty message stands for a run that shows none: a marker that cannot be written is only
    // named in the list.
    if (*fault.message != '\0') {
        script.ExpectMessage(fault.message, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }

    // The marker is the only entry, so the bitmaps and gauges themselves went through.
    EXPECT_EQ(Compress(fault.compress), std::vector<std::string>{marker});

    script.VerifyDone();
    // A failed write leaves no marker and a failed delete leaves the old one, so it exists exactly
    // in the row that restores.
    EXPECT_EQ(drive.HostExists(marker), !fault.compress);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MarkerFaultTest,
    ::testing::Values(MarkerFault{"Compress", true, testsupport::FaultyOperation::Replace, ""},
                      MarkerFault{"Decompress", false, testsupport::FaultyOperation::Delete,
                                  "There was a problem removing file c:\\stowhold\\Aircraft - "
                                  "Light Jets\\Lear\\SX_Compression.txt - It may be set to "
                                  "READ-ONLY mode (i.e. it is on a CD) or it may still be in use.  "
                                  "Check the file properties."}),
    [](const ::testing::TestParamInfo<MarkerFault>& row) { return row.param.name; });

// The bar is set up anew for each pass, so after the run only the values of the last pass can be
// seen.
TEST_F(PackageCompressionTest, ProgressRunsOverEachPass) {
    Load();
    // The last pass, the gauges: one file found, so 0..2 and the value at its end.
    Compress(true);
    EXPECT_EQ(mainForm.prbProgress.Min(), 0);
    EXPECT_EQ(mainForm.prbProgress.Max(), 2);
    EXPECT_EQ(mainForm.prbProgress.Value(), 2);
}

TEST_F(PackageCompressionTest, BrokenArchiveIsReportedAndNamedAndTheRunGoesOn) {
    Load();
    ASSERT_EQ(Compress(true), std::vector<std::string>{});
    // The archive has the right member name and an intact directory, so it passes for a compressed
    // file and fails only when its data is read.
    const std::string broken =
        WithDamagedData(ZipBytes({FixtureMember("wing.bmp", BitmapLike(1000, 15)).Stored()}));
    Write("texture\\wing.bmp", broken);
    const std::string path = std::string(kPackage) + "texture\\wing.bmp";
    // The run works with the lower-case path, which therefore appears both in the message and in
    // the list of failures.
    const std::string listed = platform::LowerCase(path);
    script.ExpectMessage("There was a problem unzipping file "
                         "c:\\stowhold\\aircraft - light jets\\lear\\texture\\wing.bmp.  It may "
                         "be corrupt. (code " +
                             std::to_string(archives::kUnzipDataError) + ")",
                         ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    EXPECT_EQ(Compress(false), std::vector<std::string>{listed});

    script.VerifyDone();
    EXPECT_EQ(drive.ReadFile(path), broken);
    EXPECT_EQ(drive.ReadFile("drive_c/" + Relative("panel/Lear_Panel.bmp")),
              originals.at(Relative("panel/Lear_Panel.bmp")));
    // Not every file was restored: the package still counts as compressed.
    EXPECT_TRUE(drive.HostExists(std::string(kPackage) + "SX_Compression.txt"));
}

TEST_F(PackageCompressionTest, FileThatCannotBeReplacedIsNamed) {
    Load();
    const std::string path = std::string(kPackage) + "gauges\\Lear_Gps.gau";
    // Set with the capitals of the drive, while the failure comes back in lower case: the fault
    // must match paths without regard to case.
    fs.FailOn(testsupport::FaultyOperation::Replace, path);

    EXPECT_EQ(Compress(true), std::vector<std::string>{platform::LowerCase(path)});

    EXPECT_EQ(drive.ReadFile(path), originals.at(Relative("gauges/Lear_Gps.gau")));
    // One failure does not stop the run; the other files are still compressed.
    EXPECT_TRUE(IsOneMemberArchive("texture/wing.bmp"));
}

TEST_F(PackageCompressionTest, PackageWithoutBitmapsOrGaugesIsLeftAlone) {
    const std::string other = "c:\\stowhold\\Aircraft - Light Jets\\Glider\\";
    drive.WriteFile(other + "aircraft.cfg", "[fltsim.0]\r\n");
    drive.WriteFile(other + "model\\glider.mdl", "model");
    packages.LoadPackage(other, false);

    // Called directly because the Compress helper is tied to kPackage. With no bitmap or gauge
    // there is nothing to do, so the answer has no value and no marker is written.
    EXPECT_EQ(compression.CompressPackage(other, true), std::nullopt);

    EXPECT_EQ(drive.ReadFile(other + "aircraft.cfg"), "[fltsim.0]\r\n");
    EXPECT_EQ(drive.ReadFile(other + "model\\glider.mdl"), "model");
    EXPECT_FALSE(drive.HostExists(other + "SX_Compression.txt"));
}

} // namespace
} // namespace archivestest
