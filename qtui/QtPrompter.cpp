#include "qtui/QtPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>

namespace qtui {

namespace {

// Room beside a caption for the window manager's icon and buttons (pixels).
constexpr int kCaptionDecorations = 140;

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
    default:
        return ui::MsgAnswer::OK;
    }
}

} // namespace

ui::MsgAnswer QtPrompter::MsgBox(const std::string& text, ui::MsgButtons buttons,
                                 ui::MsgIcon icon) {
    const ButtonSet set = ToQt(buttons);
    // Not on the stack: the window it belongs to owns it.
    QPointer<QMessageBox> box =
        new QMessageBox(ToQt(icon), ui::kApplicationTitle, QString::fromStdString(text),
                        set.buttons, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    if (set.escape != QMessageBox::NoButton) {
        box->setEscapeButton(set.escape);
    }
    // A message box is a fixed dialog, wide enough for its whole caption.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int captionWidth = box->fontMetrics().horizontalAdvance(ui::kApplicationTitle);
        grid->addItem(new QSpacerItem(captionWidth + kCaptionDecorations, 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    const int answer = box->exec();
    delete box.data();
    return ToAnswer(answer);
}

std::optional<std::string> QtPrompter::InputBox(const std::string& prompt,
                                                const std::string& defaultText, bool masked) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(ui::kApplicationTitle);
    auto* layout = new QVBoxLayout(&dialog);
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
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return edit->text().toStdString();
}

QString ToQtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters.join(";;");
}

std::optional<std::string> QtPrompter::ChooseOpenFile(const std::string& title,
                                                      const std::string& filter,
                                                      const std::string& directory,
                                                      const std::string& /*defaultExtension*/) {
    const auto hostDirectory = drives_.ToHost(directory);
    const QString chosen = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QString::fromStdString(title),
        hostDirectory ? QString::fromStdString(hostDirectory->string()) : QString(),
        ToQtFilter(filter));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return drives_.ToWindows(std::filesystem::path(chosen.toStdString()));
}

} // namespace qtui
