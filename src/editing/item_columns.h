// Inserting empty data items into a viewpoint and deleting a run of its
// items, with their marks, names, weights and column attributes moving along.
// Both push an undo record (kind 5 for an insertion, kind 4 for a deletion).
#pragma once

namespace ui {
class Grid;
}

namespace krv {

struct App;

// A whole-column selection: its anchor lies in the first unfrozen row and it
// reaches the last row.
bool WholeColumnsSelected(const ui::Grid& grid);

// Inserts as many empty items as the selected whole columns, right after the
// item (or subtotal) shown left of the selection. Refused with a message when
// the position is not inside a viewpoint or the viewpoint would hold more
// than 16 items.
void ColInsert(App& app);

// Deletes the items shown in the selected whole columns, which must all be
// unlocked items of one viewpoint; a viewpoint keeps at least one item.
void ColDelete(App& app);

}  // namespace krv
