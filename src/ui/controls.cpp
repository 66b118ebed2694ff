/*
 * Edits and selects a box's text by code points, turning them into string offsets only to cut the
 * text.
 */
#include "ui/controls.h"

#include <algorithm>

#include "ui/text.h"

namespace ui {

void TextBox::ReplaceSel(const std::string& text, bool ownUndoStep) {
  if (onReplaceSel && onReplaceSel(text, ownUndoStep)) return;
  const std::string& old = Text.get();
  const int length = static_cast<int>(CodePoints(old));
  // "abcd" with SelStart 1, SelLength 2 and text "xyz" becomes "axyzd", with the caret at 4.
  const int start = std::clamp<int>(SelStart, 0, length);
  const int end = std::clamp<int>(SelStart + SelLength, start, length);
  const int caret = start + static_cast<int>(CodePoints(text));
  Text = old.substr(0, CodePointOffset(old, start)) + text + old.substr(CodePointOffset(old, end));
  SelStart = caret;
  SelLength = 0;
}

void TextBox::SetFocusSelectingAll() {
  SelStart = 0;
  SelLength = static_cast<int>(CodePoints(Text.get()));
  SetFocus();
}

}  // namespace ui
