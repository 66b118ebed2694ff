// The View menu's column commands: what they share (the selected columns,
// the undo line of old values, lengths typed in millimetres) and the
// alignment and colour commands.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {
class Grid;
}

namespace krv {

struct App;

// The grid columns a column command works on: every column from the smaller
// to the larger of the current column and the other end of the selection.
struct ColumnSpan {
  int first = 0;
  int last = -1;
};
// nullopt when the span does not lie within the columns of the present view.
std::optional<ColumnSpan> SelectedColumns(const App& app);

// One undo payload line: for each grid column of the span, the value that
// `value` gives for its data column, with a blank before a value that is not
// negative; TAB between the values, CR LF after the last.
std::string ColumnValuesLine(const App& app, ColumnSpan span, const std::function<long(int dataColumn)>& value);

// The current cell and the selection, put back after laying the columns out
// again (which leaves only the current cell selected).
struct GridSelection {
  int row = 0, col = 0, rowSel = 0, colSel = 0;
};
GridSelection SaveSelection(const ui::Grid& grid);
void RestoreSelection(ui::Grid& grid, const GridSelection& sel);

// Lengths in the width and height boxes: millimetres at 56.7 twips each.
// The proposal shows a length cut down (not rounded) to one decimal: 600
// twips give "10.5", 500 give "8.8".
std::string ProposedMillimetres(int32_t twips);
// The twips of a typed length (half-width or full-width digits, blanks
// around allowed), taken to the nearest whole twip; nullopt when the text is
// not a plain number or the length is negative or beyond what the grid holds.
std::optional<int32_t> TwipsFromMillimetres(const std::string& text);
// The widest column and the tallest row the sheet shows and prints, in twips
// (about 578 mm): the largest position the printed page holds.
inline constexpr int32_t kMaxLengthTwips = 32767;
// The message that refuses a typed length, naming the range the boxes take:
// subject "列幅" gives "列幅は 0 から 577.9 までの数値（mm単位）で入力してください。".
std::string LengthRangeMessage(const std::string& subject);

// 表示位置: Index 0 left, 1 right, 2 centre, 3 general for the selected
// columns (one undo record); 4 every data column general after a
// confirmation, without undo.
void mnuColAlign_Click(App& app, int index);

// 色: Index 0 every colour back to its default; 1 text colour, 2 background
// colour of the selected columns, chosen in the colour dialog.
void mnuColor_Click(App& app, int index);

}  // namespace krv
