#pragma once

#include "app/Session.h"
#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "tests/app/SessionFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace qtuitest {

// The whole program drawn by Qt over a temporary drive whose sx.ini names c:\stage,
// c:\stowhold and c:\fs2002; each test writes its collection, then starts up.
class QtSessionFixture : public ::testing::Test {
protected:
    QtSessionFixture() {
        drive.MakeDir("c:\\app");
        drive.MakeDir("c:\\stage");
        drive.MakeDir("c:\\fs2002\\aircraft");
    }

    // sx.ini of one profile; firstPackage, where given, is shown at start.
    void WriteSettings(const std::string& firstPackage = {}) {
        drive.WriteFile("c:\\app\\sx.ini",
                        "ALTLOCATION0=Home\r\nALTSTAGINGDIR0=c:\\stage\\\r\n"
                        "ALTSTOWHOLDDIR0=c:\\stowhold\\\r\nALTMSFSDIR0=c:\\fs2002\\\r\n" +
                            (firstPackage.empty() ? std::string()
                                                  : "ALTFIRSTPACKAGE0=" + firstPackage + "\r\n") +
                            "LOCATIONLAST=0\r\n");
    }

    // Starts up as the program does: the splash, then its timer shows the main window.
    mainwindow::frmStowhold& StartUp() {
        session.Start();
        session.Splash().Timer1.Tick();
        mainwindow::frmStowhold& main = session.MainWindow().Form();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(forms.ViewOf(main)));
        QCoreApplication::processEvents();
        return main;
    }

    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter script;
    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
    platform::FixedScreen screen{19200, 14400};
    apptest::RecordingShell shell;
    app::Session session{{drive.Fs(), shell, forms, script, screen, "c:\\app\\", "c:\\app\\",
                          "c:\\app\\stowhold", drive.Drives()}};
};

} // namespace qtuitest
