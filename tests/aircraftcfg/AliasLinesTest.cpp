/*
 * Runs the alias rewrite on a panel.cfg on a test drive and compares the whole file byte for byte.
 * The success cases share one helper that writes the file, expects true and reads it back. The
 * fault cases make the replacement fail and expect false, one scripted message and unchanged
 * bytes.
 */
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

    // A false result is recorded without ending the test, so the caller's comparison still shows
    // what the file holds.
    std::string Rewrite(const std::string& before, const std::string& newAlias) {
        drive.WriteFile(kPanel, before);
        EXPECT_TRUE(aircraftcfg::RewriteAliasLines(fs, prompter, newAlias, kPanel));
        return drive.ReadFile(kPanel);
    }

    testsupport::TempDrive drive;
    // Takes its base from drive, so drive has to stay declared above it: members are initialised
    // in declaration order.
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter prompter;
};

TEST_F(AliasLinesTest, AnIndentedAliasInCapitalsBecomesTheInstalledForm) {
    EXPECT_EQ(Rewrite("[fltsim]\r\n  ALIAS=Big Jet\\panel\r\n", "big_jet\\panel"),
              "[fltsim]\r\nalias=big_jet\\panel\r\n");
}

TEST_F(AliasLinesTest, EveryAliasLineIsRewrittenAndEveryLineLosesItsLeadingSpaces) {
    // The input mixes LF, CR and CRLF and ends without a line break; the output has CRLF after
    // each line. Only spaces are stripped, so the tab before file= stays.
    EXPECT_EQ(Rewrite("[fltsim]\nalias=a\\panel\r   Alias=b\\panel\r\n  [Window00]\r\n"
                      "\tfile=x.bmp\r\nlast line",
                      "big_jet\\panel"),
              "[fltsim]\r\nalias=big_jet\\panel\r\nalias=big_jet\\panel\r\n[Window00]\r\n"
              "\tfile=x.bmp\r\nlast line\r\n");
}

TEST_F(AliasLinesTest, AnAliasKeyWithTabsAroundItIsRewrittenAndOtherLinesKeepTheirTabs) {
    // " \tfile" loses its space but keeps its tab, and alias_x= stays because the key has to be
    // alias as a whole.
    EXPECT_EQ(Rewrite("[fltsim]\r\n\talias\t= Big Jet\\panel\r\n \tfile=x.bmp\r\nalias_x=keep\r\n",
                      "big_jet\\panel"),
              "[fltsim]\r\nalias=big_jet\\panel\r\n\tfile=x.bmp\r\nalias_x=keep\r\n");
}

TEST_F(AliasLinesTest, OtherBytesStayAndTheAliasIsWrittenInWindows1252) {
    // The new alias arrives as UTF-8, where the accented letter is C3 A9, and is written as the
    // single byte E9. The title already holds E9 and is not converted again.
    EXPECT_EQ(Rewrite("[fltsim]\r\ntitle=Caf\xe9\r\nalias=x\r\n", "caf\xc3\xa9_jet\\panel"),
              "[fltsim]\r\ntitle=Caf\xe9\r\nalias=caf\xe9_jet\\panel\r\n");
}

TEST_F(AliasLinesTest, ALongFileIsNotCutShort) {
    std::string before = "[fltsim]\r\nalias=x\r\n";
    for (int i = 0; i < 2500; ++i) {
        before += "gauge" + std::to_string(i) + "=g!n\r\n";
    }
    // This second alias stands behind 2500 other lines, so it changes only if the rewrite reaches
    // the end of the file.
    before += "alias=y\r\n";
    std::string after = before;
    after.replace(after.find("alias=x"), 7, "alias=z");
    after.replace(after.find("alias=y"), 7, "alias=z");

    EXPECT_EQ(Rewrite(before, "z"), after);
}

// A failed replace and a read-only file are both reported, and the file stays as it was.
struct WriteFault {
    const char* name;
    void (*arrange)(testsupport::FaultyFileSystem& fs, const std::string& path);
};

class AliasLinesWriteFaultTest : public AliasLinesTest,
                                 public ::testing::WithParamInterface<WriteFault> {};

TEST_P(AliasLinesWriteFaultTest, TheFileIsReportedAndStaysAsItWas) {
    const std::string before = "[fltsim]\r\n  alias=Big Jet\\panel\r\n";
    drive.WriteFile(kPanel, before);
    // The fault comes after the file is written, so only the rewrite meets it.
    GetParam().arrange(fs, kPanel);
    prompter.ExpectMessage("The file c:\\msfs\\aircraft\\small_jet\\panel\\panel.cfg could not be "
                           "rewritten (Permission denied).  Its alias= lines still name the alias "
                           "as stored, not big_jet\\panel.",
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    EXPECT_FALSE(aircraftcfg::RewriteAliasLines(fs, prompter, "big_jet\\panel", kPanel));
    // The alias is indented and differs from the new one, so even a partial rewrite would show
    // here.
    EXPECT_EQ(drive.ReadFile(kPanel), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AliasLinesWriteFaultTest,
    ::testing::Values(WriteFault{"FailedReplace",
                                 [](testsupport::FaultyFileSystem& fs, const std::string& path) {
                                     fs.FailOn(FaultyOperation::Replace, path);
                                 }},
                      WriteFault{"ReadOnlyFile",
                                 [](testsupport::FaultyFileSystem& fs, const std::string& path) {
                                     fs.SetAttributes(path, platform::kAttrReadOnly);
                                 }}),
    [](const ::testing::TestParamInfo<WriteFault>& row) { return std::string(row.param.name); });

} // namespace
} // namespace aircraftcfgtest
