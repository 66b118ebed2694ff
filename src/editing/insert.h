// Edit/挿入: empty student rows before selected whole rows, or empty data
// items before selected whole columns.
#pragma once

namespace krv {

struct App;

// Dispatches by the selection's shape: whole rows to RowInsert, otherwise
// whole columns to ColInsert, anything else is refused with a message.
// Nothing happens while a cell is being edited.
void mnuInsert_Click(App& app);

}  // namespace krv
