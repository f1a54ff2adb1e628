#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "qtui/QtPrompter.h"
#include "settings/DirectoryPicker.h"
#include "tests/support/TempDrive.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The directory picker drawn by Qt, with the keys a user presses in its drive list. Drive E:
// points nowhere, as a CD drive without a disc does.
class DirectoryPickerKeysTest : public ::testing::Test {
protected:
    DirectoryPickerKeysTest() {
        drive.MakeDir("c:\\games");
        drive.AddDrive('D');
        drive.MakeDir("d:\\work");
        std::filesystem::remove_all(drive.AddDrive('E'));
    }

    // Shows the picker at c:\games; steps run once it is on the screen. Every message box
    // is recorded and answered; a picker still open after five seconds fails the test.
    void Browse(std::function<void()> steps) {
        QTimer::singleShot(0, &guard, [this, steps] {
            QApplication::setActiveWindow(View());
            steps();
        });
        auto* answerer = new QTimer(&guard);
        QObject::connect(answerer, &QTimer::timeout, &guard, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The steps run while the box is open; it is answered at the next tick.
                if (onMessage) {
                    auto whileOpen = std::move(onMessage);
                    onMessage = nullptr;
                    whileOpen();
                    return;
                }
                messages.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer->start(20);
        QTimer::singleShot(5000, &guard, [this] {
            ADD_FAILURE() << "the picker was still open";
            picker.Window().cmdCancel.Click();
        });
        forms.Dispatch(ui::Forms::Source::System, [&] { picker.BrowseForDirectory("c:\\games"); });
        delete answerer;
    }

    qtui::FormWidget* View() { return forms.ViewOf(picker.Window()); }
    QComboBox* DriveBox() {
        return static_cast<QComboBox*>(View()->WidgetOf(picker.Window().Drive1));
    }
    void Wait(int ms = 100) { QTest::qWait(ms); }
    const std::string& Answer() const { return picker.Selection().gDirSelectResult; }

    testsupport::TempDrive drive;
    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
    qtui::QtPrompter prompter{drive.Drives()};
    settings::DirectoryPicker picker{drive.Drives(), drive.Fs(), forms, prompter, [](ui::Form&) {}};
    QObject guard;
    std::vector<std::string> messages;
    std::function<void()> onMessage;
};

TEST_F(DirectoryPickerKeysTest, PickerUnloadedWhileItsMessageBoxIsOpenEndsCleanly) {
    onMessage = [this] {
        forms.Dispatch(ui::Forms::Source::System, [this] { picker.Window().cmdOk.Click(); });
    };
    Browse([this] {
        DriveBox()->setFocus();
        QTest::keyClick(DriveBox(), Qt::Key_End);
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Unavailable.  (Runtime Error: ", 0), 0u) << messages[0];
    EXPECT_FALSE(picker.Window().IsLoaded());
    EXPECT_EQ(Answer(), "c:\\games");
}

// In the open drop-down Enter picks the drive and Esc closes the drop-down; neither reaches
// the picker's Ok or Cancel. With the drop-down closed they press Ok and Cancel.
TEST_F(DirectoryPickerKeysTest, EnterAndEscInTheDriveListActOnTheList) {
    struct Case {
        const char* name;
        int downs;
        Qt::Key key;
        std::size_t messages;
        const char* directory;
        // The drive the list shows afterwards: a drive that points nowhere stays unselected.
        const char* drive;
    };
    for (const Case& c : {Case{"unreadable drive", 2, Qt::Key_Return, 1, "c:\\games", "c:"},
                          Case{"working drive", 1, Qt::Key_Return, 0, "D:\\", "d:"},
                          Case{"escape", 1, Qt::Key_Escape, 0, "c:\\games", "c:"}}) {
        SCOPED_TRACE(c.name);
        messages.clear();
        bool stillOpen = false;
        std::string shownDirectory;
        std::string shownDrive;
        Browse([&] {
            DriveBox()->setFocus();
            DriveBox()->showPopup();
            Wait();
            QWidget* popup = DriveBox()->view();
            for (int i = 0; i < c.downs; ++i) {
                QTest::keyClick(popup, Qt::Key_Down);
            }
            QTest::keyClick(popup, c.key);
            Wait(300);
            stillOpen = picker.Window().IsLoaded();
            shownDirectory = picker.Window().Dir1.Path();
            shownDrive = DriveBox()->currentText().toStdString();
            picker.Window().cmdCancel.Click();
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(messages.size(), c.messages);
        EXPECT_EQ(shownDirectory, c.directory);
        EXPECT_EQ(shownDrive, c.drive);
    }

    messages.clear();
    Browse([&] {
        DriveBox()->setFocus();
        QTest::keyClick(DriveBox(), Qt::Key_Return);
    });
    EXPECT_FALSE(picker.Window().IsLoaded());
    EXPECT_EQ(Answer(), "c:\\games") << "Ok answers the open directory";
}

} // namespace
