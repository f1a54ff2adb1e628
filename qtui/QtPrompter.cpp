/*
 * Shows message boxes, text prompts and the file-open dialog modally and returns the answer in the
 * program's own types. Message buttons, icons and answers are mapped between the ui enums and
 * Qt's, and a cancelled prompt or file dialog gives an empty optional. File names cross the drive
 * map in both directions: a start directory or typed drive path becomes a host path, and the
 * chosen file becomes a Windows path again. ChooseOpenFile sets filter, side bar and directory
 * from the helpers before it runs its dialog.
 */
#include "qtui/QtPrompter.h"

#include "platform/FileError.h"
#include "platform/HostFileSystem.h"
#include "qtui/FixedDialogFrame.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qtui {

namespace {

QMessageBox::Icon ToQt(ui::MsgIcon icon) {
    switch (icon) {
    case ui::MsgIcon::Critical:
        return QMessageBox::Critical;
    case ui::MsgIcon::Question:
        return QMessageBox::Question;
    case ui::MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case ui::MsgIcon::Information:
        return QMessageBox::Information;
    case ui::MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a message box and the one that Escape presses. NoButton as escape means that
// MsgBox names none and leaves the choice to Qt.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;
};

ButtonSet ToQt(ui::MsgButtons buttons) {
    switch (buttons) {
    case ui::MsgButtons::OK:
        return {QMessageBox::Ok, QMessageBox::Ok};
    case ui::MsgButtons::OKCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case ui::MsgButtons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton};
    case ui::MsgButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    case ui::MsgButtons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
    case ui::MsgButtons::AbortRetryIgnore:
        return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
                QMessageBox::NoButton};
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

ui::MsgAnswer ToAnswer(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return ui::MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return ui::MsgAnswer::Yes;
    case QMessageBox::No:
        return ui::MsgAnswer::No;
    case QMessageBox::Retry:
        return ui::MsgAnswer::Retry;
    case QMessageBox::Abort:
        return ui::MsgAnswer::Abort;
    case QMessageBox::Ignore:
        return ui::MsgAnswer::Ignore;
    // Ok ends here, and so does any value not named above.
    default:
        return ui::MsgAnswer::OK;
    }
}

bool IsDrivePath(const QString& text) {
    // The length is tested first because the next tests read two characters. "c:" and "C:\x" pass;
    // "1:\x" fails for its digit, and a letter outside ASCII is no drive either.
    return text.size() >= 2 && text[1] == ':' && text[0].unicode() < 128 && text[0].isLetter();
}

// The file dialog of the program: a path typed as the program shows paths ("C:\Downloads\x.zip")
// is taken through the drive map.
class DrivePathFileDialog : public QFileDialog {
public:
    DrivePathFileDialog(QWidget* parent, const QString& title, const platform::DriveMap& drives)
        : QFileDialog(parent, title), drives_(drives) {}

