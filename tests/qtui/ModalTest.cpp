/*
 * Exercises the nested event loops of the Qt forms service: modal dialogs, ending the program from
 * inside one, the main loop, and the error box. Since ShowModal and Run block, each test that uses
 * them first queues its user steps on a zero timer, which fires once the blocking loop runs.
 * Handlers go through Dispatch, as real input would, and the results are checked after it returns.
 * Two further tests resize and move the window and wait for the model to follow in twips.
 */
#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A small dialog whose OK button either stores the typed text and unloads the form, or runs
// whatever a test has put in onOK instead.
class frmDialog : public ui::Form {
public:
    explicit frmDialog(ui::Forms& forms)
        : Form("frmDialog", ui::BorderStyle::FixedDialog, {4000, 1500}, "Rename"), forms_(forms) {
        // Makes Enter in the text box press OK, which the first test relies on.
        cmdOK.SetDefault(true);
        cmdOK.OnClick = [this] { cmdOK_Click(); };
    }
    ui::TextBox txtName{*this, "txtName", {120, 120, 3000, 315}};
    ui::Button cmdOK{*this, "cmdOK", {2600, 900, 1200, 372}, "&OK"};

    std::function<void()> onOK;
    std::string accepted;

private:
    void cmdOK_Click() {
        if (onOK) {
            onOK();
            return;
        }
        // Read before Unload, which puts the controls back to their design state and so empties
        // the text box.
        accepted = txtName.Text();
        forms_.Unload(*this);
    }
    ui::Forms& forms_;
};

class frmMain : public ui::Form {
public:
    frmMain() : Form("frmMain", ui::BorderStyle::Sizable, {8000, 6000}, "Stowhold Manager") {}
    // Declared before mnuExit, which takes it as its parent.
    ui::MenuItem mnuFile{*this, "mnuFile", "&File"};
    ui::MenuItem mnuExit{mnuFile, "mnuExit", "&Exit"};
    ui::Button cmdRefresh{*this, "cmdRefresh", {120, 120, 1335, 495}, "&Refresh"};
};

class QtModalTest : public ::testing::Test {
protected:
    // Gives up on a dialog that the test's own steps did not close, so a fault fails the
    // test instead of hanging it.
    void Watchdog(ui::Form& form) {
        // The timer belongs to guard, so it is dropped with the fixture when a test finishes
        // sooner. Unloading the form is what lets a stuck ShowModal return.
        QTimer::singleShot(5000, &guard, [this, &form] {
            ADD_FAILURE() << form.Name() << " was still open";
            forms.Unload(form);
        });
    }
    QWidget* WidgetOf(const ui::Form& form, const ui::Control& control) {
        return forms.ViewOf(form)->WidgetOf(control);
    }

    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
    QObject guard;
};

TEST_F(QtModalTest, ModalDialogRunsUntilItsHandlerUnloadsIt) {
    frmDialog dialog(forms);
    // Queued before ShowModal because nothing after that call runs until the dialog is closed; by
    // the time the timer fires, the dialog has a view to type into.
    QTimer::singleShot(0, &guard, [&] {
        QApplication::setActiveWindow(forms.ViewOf(dialog));
        QTest::keyClicks(WidgetOf(dialog, dialog.txtName), "N172SP");
        QTest::keyClick(WidgetOf(dialog, dialog.txtName), Qt::Key_Return);
    });
    Watchdog(dialog);
    bool returned = false;
    forms.Dispatch(ui::Forms::Source::UserInput, [&] {
        forms.ShowModal(dialog);
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(dialog.accepted, "N172SP");
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_EQ(dialog.txtName.Text(), "") << "the next showing starts from the design state";
}

// A dialog shown over the main window takes the keyboard at once, also one kept out of the
// task bar (the About box): Enter presses its own default button, not something of the main
// window.
TEST_F(QtModalTest, ShownDialogIsActiveAndHasTheFocus) {
    frmMain main;
    forms.ShowModeless(main);
    QApplication::setActiveWindow(forms.ViewOf(main));
    frmDialog dialog(forms);
    dialog.SetShowInTaskbar(false);
    bool active = false;
    bool focused = false;
    // The state is only recorded here and compared after the dialog is gone. The wait allows for
    // activation that arrives later than the showing, and Unload then releases ShowModal.
    QTimer::singleShot(0, &guard, [&] {
        QWidget* view = forms.ViewOf(dialog);
        active = QTest::qWaitFor([&] { return QApplication::activeWindow() == view; }, 2000);
        focused =
            QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == view;
        forms.Unload(dialog);
    });
    Watchdog(dialog);
    forms.Dispatch(ui::Forms::Source::UserInput, [&] { forms.ShowModal(dialog); });
    EXPECT_TRUE(active);
    EXPECT_TRUE(focused);
    forms.Unload(main);
}

TEST_F(QtModalTest, EndProgramInsideAModalDialogEndsCleanly) {
    frmMain main;
    frmDialog dialog(forms);
    std::vector<std::string> unloads;
    // EndProgram calls this to take down the open forms. The dialog goes first because it runs on
    // top of the main form, and the recorded names prove that the callback ran exactly once.
    forms.SetEndProgramUnloads([&] {
        unloads.push_back("dialog");
        forms.Unload(dialog);
        unloads.push_back("main");
        forms.Unload(main);
    });
    dialog.onOK = [&] { forms.EndProgram(); };
    forms.ShowModeless(main);
    QTimer::singleShot(0, &guard,
                       [&] { QTest::mouseClick(WidgetOf(dialog, dialog.cmdOK), Qt::LeftButton); });
    Watchdog(dialog);

    bool afterDialog = false;
    const bool delivered = forms.Dispatch(ui::Forms::Source::UserInput, [&] {
        forms.ShowModal(dialog);
        afterDialog = true;
    });
    // The handler was started, so Dispatch reports true even though EndProgram cut it short. Once
    // the program is ending, the later Dispatch below returns false and does not run its handler.
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(afterDialog) << "the code after ShowModal must not run once the program ended";
    EXPECT_TRUE(forms.ProgramEnding());
    EXPECT_EQ(unloads, (std::vector<std::string>{"dialog", "main"}));
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_FALSE(main.IsLoaded());

    bool ranLater = false;
    EXPECT_FALSE(forms.Dispatch(ui::Forms::Source::UserInput, [&] { ranLater = true; }));
    EXPECT_FALSE(ranLater);
}

TEST_F(QtModalTest, UserResizeAndMoveReachTheModelInTwips) {
    frmMain main;
    forms.ShowModeless(main);
    qtui::FormWidget* view = forms.ViewOf(main);
    const int menu = view->MenuBarHeight();
    // The view includes the menu bar but ScaleHeight does not, so its height is added to keep 400
    // pixels for the form. At 15 twips to a pixel, 600 by 400 pixels become 9000 by 6000 twips.
    view->resize(600, 400 + menu);
    view->move(30, 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.ScaleWidth() == 9000; }, 3000));
    EXPECT_EQ(main.ScaleHeight(), 6000);
    // 30 pixels are 450 twips and 40 pixels are 600. The move may be reported after the resize, so
    // it has its own wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.Left() == 450; }, 3000));
    EXPECT_EQ(main.Top(), 600);
    forms.Unload(main);
}

