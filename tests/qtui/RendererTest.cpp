/*
 * Shows a sample form through QtForms and checks both directions between model and widgets: model
 * changes must be drawn, and clicks, keys and closing must reach the form's text, state and
 * handlers. The fixture shows the form before each test and unloads it afterwards, and WidgetOf
 * links a control to its widget. Handlers are traced through form.events, which Ran searches.
 * Input can arrive late, so expected results are awaited with Eventually, while a check that
 * nothing more happened first waits 50 ms. A test that adds controls unloads and shows the form
 * again to give them widgets.
 */
#include "qtui/ControlViews.h"
#include "qtui/Fonts.h"
#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "tests/ui/SampleForm.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using uitest::frmSample;

// Waits as QTRY_COMPARE does (key presses and mnemonics arrive late), reporting to gtest.
bool Eventually(const std::function<bool()>& condition) {
    // Runs the event loop between polls, so it returns as soon as the condition holds and gives
    // false after 3 seconds.
    return QTest::qWaitFor(condition, 3000);
}

// Compares whole entries, so an event recorded with an argument must be asked for with it, as in
// "lstNames_Click 1". Entries pile up until a test clears them.
bool Ran(const frmSample& form, const std::string& event) {
    return std::find(form.events.begin(), form.events.end(), event) != form.events.end();
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sets only the place: despite the zero width and height, a later test still expects a
        // width of 6000 twips plus the frame.
        form.Move({1500, 1200, 0, 0});
        forms.ShowModeless(form);
        // Qt gives keyboard focus and access keys to the active window only, and there may be no
        // window manager to activate this one.
        QApplication::setActiveWindow(View());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View()));
    }
    void TearDown() override {
        // The test that closes the window leaves the form unloaded already, so Unload must accept
        // that too.
        forms.Unload(form);
        QCoreApplication::processEvents();
    }

    // Looked up afresh on each call, because unloading and showing the form again can replace the
    // widget.
    qtui::FormWidget* View() { return forms.ViewOf(form); }
    QWidget* WidgetOf(const ui::Control& control) { return View()->WidgetOf(control); }
    int Px(int twips) const { return ui::TwipsToPixels(twips, forms.Dpi()); }
    // Converts the four numbers one by one, so the width is rounded by itself and not taken from a
    // rounded right edge. At 96 dpi a pixel is 15 twips, and 120 twips make 8 pixels.
    QRect PxRect(const ui::Rect& r) const {
        return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
    }

    // Members are destroyed in reverse order, so the pump outlives forms, which is built on it.
    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
    frmSample form;
};

TEST_F(RendererTest, ControlsAppearAtTheirTwipsGeometry) {
    EXPECT_EQ(WidgetOf(form.cmdOK)->geometry(), PxRect(form.cmdOK.Geometry()));
    EXPECT_EQ(WidgetOf(form.lstNames)->geometry(), PxRect(form.lstNames.Geometry()));
    EXPECT_EQ(WidgetOf(form.lblTitle)->geometry(), PxRect(form.lblTitle.Geometry()));

    QWidget* onPage = WidgetOf(form.lstParts(2));
    EXPECT_EQ(onPage->geometry(), PxRect(form.lstParts(2).Geometry()));
    // The tab control's corner and the offset on the page are rounded separately and then added,
    // as nested widgets add up. Rounding their sum in twips could differ by a pixel.
    EXPECT_EQ(onPage->mapTo(View()->ClientWidget(), QPoint(0, 0)),
              PxRect(form.tabParts.Geometry()).topLeft() + QPoint(Px(120), Px(960)))
        << "controls on a page are placed relative to the tab control";

    EXPECT_EQ(View()->ClientWidget()->size(), QSize(Px(form.ScaleWidth()), Px(form.ScaleHeight())));
    EXPECT_EQ(View()->ClientWidget()->y(), View()->MenuBarHeight());
    // For a top-level window pos() includes the frame, so it matches the form's outer Left and
    // Top.
    EXPECT_EQ(View()->pos(), QPoint(Px(1500), Px(1200)));
}

TEST_F(RendererTest, ChangesByCodeAreDrawnAndTwipsDoNotDrift) {
    // These numbers fall between pixels: at 96 dpi 3317 twips are 221.13 pixels, and reading 221
    // pixels back would give 3315.
    form.cmdOK.Move({3317, 3001, 1207, 371});
    form.SetWidth(form.Width() + 7);
    QCoreApplication::processEvents();
    EXPECT_EQ(WidgetOf(form.cmdOK)->geometry(), PxRect(form.cmdOK.Geometry()));
    EXPECT_EQ(form.cmdOK.Geometry(), (ui::Rect{3317, 3001, 1207, 371}));
    EXPECT_EQ(form.Width(), 6000 + form.Frame().width + 7)
        << "drawing in whole pixels must not write rounded twips back";

    // Beta goes in first but alpha is expected in row 0, so the list sorts, and index 1 then
    // selects beta.
    form.lstNames.AddItem("beta");
    form.lstNames.AddItem("alpha");
    form.lstNames.SetListIndex(1);
    auto* list = static_cast<QListWidget*>(WidgetOf(form.lstNames));
    QCoreApplication::processEvents();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "alpha");
    EXPECT_TRUE(list->item(1)->isSelected());

    // A disabled tab can still be opened by code: SetTab(1) must show its page at once, with no
    // events run in between.
    form.tabParts.SetTabEnabled(1, false);
    EXPECT_FALSE(WidgetOf(form.lstParts(1))->isVisible()) << "only the current page shows";
    form.tabParts.SetTab(1);
    EXPECT_TRUE(WidgetOf(form.lstParts(1))->isVisible());
}

