// The Windows virtual-key codes and Shift-state mask that every key handler of
// the program sees: the views translate their toolkit's keys into these.
#pragma once

namespace krv::vk {

inline constexpr int Tab = 9, Return = 13, Escape = 27, Space = 32;
inline constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
inline constexpr int Apps = 93;  // the context-menu key
inline constexpr int Separator = 108, F2 = 113, Minus = 189, Period = 190, ProcessKey = 229;
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

}  // namespace krv::vk
