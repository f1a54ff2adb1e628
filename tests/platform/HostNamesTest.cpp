/*
 * Checks that two ways of matching host names without regard to case agree: VisibleNames maps a
 * whole list of names at once, and ScanForHostName searches an open directory for one request.
 * Both run over the same names, since a disagreement would let a listing show one file and a
 * lookup open another.
 */
#include "platform/HostNames.h"

#include "platform/Case.h"
#include "platform/HostCalls.h"
#include "tests/support/TempDrive.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace host = platform::host;

// Holds two pairs that fold to the same name, one of them mixing UTF-8 with a Windows-1252 byte,
// two names that a Windows path can't hold, and one plain name.
const std::vector<std::string> kHostNames = {
    "ReadMe.txt", "README.TXT",     "CAF\xc3\x89.TXT", "caf\xe9.txt",
    "trailing.",  "colon:name.txt", "Panel.cfg",
};

TEST(HostNames, OneVisibleNameForEachFoldedNameTheLowestInByteOrder) {
    std::vector<std::string> twinned;
    const host::FoldedNames names = host::VisibleNames(kHostNames, &twinned);
    EXPECT_EQ(names, (host::FoldedNames{{"CAF\xc3\x89.TXT", "CAF\xc3\x89.TXT"},
                                        {"PANEL.CFG", "Panel.cfg"},
                                        {"README.TXT", "README.TXT"}}));
    // Sorted first so that the test does not depend on the order in which twins are reported.
    std::sort(twinned.begin(), twinned.end());
    EXPECT_EQ(twinned, (std::vector<std::string>{"CAF\xc3\x89.TXT", "README.TXT"}));
}

TEST(HostNames, AScanFindsWhatTheListingShows) {
    testsupport::TempDrive drive;
    for (const std::string& name : kHostNames) {
        drive.WriteFile("drive_c/d/" + name, "");
    }
    const host::FoldedNames listed = host::VisibleNames(kHostNames);
    // "trailing" must not reach the host's "trailing.", and "panel.cf" shows that a mere prefix is
    // no match.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"readme.txt", "README.TXT"},
        {"PANEL.CFG", "Panel.cfg"},
        {"caf\xc3\xa9.txt", "CAF\xc3\x89.TXT"},
        {"trailing", std::nullopt},
        {"panel.cf", std::nullopt},
    };
    for (const auto& [request, expected] : cases) {
        SCOPED_TRACE(request);
        // Each scan reads the directory through its own descriptor.
        const host::FileDescriptor dir(host::OpenDirectory(drive.HostPath("c:\\d").string()));
        EXPECT_EQ(host::ScanForHostName(dir.Get(), request), expected);
        // The map is keyed by folded names, so the request has to be folded before the search.
        const auto it = listed.find(platform::FoldCase(request));
        EXPECT_EQ(it == listed.end() ? std::nullopt : std::optional(it->second), expected);
    }
}

} // namespace
