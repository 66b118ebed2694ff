#include "qt/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "ui/virtual_keys.h"

namespace krv::qt {

namespace vk = ui::vk;

namespace {

// Keys whose code does not depend on the keypad flag or the layout.
int FixedKey(int key) {
  switch (key) {
    case Qt::Key_Backspace: return vk::BackSpace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Clear: return vk::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Alt;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_CapsLock: return vk::CapsLock;
    case Qt::Key_Hiragana_Katakana:
    case Qt::Key_Kana_Lock: return vk::Kana;
    case Qt::Key_Kanji:
    case Qt::Key_Zenkaku_Hankaku: return vk::Kanji;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Henkan: return vk::Convert;
    case Qt::Key_Muhenkan: return vk::NonConvert;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Print: return vk::PrintScreen;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Help: return vk::Help;
    case Qt::Key_Meta: return vk::Windows;
    case Qt::Key_Menu: return vk::Apps;
    case Qt::Key_NumLock: return vk::NumLock;
    case Qt::Key_ScrollLock: return vk::ScrollLock;
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::F1 + (key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vk::A + (key - Qt::Key_A);  // whatever the Shift state
  return 0;
}

int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return vk::Numpad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return vk::Multiply;
    case Qt::Key_Plus: return vk::Add;
    case Qt::Key_Minus: return vk::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return vk::Decimal;  // the decimal key, whatever the locale prints
    case Qt::Key_Slash: return vk::Divide;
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
    case Qt::Key_Asterisk: return vk::Semicolon;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return vk::Equal;
    case Qt::Key_Comma:
    case Qt::Key_Less: return vk::Comma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return vk::Minus;
    case Qt::Key_Period:
    case Qt::Key_Greater: return vk::Period;
    case Qt::Key_Slash:
    case Qt::Key_Question: return vk::Slash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
    case Qt::Key_At: return vk::Grave;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return vk::BracketLeft;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen: return vk::Backslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return vk::BracketRight;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
    case Qt::Key_AsciiCircum: return vk::Quote;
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
  if (const quint32 code = event.nativeVirtualKey(); code > 0 && code < 256) return static_cast<int>(code);
#endif
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    if (const int code = KeypadKey(key)) return code;
  }
  if (const int code = FixedKey(key)) return code;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return vk::Digit0 + (key - Qt::Key_0);
  const int digit = DigitRowFromScanCode(event);
  if (digit > 0) return digit;
  if (digit < 0) {
    if (const int code = ShiftedDigitKey(key)) return code;
  }
  return PunctuationKey(key);
}

int ShiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= vk::kShift;
  if (modifiers & Qt::ControlModifier) mask |= vk::kCtrl;
  if (modifiers & Qt::AltModifier) mask |= vk::kAlt;
  return mask;
}

}  // namespace krv::qt
