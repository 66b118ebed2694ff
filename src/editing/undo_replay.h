// Taking back the newest recorded change: Edit/Undo and the main toolbar's
// Undo button.
#pragma once

#include <cstdint>

namespace krv {

struct App;

// Kind 23 records the texts of one term that an evaluation run replaced; a2
// tells which: the viewpoint-grade symbols (KantenText) or the
// intra-individual marks (KojinText).
inline constexpr int16_t kUndoKantenSymbols = 0;
inline constexpr int16_t kUndoKojinMarks = 1;

// Replays and drops the newest undo record; nothing when the stack is empty.
// A record that no longer fits the sheet (rows, columns or items beyond the
// present ones) is dropped without a change. Every replay that changes the
// sheet sets Modified; none pushes a record.
void Undo(App& app);

// Edit/Undo. While a cell is being edited the input line undoes its own
// text, so the sheet is left alone.
void mnuEditUndo_Click(App& app);

}  // namespace krv
