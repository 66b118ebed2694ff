#include "qt/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace krv::qt {

namespace {

// Keys whose code does not depend on the keypad flag or the layout.
int FixedKey(int key) {
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Hiragana_Katakana:
    case Qt::Key_Kana_Lock: return 21;
    case Qt::Key_Kanji:
    case Qt::Key_Zenkaku_Hankaku: return 25;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Henkan: return 28;
    case Qt::Key_Muhenkan: return 29;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65..90, whatever the Shift state
  return 0;
}

int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;  // the decimal key, whatever the locale prints
    case Qt::Key_Slash: return 111;
    default: return 0;
  }
}

// The shifted symbols of the main digit row on a US keyboard, as their digit
// key; used where the physical key is not known.
int ShiftedDigitKey(int key) {
  switch (key) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: return 0;
  }
}

// The punctuation keys of the main keyboard: the codes Windows gives them on a
// US layout, and on a Japanese one for the keys a US layout lacks.
int PunctuationKey(int key) {
  switch (key) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
    case Qt::Key_Asterisk: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
    case Qt::Key_At: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
    case Qt::Key_AsciiCircum: return 222;
    default: return 0;
  }
}

// X11 and Wayland report the physical key as an evdev code + 8. Shifted
// digits print a layout-dependent symbol ("!" on both a US and a Japanese
// keyboard, but "(" is Shift+9 on one and Shift+8 on the other), so there the
// physical key tells the digit. Returns -1 where the physical key is unknown,
// 0 for a key off the digit row.
int DigitRowFromScanCode(const QKeyEvent& event) {
  static const bool evdev = [] {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
  }();
  const quint32 code = event.nativeScanCode();
  if (!evdev || code == 0) return -1;
  if (code >= 10 && code <= 18) return static_cast<int>('1' + (code - 10));
  if (code == 19) return '0';
  return 0;
}

}  // namespace

int ToVirtualKey(const QKeyEvent& event) {
#ifdef Q_OS_WIN
  // Windows hands over the virtual-key code itself.
  if (const quint32 vk = event.nativeVirtualKey(); vk > 0 && vk < 256) return static_cast<int>(vk);
#endif
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    if (const int vk = KeypadKey(key)) return vk;
  }
  if (const int vk = FixedKey(key)) return vk;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48..57
  const int digit = DigitRowFromScanCode(event);
  if (digit > 0) return digit;
  if (digit < 0) {
    if (const int vk = ShiftedDigitKey(key)) return vk;
  }
  return PunctuationKey(key);
}

int ShiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

}  // namespace krv::qt
