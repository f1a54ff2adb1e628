/*
 * Shows single forms through the Qt forms service, without the rest of the program, and checks
 * what is drawn. A test builds a form, shows it and waits until it is exposed, then compares the
 * widgets with the model: positions converted from twips, characters the font can draw, and the
 * menu opened by the keyboard. Each test unloads its form at the end, while the form still exists.
 */
#include "app/frmSplash.h"
#include "mainwindow/frmStowhold.h"
#include "qtui/Fonts.h"
#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The forms are locals of the tests and are destroyed before the members here, so a form still
// loaded at the end of a test would leave the service with a window for a dead object.
class MainWindowRenderTest : public ::testing::Test {
protected:
    void Show(ui::Form& form) {
        forms.ShowModeless(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forms.ViewOf(form)));
    }
    QWidget* WidgetOf(const ui::Form& form, const ui::Control& control) {
        return forms.ViewOf(form)->WidgetOf(control);
    }
    int Px(int twips) const { return ui::TwipsToPixels(twips, forms.Dpi()); }

    // Every character of every caption, menu item and tab exists in the font it is drawn in.
    void ExpectCaptionsDrawable(const ui::Form& form, int atLeast) {
        int checked = 0;
        for (ui::Control* control : form.Controls()) {
            QWidget* widget = WidgetOf(form, *control);
            // Controls that have no widget of their own are measured in the application font.
            const QFont font = widget != nullptr ? widget->font() : QApplication::font();
            const QFontMetrics metrics(font);
            // Converted to UCS-4 so that a character outside the basic plane is tested as one
            // character and not as two surrogate halves.
            for (char32_t ch : qtui::WithoutAccessKeys(control->Caption()).toUcs4()) {
                EXPECT_TRUE(metrics.inFontUcs4(ch))
                    << control->Name() << " '" << control->Caption() << "' has a character "
                    << static_cast<unsigned>(ch) << " that " << font.family().toStdString()
                    << " cannot draw";
            }
            checked += control->Caption().empty() ? 0 : 1;
        }
        // The lower bound keeps the check from passing on a form whose captions are empty.
        EXPECT_GE(checked, atLeast);
    }

    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
};

TEST_F(MainWindowRenderTest, MainWindowControlsStandAtTheirDesignPlacesAndCaptionsDraw) {
    mainwindow::frmStowhold main;
    Show(main);
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &main.cmdRefresh, &main.cmdGoToStaging, &main.cboPackageCategory, &main.lblHeader}) {
        const ui::Rect& r = control->Geometry();
        EXPECT_EQ(WidgetOf(main, *control)->geometry().topLeft(), QPoint(Px(r.left), Px(r.top)))
            << control->Name();
    }
    ExpectCaptionsDrawable(main, 80);
    // Tab captions belong to the tab control and are not controls of the form, so the loop over
    // Controls does not reach them.
    const QFontMetrics tabs(WidgetOf(main, main.tabComponents)->font());
    for (int tab = 0; tab < main.tabComponents.Tabs(); ++tab) {
        for (char32_t ch : qtui::WithoutAccessKeys(main.tabComponents.TabCaption(tab)).toUcs4()) {
            EXPECT_TRUE(tabs.inFontUcs4(ch)) << main.tabComponents.TabCaption(tab);
        }
    }
    forms.Unload(main);
}

// Only the Options menu of the view in force is shown, and Alt+O opens it at every press.
TEST_F(MainWindowRenderTest, AltOOpensTheShownOptionsMenuEachTime) {
    mainwindow::frmStowhold main;
    main.mnuStagingOptions.SetVisible(false);
    Show(main);
    QWidget* window = forms.ViewOf(main);
    // The key press is meant for the menu bar's shortcut, which Qt only matches in the active
    // window.
    QApplication::setActiveWindow(window);
    QAction* shown = forms.ViewOf(main)->ActionOf(main.mnuStowholdOptions);
    ASSERT_NE(shown, nullptr);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(
            QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        EXPECT_EQ(QApplication::activePopupWidget(), shown->menu());
        // The menu has to be gone before the next round, or its wait for a popup would be met by
        // the old one.
        QApplication::activePopupWidget()->close();
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    }
    forms.Unload(main);
}

TEST_F(MainWindowRenderTest, SplashWindowShowsItsVersionWithoutAFrame) {
    app::frmSplash splash;
    Show(splash);
    QWidget* window = forms.ViewOf(splash);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // At 96 DPI a pixel is 15 twips, so 360 and 2160 twips come to 24 and 144 pixels.
    EXPECT_EQ(WidgetOf(splash, splash.lblVersion)->geometry().topLeft(), QPoint(Px(360), Px(2160)));
    ExpectCaptionsDrawable(splash, 2);
    forms.Unload(splash);
}

} // namespace