    void accept() override {
        // The object name of the line edit in Qt's own file dialog. If there is no such child, the
        // text goes to the base class unchanged.
        if (auto* edit = findChild<QLineEdit*>("fileNameEdit")) {
            const QString typed = edit->text().trimmed();
            if (IsDrivePath(typed)) {
                // Every name of the path is matched ignoring case, as in every other box.
                try {
                    platform::HostFileSystem files(drives_);
                    // The text is replaced before QFileDialog::accept runs, since that reads the
                    // file name from this edit.
                    edit->setText(QString::fromStdString(files.HostPath(typed.toStdString())));
                } catch (const platform::FileError&) {
                    // A drive the map lacks: the dialog answers for the text as typed.
                }
            }
        }
        QFileDialog::accept();
    }

private:
    // Held by reference, so the map must outlive the dialog.
    const platform::DriveMap& drives_;
};

// The given directory, else drive C:, else the first drive there is.
QString StartDirectory(const platform::DriveMap& drives, const std::string& directory) {
    // The order is the order of preference. Drive C: can appear twice, which costs only a second
    // lookup.
    std::vector<std::string> candidates{directory, "C:\\"};
    for (const std::string& drive : drives.Drives()) {
        candidates.push_back(drive + "\\");
    }
    for (const std::string& candidate : candidates) {
        // An empty candidate is skipped without asking the map. One that the map cannot translate,
        // or that is no directory on the host, gives way to the next.
        const auto host = candidate.empty() ? std::nullopt : drives.ToHost(candidate);
        // With an error code, is_directory does not throw: a path that cannot be examined counts
        // as no directory.
        std::error_code error;
        if (host && std::filesystem::is_directory(*host, error)) {
            return QString::fromStdString(host->string());
        }
    }
    return {};
}

QList<QUrl> DriveRoots(const platform::DriveMap& drives) {
    QList<QUrl> roots;
    for (const std::string& drive : drives.Drives()) {
        // The map is asked by letter alone, so "C:" is looked up as 'C'. A drive without a host
        // root gets no entry in the side bar.
        if (const auto host = drives.HostRoot(drive[0])) {
            roots << QUrl::fromLocalFile(QString::fromStdString(host->string()));
        }
    }
    return roots;
}

// "*.zip" -> "*.[zZ][iI][pP]": names match whatever their case.
QString AnyCase(const QString& pattern) {
    QString result;
    for (const QChar ch : pattern) {
        // Digits, signs and letters without case are copied as they are: "*.7z" becomes "*.7[zZ]".
        if (ch.isLetter() && ch.toLower() != ch.toUpper()) {
            result += QString("[%1%2]").arg(ch.toLower(), ch.toUpper());
        } else {
            result += ch;
        }
    }
    return result;
}

} // namespace

ui::MsgAnswer QtPrompter::MsgBox(const std::string& text, ui::MsgButtons buttons,
                                 ui::MsgIcon icon) {
    const ButtonSet set = ToQt(buttons);
    // Not on the stack: the window it belongs to owns it.
    QPointer<QMessageBox> box =
        new QMessageBox(ToQt(icon), ui::kApplicationTitle, QString::fromStdString(text),
                        set.buttons, QApplication::activeWindow());
    // Without this Qt would guess the format, and a text that looks like HTML would lose its tags.
    box->setTextFormat(Qt::PlainText);
    if (set.escape != QMessageBox::NoButton) {
        box->setEscapeButton(set.escape);
    }
    FrameAsFixedDialog(*box);
    const int answer = box->exec();
    // If the owning window was destroyed while the box was open, the pointer is null by now and
    // the delete does nothing.
    delete box.data();
    return ToAnswer(answer);
}

std::optional<std::string> QtPrompter::InputBox(const std::string& prompt,
                                                const std::string& defaultText, bool masked) {
    QDialog dialog(QApplication::activeWindow(), FixedDialogFlags(true));
    dialog.setWindowTitle(ui::kApplicationTitle);
    auto* layout = new QVBoxLayout(&dialog);
    // The dialog takes the size its layout asks for and cannot be resized. The strut added next is
    // therefore what sets its least width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addStrut(WidthForCaption(dialog));
    auto* label = new QLabel(QString::fromStdString(prompt), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* edit = new QLineEdit(QString::fromStdString(defaultText), &dialog);
    edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // Cancelling gives no value, while OK on an empty line gives an empty string, so the caller
    // can tell the two apart.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return edit->text().toStdString();
}

QString ToQtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Parts come in pairs of description and patterns. A last part without a partner is left out:
    // "A|*.a|B" has three parts and yields only the filter for A.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString anyCase = AnyCase(pattern.trimmed());
            // Compared after both cases are written in, so "*.zip;*.ZIP" yields one pattern.
            if (!patterns.contains(anyCase)) {
                patterns << anyCase;
            }
        }
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

std::optional<std::string> QtPrompter::ChooseOpenFile(const std::string& title,
                                                      const std::string& filter,
                                                      const std::string& directory,
                                                      const std::string& /*defaultExtension*/) {
    DrivePathFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                               drives_);
    // A native dialog would have neither the line edit that accept looks for nor the side bar
    // filled below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter's own description is shown; its patterns, which match any case, are not.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(ToQtFilter(filter));
    dialog.setSidebarUrls(DriveRoots(drives_));
    dialog.setDirectory(StartDirectory(drives_, directory));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // ExistingFile allows one selection, so the first name is the whole answer.
    return drives_.ToWindows(std::filesystem::path(dialog.selectedFiles().first().toStdString()));
}

} // namespace qtui
