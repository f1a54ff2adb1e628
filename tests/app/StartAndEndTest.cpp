/*
 * Drives the program from its splash screen to its end through scripted prompts and forms. Each
 * test calls Start first; a tick of the splash's timer then brings up the main window, whose menu
 * and toolbar the later tests click.
 */
#include "app/Session.h"
#include "tests/support/ScriptedUi.h"
#include "ui/ProgramEnded.h"

#include <gtest/gtest.h>

namespace {

class StartAndEnd : public ::testing::Test {
protected:
    // The order of these members matters: forms is built on script, and session on the three above
    // it, so each is constructed before its user and destroyed after it.
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms{script};
    // The splash's left edge follows from this width: (19200 - 8310) / 2 = 5445.
    platform::FixedScreen screen{19200, 14400};
    app::Session session{forms, script, screen};
};

TEST_F(StartAndEnd, SplashIsCentredAndShowsTheVersion) {
    session.Start();
    const app::frmSplash& splash = session.Splash();
    ASSERT_TRUE(splash.IsLoaded());
    EXPECT_EQ(splash.lblVersion.Caption(), "Version 1.0");
    // 8310 x 2535 twips without a frame: the top, 5932.5, rounds to the even neighbour.
    EXPECT_EQ(splash.Left(), 5445);
    EXPECT_EQ(splash.Top(), 5932);
}

TEST_F(StartAndEnd, TimerShowsTheMainWindowWhichClosesTheSplash) {
    session.Start();
    session.Splash().Timer1.Tick();
    EXPECT_TRUE(session.MainWindow().Form().IsLoaded());
    EXPECT_TRUE(session.MainWindow().Form().Visible());
    EXPECT_FALSE(session.Splash().IsLoaded());
}

TEST_F(StartAndEnd, ExitUnloadsTheMainWindowAndEndsTheProgram) {
    session.Start();
    session.Splash().Timer1.Tick();
    // The end of the program leaves the click as an exception, so it must be caught before forms
    // can be asked.
    EXPECT_THROW(session.MainWindow().Form().mnuExit.Click(), ui::ProgramEnded);
    EXPECT_TRUE(forms.ProgramEnding());
}

TEST_F(StartAndEnd, CommandsNotBuiltYetSaySoInsteadOfPretending) {
    session.Start();
    session.Splash().Timer1.Tick();
    mainwindow::frmStowhold& main = session.MainWindow().Form();
    // One message for the menu command and one for the toolbar button.
    script
        .ExpectMessage(mainwindow::kNotAvailableYetMessage, ui::MsgButtons::OK,
                       ui::MsgIcon::Exclamation)
        .ExpectMessage(mainwindow::kNotAvailableYetMessage, ui::MsgButtons::OK,
                       ui::MsgIcon::Exclamation);
    main.mnuStowholdToMsfs.Click();
    main.Toolbar1.ButtonClick(main.Toolbar1.FindButton("Install"));
}

} // namespace
