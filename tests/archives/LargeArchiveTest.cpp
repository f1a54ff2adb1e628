/*
 * Tests unpacking archives whose contents are far larger than the memory or disk space allowed for
 * them. Small archives that unpack to gigabytes are built by repeating one unit. RunUnzip then
 * runs either in a child process under an address-space limit, which passes its answer and peak
 * memory back to the parent, or directly in the test where only free space or the declared size
 * matters. Parent and child share the files on disk but not their objects, so a child's messages
 * are scripted inside it, and the parent checks the files afterwards.
 */
#include "archives/UnzipCodes.h"
#include "tests/archives/ArchivesFixture.h"
#include "tests/archives/RepeatedZip.h"

#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace archivestest {
namespace {

constexpr const char* kArchive = "c:\\down\\big.zip";
constexpr const char* kTarget = "c:\\stage\\out\\";
constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
// Room above the size at the start of a run that the run may take.
constexpr std::uint64_t kAddressSpaceAllowance = 256 * kMegabyte;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This check sits in an inner #if because a preprocessor without __has_feature could not parse the
// call on the line that asks whether it is defined.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A figure of /proc/self/status, in bytes.
std::uint64_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The key must open the line and be followed by a colon. A line such as "VmRSS:   5120 kB"
        // gives 5120 * 1024 = 5242880: stoull skips the blanks and stops at the unit.
        if (line.rfind(key + ":", 0) == 0) {
            return std::stoull(line.substr(key.size() + 1)) * 1024;
        }
    }
    return 0;
}

// A megabyte of zeros with a few varying bytes every 16 KiB: deflated about 300:1.
std::string SparseUnit() {
    std::string unit(kMegabyte, '\0');
    unsigned seed = 7;
    for (std::size_t at = 0; at < unit.size(); at += 16384) {
        // Each of the 64 blocks gets 40 varying bytes, 2560 in the whole megabyte. The fixed seed
        // makes the unit the same on every run, which the comparison after unpacking needs.
        for (int i = 0; i < 40; ++i) {
            seed = seed * 1103515245u + 12345u;
            unit[at + static_cast<std::size_t>(i)] = static_cast<char>(seed >> 16);
        }
    }
    return unit;
}

class LargeArchiveTest : public ArchivesFixture {
protected:
    // Runs the extraction in a child process whose address space may grow by the allowance
    // only, with the questions scripted there; the child's answer code, -1 when the program
    // ended some other way, -2 when the script was not followed. The child reports its peak
    // resident growth.
    int UnzipUnderLimit(std::uint64_t& peakGrowth, const std::function<void()>& prepare = {}) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            // Runs before the idle figure is read, so that memory taken by the scripted questions
            // is not counted as growth.
            if (prepare) {
                prepare();
            }
            const std::uint64_t idle = StatusBytes("VmRSS");
            // Writing 5 resets the peak figure VmHWM to the present resident size. Without it, a
            // peak reached before the extraction could count as growth.
            std::ofstream("/proc/self/clear_refs") << "5";
            struct rlimit limit {};
            // The limit counts from what the child has already mapped: with 100 MB mapped it is
            // 356 MB.
            limit.rlim_cur = limit.rlim_max = StatusBytes("VmSize") + kAddressSpaceAllowance;
            // Negative values only mark a run that did not finish: -2 when the limit could not be
            // set, -3 after an exception. Both leave as exit status 255 and reach the caller as
            // -1, not as the -2 that stands for a script not followed.
            int code = -2;
            if (setrlimit(RLIMIT_AS, &limit) == 0) {
                try {
                    code = bindings.Unzip().RunUnzip(kArchive, kTarget, archives::kIntoStaging);
                } catch (...) {
                    code = -3;
                }
            }
            const std::uint64_t growth = StatusBytes("VmHWM") - idle;
            static_cast<void>(write(pipeEnds[1], &growth, sizeof growth));
            script.VerifyDone();
            // An exit status holds eight bits, so 254 and 255 are reserved here and an answer code
            // must stay below them. _exit skips the exit handlers and the stream buffers copied
            // from the parent, which would otherwise be written twice.
            _exit(code < 0 ? 255 : HasFailure() ? 254 : code);
        }
        // The parent must close its own write end, or the read below would wait forever if the
        // child died without writing. In that case the read meets the end of the pipe and
        // peakGrowth stays 0.
        close(pipeEnds[1]);
        peakGrowth = 0;
        static_cast<void>(read(pipeEnds[0], &peakGrowth, sizeof peakGrowth));
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) {
            return -1;
        }
        if (WEXITSTATUS(status) == 254) {
            return -2;
        }
        return WEXITSTATUS(status);
    }
};

// Under a sanitizer the address space is reserved for its shadow memory.
class AddressLimitTest : public LargeArchiveTest {
protected:
    void SetUp() override {
        if (kAddressSanitizer) {
            GTEST_SKIP() << "an address-space limit cannot hold a sanitized program";
        }
    }
};

