#include "qtui/FormWidget.h"
#include "tests/qtui/QtSessionFixture.h"
#include "ui/ProgramEnded.h"
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The list window of the whole program as a window manager frames it: every kind of list
// opens from the stored place and size, and gives them back when the next list replaces it.
class ListWindowGeometryTest : public qtuitest::QtSessionFixture {
protected:
    ListWindowGeometryTest() {
        drive.WriteFile("c:\\stowhold\\Props\\Cub\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\Jet\\aircraft.cfg", "[fltsim.0]\r\ntitle=Jet\r\n");
        drive.WriteFile("c:\\fs2002\\aircraft\\Cub\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
        WriteSettings();
        drive.WriteFile("c:\\app\\sx.ini", drive.ReadFile("c:\\app\\sx.ini") +
                                               "LTOP=1800\r\nLLEFT=2400\r\nLHEIGHT=5000\r\n"
                                               "LWIDTH=5500\r\n");
    }

    static std::string Text(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    }
    int Px(int twips) const { return ui::TwipsToPixels(twips, forms.Dpi()); }

    // Clicks as the user does, from the event loop, and waits for the list window it opens.
    QWidget* Open(const std::function<void()>& click, const std::string& caption) {
        QWidget* before = forms.ViewOf(Lists().Window());
        forms.ViewOf(session.MainWindow().Form())->Post(ui::Forms::Source::UserInput, click);
        QWidget* window = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                window = forms.ViewOf(Lists().Window());
                return window != nullptr && window != before && window->isVisible();
            },
            3000);
        EXPECT_TRUE(opened);
        EXPECT_EQ(Lists().Window().Caption(), caption);
        return window;
    }

    mainwindow::PackageLists& Lists() { return session.MainWindow().Lists(); }
};

// Left, Top, Width and Height are the outer frame's wherever the list comes from: the list of
// installed packages, whose filling asks the simulator's folders, and every other kind open
// at the same frame from the same stored values, however often one replaces the other.
TEST_F(ListWindowGeometryTest, EveryKindOfListOpensAtTheStoredFrame) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "needs an X display with a window manager";
    }
    mainwindow::frmStowhold& main = StartUp();
    const QRect stored(Px(2400), Px(1800), Px(5500), Px(5000));
    struct Kind {
        std::function<void()> click;
        std::string caption;
    };
    const Kind installed{[&] { main.mnuListInstalledPackages.Click(); },
                         "Packages Installed in MSFS"};
    const std::vector<Kind> others{
        {[&] { main.mnuListAllPackages.Click(); }, "Package List"},
        {[&] { main.mnuListPackagesNoImages.Click(); }, "Packages with no Images"},
        {[&] { main.cmdPackageCategories.Click(); }, "Package Categories"},
        {[&] { main.cmdPackageNames.Click(); }, "Packages in Props"},
    };
    for (int round = 0; round < 10; ++round) {
        const Kind& kind = round % 2 == 0 ? installed : others[(round / 2) % others.size()];
        SCOPED_TRACE(kind.caption);
        SCOPED_TRACE(round);
        QWidget* window = Open(kind.click, kind.caption);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Framed by the window manager, then whatever it still reports about the sizes
        // asked of it before.
        const auto framed = [&] { return window->frameGeometry() != window->geometry(); };
        ASSERT_TRUE(QTest::qWaitFor(framed, 3000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() == stored; }, 1500));
        QTest::qWait(200);
        EXPECT_EQ(Text(window->frameGeometry()), Text(stored));
        const mainwindow::frmFileList& list = Lists().Window();
        EXPECT_EQ(list.Left(), 2400);
        EXPECT_EQ(list.Top(), 1800);
        EXPECT_EQ(list.Width(), 5500);
        EXPECT_EQ(list.Height(), 5000);
    }
    EXPECT_THROW(main.mnuExit.Click(), ui::ProgramEnded);
}

} // namespace
