// Moving the sheet grid's cursor with Tab and Enter, with the automatic
// freezing of the header rows and the roster columns, and the move that
// follows a committed entry.
#pragma once

namespace krv {

struct App;

// Tab (shift 0) or Shift+Tab (shift 1) pressed on the grid; other masks do
// nothing.
void GridTabKey(App& app, int shift);
// Enter (shift 0) or Shift+Enter (shift 1) pressed on the grid; other masks
// do nothing.
void GridEnterKey(App& app, int shift);

// After an entry ended by Enter, Tab or an arrow key has been written: moves
// the cursor by that key and its Shift-state mask, without freezing.
void MoveAfterCommit(App& app, int key, int shift);

}  // namespace krv