TEST_F(AddressLimitTest, GigabyteMemberIsWrittenWithinABufferOfMemory) {
    const std::string unit = SparseUnit();
    WriteRepeatedZip(drive.HostPath(kArchive), "scenery.bgl", unit, 1024);
    ASSERT_LT(std::filesystem::file_size(drive.HostPath(kArchive)), 10 * kMegabyte);

    std::uint64_t peak = 0;
    EXPECT_EQ(UnzipUnderLimit(peak), archives::kUnzipOk);

    const auto written = drive.HostPath("c:\\stage\\out\\scenery.bgl");
    ASSERT_EQ(std::filesystem::file_size(written), 1024 * kMegabyte);
    std::ifstream in(written, std::ios::binary);
    std::string piece(unit.size(), '\0');
    // The member is the unit repeated, so a piece starting at any whole megabyte must equal the
    // unit.
    in.seekg(static_cast<std::streamoff>(700 * kMegabyte));
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    // Compared inside EXPECT_TRUE so that a failure does not print two megabyte-long strings.
    EXPECT_TRUE(piece == unit);
    // This bounds the resident memory; the 256 MB allowance of the child bounds its address space.
    EXPECT_LT(peak, 64 * kMegabyte);
    std::cout << "peak resident growth for a 1 GiB member: " << peak / 1024 << " KiB\n";
    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"down/big.zip", "stage/out/scenery.bgl"}));
}

TEST_F(AddressLimitTest, FiveGigabytesOfZerosAskFirstAndNeverEndTheProgram) {
    WriteRepeatedZip(drive.HostPath(kArchive), "bomb.bmp", std::string(kMegabyte, '\0'), 5120);
    ASSERT_LT(std::filesystem::file_size(drive.HostPath(kArchive)), 10 * kMegabyte);
    // A tebibyte of free space keeps the disk check from refusing the archive before the question
    // is asked.
    fs.ReportFreeSpace(std::uint64_t{1} << 40);

    std::uint64_t peak = 0;
    EXPECT_EQ(UnzipUnderLimit(peak,
                              [this] {
                                  // 5120 MB at 1012 times the packed size means about 5 MB packed.
                                  // Answering No gives kUnzipWarning and leaves no file.
                                  script.ExpectMessage(
                                      "The file bomb.bmp in the zip file(c:\\down\\big.zip) "
                                      "unpacks to 5120 MB, 1012 times its packed size.  Unpack "
                                      "it anyway?",
                                      ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation,
                                      ui::MsgAnswer::No);
                              }),
              archives::kUnzipWarning);

    std::cout << "peak resident growth for the 5 GiB bomb: " << peak / 1024 << " KiB\n";
    EXPECT_EQ(HostFiles(), std::vector<std::string>{"down/big.zip"});
}

TEST_F(LargeArchiveTest, ArchiveThatWouldFillTheDiskIsRefusedNamingItsSize) {
    WriteRepeatedZip(drive.HostPath(kArchive), "bomb.bmp", std::string(kMegabyte, '\0'), 5120);
    fs.ReportFreeSpace(2048 * kMegabyte);
    // Only this message is scripted, although the same member raises the question about its ratio
    // when space is plentiful: the disk check has to come first.
    script.ExpectMessage(
        "There is not enough free space to unpack the zip file(c:\\down\\big.zip).  "
        "Its files take 5120 MB, 2048 MB are free and 64 MB must stay free.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    EXPECT_EQ(bindings.Unzip().RunUnzip(kArchive, kTarget, archives::kIntoStaging),
              archives::kUnzipDiskFull);

    script.VerifyDone();
    EXPECT_EQ(HostFiles(), std::vector<std::string>{"down/big.zip"});
}

TEST_F(LargeArchiveTest, MemberUnpackingPastItsDeclaredSizeFailsWithoutFillingTheDisk) {
    drive.WriteFile("c:\\stage\\out\\panel.bmp", "good bitmap");
    WriteRepeatedZip(drive.HostPath(kArchive), "panel.bmp", std::string(kMegabyte, 'x'), 200, 10);
    // The answer is Yes, yet the old bitmap must survive: unpacked data may take the place of a
    // file only after it has proved whole.
    script.ExpectMessage("File c:\\stage\\out\\panel.bmp exists.  Overwrite?",
                         ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::Yes);

    EXPECT_EQ(bindings.Unzip().RunUnzip(kArchive, kTarget, archives::kIntoStaging),
              archives::kUnzipDataError);

    EXPECT_EQ(drive.ReadFile("c:\\stage\\out\\panel.bmp"), "good bitmap");
    EXPECT_EQ(HostFiles(), (std::vector<std::string>{"down/big.zip", "stage/out/panel.bmp"}));
}

} // namespace
} // namespace archivestest