TEST_F(RendererTest, ClicksReachTheHandlers) {
    QTest::mouseClick(WidgetOf(form.cmdCancel), Qt::LeftButton);
    EXPECT_TRUE(Eventually([&] { return Ran(form, "cmdCancel_Click"); }));

    form.lstNames.AddItem("alpha");
    form.lstNames.AddItem("beta");
    form.events.clear();
    auto* list = static_cast<QListWidget*>(WidgetOf(form.lstNames));
    QCoreApplication::processEvents();
    // The viewport takes an item view's mouse events, and visualItemRect gives its place in
    // viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(Eventually([&] { return Ran(form, "lstNames_Click 1"); }));
    EXPECT_EQ(form.lstNames.ListIndex(), 1);

    form.mnuOpen.OnClick = [this] { form.Record("mnuOpen_Click"); };
    View()->ActionOf(form.mnuOpen)->trigger();
    EXPECT_TRUE(Eventually([&] { return Ran(form, "mnuOpen_Click"); }));
}

// Enter and Esc reach the default and cancel buttons from every control that does not use
// them itself: a multi-line box inserts no line break, a list and a closed drop-down list
// pass them on.
TEST_F(RendererTest, EnterAndEscPressTheDefaultAndCancelButtonsFromEveryControl) {
    ui::TextBox notes{form, "txtNotes", {120, 2400, 3000, 900}};
    notes.SetMultiLine(true);
    // The box joined the form after it was shown, so the form must be shown again before the box
    // has a widget.
    forms.Unload(form);
    forms.ShowModeless(form);
    QApplication::setActiveWindow(View());
    form.lstNames.AddItem("alpha");
    form.cboKind.AddItem("Props");
    // The pointers have different types, so the common base must be spelled out for the list to
    // compile.
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &form.txtName, &notes, &form.lstNames, &form.cboKind}) {
        SCOPED_TRACE(control->Name());
        // Without this, the clicks recorded for the previous control would satisfy the waits for
        // this one.
        form.events.clear();
        WidgetOf(*control)->setFocus();
        QTest::keyClick(WidgetOf(*control), Qt::Key_Return);
        EXPECT_TRUE(Eventually([&] { return Ran(form, "cmdOK_Click"); }));
        QTest::keyClick(WidgetOf(*control), Qt::Key_Escape);
        EXPECT_TRUE(Eventually([&] { return Ran(form, "cmdCancel_Click"); }));
    }
    EXPECT_EQ(notes.Text(), "") << "Enter inserted a line break";
    QTest::keyClick(WidgetOf(notes), Qt::Key_Tab);
    EXPECT_EQ(notes.Text(), "") << "Tab inserted a tab";
}

TEST_F(RendererTest, WithoutADefaultButtonEnterAndKeysReachTheList) {
    form.cmdOK.SetDefault(false);
    std::vector<int> keys;
    form.lstNames.OnKeyDown = [&](int code, int) { keys.push_back(code); };
    // Adding 1000 tells key presses from key-downs, so a single list keeps their order.
    form.lstNames.OnKeyPress = [&](int ascii) { keys.push_back(1000 + ascii); };
    QTest::keyClick(WidgetOf(form.lstNames), Qt::Key_Return);
    // X11 gives the Delete key the text U+007F; it still types no character.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    // Delivered directly, so the handmade text reaches the list unchanged. sendEvent does not take
    // ownership, which lets the event live on the stack.
    QApplication::sendEvent(WidgetOf(form.lstNames), &del);
    QTest::keyClick(WidgetOf(form.lstNames), Qt::Key_A);
    EXPECT_TRUE(Eventually([&] { return keys.size() >= 5; }));
    // Leaves time for a stray sixth entry, such as a key press for Delete, to show up.
    QTest::qWait(50);
    // Return gives 13 and 1013, Delete only its key-down 46, and the A key gives 65 and then 1097,
    // a lower-case a (97).
    EXPECT_EQ(keys, (std::vector<int>{13, 1013, 46, 65, 1097}));
    EXPECT_FALSE(Ran(form, "cmdOK_Click"));
}

