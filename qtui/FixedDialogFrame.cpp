/*
 * Gives dialogs a title bar with a close button and makes message boxes wide enough for their
 * caption. ShowCriticalMessage builds a box, has FrameAsFixedDialog set its flags and widen its
 * layout, and only then runs it, blocking until it is closed.
 */
#include "qtui/FixedDialogFrame.h"

#include "ui/Prompter.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QWidget>

namespace qtui {

namespace {

// Room beside a caption for the window manager's icon and three buttons (pixels).
constexpr int kCaptionDecorations = 140;

} // namespace

Qt::WindowFlags FixedDialogFlags(bool showInTaskbar) {
    return (showInTaskbar ? Qt::Dialog : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowCloseButtonHint;
}

int WidthForCaption(const QWidget& window) {
    QFont title = window.font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(window.windowTitle()) + kCaptionDecorations;
}

void FrameAsFixedDialog(QMessageBox& box) {
    box.setWindowFlags(FixedDialogFlags(true));
    // A message box takes its size from its layout, so the width is forced by an empty spacer of
    // no height in a new last row across all columns. The caption must be set by now, as it is
    // measured here.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(
            new QSpacerItem(WidthForCaption(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void ShowCriticalMessage(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ui::kApplicationTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    FrameAsFixedDialog(box);
    box.exec();
}

} // namespace qtui
