#include "aircraftcfg/AliasLines.h"

#include "tests/support/FaultyFileSystem.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDrive.h"

#include <gtest/gtest.h>

namespace aircraftcfgtest {
namespace {

using testsupport::FaultyOperation;

class AliasLinesTest : public ::testing::Test {
protected:
    static constexpr const char* kPanel = "c:\\msfs\\aircraft\\small_jet\\panel\\panel.cfg";

    std::string Rewrite(const std::string& before, const std::string& newAlias) {
        drive.WriteFile(kPanel, before);
        EXPECT_TRUE(aircraftcfg::RewriteAliasLines(fs, prompter, newAlias, kPanel));
        return drive.ReadFile(kPanel);
    }

    testsupport::TempDrive drive;
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter prompter;
};

TEST_F(AliasLinesTest, AnIndentedAliasInCapitalsBecomesTheInstalledForm) {
    EXPECT_EQ(Rewrite("[fltsim]\r\n  ALIAS=Big Jet\\panel\r\n", "big_jet\\panel"),
              "[fltsim]\r\nalias=big_jet\\panel\r\n");
}

TEST_F(AliasLinesTest, EveryAliasLineIsRewrittenAndEveryLineLosesItsLeadingSpaces) {
    EXPECT_EQ(Rewrite("[fltsim]\nalias=a\\panel\r   Alias=b\\panel\r\n  [Window00]\r\n"
                      "\tfile=x.bmp\r\nlast line",
                      "big_jet\\panel"),
              "[fltsim]\r\nalias=big_jet\\panel\r\nalias=big_jet\\panel\r\n[Window00]\r\n"
              "\tfile=x.bmp\r\nlast line\r\n");
}

TEST_F(AliasLinesTest, AnAliasKeyWithTabsAroundItIsRewrittenAndOtherLinesKeepTheirTabs) {
    EXPECT_EQ(Rewrite("[fltsim]\r\n\talias\t= Big Jet\\panel\r\n \tfile=x.bmp\r\nalias_x=keep\r\n",
                      "big_jet\\panel"),
              "[fltsim]\r\nalias=big_jet\\panel\r\n\tfile=x.bmp\r\nalias_x=keep\r\n");
}

TEST_F(AliasLinesTest, OtherBytesStayAndTheAliasIsWrittenInWindows1252) {
    EXPECT_EQ(Rewrite("[fltsim]\r\ntitle=Caf\xe9\r\nalias=x\r\n", "caf\xc3\xa9_jet\\panel"),
              "[fltsim]\r\ntitle=Caf\xe9\r\nalias=caf\xe9_jet\\panel\r\n");
}

TEST_F(AliasLinesTest, ALongFileIsNotCutShort) {
    std::string before = "[fltsim]\r\nalias=x\r\n";
    for (int i = 0; i < 2500; ++i) {
        before += "gauge" + std::to_string(i) + "=g!n\r\n";
    }
    before += "alias=y\r\n";
    std::string after = before;
    after.replace(after.find("alias=x"), 7, "alias=z");
    after.replace(after.find("alias=y"), 7, "alias=z");

    EXPECT_EQ(Rewrite(before, "z"), after);
}

TEST_F(AliasLinesTest, AFileThatCannotBeWrittenIsReportedAndStaysAsItWas) {
    const std::string before = "[fltsim]\r\n  alias=Big Jet\\panel\r\n";
    drive.WriteFile(kPanel, before);
    fs.FailOn(FaultyOperation::Replace, kPanel);
    prompter.ExpectMessage(
        aircraftcfg::AliasRewriteProblemMessage(kPanel, "big_jet\\panel", "Permission denied"),
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    EXPECT_FALSE(aircraftcfg::RewriteAliasLines(fs, prompter, "big_jet\\panel", kPanel));
    EXPECT_EQ(drive.ReadFile(kPanel), before);
}

TEST_F(AliasLinesTest, AReadOnlyFileStaysAsItWas) {
    const std::string before = "[fltsim]\r\nalias=Big Jet\\panel\r\n";
    drive.WriteFile(kPanel, before);
    fs.SetAttributes(kPanel, platform::kAttrReadOnly);
    prompter.ExpectMessage(
        aircraftcfg::AliasRewriteProblemMessage(kPanel, "big_jet\\panel", "Permission denied"),
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    EXPECT_FALSE(aircraftcfg::RewriteAliasLines(fs, prompter, "big_jet\\panel", kPanel));
    EXPECT_EQ(drive.ReadFile(kPanel), before);
}

} // namespace
} // namespace aircraftcfgtest
