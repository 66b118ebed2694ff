// A paste into the input line of a cell edit: a cell holds one line, so the
// clipboard's text goes in up to its first TAB or line end (a copied cell, or
// the first cell of a copied block, pastes as its text).
#pragma once

namespace ui {
class Host;
class TextBox;
}  // namespace ui

namespace krv {

// Replaces the line's selection with that part of the clipboard's text, as
// the line's own paste would (its undo takes it back); an empty part only
// removes the selection.
void PasteIntoLine(ui::Host& host, ui::TextBox& line);

}  // namespace krv
