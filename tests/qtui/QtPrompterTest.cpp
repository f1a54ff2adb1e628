/*
 * Drives the real Qt dialogs behind the prompter: message boxes, input boxes and the file dialog.
 * Each prompter call blocks until its dialog closes, so a test first queues steps with
 * OnNextDialog, then makes the call and compares the answer. The steps check the open dialog and
 * must also close it. Temporary host folders stand for the drives, and the file tests expect
 * Windows paths back. The last test checks the filter conversion alone, without a dialog.
 */
#include "qtui/QtPrompter.h"

#include "qtui/FixedDialogFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace {

// Runs steps on the modal dialog the prompter opens next.
template <class Dialog> void OnNextDialog(std::function<void(Dialog&)> steps) {
    // Fires in the dialog's own event loop, after the caller has gone on to the blocking prompter
    // call. The steps are copied into the timer, so the caller's function object need not live on,
    // but whatever they capture by reference must.
    QTimer::singleShot(0, [steps] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog of the expected kind is open";
            // A dialog of another kind is closed too, or the prompter call would never return.
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        steps(*dialog);
    });
}

class QtPrompterTest : public ::testing::Test {
protected:
    // Declared before prompter, which is built from it. Tests add drives after that and expect the
    // dialogs to know them.
    platform::DriveMap drives;
    qtui::QtPrompter prompter{drives};
};

TEST_F(QtPrompterTest, MessageBoxHasTheTitleAndShowsTheTextPlain) {
    // As rich text the tags would turn into bold type and &amp;amp; into a single ampersand; the
    // text has to come through unchanged, line break included.
    const std::string text = "Package <b>A&amp;B</b> exists.\r\nReplace?";
    OnNextDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Stowhold Manager");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text().toStdString(), text);
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_FALSE(box.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompter.MsgBox(text, ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation),
              ui::MsgAnswer::No);
}

// A title bar draws the caption in bold beside its icon and three buttons (about 100 pixels):
// a short box is at least that wide, and it keeps its size.
TEST_F(QtPrompterTest, ShortBoxesAreFixedDialogsWideEnoughForTheirCaption) {
    // Takes a QDialog so that it serves message boxes and the input box alike. It ends with
    // reject, which closes the dialog and lets the blocked call return.
    const auto check = [](QDialog& box) {
        QFont bold = box.font();
        bold.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance("Stowhold Manager") + 100);
        EXPECT_EQ(box.minimumWidth(), box.maximumWidth());
        EXPECT_EQ(box.minimumHeight(), box.maximumHeight());
        EXPECT_FALSE(box.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        box.reject();
    };
    OnNextDialog<QMessageBox>(check);
    prompter.MsgBox("Done.", ui::MsgButtons::OK, ui::MsgIcon::None);
    // The cast to QDialog accepts a dialog of any class, so the test does not depend on how the
    // input box is built.
    OnNextDialog<QDialog>(check);
    prompter.InputBox("Name", "", false);
    // The box that ends the program: a run-time error, or a start that cannot go on.
    OnNextDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Stowhold Manager");
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), "Run-time error:\n\nDisk full");
        check(box);
    });
    // A free function that needs no prompter, yet its box has to meet the same size rules.
    qtui::ShowCriticalMessage("Run-time error:\n\nDisk full");
}

// The first box a program shows (the first-run message) draws its icon.
TEST_F(QtPrompterTest, InformationBoxDrawsItsIcon) {
    OnNextDialog<QMessageBox>([](QMessageBox& box) {
        // The object name Qt gives the icon label inside its own message box.
        auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_TRUE(icon->isVisible());
        const QImage drawn = icon->grab().toImage();
        // An icon that was not painted leaves a flat background of one colour, so more than two
        // colours mean that a picture was drawn.
        std::set<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                colours.insert(drawn.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 2U);
        box.button(QMessageBox::Ok)->click();
    });
    prompter.MsgBox("It appears as though this is the first time you are running Stowhold Manager.",
                    ui::MsgButtons::OK, ui::MsgIcon::Information);
}

TEST_F(QtPrompterTest, MaskedInputBoxHidesTheTextAndCancelGivesNothing) {
    OnNextDialog<QDialog>([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.windowTitle(), "Stowhold Manager");
        edit->setText("secret");
        dialog.accept();
    });
    // Accepting returns the typed text, while cancelling below gives nullopt, not an empty string
    // and not the "old" passed in as the starting text.
    EXPECT_EQ(prompter.InputBox("Password for x.zip", "", true), "secret");

    OnNextDialog<QDialog>([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(prompter.InputBox("Name", "old", false), std::nullopt);
}

TEST_F(QtPrompterTest, ChosenFileComesBackAsAWindowsPath) {
    QTemporaryDir root;
    const std::string host = root.path().toStdString();
    std::filesystem::create_directories(host + "/Downloads");
    std::ofstream(host + "/Downloads/Cessna 172.zip") << "PK";
    drives.Map('C', host);

    OnNextDialog<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select ZIP file");
        // The start folder was passed as C:\Downloads and has to be opened as the matching host
        // folder.
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), host + "/Downloads");
        dialog.selectFile(QString::fromStdString(host + "/Downloads/Cessna 172.zip"));
        // accept is protected in QFileDialog, so it is called by name as a slot.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(
        prompter.ChooseOpenFile("Select ZIP file", "ZIP files|*.zip;*.ZIP", "C:\\Downloads", "zip"),
        "C:\\Downloads\\Cessna 172.zip");
}

