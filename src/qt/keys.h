// Qt key events as the grid's handlers see them: Windows virtual-key codes and
// the Shift 1 / Ctrl 2 / Alt 4 mask.
#pragma once

#include <Qt>

class QKeyEvent;

namespace krv::qt {

// The virtual-key code of a key event (13 Enter, 37..40 arrows, 65..90
// letters, 48..57 main digits, 96..105 keypad digits, 112.. F keys, ...);
// 0 for a key that has none. Keypad keys are told apart from the main keys by
// Qt's keypad modifier. Shift+Tab (Backtab) is Tab, 9.
int ToVirtualKey(const QKeyEvent& event);

// The Shift 1 / Ctrl 2 / Alt 4 mask of keyboard modifiers; the keypad flag
// never counts.
int ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace krv::qt
