/*
 * Checks which combinations of staging, stowhold, simulator and program directories are refused.
 * Most cases are rows of a table passed straight to LocationConflicts, which is called without
 * setting up drives or dialogs and answers with a list of messages. Two further tests run
 * ValidateLocations on the fixture's drives and show that such a message reaches the user and that
 * validation fails when the user then answers No.
 */
#include "settings/LocationNesting.h"

#include "settings/LocationMessages.h"
#include "tests/settings/SettingsFixture.h"

#include <ostream>

namespace settingstest {
namespace {

using namespace settings;

// One set of locations and the messages expected for it, in order; an empty list means the set is
// accepted. The app member stays last so that rows can omit it and get a program directory that
// collides with nothing in the table except staging at c:\.
struct NestingCase {
    const char* name;
    std::string staging;
    std::string stowhold;
    std::string msfs;
    std::vector<std::string> refusals;
    std::string app = "c:\\program files\\stowhold manager\\";
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const NestingCase& nestingCase, std::ostream* os) {
    *os << nestingCase.name;
}

class LocationNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(LocationNestingTest, RefusesLocationsThatWouldDestroyOneAnother) {
    const NestingCase& c = GetParam();
    EXPECT_EQ(LocationConflicts(c.staging, c.stowhold, c.msfs, c.app), c.refusals);
}

std::string CaseName(const ::testing::TestParamInfo<NestingCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LocationNestingTest,
    ::testing::Values(
        NestingCase{"Apart", "c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\", {}},
        NestingCase{"SimilarNamesAreNotNested", "c:\\stage2\\", "c:\\stage\\", "c:\\stage22\\", {}},
        NestingCase{"SameNamesOnOtherDrives", "c:\\x\\", "d:\\x\\", "e:\\x\\", {}},
        NestingCase{"StagingIsStowholdIgnoringCase",
                    "c:\\Stuff\\",
                    "C:\\STUFF\\",
                    "c:\\fs2002\\",
                    {shown::kStagingIsStowholdMessage}},
        NestingCase{"StagingInsideStowhold",
                    "c:\\stowhold\\staging\\",
                    "c:\\stowhold\\",
                    "c:\\fs2002\\",
                    {shown::kStagingInsideStowholdMessage}},
        NestingCase{"StowholdInsideStaging",
                    "c:\\stage\\",
                    "c:\\stage\\deep\\stowhold\\",
                    "c:\\fs2002\\",
                    {shown::kStowholdInsideStagingMessage}},
        NestingCase{"DotsAreResolvedBeforeComparing",
                    "c:\\stowhold\\sub\\..\\",
                    "c:\\stowhold\\.\\",
                    "c:\\fs2002\\",
                    {shown::kStagingIsStowholdMessage}},
        NestingCase{"StagingIsTheSimulator",
                    "c:\\fs2002\\",
                    "c:\\stowhold\\",
                    "c:\\FS2002\\",
                    {shown::kStagingIsMSFSMessage}},
        NestingCase{"SimulatorInsideStaging",
                    "c:\\stage\\",
                    "c:\\stowhold\\",
                    "c:\\stage\\fs2002\\",
                    {shown::kMSFSInsideStagingMessage}},
        NestingCase{"StowholdIsTheSimulator",
                    "c:\\stage\\",
                    "c:\\fs2002\\",
                    "c:\\fs2002\\",
                    {shown::kStowholdIsMSFSMessage}},
        NestingCase{"SimulatorInsideStowhold",
                    "c:\\stage\\",
                    "c:\\data\\",
                    "c:\\data\\fs2002\\",
                    {shown::kMSFSInsideStowholdMessage}},
        NestingCase{"StagingAndStowholdInsideTheSimulatorAreAllowed",
                    "c:\\fs2002\\stage\\",
                    "c:\\fs2002\\stowhold\\",
                    "c:\\fs2002\\",
                    {}},
        NestingCase{"AllThreeTheSame",
                    "c:\\one\\",
                    "c:\\one\\",
                    "c:\\one\\",
                    {shown::kStagingIsStowholdMessage, shown::kStagingIsMSFSMessage,
                     shown::kStowholdIsMSFSMessage}},
        NestingCase{"DriveRootHoldsEverything",
                    "c:\\",
                    "c:\\stowhold\\",
                    "c:\\fs2002\\",
                    {shown::kStowholdInsideStagingMessage, shown::kMSFSInsideStagingMessage,
                     shown::kProgramInsideStagingMessage}},
        NestingCase{"ProgramInsideStaging",
                    "c:\\Stage\\",
                    "c:\\stowhold\\",
                    "c:\\fs2002\\",
                    {"The directory you specified for the Staging location holds Stowhold Manager "
                     "itself.  Please specify a directory outside of the program's directory "
                     "(i.e. c:\\staging)."},
                    "c:\\stage\\tools\\sm\\"},
        NestingCase{"ProgramIsStaging",
                    "c:\\sm\\",
                    "c:\\stowhold\\",
                    "c:\\fs2002\\",
                    {shown::kProgramInsideStagingMessage},
                    "C:\\SM\\"},
        NestingCase{"StagingInsideTheProgramDirectoryIsAllowed",
                    "c:\\sm\\stage\\",
                    "c:\\stowhold\\",
                    "c:\\fs2002\\",
                    {},
                    "c:\\sm\\"},
        NestingCase{"StowholdIsTheSimulatorsAircraftDirectory",
                    "c:\\stage\\",
                    "c:\\fs2002\\Aircraft\\",
                    "c:\\fs2002\\",
                    {"The directory you specified for the Stowhold location is in the 'aircraft' "
                     "subdirectory of your MSFS installation.  Please specify a directory outside "
                     "of it (i.e. c:\\stowhold)."}},
        NestingCase{"StowholdInsideTheSimulatorsAircraftDirectory",
                    "c:\\stage\\",
                    "c:\\fs2002\\aircraft\\jets\\",
                    "c:\\fs2002\\",
                    {shown::kStowholdInsideMSFSAircraftMessage}},
        NestingCase{"StowholdBesideTheAircraftDirectoryIsAllowed",
                    "c:\\stage\\",
                    "c:\\fs2002\\aircraft2\\",
                    "c:\\fs2002\\",
                    {}}),
    CaseName);

class LocationNestingValidationTest : public SettingsFixture {};

TEST_F(LocationNestingValidationTest, NestedLocationsAreRefusedLikeAnyInvalidDirectory) {
    // Creating the inner directory creates c:\stowhold too, so all three locations exist and their
    // nesting is the one thing left to refuse.
    drive.MakeDir("c:\\stowhold\\staging");
    drive.MakeDir("c:\\fs2002\\aircraft");
    NameProfile(0, "Home", "c:\\old\\", "c:\\stowhold\\", "c:\\fs2002\\");
    UseLocations("c:\\stowhold\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
    // The reason is reported, then the user is asked whether to go on entering locations;
    // answering No makes validation return false.
    ExpectProblem(shown::kStagingInsideStowholdMessage);
    ExpectQuestion(shown::kContinueLocationEntryQuestion, ui::MsgAnswer::No);

    EXPECT_FALSE(settingsSubsystem.ValidateLocations(false));
    // The profile differs from the locations in use just in its staging directory, so the old
    // value shows that a refused validation did not write it back.
    EXPECT_EQ(State().gLocationProfiles[0][kProfileStagingDir], "c:\\old\\");
}

// "Remove all from Staging" would delete the program's own files.
TEST_F(LocationNestingValidationTest, AProgramDirectoryInsideStagingIsRefused) {
    // Stowhold and the simulator exist and lie apart from staging, which leaves the program's own
    // directory as the cause of the refusal.
    drive.MakeDir("c:\\stowhold");
    drive.MakeDir("c:\\fs2002\\aircraft");
    UseLocations("c:\\App\\", "c:\\stowhold\\", "c:\\fs2002\\");
    ExpectProblem("The directory you specified for the Staging location holds Stowhold Manager "
                  "itself.  Please specify a directory outside of the program's directory (i.e. "
                  "c:\\staging).");
    ExpectQuestion(shown::kContinueLocationEntryQuestion, ui::MsgAnswer::No);
    EXPECT_FALSE(settingsSubsystem.ValidateLocations(false));
}

} // namespace
} // namespace settingstest
