/*
 * Checks how HostPathResolver turns a Windows path into a host path plus facts about it, and how
 * the checks run before an operation turn those facts into Windows error numbers. The resolver
 * finds stored spellings with the help of the listing cache and notes links met on the way. The
 * resulting HostEntry is then all that StatExisting and the Require functions are given. Both
 * larger tests are tables with one path in each row.
 */
#include "platform/HostPathResolver.h"

#include "platform/HostCalls.h"
#include "platform/HostListingCache.h"
#include "tests/platform/FileErrorNumber.h"
#include "tests/support/TempDrive.h"

#include <gtest/gtest.h>

namespace {

using Access = platform::HostPathResolver::Access;
using platformtest::FileErrorNumber;

class HostPathResolution : public ::testing::Test {
protected:
    void SetUp() override {
        drive.WriteFile("c:\\Pkg\\Panel\\Panel.CFG", "");
        drive.WriteFile("c:\\Twins\\readme.TXT", "");
        drive.WriteFile("c:\\Twins\\README.txt", "");
        drive.WriteFile("c:\\outside\\Keep.txt", "");
        drive.MakeLink("c:\\Staging\\Linked", "c:\\outside");
        drive.WriteFile("c:\\RealWork\\A.txt", "");
        drive.MakeLink("c:\\Work", "c:\\RealWork");
        drive.MakeLink("c:\\RealWork\\Sub", "c:\\outside");
        // Work is itself a link, but as a registered work directory it does not count as one on
        // the way. The Sub link below it still does.
        resolver.SetWorkDirectories({"c:\\WORK"});
    }
    // The host path below drive C:.
    std::string Below(const platform::HostEntry& entry) const {
        // Cuts off the root and the slash after it, unless the root already ends in one. The entry
        // must lie below drive C: for the result to mean anything.
        const std::string root = drive.HostPath("c:\\").string();
        return entry.host.substr(root.size() + (root.back() == '/' ? 0 : 1));
    }

    testsupport::TempDrive drive;
    platform::HostListingCache names{platform::host::RealTimeNow};
    // Takes both the drives and the cache, so it has to be declared after them.
    platform::HostPathResolver resolver{drive.Drives(), names};
};

TEST_F(HostPathResolution, EveryComponentIgnoringCaseAndLinksOnTheWayNoted) {
    struct Case {
        const char* path;
        Access access;
        const char* host; // below drive C:
        bool exists;
        // Whether the directories above the last component were all found.
        bool parentFound;
        // Set for a link above the last component; a link that is the last component sets isLink
        // instead.
        bool throughLink;
        bool isLink;
    };
    // Found components take the stored spelling and missing ones keep that of the request, as in
    // Pkg/gone/new.cfg. Between twins an exact match wins, otherwise README.txt is chosen.
    // Keep.txt below Linked reports throughLink when resolved for a change, but not in the row
    // that resolves it for reading.
    const std::vector<Case> cases = {
        {"c:\\pkg\\PANEL\\panel.cfg", Access::kChange, "Pkg/Panel/Panel.CFG", true, true, false,
         false},
        {"c:\\PKG\\panel\\new.cfg", Access::kChange, "Pkg/Panel/new.cfg", false, true, false,
         false},
        {"c:\\pkg\\gone\\new.cfg", Access::kChange, "Pkg/gone/new.cfg", false, false, false, false},
        {"c:\\twins\\readme.TXT", Access::kRead, "Twins/readme.TXT", true, true, false, false},
        {"c:\\twins\\Readme.txt", Access::kChange, "Twins/README.txt", true, true, false, false},
        {"c:\\staging\\linked", Access::kChange, "Staging/Linked", true, true, false, true},
        {"c:\\staging\\linked\\keep.txt", Access::kChange, "Staging/Linked/Keep.txt", true, true,
         true, false},
        {"c:\\Staging\\Linked\\Keep.txt", Access::kRead, "Staging/Linked/Keep.txt", true, true,
         false, false},
        {"c:\\work\\a.txt", Access::kChange, "Work/A.txt", true, true, false, false},
        {"c:\\work\\sub\\keep.txt", Access::kChange, "Work/Sub/Keep.txt", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const platform::HostEntry entry = resolver.Resolve(c.path, c.access);
        EXPECT_EQ(Below(entry), c.host);
        EXPECT_EQ(entry.exists, c.exists);
        EXPECT_EQ(entry.parentFound, c.parentFound);
        EXPECT_EQ(entry.throughLink, c.throughLink);
        EXPECT_EQ(entry.isLink, c.isLink);
        // The status is filled exactly when the entry exists, so exists has to be checked before
        // status is used.
        EXPECT_EQ(entry.status.has_value(), c.exists);
    }
}

TEST_F(HostPathResolution, ADriveRootAndPathsThatNameNothing) {
    const platform::HostEntry root = resolver.Resolve("c:\\", Access::kChange);
    EXPECT_TRUE(root.isRoot);
    EXPECT_TRUE(root.exists);
    // An absent drive and a character that Windows names can't hold both throw, rather than giving
    // an entry that does not exist.
    EXPECT_EQ(FileErrorNumber([&] { resolver.Resolve("q:\\a.txt", Access::kRead); }),
              platform::kDeviceUnavailable);
    EXPECT_EQ(FileErrorNumber([&] { resolver.Resolve("c:\\a|b.txt", Access::kRead); }),
              platform::kPathFileAccessError);
}

TEST_F(HostPathResolution, ChecksBeforeAnOperationRefuseWithWindowsNumbers) {
    struct Case {
        const char* path;
        // In these four columns 0 means that the check throws nothing.
        int existing;  // StatExisting
        int change;    // RequireChangeable
        int newEntry;  // RequireParentForNewEntry
        int directory; // RequireDirectory
    };
    // A link itself can't be changed, but it passes the new-entry check because its parent is a
    // real directory. Below the link both of those are refused, while StatExisting still succeeds.
    // With the parent missing, each check gives kPathNotFound.
    const std::vector<Case> cases = {
        {"c:\\pkg\\panel\\panel.cfg", 0, 0, 0, platform::kPathNotFound},
        {"c:\\pkg\\panel", 0, 0, 0, 0},
        {"c:\\pkg\\panel\\new.cfg", platform::kFileNotFound, 0, 0, platform::kPathNotFound},
        {"c:\\pkg\\gone\\new.cfg", platform::kPathNotFound, platform::kPathNotFound,
         platform::kPathNotFound, platform::kPathNotFound},
        {"c:\\staging\\linked", 0, platform::kPermissionDenied, 0, 0},
        {"c:\\staging\\linked\\keep.txt", 0, platform::kPermissionDenied,
         platform::kPermissionDenied, platform::kPathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Resolved for a change throughout, since the refusals below a link depend on throughLink
        // being noted.
        const platform::HostEntry entry = resolver.Resolve(c.path, Access::kChange);
        EXPECT_EQ(FileErrorNumber([&] { platform::StatExisting(entry); }), c.existing);
        EXPECT_EQ(FileErrorNumber([&] { platform::RequireChangeable(entry); }), c.change);
        EXPECT_EQ(FileErrorNumber([&] { platform::RequireParentForNewEntry(entry); }), c.newEntry);
        EXPECT_EQ(FileErrorNumber([&] { platform::RequireDirectory(entry); }), c.directory);
    }
}

} // namespace
