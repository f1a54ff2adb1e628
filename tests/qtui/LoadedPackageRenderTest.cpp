/*
 * Starts the whole program on a prepared drive and inspects the Qt widgets that its main window is
 * drawn with. The fixture writes a small package and settings naming it before a test calls
 * StartUp, and the tests then go from a model control to its widget through the forms service.
 * They compare texts, enabled states and positions, and each one finishes by clicking Exit, which
 * is expected to throw ProgramEnded.
 */
#include "qtui/FormWidget.h"
#include "tests/qtui/QtSessionFixture.h"
#include "ui/ProgramEnded.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The main window drawn by Qt after the start-up loaded a stored package.
class LoadedPackageRenderTest : public qtuitest::QtSessionFixture {
protected:
    // The files decide what the tests below expect: two documents, a panel with an alias, and no
    // sound or picture files. They have to be on the drive before StartUp, which loads the
    // package.
    LoadedPackageRenderTest() {
        const std::string cub = "c:\\stowhold\\Props\\Cub\\";
        drive.WriteFile(cub + "aircraft.cfg", "[fltsim.0]\r\ntitle=Piper Cub\r\n");
        // 1536000 bytes is about 1.46 times 1048576, yet the size label is expected to read "2
        // Meg", so a size cut down to whole units would fail.
        drive.WriteFile(cub + "Documentation\\readme.txt", std::string(1536000, 'x'));
        drive.WriteFile(cub + "Documentation\\notes.txt", "notes");
        drive.WriteFile(cub + "Panel\\panel.cfg", "alias=base\\panel\r\n");
        WriteSettings("Cub");
    }

    // Works only once StartUp has run, because it asks for the view of the session's main window.
    QWidget* WidgetOf(const ui::Control& control) {
        return forms.ViewOf(session.MainWindow().Form())->WidgetOf(control);
    }
};

TEST_F(LoadedPackageRenderTest, TabsListsLabelsPictureAndSizeAreDrawn) {
    mainwindow::frmStowhold& main = StartUp();

    const auto tabButtons = WidgetOf(main.tabComponents)->findChildren<QToolButton*>();
    ASSERT_EQ(tabButtons.size(), 10);
    // Enabled are 1, 2 and 7. Index 7 is the tab of the document list checked next; the tabs
    // without content in this package stay disabled.
    const bool expected[] = {false, true, true, false, false, false, false, true, false, false};
    for (int kind = 0; kind < 10; ++kind) {
        EXPECT_EQ(tabButtons[kind]->isEnabled(), expected[kind]) << "tab " << kind;
    }
    auto* documents = qobject_cast<QListWidget*>(WidgetOf(main.lstComponents(7)));
    ASSERT_NE(documents, nullptr);
    ASSERT_EQ(documents->count(), 2);
    // The names are expected in alphabetical order, although readme.txt was written first.
    EXPECT_EQ(documents->item(0)->text(), "notes.txt");
    EXPECT_EQ(documents->item(1)->text(), "readme.txt");

    auto text = [&](const ui::Control& label) {
        return qobject_cast<QLabel*>(WidgetOf(label))->text().toStdString();
    };
    EXPECT_EQ(text(main.lblPackageSize), "2 Meg");
    EXPECT_EQ(text(main.lblAircraftName2), "Piper Cub");
    EXPECT_EQ(text(main.lblPanelAliasUsed2), "base\\panel");
    EXPECT_EQ(text(main.lblSoundAliasUsed2), "None  (No sound)");
    auto* picture = qobject_cast<QLabel*>(WidgetOf(main.imgImageBox));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull()) << "the placeholder picture is drawn";
    EXPECT_EQ(picture->toolTip().toStdString(), "No images currently available for viewing.");

    EXPECT_THROW(main.mnuExit.Click(), ui::ProgramEnded);
}

// At the design width every button of the view stands left of the progress bar, none in an
// overflow menu.
TEST_F(LoadedPackageRenderTest, ToolbarButtonsOfTheViewFitLeftOfTheProgressBar) {
    mainwindow::frmStowhold& main = StartUp();
    auto* toolbar = qobject_cast<QToolBar*>(WidgetOf(main.Toolbar1));
    ASSERT_NE(toolbar, nullptr);
    // This x is relative to the bar's parent. The right edge of each button is mapped to the
    // toolbar's parent below, so the comparison relies on both having the same parent.
    const int progressLeft = WidgetOf(main.prbProgress)->x();
    int shown = 0;
    for (QAction* action : toolbar->actions()) {
        if (!action->isVisible() || action->isSeparator()) {
            continue;
        }
        ++shown;
        QWidget* button = toolbar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << action->toolTip().toStdString();
        // QToolBar hides the buttons it has no room for, so a visible action with a hidden button
        // has gone into the overflow menu.
        EXPECT_TRUE(button->isVisible()) << action->toolTip().toStdString() << " overflows";
        EXPECT_LE(
            button->mapTo(WidgetOf(main.Toolbar1)->parentWidget(), QPoint(button->width(), 0)).x(),
            progressLeft)
            << action->toolTip().toStdString();
        EXPECT_FALSE(action->text().isEmpty());
        EXPECT_EQ(action->text(), action->toolTip()) << "an overflow entry shows the tool tip";
    }
    // Without this count the loop would also pass if some buttons were missing altogether.
    EXPECT_EQ(shown, 15);
    EXPECT_THROW(main.mnuExit.Click(), ui::ProgramEnded);
}

// The aircraft name lies over the second row of tabs and above the list: its text is what
// the window shows there, and the tabs around it still take clicks.
TEST_F(LoadedPackageRenderTest, AircraftNameShowsOverTheTabRowsAndTheTabsStillTakeClicks) {
    mainwindow::frmStowhold& main = StartUp();
    QWidget* window = forms.ViewOf(main);
    main.tabComponents.SetTab(1);
    QCoreApplication::processEvents();

    for (const ui::Control* control : {&main.lblAircraftName1, &main.lblAircraftName2}) {
        auto* label = qobject_cast<QLabel*>(WidgetOf(*control));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible()) << control->Name();
        const QFontMetrics metrics(label->font());
        // Only the part of the label that carries text is probed, or the whole label where the
        // text is wider than it.
        const int width = std::min(label->width(), metrics.horizontalAdvance(label->text()));
        for (int x = 1; x < width; x += 5) {
            for (int y = 1; y < metrics.height(); y += 3) {
                const QPoint at = label->mapTo(window, QPoint(x, y));
                // childAt gives the topmost child at a point, so anything lying over the text is
                // returned in place of the label.
                ASSERT_EQ(window->childAt(at), label)
                    << control->Name() << " is covered at " << x << "," << y;
            }
        }
    }

    const auto tabButtons = WidgetOf(main.tabComponents)->findChildren<QToolButton*>();
    ASSERT_EQ(tabButtons.size(), 10);
    QToolButton* documents = tabButtons[7];
    // A point 3 pixels below the top edge of the tab, halfway along it.
    const QPoint at = documents->mapTo(window, QPoint(documents->width() / 2, 3));
    ASSERT_EQ(window->childAt(at), documents) << "the page covers the tab";
    // The click is sent straight to the button, whatever lies on top of it; the childAt check
    // before it is what shows that a real click would arrive there.
    QTest::mouseClick(documents, Qt::LeftButton, {}, documents->mapFrom(window, at));
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.tabComponents.Tab() == 7; }, 3000));
    EXPECT_THROW(main.mnuExit.Click(), ui::ProgramEnded);
}

} // namespace
