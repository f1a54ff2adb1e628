#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class frmList : public ui::Form {
public:
    frmList() : Form("frmList", ui::BorderStyle::Sizable, {5000, 4000}, "Package List") {}
    ui::Button cmdCancel{*this, "cmdCancel", {120, 120, 1575, 375}, "Cancel"};
};

// Windows as a window manager frames them (under Xvfb with one; the offscreen platform draws
// no frame).
class WindowFrameTest : public ::testing::Test {
protected:
    int Px(int twips) const { return ui::TwipsToPixels(twips, forms.Dpi()); }
    // The window manager frames a new window a little after it is shown.
    static bool FrameAt(const QWidget& window, QPoint place) {
        return QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == place; }, 1500);
    }

    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
};

// Top and Left are the outer frame's, read and applied alike: a window stored on unload and
// shown again at the stored place stays where it was.
TEST_F(WindowFrameTest, WindowReopenedTenTimesStaysWhereItWasStored) {
    frmList list;
    ui::Rect stored{2400, 1800, 7000, 5000};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        forms.Load(list);
        list.Move(stored);
        forms.ShowModeless(list);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forms.ViewOf(list)));
        EXPECT_TRUE(FrameAt(*forms.ViewOf(list), QPoint(Px(2400), Px(1800))));
        QTest::qWait(20);
        stored = {list.Left(), list.Top(), list.Width(), list.Height()};
        forms.Unload(list);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(stored.left, 2400);
    EXPECT_EQ(stored.top, 1800);
    EXPECT_EQ(stored.width, 7000);
    EXPECT_EQ(stored.height, 5000);
}

// A stored place with the title bar off every screen (saved by earlier builds) is moved onto
// the screen, and the window then keeps its new place.
TEST_F(WindowFrameTest, TitleBarOffTheScreenIsMovedOntoIt) {
    frmList list;
    forms.Load(list);
    list.Move({-30000, -2400, 7000, 5000});
    forms.ShowModeless(list);
    QWidget* window = forms.ViewOf(list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return screen.contains(window->frameGeometry().topLeft()); }, 1500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.Top() >= 0 && list.Left() >= 0; }, 1500));
    forms.Unload(list);
}

} // namespace
