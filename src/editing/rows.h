// Inserting empty student rows and deleting whole student rows of the sheet
// grid. Both read the grid back into the records first and push an undo
// record (kind 3 for an insertion, kind 2 for a deletion of up to 51 rows).
#pragma once

namespace ui {
class Grid;
}

namespace krv {

struct App;

// The refusals of a row or column insertion or deletion in the wrong place.
inline constexpr const char* kBadInsertPlace = "挿入位置が不適当です。";
inline constexpr const char* kBadDeletePlace = "削除位置が不適当です。";

// A whole-row selection: its anchor lies in the first unfrozen column and it
// reaches the last column.
bool WholeRowsSelected(const ui::Grid& grid);

// Inserts as many empty rows as the selection covers, before the selected
// whole rows. Refused with a message when the selection is not whole student
// rows or the roster would exceed 600 rows.
void RowInsert(App& app);

// Deletes the selected whole student rows; their records are freed and the
// rows below move up. Refused with a message when a header row is selected
// or the selection is not whole student rows. More than 51 rows cannot be
// undone: the user is asked first.
void RowDelete(App& app);

}  // namespace krv
