#pragma once

#include <Qt>

class QMessageBox;
class QString;
class QWidget;

namespace qtui {

// What a window that cannot be resized, minimised or maximised asks of the window manager: a
// title bar with a close button only (no minimise or maximise function or button, in the
// window type and the Motif hints). The window also keeps one size, so no window manager
// offers to resize or maximise it. A window kept out of the task bar is a tool window.
Qt::WindowFlags FixedDialogFlags(bool showInTaskbar);

// The narrowest width at which a title bar shows the window's whole caption: the caption in a
// bold face (as title bars draw it) beside the window manager's icon and buttons.
int WidthForCaption(const QWidget& window);

// Makes a message box a fixed dialog (it keeps the size it computes) at least that wide.
void FrameAsFixedDialog(QMessageBox& box);

// Shows text, plain, in a message box of the program with the critical icon and OK, framed as
// above; returns when it is closed. For what ends the program.
void ShowCriticalMessage(const QString& text);

} // namespace qtui
