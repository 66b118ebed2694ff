// Pastes into the input line of a cell edit: a cell holds one line, so a
// pasted text goes in up to its first TAB or line end (a copied cell, or the
// first cell of a copied block, pastes as its text). One rule for every way
// a text is pasted: the clipboard (its key or the context menu), the X
// selection by the middle button, and a dropped text.
#pragma once

#include <string_view>

namespace ui {
class Host;
class TextBox;
}  // namespace ui

namespace krv {

// Replaces the line's selection with that part of `text`, as the line's own
// paste would (its undo takes it back); an empty part only removes the
// selection.
void PasteTextIntoLine(ui::TextBox& line, std::string_view text);
// The same with the clipboard's text.
void PasteIntoLine(ui::Host& host, ui::TextBox& line);
// Makes every paste into the line follow that rule.
void BindLinePaste(ui::Host& host, ui::TextBox& line);

}  // namespace krv
