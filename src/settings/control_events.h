// Writes to a control that raise the control's own event, as a change typed or
// clicked by the user would: the event runs only when the value changes.
#pragma once

#include <string>

#include "ui/controls.h"

namespace krv {

inline void SetTextEvent(ui::TextBox& box, const std::string& text) {
  if (box.Text.get() == text) return;
  box.Text = text;
  if (box.Change) box.Change();
}

// A value outside the bar's range is refused, as the control refuses it.
inline void SetValueEvent(ui::SpinButton& spin, int value) {
  if (value < spin.Min || value > spin.Max || spin.Value.get() == value) return;
  spin.Value = value;
  if (spin.Change) spin.Change();
}

inline void SetCheckEvent(ui::CheckBox& box, int value) {
  if (box.Value.get() == value) return;
  box.Value = value;
  if (box.Click) box.Click();
}

}  // namespace krv
