// The Windows virtual-key codes and Shift-state mask that every key handler of
// the program sees: the views translate their toolkit's keys into these.
#pragma once

namespace ui::vk {

inline constexpr int BackSpace = 8, Tab = 9, Clear = 12, Return = 13;
inline constexpr int Shift = 16, Control = 17, Alt = 18, Pause = 19, CapsLock = 20;
inline constexpr int Kana = 21, Kanji = 25, Escape = 27, Convert = 28, NonConvert = 29, Space = 32;
inline constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int PrintScreen = 44, Insert = 45, Delete = 46, Help = 47;
inline constexpr int Digit0 = 48, Digit9 = 57, A = 65, Z = 90;  // the main keys give their character's code
inline constexpr int Windows = 91, Apps = 93;                   // Apps: the context-menu key
inline constexpr int Numpad0 = 96, Numpad9 = 105, Multiply = 106, Add = 107, Separator = 108;
inline constexpr int Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112, F2 = 113, F24 = 135, NumLock = 144, ScrollLock = 145;
// The punctuation keys of the main keyboard (the US layout's names).
inline constexpr int Semicolon = 186, Equal = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191;
inline constexpr int Grave = 192, BracketLeft = 219, Backslash = 220, BracketRight = 221, Quote = 222;
inline constexpr int ProcessKey = 229;  // a key the input method took
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

}  // namespace ui::vk
