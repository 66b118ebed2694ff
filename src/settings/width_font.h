// 列幅 and フォント: column widths typed in millimetres or fitted to the
// texts, and the font of the whole sheet or of the selected columns.
#pragma once

namespace krv {

struct App;

// 変更(&W): asks for a width in millimetres for every selected column. An
// empty or cancelled answer changes nothing but marks the sheet modified; an
// answer that is no length the grid can hold is refused with a message.
void mnuColWidth_Click(App& app);

// 最適値(&J): each selected column becomes as wide as its widest text in
// rows 0 to the current (or selection's last) row, plus 100 twips, measured
// in the column's font; a column with only empty texts keeps its width.
void mnuColWidthJust_Click(App& app);

// フォント: Index 0 the sheet font and every data column's font, Index 1 the
// selected columns' font, chosen in the font dialog; rows then grow to fit.
void mnuFont_Click(App& app, int index);

}  // namespace krv
