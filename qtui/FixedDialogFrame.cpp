#include "qtui/FixedDialogFrame.h"

#include <QFontMetrics>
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

} // namespace qtui
