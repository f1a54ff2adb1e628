#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "qtui/QtPrompter.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

class frmList : public ui::Form {
public:
    frmList() : Form("frmList", ui::BorderStyle::Sizable, {5000, 4000}, "Package List") {}
    ui::Button cmdCancel{*this, "cmdCancel", {120, 120, 1575, 375}, "Cancel"};
};

class frmDirSelect : public ui::Form {
public:
    frmDirSelect()
        : Form("frmDirSelect", ui::BorderStyle::FixedDialog, {4425, 3690}, "Directory Selection") {}
    ui::Button cmdOk{*this, "cmdOk", {120, 120, 1215, 375}, "Ok"};
};

// The X server's copy of what a window asked of the window manager and what the window
// manager offers for it (nothing without an X display).
class WindowProperties {
public:
    explicit WindowProperties(const QWidget& window)
        : window_(static_cast<xcb_window_t>(window.winId())) {
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
            connection_ = x11->connection();
        }
    }
    bool Available() const { return connection_ != nullptr; }

    std::vector<std::uint32_t> Values(const std::string& name) const {
        std::vector<std::uint32_t> values;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window_, Atom(name),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                   nullptr),
            &std::free);
        if (reply && reply->format == 32) {
            const auto* data =
                static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
        }
        return values;
    }
    std::set<std::string> AtomNames(const std::string& name) const {
        std::set<std::string> names;
        for (const std::uint32_t atom : Values(name)) {
            const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
                xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr),
                &std::free);
            if (reply) {
                names.emplace(xcb_get_atom_name_name(reply.get()),
                              xcb_get_atom_name_name_length(reply.get()));
            }
        }
        return names;
    }

private:
    xcb_atom_t Atom(const std::string& name) const {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0,
                                                  static_cast<std::uint16_t>(name.size()),
                                                  name.c_str()),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_;
};

// What a window's frame offers: from the window manager's allowed actions, and from the Motif
// hints the window set itself.
struct FrameOffer {
    bool managed = false;
    bool resize = false;
    bool maximise = false;
    bool minimise = false;
    bool asksForMaximise = true;
    bool asksForMinimise = true;
};

FrameOffer OfferOf(const QWidget& window) {
    const WindowProperties properties(window);
    FrameOffer offer;
    std::set<std::string> actions;
    offer.managed = QTest::qWaitFor(
        [&] {
            actions = properties.AtomNames("_NET_WM_ALLOWED_ACTIONS");
            return !actions.empty();
        },
        3000);
    offer.resize = actions.count("_NET_WM_ACTION_RESIZE") == 1;
    offer.maximise = actions.count("_NET_WM_ACTION_MAXIMIZE_HORZ") == 1 ||
                     actions.count("_NET_WM_ACTION_MAXIMIZE_VERT") == 1;
    offer.minimise = actions.count("_NET_WM_ACTION_MINIMIZE") == 1;
    // _MOTIF_WM_HINTS holds flags, functions and decorations. A set its flag does not give
    // offers everything; a set holding "all" offers all but the bits it holds, else only those.
    const std::vector<std::uint32_t> motif = properties.Values("_MOTIF_WM_HINTS");
    if (motif.size() >= 3) {
        constexpr std::uint32_t kAll = 1;
        const auto asks = [&](std::size_t set, std::uint32_t bit) {
            const std::uint32_t given = motif[set];
            if (!(motif[0] & (1U << (set - 1)))) {
                return true;
            }
            return (given & kAll) ? !(given & bit) : (given & bit) != 0;
        };
        constexpr std::size_t kFunctions = 1;
        constexpr std::size_t kDecorations = 2;
        offer.asksForMinimise = asks(kFunctions, 8) || asks(kDecorations, 32);
        offer.asksForMaximise = asks(kFunctions, 16) || asks(kDecorations, 64);
    }
    return offer;
}

// Windows as a window manager frames them (under Xvfb with one; the offscreen platform draws
// no frame).
class WindowFrameTest : public ::testing::Test {
protected:
    int Px(int twips) const { return ui::TwipsToPixels(twips, forms.Dpi()); }
    // The window manager frames a new window a little after it is shown.
    static bool FrameAt(const QWidget& window, QRect frame) {
        return QTest::qWaitFor([&] { return window.frameGeometry() == frame; }, 1500);
    }

    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
};

// Top, Left, Width and Height are the outer frame's, read and applied alike: a window stored
// on unload and shown again at the stored place keeps its place and size.
TEST_F(WindowFrameTest, WindowReopenedTenTimesStaysWhereItWasStored) {
    frmList list;
    ui::Rect stored{2400, 1800, 7000, 5000};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        forms.Load(list);
        list.Move(stored);
        forms.ShowModeless(list);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forms.ViewOf(list)));
        EXPECT_TRUE(FrameAt(*forms.ViewOf(list), QRect(Px(2400), Px(1800), Px(7000), Px(5000))));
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

// A sizable window can be resized, minimised and maximised; fixed dialogs (also one kept out
// of the task bar), message boxes and input boxes ask for no minimise or maximise function or
// button and keep one size, so the window manager offers neither resizing nor maximising.
// (Openbox offers minimising every window but tool bars and menus, whatever the window asks.)
TEST_F(WindowFrameTest, OnlySizableWindowsOfferMinimiseAndMaximise) {
    frmList list;
    forms.Load(list);
    if (!WindowProperties(*forms.ViewOf(list)).Available()) {
        forms.Unload(list);
        GTEST_SKIP() << "needs an X display with a window manager";
    }
    forms.ShowModeless(list);
    const FrameOffer sizable = OfferOf(*forms.ViewOf(list));
    EXPECT_TRUE(sizable.managed);
    EXPECT_TRUE(sizable.resize);
    EXPECT_TRUE(sizable.maximise);
    EXPECT_TRUE(sizable.minimise);
    EXPECT_TRUE(sizable.asksForMaximise);
    EXPECT_TRUE(sizable.asksForMinimise);

    const auto expectFixed = [](const char* window, const FrameOffer& offer) {
        SCOPED_TRACE(window);
        EXPECT_TRUE(offer.managed);
        EXPECT_FALSE(offer.resize);
        EXPECT_FALSE(offer.maximise);
        EXPECT_FALSE(offer.asksForMaximise);
        EXPECT_FALSE(offer.asksForMinimise);
    };
    for (const bool inTaskbar : {true, false}) {
        frmDirSelect dialog;
        dialog.SetShowInTaskbar(inTaskbar);
        forms.Load(dialog);
        forms.ShowModeless(dialog);
        expectFixed(inTaskbar ? "fixed dialog" : "fixed dialog out of the task bar",
                    OfferOf(*forms.ViewOf(dialog)));
        forms.Unload(dialog);
    }

    platform::DriveMap drives;
    qtui::QtPrompter prompter(drives);
    const auto onNextBox = [&](const char* window) {
        QTimer::singleShot(0, [&, window] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            expectFixed(window, OfferOf(*box));
            box->reject();
        });
    };
    onNextBox("message box");
    prompter.MsgBox("Done.", ui::MsgButtons::OK, ui::MsgIcon::None);
    onNextBox("input box");
    prompter.InputBox("Name", "", false);
    forms.Unload(list);
}

} // namespace
