#include "qtui/FormWidget.h"
#include "tests/qtui/QtSessionFixture.h"
#include "ui/ProgramEnded.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The program drawn by Qt on a collection whose one package has three pictures; double
// clicks go through the window system as a user's would.
class ImageDoubleClickTest : public qtuitest::QtSessionFixture {
protected:
    ImageDoubleClickTest() {
        drive.WriteFile("c:\\stowhold\\Props\\Cub\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            const std::string path = std::string("c:\\stowhold\\Props\\Cub\\images\\") + name;
            drive.WriteFile(path, "");
            QImage image(64, 48, QImage::Format_RGB888);
            image.fill(Qt::darkGreen);
            image.save(QString::fromStdString(drive.HostPath(path).string()), "JPG");
        }
        drive.WriteFile("c:\\stowhold\\Jets\\Lear\\aircraft.cfg", "[fltsim.0]\r\ntitle=Lear\r\n");
        WriteSettings();
    }

    // A double click on the control as the window system delivers it: press, release, then
    // the second press as a double click.
    void DoubleClick(const ui::Form& form, const ui::Control& control) {
        QWidget* widget = forms.ViewOf(form)->WidgetOf(control);
        QWidget* window = widget->window();
        const QPoint at = widget->mapTo(window, widget->rect().center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    QObject guard;
};

TEST_F(ImageDoubleClickTest, ADoubleClickIsOneClickThenOneDoubleClickAndStepsOnePicture) {
    StartUp();
    mainwindow::frmStowhold& main = session.MainWindow().Form();
    main.cboPackageCategory.SetText("Props");
    ASSERT_EQ(main.imgImageBox.ToolTipText(), "a.jpg");
    std::vector<std::string> events;
    const std::function<void()> step = main.imgImageBox.OnClick;
    main.imgImageBox.OnClick = [&] {
        events.push_back("Click");
        step();
    };
    main.imgImageBox.OnDblClick = [&] { events.push_back("DblClick"); };

    DoubleClick(main, main.imgImageBox);
    EXPECT_EQ(events, (std::vector<std::string>{"Click", "DblClick"}));
    EXPECT_EQ(main.imgImageBox.ToolTipText(), "b.jpg");
    EXPECT_EQ(session.Packages().Package().gCurrentImage, 2);
    EXPECT_THROW(main.mnuExit.Click(), ui::ProgramEnded);
}

TEST_F(ImageDoubleClickTest, ADoubleClickedThumbnailSelectsItsPackageAndClosesTheGallery) {
    StartUp();
    mainwindow::frmStowhold& main = session.MainWindow().Form();
    ASSERT_EQ(main.cboPackageName.Text(), "Lear");
    images::frmPhotos& gallery = session.Gallery().Window();
    // The gallery's list is built with the window kept live, so this timer can fire before the
    // gallery is shown: it looks again until the gallery is there.
    QTimer galleryShown;
    galleryShown.setInterval(10);
    QObject::connect(&galleryShown, &QTimer::timeout, &guard, [&] {
        if (forms.ViewOf(gallery) == nullptr || !forms.ViewOf(gallery)->isVisible()) {
            return;
        }
        galleryShown.stop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forms.ViewOf(gallery)));
        auto* slot = qobject_cast<QLabel*>(forms.ViewOf(gallery)->WidgetOf(gallery.imgPhoto(0)));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->toolTip().toStdString(), "Cub");
        EXPECT_FALSE(slot->pixmap().isNull());
        EXPECT_FALSE(forms.ViewOf(gallery)->WidgetOf(gallery.imgPhoto(1))->isVisible());
        DoubleClick(gallery, gallery.imgPhoto(0));
    });
    QTimer::singleShot(5000, &guard, [&] {
        if (gallery.IsLoaded()) {
            ADD_FAILURE() << "the gallery was still open";
            forms.Unload(gallery);
        }
    });
    galleryShown.start();
    forms.Dispatch(ui::Forms::Source::UserInput, [&] { main.mnuPhotosForAll.Click(); });
    EXPECT_FALSE(gallery.IsLoaded());
    EXPECT_EQ(main.cboPackageCategory.Text(), "Props");
    EXPECT_EQ(main.cboPackageName.Text(), "Cub");
    EXPECT_EQ(main.lblAircraftName2.Caption(), "Cub");
    EXPECT_THROW(main.mnuExit.Click(), ui::ProgramEnded);
}

} // namespace
