// What the block commands of the Edit menu share: the selected block of the
// sheet grid, its text as the clipboard and the undo records carry it, the
// lock rule of the commands that write cells, and how a block write treats
// the cell it writes and the row it lands in.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Grid;
}

namespace krv {

struct App;

inline constexpr const char* kRangeLockedText = "選択された範囲にロックがかかっている列があります。";

// A block of grid cells, rows r1..r2 and columns c1..c2 (grid coordinates).
struct Block {
  int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
};

// The selection with its corners ordered: the current cell and the
// opposite corner (RowSel, ColSel) in any direction.
Block SelectedBlock(const ui::Grid& grid);

// Whether the whole selection lies outside the frozen rows and columns; copy,
// cut, clear and paste do nothing otherwise.
bool SelectionInScrollingArea(const ui::Grid& grid);

// The block's cells as shown: a TAB between two cells of a row, CR LF after
// every row, the last one included. Cells outside the grid read empty.
std::string CellBlockText(const ui::Grid& grid, const Block& block);

// The same for an undo record: a number cell of a student row whose shown
// text does not read back as the stored value (rounded by its format, or
// grouped with separators) holds the stored value, so that the replay, which
// reads the texts, returns it unchanged.
std::string UndoBlockText(const App& app, const Block& block);

// The lock rule over grid columns c1..c2: a locked column (any ColLocked but
// 0) is refused with a message, the one-column form or the range form. True
// when the command must stop.
bool BlockLocked(App& app, int c1, int c2);

// The text a block command writes into a cell: numeric and roster columns
// take it in half-width characters (the weights row too), the names row and
// text columns as it stands.
std::string BlockCellText(const App& app, int row, int col, std::string_view text);
// Writes BlockCellText into the cell.
void WriteBlockCell(App& app, int row, int col, std::string_view text);

// Gives grid row `row` (a roster row, 2 on) a record when it has none: the
// first free slot, the roster grown to reach it. True when the row became a
// student row here; false when it had a record, is a header row, or no slot
// is free.
bool TakeRowRecord(App& app, int row);

// TakeRowRecord, and for a row that became a student row the empty class,
// sex and number cells filled from the row above, as a typed entry does.
void MakeStudentRow(App& app, int row);

}  // namespace krv