// The window system's late reports of sizes the model set are ignored, but once they are
// over, the user may resize back to such a size and the model follows.
TEST_F(QtModalTest, UserResizeBackToASizeTheModelSetOnceReachesTheModel) {
    frmMain main;
    forms.ShowModeless(main);
    qtui::FormWidget* view = forms.ViewOf(main);
    main.SetWidth(9000);
    // Remembers a size that came from the model. The next SetWidth is 1500 twips less, which is
    // 100 pixels.
    const QSize former = view->size();
    const int formerWidth = main.ScaleWidth();
    main.SetWidth(7500);
    ASSERT_EQ(view->width(), former.width() - 100);
    const bool followed = QTest::qWaitFor(
        [&] {
            // Going 40 pixels wider first makes the step back a real change, as a resize to the
            // current size produces no event. The pair is repeated until the model follows,
            // because reports of this size are still ignored for a while after SetWidth.
            view->resize(former + QSize(40, 0));
            QCoreApplication::processEvents();
            view->resize(former);
            QCoreApplication::processEvents();
            return main.ScaleWidth() == formerWidth;
        },
        15000);
    EXPECT_TRUE(followed) << "the model kept " << main.ScaleWidth() << " twips, not "
                          << formerWidth;
    forms.Unload(main);
}

TEST_F(QtModalTest, RunReturnsWhenAMenuCommandEndsTheProgram) {
    frmMain main;
    forms.SetEndProgramUnloads([&] { forms.Unload(main); });
    main.mnuExit.OnClick = [&] { forms.EndProgram(); };
    // The view is looked up when the timer fires, since the form is shown only inside Run.
    QTimer::singleShot(0, &guard, [&] { forms.ViewOf(main)->ActionOf(main.mnuExit)->trigger(); });
    // Quits the event loop itself, so that Run comes back and the test can fail.
    QTimer::singleShot(5000, &guard, [] {
        ADD_FAILURE() << "the event loop did not end";
        QApplication::quit();
    });
    EXPECT_EQ(forms.Run([&] { forms.ShowModeless(main); }), 0);
    EXPECT_TRUE(forms.ProgramEnding());
    EXPECT_FALSE(main.IsLoaded());
}

// A fault that reaches the forms service is shown as a message box like every other one (a
// fixed dialog wide enough for its caption), and the program ends.
TEST_F(QtModalTest, RunTimeErrorIsShownInAFixedBoxAndEndsTheProgram) {
    // The checks sit in a queued step, so this flag is needed to show that the step really found
    // the box.
    bool shown = false;
    QTimer::singleShot(0, &guard, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = true;
        EXPECT_EQ(box->text().toStdString(), "Run-time error:\n\nDisk gone");
        QFont bold = box->font();
        bold.setBold(true);
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance("Stowhold Manager") + 100);
        // Equal minimum and maximum widths are how a fixed width shows in Qt.
        EXPECT_EQ(box->minimumWidth(), box->maximumWidth());
        EXPECT_FALSE(box->windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        box->button(QMessageBox::Ok)->click();
    });
    // Dispatch catches the exception, shows the box and still returns true; the thrower's text
    // appears after the "Run-time error:" heading.
    EXPECT_TRUE(forms.Dispatch(ui::Forms::Source::UserInput,
                               [] { throw std::runtime_error("Disk gone"); }));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(forms.ProgramEnding());
}

} // namespace
