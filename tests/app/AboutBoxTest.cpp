#include "mainwindow/frmAbout.h"
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"

#include <map>
#include <string>
#include <utility>

namespace apptest {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;

// Answers from a table keyed by registry key and value name, and fails the test if a root other
// than LocalMachine is asked for.
class TableRegistry : public platform::Registry {
public:
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<std::string> reads;

    std::optional<std::string> ReadString(platform::RegistryRoot root, const std::string& key,
                                          const std::string& valueName) override {
        EXPECT_EQ(root, platform::RegistryRoot::LocalMachine);
        // Logged before the lookup, so a read that finds nothing is counted too.
        reads.push_back(key + "|" + valueName);
        const auto found = values.find({key, valueName});
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

// Records the start like its base class and then reports failure, so a test can tell a start that
// was tried and failed from one that was not tried.
class FailingStartShell : public RecordingShell {
public:
    platform::ShellResult StartProgram(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       platform::WindowState state) override {
        RecordingShell::StartProgram(program, arguments, state);
        return {platform::ShellOutcome::Failed, platform::kShellFileNotFound};
    }
};

class AboutBoxTest : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms{script};
    TableRegistry registry;
    RecordingShell shell;
    int centered = 0;

    // The last two numbers are the version parts, shown as "Version 3.7". The lambda counts
    // centring requests in the fixture, which outlives the box because the box is local to the
    // test body.
    mainwindow::AboutBoxServices Services(platform::Shell& useShell) {
        return {registry, drive.Fs(), useShell, script, forms, [this](ui::Form&) { ++centered; },
                3,        7};
    }

    void SetValue(const char* key, const char* name, std::string value) {
        registry.values[{key, name}] = std::move(value);
    }
};

TEST_F(AboutBoxTest, LoadCentresAndFillsTheLabels) {
    mainwindow::frmAbout about(Services(shell));
    forms.ShowModeless(about);
    EXPECT_EQ(centered, 1);
    EXPECT_EQ(about.Caption(), "About Stowhold Manager");
    EXPECT_EQ(about.lblTitle.Caption(), "Stowhold Manager");
    EXPECT_EQ(about.lblVersion.Caption(), "Version 3.7");
    EXPECT_EQ(about.lblWebsite.Caption(), shown::kSupportWebsite);
    EXPECT_FALSE(about.ShowInTaskbar());
    EXPECT_EQ(about.Border(), ui::BorderStyle::FixedDialog);
}

TEST_F(AboutBoxTest, EnterAndEscPressOkWhichUnloads) {
    mainwindow::frmAbout about(Services(shell));
    EXPECT_EQ(about.DefaultButton(), &about.cmdOK);
    EXPECT_EQ(about.CancelButton(), &about.cmdOK);
    forms.ShowModeless(about);
    about.cmdOK.Click();
    EXPECT_FALSE(about.IsLoaded());
}

TEST_F(AboutBoxTest, TheWebsiteOpensInTheBrowser) {
    mainwindow::frmAbout about(Services(shell));
    about.lblWebsite_Click();
    EXPECT_EQ(shell.calls, std::vector<std::string>{std::string("url ") + shown::kSupportWebsite});
}

TEST_F(AboutBoxTest, TheToolsOwnPathComesFirstAndTheSecondValueIsThenNotRead) {
    // The terminator is appended to a std::string because a plain literal would lose it on
    // conversion. The expected call has no such character, so the path must be cut there before it
    // is started.
    SetValue(shown::kSysInfoPathKey, "PATH", std::string("c:\\tools\\msinfo32.exe") + '\0');
    SetValue(shown::kSysInfoLocationKey, "MSINFO", "c:\\other");
    mainwindow::frmAbout about(Services(shell));
    about.cmdSysInfo.Click();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"program c:\\tools\\msinfo32.exe"});
    // MSINFO is set too, so a single read shows that the lookup stopped at the first value.
    EXPECT_EQ(registry.reads.size(), 1u);
}

TEST_F(AboutBoxTest, TheToolsDirectoryCountsOnlyWhenItHoldsTheProgram) {
    SetValue(shown::kSysInfoLocationKey, "MSINFO", "c:\\msinfo");
    mainwindow::frmAbout about(Services(shell));
    // The directory value exists but the drive holds no program there, so the click ends in the
    // message and the shell is not called.
    script.ExpectMessage(shown::kSysInfoUnavailableMessage, MsgButtons::OK, MsgIcon::None);
    about.cmdSysInfo.Click();
    EXPECT_TRUE(shell.calls.empty());

    // The same box is clicked again without being rebuilt, so the file must be looked for at each
    // click and not once at construction.
    drive.WriteFile("c:\\msinfo\\MSINFO32.EXE", "x");
    about.cmdSysInfo.Click();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"program c:\\msinfo\\MSINFO32.EXE"});
}

// The first box finds an empty registry. The second finds a path whose start fails, and gives the
// same message after one recorded attempt.
TEST_F(AboutBoxTest, NoRegistryValueOrAFailedStartSaysTheToolIsUnavailable) {
    {
        mainwindow::frmAbout about(Services(shell));
        script.ExpectMessage(shown::kSysInfoUnavailableMessage, MsgButtons::OK, MsgIcon::None);
        about.StartSysInfo();
    }
    SetValue(shown::kSysInfoPathKey, "PATH", "c:\\tools\\msinfo32.exe");
    FailingStartShell failing;
    mainwindow::frmAbout about(Services(failing));
    script.ExpectMessage(shown::kSysInfoUnavailableMessage, MsgButtons::OK, MsgIcon::None);
    about.StartSysInfo();
    EXPECT_EQ(failing.calls, std::vector<std::string>{"program c:\\tools\\msinfo32.exe"});
}

TEST(GetKeyValueTest, AFailedReadEmptiesTheValue) {
    TableRegistry registry;
    // Starts non-empty, so the empty result below proves that the failed read cleared it.
    std::string value = "old";
    EXPECT_FALSE(
        mainwindow::GetKeyValue(registry, platform::RegistryRoot::LocalMachine, "k", "v", value));
    EXPECT_EQ(value, "");
}

class AboutMenuTest : public SessionFixture {};

TEST_F(AboutMenuTest, HelpAboutShowsTheBoxWithTheSplashVersion) {
    MakeLocations();
    WriteSettings();
    StartProgram();
    Main().mnuAbout.Click();
    const mainwindow::frmAbout& about = session.About();
    EXPECT_TRUE(about.Visible());
    // The session supplies its own version here, unlike the 3 and 7 passed by the tests above.
    EXPECT_EQ(about.lblVersion.Caption(), "Version 1.0");
}

} // namespace
} // namespace apptest
