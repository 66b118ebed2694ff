// 行高さ: the height of the selected grid rows, typed in millimetres or
// fitted to the largest cell font of each row.
#pragma once

namespace krv {

struct App;

// 変更(&H): asks for a height in millimetres for every selected row; only
// the grid's heights change. An empty or cancelled answer changes nothing but
// marks the sheet modified; an answer that is no length the grid can hold is
// refused with a message.
void mnuRowHeight_Click(App& app);

// 最適値(&J): each selected row becomes 24.5 twips per point of its largest
// cell font (lower as well as higher), and the height is kept with the
// header rows or the student shown on the row.
void mnuRowHeightJust_Click(App& app);

}  // namespace krv
