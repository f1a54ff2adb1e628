/*
 * Turns Qt key events into the numbers that the model's key handlers take: the key, the modifiers
 * held and the character typed. The functions keep no state and do not depend on each other. A key
 * may have a code but no character, as Delete has, or a character but no code, as punctuation has,
 * so a caller tests each for 0.
 */
#include "qtui/Keys.h"

#include <QKeyEvent>

namespace qtui {

int KeyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    // A letter gives its capital's code with or without Shift, so a small a is 65 too.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key; // the same codes
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) {
        // Qt numbers these keys in sequence: F5 gives 112 + 4 = 116.
        return 112 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int ShiftStateOf(const QKeyEvent& event) {
    int shift = 0;
    if (event.modifiers() & Qt::ShiftModifier) {
        shift += 1;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        shift += 2;
    }
    if (event.modifiers() & Qt::AltModifier) {
        shift += 4;
    }
    return shift;
}

// X11 gives the Delete key the text U+007F; like the other keys that move or edit, it types
// no character.
int KeyAsciiOf(const QKeyEvent& event) {
    const QString text = event.text();
    // Text of several characters or beyond Latin-1 gives 0: U+00E9 becomes 233, U+20AC becomes 0.
    if (text.size() != 1 || text[0].unicode() > 0xFF || text[0].unicode() == 0x7F) {
        return 0;
    }
    return text[0].unicode();
}

} // namespace qtui
