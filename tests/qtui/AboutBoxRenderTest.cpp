/*
 * Checks the about box as Qt draws it: a click on the website label must reach the recording
 * shell, and the icon label must show the program's picture pixel for pixel. The form is shown
 * modeless, so the test can go on working with its widgets until it unloads the form.
 */
#include "mainwindow/frmAbout.h"
#include "tests/qtui/QtSessionFixture.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace qtuitest {
namespace {

class AboutBoxRenderTest : public QtSessionFixture {};

// The website is drawn underlined and opens when clicked; the icon box shows the program's
// icon.
TEST_F(AboutBoxRenderTest, TheWebsiteOpensWhenClickedAndTheIconIsTheProgramsOwn) {
    mainwindow::frmAbout& about = session.About();
    forms.ShowModeless(about);
    qtui::FormWidget* view = forms.ViewOf(about);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));

    auto* website = qobject_cast<QLabel*>(view->WidgetOf(about.lblWebsite));
    ASSERT_NE(website, nullptr);
    EXPECT_EQ(website->text(), "http://www.stowhold.com");
    EXPECT_TRUE(website->font().underline());
    EXPECT_TRUE(website->font().bold());
    QTest::mouseClick(website, Qt::LeftButton);
    const auto opened = [this] {
        return std::count(shell.calls.begin(), shell.calls.end(), "url http://www.stowhold.com") ==
               1;
    };
    // Keeps events running until the call arrives, for ten seconds at most; the count after it
    // rules out a second call.
    EXPECT_TRUE(QTest::qWaitFor(opened, 10000));
    EXPECT_EQ(shell.calls.size(), 1u);

    auto* icon = qobject_cast<QLabel*>(view->WidgetOf(about.picIcon));
    ASSERT_NE(icon, nullptr);
    const QImage expected = QImage(":/images/stowhold-manager-32.png")
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A missing resource gives a null image, which could match an empty icon label and let the
    // comparison pass.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              expected);
    forms.Unload(about);
}

} // namespace
} // namespace qtuitest
