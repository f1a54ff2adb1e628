/*
 * Checks a file system wrapper that passes calls on to the one of a temporary drive and throws a
 * FileError for those chosen beforehand. Faults are set by path, by the nth call of one operation
 * or by the nth change counted across operations. The tests then look at the drive itself, past
 * the wrapper, to see what a failed call left behind.
 */
#include "tests/support/FaultyFileSystem.h"

#include "tests/platform/FileErrorNumber.h"
#include "tests/support/TempDrive.h"

#include <gtest/gtest.h>

namespace {

using platformtest::FileErrorNumber;
using testsupport::FaultyOperation;

TEST(FaultyFileSystem, FailsTheChosenPathAndLeavesTheFileAlone) {
    testsupport::TempDrive drive;
    drive.WriteFile("c:\\pkg\\aircraft.cfg", "original");
    testsupport::FaultyFileSystem fs(drive.Fs());
    // The fault matches whatever the case of the path, while the error carries the spelling given
    // to ReplaceFile.
    fs.FailOn(FaultyOperation::Replace, "C:\\PKG\\Aircraft.cfg", platform::kDiskFull);

    try {
        fs.ReplaceFile("c:\\pkg\\aircraft.cfg", "changed");
        FAIL() << "the write went through";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.Number(), platform::kDiskFull);
        EXPECT_EQ(error.Description(), "No space left on device");
        EXPECT_EQ(error.Path(), "c:\\pkg\\aircraft.cfg");
    }
    EXPECT_EQ(drive.ReadFile("c:\\pkg\\aircraft.cfg"), "original");
    fs.ReplaceFile("c:\\pkg\\other.cfg", "x");
    EXPECT_EQ(drive.ReadFile("c:\\pkg\\other.cfg"), "x");
    EXPECT_EQ(fs.Failures(), 1);
}

TEST(FaultyFileSystem, FailsTheNthCallOnce) {
    testsupport::TempDrive drive;
    for (const char* name : {"c:\\d\\1", "c:\\d\\2", "c:\\d\\3"}) {
        drive.WriteFile(name, "");
    }
    testsupport::FaultyFileSystem fs(drive.Fs());
    // Both faults leave out the number and get permission denied. The rename is matched by its
    // target, despite the closing backslash and the other case.
    fs.FailOnCall(FaultyOperation::Delete, 2).FailOn(FaultyOperation::Rename, "c:\\d\\target\\");

    fs.DeleteFile("c:\\d\\1");
    EXPECT_EQ(FileErrorNumber([&] { fs.DeleteFile("c:\\d\\2"); }), platform::kPermissionDenied);
    fs.DeleteFile("c:\\d\\3");
    // The call that failed is counted too.
    EXPECT_EQ(fs.Calls(FaultyOperation::Delete), 3);
    EXPECT_TRUE(drive.HostExists("c:\\d\\2"));
    EXPECT_FALSE(drive.HostExists("c:\\d\\3"));

    EXPECT_EQ(FileErrorNumber([&] { fs.Rename("c:\\d\\2", "c:\\d\\TARGET"); }),
              platform::kPermissionDenied);
    EXPECT_TRUE(drive.HostExists("c:\\d\\2"));
}

TEST(FaultyFileSystem, CountsEveryKindOfChangeButNoReadAndFailsTheNthOnce) {
    testsupport::TempDrive drive;
    drive.WriteFile("c:\\d\\a", "a");
    testsupport::FaultyFileSystem fs(drive.Fs());
    fs.ReadFile("c:\\d\\a");
    fs.ListDirectory("c:\\d\\");
    fs.CreateDirectory("c:\\d\\sub");
    // Takes the CreateDirectory above out of the count, so change 1 is the copy below.
    fs.RestartChangeCount();
    fs.FailOnChange(3, platform::kDiskFull);

    fs.CopyFile("c:\\d\\a", "c:\\d\\b", false);
    fs.SetAttributes("c:\\d\\b", platform::kAttrNormal);
    fs.ReadLines("c:\\d\\b");
    // The copy was change 1, the attributes change 2, and ReadLines does not count, so this is
    // change 3.
    EXPECT_EQ(FileErrorNumber([&] { fs.ReplaceFile("c:\\d\\b", "new"); }), platform::kDiskFull);
    fs.SetModifiedTime("c:\\d\\b", fs.GetModifiedTime("c:\\d\\a"));
    fs.Rename("c:\\d\\b", "c:\\d\\c");
    fs.DeleteFile("c:\\d\\c");
    fs.RemoveDirectory("c:\\d\\sub");

    EXPECT_EQ(fs.Changes(), 7);
    EXPECT_EQ(fs.Failures(), 1);
    EXPECT_FALSE(drive.HostExists("c:\\d\\c"));
    EXPECT_FALSE(drive.HostExists("c:\\d\\sub"));
}

} // namespace
