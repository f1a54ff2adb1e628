/*
 * Checks that a program counts as being on the path only if an executable file has its name. PATH
 * is narrowed to one directory, where the same name is in turn absent, a directory, a file without
 * execute permission and an executable file.
 */
#include "platform/QtProcessLauncher.h"

#include "tests/support/TempDrive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// PATH set to one directory for the test's lifetime.
class PathOnly {
public:
    explicit PathOnly(const fs::path& dir) {
        if (const char* saved = std::getenv("PATH")) {
            // Copied into a string because setenv may invalidate the pointer that getenv returned.
            saved_ = saved;
        }
        setenv("PATH", dir.c_str(), 1);
    }
    ~PathOnly() { setenv("PATH", saved_.c_str(), 1); }
    PathOnly(const PathOnly&) = delete;
    PathOnly& operator=(const PathOnly&) = delete;

private:
    std::string saved_;
};

void WriteProgram(const fs::path& path, fs::perms perms) {
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, perms);
}

TEST(QtProcessLauncherTest, OnlyAnExecutableFileOnThePathIsFound) {
    testsupport::TempDrive drive;
    const fs::path bin = drive.Root() / "bin";
    fs::create_directories(bin);
    const PathOnly path(bin);
    const platform::QtProcessLauncher launcher;

    EXPECT_FALSE(launcher.IsOnPath("wine"));
    // Directories normally carry execute bits too, so a check of permissions alone would take this
    // one for a program.
    fs::create_directories(bin / "wine");
    EXPECT_FALSE(launcher.IsOnPath("wine"));
    fs::remove(bin / "wine");
    WriteProgram(bin / "wine", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(launcher.IsOnPath("wine"));
    WriteProgram(bin / "wine", fs::perms::owner_all);
    EXPECT_TRUE(launcher.IsOnPath("wine"));
}

} // namespace
