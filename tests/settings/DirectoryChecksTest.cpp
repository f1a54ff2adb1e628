/*
 * Runs a table of directory settings through the staging, stowhold and simulator checks, and
 * compares the verdict with the one listed. Each case prepares a temporary drive, announces the
 * messages and answers it expects, and only then calls its check. Where a case names a further
 * directory, the test also looks on the drive to see whether the check created it or left it
 * missing. A new case needs only another row in the table at the end.
 */
#include "settings/LocationMessages.h"
#include "tests/settings/SettingsFixture.h"

#include <functional>
#include <ostream>

namespace settingstest {
namespace {

using namespace settings;

// Staging and EmptyStaging call the same CheckStagingDir; they differ only in whether the
// directory must be empty.
enum class Check { Staging, EmptyStaging, Stowhold, MSFS };

// A message the check shows; a question carries the answer the user gives.
struct Shown {
    // Only points to the text, so it must outlive the case; the table uses constants and string
    // literals.
    const char* text;
    std::optional<ui::MsgAnswer> answer = std::nullopt;
};

// The table fills this aggregate by position, so reordering the fields or adding one in the middle
// shifts the values in the rows. The last two have defaults and can be left out.
struct CheckCase {
    const char* name;
    Check check;
    std::string d;
    std::function<void(testsupport::TempDrive&)> setup;
    // In the order in which the check shows them; left empty where no message is expected.
    std::vector<Shown> shown;
    bool valid;
    // A directory that must exist afterwards (created by the check), or must not.
    std::string created = {};
    // Read only when created is not empty. With false, the case demands that the directory is
    // absent, for example after the user answered No.
    bool createdExists = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CheckCase& checkCase, std::ostream* os) {
    *os << checkCase.name;
}

// Cases that need nothing on the drive still need a callable here, because calling an empty
// std::function throws.
const auto kNothing = [](testsupport::TempDrive&) {};
const auto kEmptyStage = [](testsupport::TempDrive& d) { d.MakeDir("c:\\stage"); };
// The subdirectory holds nothing, yet it alone makes the staging directory count as not empty.
const auto kStageWithEmptySubdirectory = [](testsupport::TempDrive& d) {
    d.MakeDir("c:\\stage\\aircraft");
};
// The file lies directly in the staging directory, so no subdirectory takes part in this case.
const auto kStageWithDeepFile = [](testsupport::TempDrive& d) {
    d.WriteFile("c:\\stage\\readme.txt", "x");
};
// The leading dot makes the file hidden, and a hidden file does not stop the directory from
// counting as empty.
const auto kStageWithHiddenFileOnly = [](testsupport::TempDrive& d) {
    d.WriteFile("c:\\stage\\.directory", "x");
};
// The simulator directory exists but has only gauges in it, which leads to the message about
// missing aircraft and not to the one for an invalid directory.
const auto kSimulatorWithoutAircraft = [](testsupport::TempDrive& d) {
    d.MakeDir("c:\\fs2002\\gauges");
};
// Written with a capital A, as the case using it expects the directory to be found in any letter
// case.
const auto kSimulator = [](testsupport::TempDrive& d) { d.MakeDir("c:\\fs2002\\Aircraft"); };

// Takes WithParamInterface and not TestWithParam, because the settings fixture already brings the
// GoogleTest base class and a second copy would be ambiguous.
class DirectoryChecksTest : public SettingsFixture,
                            public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DirectoryChecksTest, ShowsItsMessagesAndAnswersWhetherTheDirectoryIsValid) {
    const CheckCase& c = GetParam();
    // Must come before the check, which judges what it finds on the drive.
    c.setup(drive);
    // Messages and answers are announced beforehand, because the check asks its questions and acts
    // on the replies within a single call.
    for (const Shown& shown : c.shown) {
        if (shown.answer) {
            ExpectQuestion(shown.text, *shown.answer);
        } else {
            ExpectProblem(shown.text);
        }
    }
    DirectoryChecks& checks = settingsSubsystem.Checks();
    bool valid = false;
    // Has no default branch, so a compiler that warns about unhandled enum values can point out a
    // new kind of check. Until it gets a branch, valid would stay false.
    switch (c.check) {
    case Check::Staging:
        valid = checks.CheckStagingDir(c.d, false);
        break;
    case Check::EmptyStaging:
        valid = checks.CheckStagingDir(c.d, true);
        break;
    case Check::Stowhold:
        valid = checks.CheckStowholdDir(c.d);
        break;
    case Check::MSFS:
        valid = checks.CheckMSFSDir(c.d);
        break;
    }
    EXPECT_EQ(valid, c.valid);
    if (!c.created.empty()) {
        EXPECT_EQ(drive.Fs().IsDirectory(c.created), c.createdExists) << c.created;
    }
}

// GoogleTest builds the test's name from this, so case names must be unique and made of letters
// and digits, without spaces or punctuation.
std::string CaseName(const ::testing::TestParamInfo<CheckCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, DirectoryChecksTest,
    ::testing::Values(
        CheckCase{"StagingEmpty",
                  Check::EmptyStaging,
                  "",
                  kNothing,
                  {{shown::kStagingEmptyMessage}},
                  false},
        CheckCase{"StagingDriveRootIsTooShort",
                  Check::Staging,
                  "c:\\",
                  kNothing,
                  {{shown::kStagingInvalidMessage}},
                  false},
        CheckCase{"StagingWithoutDriveIsInvalidAndNotCreated",
                  Check::Staging,
                  "staging\\x\\",
                  kNothing,
                  {{shown::kStagingInvalidMessage}},
                  false},
        CheckCase{"StagingMissingIsCreatedAndValidInTheSamePass",
                  Check::EmptyStaging,
                  "c:\\staging\\",
                  kNothing,
                  {{shown::kStagingCreateQuestion, ui::MsgAnswer::Yes}},
                  true,
                  "c:\\staging\\"},
        CheckCase{"StagingCreationDeclined",
                  Check::Staging,
                  "c:\\staging\\",
                  kNothing,
                  {{shown::kStagingCreateQuestion, ui::MsgAnswer::No}},
                  false,
                  "c:\\staging\\",
                  false},
        CheckCase{"StagingCreatedOneLevelOnly",
                  Check::Staging,
                  "c:\\nothere\\staging\\",
                  kNothing,
                  {{shown::kStagingCreateQuestion, ui::MsgAnswer::Yes},
                   {shown::kCreateDirectoryProblemMessage}},
                  false,
                  "c:\\nothere\\",
                  false},
        CheckCase{"StagingOnDriveThatIsNotThere",
                  Check::Staging,
                  "q:\\staging\\",
                  kNothing,
                  {{shown::kStagingCreateQuestion, ui::MsgAnswer::Yes},
                   {"q:\\staging\\ lies on drive Q:, which Wine does not have.  Drives are made "
                    "with winecfg, on its Drives tab."},
                   {shown::kCreateDirectoryProblemMessage}},
                  false},
        CheckCase{"StagingOnDriveThatIsNotThereDeclined",
                  Check::Staging,
                  "q:\\staging\\",
                  kNothing,
                  {{shown::kStagingCreateQuestion, ui::MsgAnswer::No}},
                  false},
        CheckCase{"StowholdOnDriveThatIsNotThere",
                  Check::Stowhold,
                  "D:\\Stowhold\\",
                  kNothing,
                  {{shown::kStowholdCreateQuestion, ui::MsgAnswer::Yes},
                   {"D:\\Stowhold\\ lies on drive D:, which Wine does not have.  Drives are made "
                    "with winecfg, on its Drives tab."},
                   {shown::kCreateDirectoryProblemMessage}},
                  false},
        CheckCase{"StagingWithSubdirectoryMustBeEmpty",
                  Check::EmptyStaging,
                  "c:\\stage\\",
                  kStageWithEmptySubdirectory,
                  {{shown::kStagingNotEmptyMessage}},
                  false},
        CheckCase{"StagingWithFileMustBeEmpty",
                  Check::EmptyStaging,
                  "c:\\stage\\",
                  kStageWithDeepFile,
                  {{shown::kStagingNotEmptyMessage}},
                  false},
        CheckCase{"StagingWithHiddenFileOnlyCountsAsEmpty",
                  Check::EmptyStaging,
                  "c:\\stage\\",
                  kStageWithHiddenFileOnly,
                  {},
                  true},
        CheckCase{"StagingWithContentValidWhenEmptinessNotRequired",
                  Check::Staging,
                  "c:\\stage\\",
                  kStageWithEmptySubdirectory,
                  {},
                  true},
        CheckCase{
            "StagingFoundIgnoringCase", Check::EmptyStaging, "C:\\STAGE\\", kEmptyStage, {}, true},
        CheckCase{"StowholdEmpty",
                  Check::Stowhold,
                  "",
                  kNothing,
                  {{shown::kStowholdEmptyMessage}},
                  false},
        CheckCase{"StowholdTooShort",
                  Check::Stowhold,
                  "c:\\",
                  kNothing,
                  {{shown::kStowholdInvalidMessage}},
                  false},
        CheckCase{"StowholdWithoutDrive",
                  Check::Stowhold,
                  "stowhold\\",
                  kNothing,
                  {{shown::kStowholdInvalidMessage}},
                  false},
        CheckCase{"StowholdMissingIsCreated",
                  Check::Stowhold,
                  "c:\\stowhold\\",
                  kNothing,
                  {{shown::kStowholdCreateQuestion, ui::MsgAnswer::Yes}},
                  true,
                  "c:\\stowhold\\"},
        CheckCase{"StowholdWithContentIsValid",
                  Check::Stowhold,
                  "c:\\stage\\",
                  kStageWithDeepFile,
                  {},
                  true},
        CheckCase{"MSFSEmpty", Check::MSFS, "", kNothing, {{shown::kMSFSEmptyMessage}}, false},
        CheckCase{"MSFSMissingIsNeverCreated",
                  Check::MSFS,
                  "c:\\fs2002\\",
                  kNothing,
                  {{shown::kMSFSInvalidMessage}},
                  false,
                  "c:\\fs2002\\",
                  false},
        CheckCase{"MSFSOnDriveThatIsNotThere",
                  Check::MSFS,
                  "e:\\fs2002\\",
                  kNothing,
                  {{"e:\\fs2002\\ lies on drive E:, which Wine does not have.  Drives are made "
                    "with winecfg, on its Drives tab."},
                   {shown::kMSFSInvalidMessage}},
                  false},
        CheckCase{"MSFSDriveRootIsTooShort",
                  Check::MSFS,
                  "c:\\",
                  kNothing,
                  {{shown::kMSFSInvalidMessage}},
                  false},
        CheckCase{"MSFSWithoutAircraft",
                  Check::MSFS,
                  "c:\\fs2002\\",
                  kSimulatorWithoutAircraft,
                  {{shown::kMSFSNoAircraftMessage}},
                  false},
        CheckCase{"MSFSWithAircraftInAnyCase", Check::MSFS, "c:\\fs2002\\", kSimulator, {}, true}),
    CaseName);

} // namespace
} // namespace settingstest
