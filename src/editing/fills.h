// Edit/同データ埋め込み and Edit/連続データ埋め込み: a one-row or one-column
// selection filled from its current cell, with the current cell's text or
// with numbers rising by 1 downward or rightward. The old texts are recorded
// for undo; filled rows below the last student become student rows.
#pragma once

namespace krv {

struct App;

// Both do nothing while a cell edit is open; a locked selected column or a
// selection of several rows and several columns is refused with a message.
void mnuFill_Click(App& app);
void mnuFillAdd_Click(App& app);

}  // namespace krv
