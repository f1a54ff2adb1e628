#pragma once

class QKeyEvent;

namespace qtui {

// The classic key code of a key press (65 'A', 46 Delete, 13 Return...); 0 for keys the
// program has no code for.
int KeyCodeOf(const QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4, added.
int ShiftStateOf(const QKeyEvent& event);
// The character a key press types (Latin-1), 0 when it types none (Delete types none).
int KeyAsciiOf(const QKeyEvent& event);

} // namespace qtui