// The user types paths as the program shows them; the dialog starts on drive C: and lists
// the drives; the filter reads as given and matches names in any case.
TEST_F(QtPrompterTest, TheFileDialogSpeaksDrivePaths) {
    QTemporaryDir c;
    QTemporaryDir z;
    const std::string host = c.path().toStdString();
    std::filesystem::create_directories(host + "/Downloads");
    for (const char* name : {"X.ZIP", "b.zip", "notes.txt"}) {
        std::ofstream(host + "/Downloads/" + name) << "PK";
    }
    drives.Map('C', host);
    drives.Map('Z', z.path().toStdString());

    OnNextDialog<QFileDialog>([&](QFileDialog& dialog) {
        // With an empty start folder the dialog opens at the root of drive C:.
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), host);
        EXPECT_EQ(dialog.sidebarUrls(),
                  (QList<QUrl>{QUrl::fromLocalFile(c.path()), QUrl::fromLocalFile(z.path())}));
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        // The user sees the description as it was given, without the bracketed any-case pattern
        // that does the matching.
        EXPECT_EQ(types->currentText().trimmed().toStdString(), "Zip files (*.zip)");

        dialog.setDirectory(QString::fromStdString(host + "/Downloads"));
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex downloads = model->index(QString::fromStdString(host + "/Downloads"));
        QStringList listed;
        // QFileSystemModel reads folders in the background, so the rows are polled until at least
        // two are there. The exact comparison afterwards shows that notes.txt was filtered out and
        // that X.ZIP was matched despite its upper case.
        const bool loaded = QTest::qWaitFor(
            [&] {
                listed.clear();
                for (int row = 0; row < model->rowCount(downloads); ++row) {
                    listed << model->index(row, 0, downloads).data().toString();
                }
                // The order is by character code, which puts the capital X before the small b.
                listed.sort();
                return listed.size() >= 2;
            },
            10000);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(listed, (QStringList{"X.ZIP", "b.zip"}));

        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("C:\\Downloads\\X.ZIP");
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(
        prompter.ChooseOpenFile("Process ZIP File ...", "Zip files (*.zip)|*.zip|", "", "zip"),
        "C:\\Downloads\\X.ZIP");
}

TEST_F(QtPrompterTest, ATypedDrivePathIsFoundInAnyCase) {
    QTemporaryDir c;
    const std::string host = c.path().toStdString();
    std::filesystem::create_directories(host + "/Downloads");
    std::ofstream(host + "/Downloads/X.ZIP") << "PK";
    drives.Map('C', host);

    // The host folder holds Downloads/X.ZIP, and the answer is expected in that spelling whichever
    // way the path was typed.
    for (const char* typed :
         {"C:\\Downloads\\X.ZIP", "c:\\DOWNLOADS\\x.zip", "C:\\downloads\\X.zip"}) {
        OnNextDialog<QFileDialog>([&](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(typed);
            // A path not found opens the dialog's own warning: close it and give up.
            QTimer::singleShot(0, [&dialog] {
                // Queued before accept because the warning would block inside it. When the path is
                // found no message box is open, so this does nothing and does not touch the
                // dialog.
                if (auto* warning = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << warning->text().toStdString();
                    warning->close();
                    dialog.reject();
                }
            });
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        EXPECT_EQ(
            prompter.ChooseOpenFile("Process ZIP File ...", "Zip files (*.zip)|*.zip|", "", "zip"),
            "C:\\Downloads\\X.ZIP")
            << typed;
    }
}

// For "ZIP files|*.zip;*.ZIP" the part before the bar stays as the description, and both patterns
// turn into *.[zZ][iI][pP], which is listed once. A closing bar adds no further entry, *.* has no
// letters to widen, and an empty filter stays empty.
TEST(QtFilter, DescriptionsStayAndPatternsMatchAnyCase) {
    struct Case {
        const char* given;
        const char* expected;
    };
    for (const Case& c :
         {Case{"Zip files (*.zip)|*.zip|", "Zip files (*.zip) (*.[zZ][iI][pP])"},
          Case{"ZIP files|*.zip;*.ZIP", "ZIP files (*.[zZ][iI][pP])"},
          Case{"JPG or GIF format files (*.jpg;*.gif)|*.jpg;*.gif",
               "JPG or GIF format files (*.jpg;*.gif) (*.[jJ][pP][gG] *.[gG][iI][fF])"},
          Case{"All files|*.*", "All files (*.*)"}, Case{"", ""}}) {
        EXPECT_EQ(qtui::ToQtFilter(c.given).toStdString(), c.expected) << c.given;
    }
}

} // namespace