TEST_F(RendererTest, AccessKeyClicksItsButton) {
    // The key goes to the window and not to the button, which must be found by its access key.
    QTest::keyClick(View(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(Eventually([&] { return Ran(form, "cmdOK_Click"); }));
}

TEST_F(RendererTest, TypingReachesTheModel) {
    QTest::keyClicks(WidgetOf(form.txtName), "Cessna");
    EXPECT_TRUE(Eventually([&] { return form.txtName.Text() == "Cessna"; }));
}

TEST_F(RendererTest, TypingStopsAtTheLimitWhileTheProgramsTextStaysWhole) {
    ui::TextBox callSign{form, "txtCallSign", {120, 2500, 1455, 315}};
    callSign.SetMaxLength(5);
    ui::TextBox notes{form, "txtNotes", {1800, 2500, 3735, 1755}};
    notes.SetMultiLine(true);
    notes.SetScrollBars(ui::ScrollBars::Vertical);
    forms.Unload(form);
    forms.ShowModeless(form);

    auto* line = static_cast<QLineEdit*>(WidgetOf(callSign));
    QTest::keyClicks(line, "N12345678");
    EXPECT_TRUE(Eventually([&] { return callSign.Text() == "N1234"; }));
    EXPECT_EQ(line->text(), "N1234");

    // Twelve characters against a limit of five: QLineEdit's own maxLength would cut them, so the
    // limit may apply to typing only.
    callSign.SetText("LONGCALLSIGN");
    QCoreApplication::processEvents();
    EXPECT_EQ(line->text(), "LONGCALLSIGN");
    // Deleting must work above the limit. It leaves eleven characters, still more than five, so
    // the X typed next is refused.
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_TRUE(Eventually([&] { return callSign.Text() == "LONGCALLSIG"; }));
    QTest::keyClick(line, Qt::Key_X);
    QTest::qWait(50);
    EXPECT_EQ(callSign.Text(), "LONGCALLSIG");
    EXPECT_EQ(line->text(), "LONGCALLSIG");

    auto* multi = static_cast<QPlainTextEdit*>(WidgetOf(notes));
    EXPECT_EQ(multi->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A CR LF pair and a lone CR each become one LF in the widget, while the model keeps its own
    // characters because drawing must not write back.
    notes.SetText("one\r\ntwo\rthree");
    QCoreApplication::processEvents();
    EXPECT_EQ(multi->toPlainText(), "one\ntwo\nthree") << "each line break shows as one";
    EXPECT_EQ(notes.Text(), "one\r\ntwo\rthree");
}

TEST_F(RendererTest, BusyPumpRefusesClicksAndClosing) {
    {
        // The busy state ends with the inner block, so the same close is refused inside it and
        // accepted after it.
        ui::EventPump::BusyScope busy(pump);
        QTest::mouseClick(WidgetOf(form.cmdOK), Qt::LeftButton);
        View()->close();
        QTest::qWait(50);
        EXPECT_FALSE(Ran(form, "cmdOK_Click"));
        EXPECT_TRUE(form.IsLoaded());
    }
    View()->close();
    EXPECT_TRUE(Eventually([&] { return !form.IsLoaded(); }));
    EXPECT_TRUE(Ran(form, "Form_Unload"));
}

TEST_F(RendererTest, EveryCaptionIsDrawableInTheFontInUse) {
    ui::Label header{form, "lblHeader", {120, 2500, 2775, 735}, "S T O W H O L D"};
    header.SetFont({"Impact", 24, false});
    ui::Label loading{form, "lblLoading", {120, 3000, 1935, 255}, "Loading . . . Größe"};
    forms.Unload(form);
    forms.ShowModeless(form);

    struct Shown {
        QFont font;
        std::string caption;
    };
    std::vector<Shown> shown{{View()->font(), form.Caption()}};
    for (ui::Control* control : form.Controls()) {
        // Controls that have no widget or no caption have nothing to draw and are passed over.
        if (QWidget* widget = WidgetOf(*control);
            widget != nullptr && !control->Caption().empty()) {
            shown.push_back({widget->font(), control->Caption()});
        }
    }
    // Tab captions are kept per tab, apart from the control's Caption, so the loop above does not
    // collect them.
    for (int tab = 0; tab < form.tabParts.Tabs(); ++tab) {
        shown.push_back({WidgetOf(form.tabParts)->font(), form.tabParts.TabCaption(tab)});
    }
    ASSERT_GT(shown.size(), 6u);
    for (const Shown& item : shown) {
        const QFontMetrics metrics(item.font);
        // Access key marks are removed because they are not drawn as characters. UCS-4 gives one
        // value per character, even for those that take two UTF-16 units.
        for (char32_t ch : qtui::WithoutAccessKeys(item.caption).toUcs4()) {
            EXPECT_TRUE(metrics.inFontUcs4(ch))
                << "'" << item.caption << "' has a character " << static_cast<unsigned>(ch)
                << " that " << item.font.family().toStdString() << " cannot draw";
        }
    }
    // QFontInfo tells which font is really used, not the one requested. Where Impact is not
    // installed, a bold substitute passes.
    EXPECT_TRUE(QFontInfo(WidgetOf(header)->font()).bold() ||
                QFontInfo(WidgetOf(header)->font()).family() == "Impact")
        << "the header gets a heavy face";
}

} // namespace
