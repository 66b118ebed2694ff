// The File menu's "設定(&T)...": the settings dialog, then the whole main
// window brought into line with the settings.
#pragma once

namespace krv {

struct App;

// After OK: toolbar tips, View menu captions and visibility, column titles,
// the grid's row count, the columns, the evaluation items, the totals and the
// displayed data; Modified = 1, no undo record. After Cancel the settings are
// restored and nothing else changes.
void mnuSettei_Click(App& app);

}  // namespace krv
