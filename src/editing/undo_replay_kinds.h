// The replay of each undo kind. Each returns true when it changed the sheet
// and false when the record did not fit the sheet and nothing was written.
#pragma once

#include "sheet/undo.h"

namespace krv {

struct App;

namespace replay {

// Cells and rows (kinds 1, 6; 2, 3).
bool Cells(App& app, const UndoRecord& rec);
bool CellEdit(App& app, const UndoRecord& rec);
bool RowDelete(App& app, const UndoRecord& rec);
bool RowInsert(App& app, const UndoRecord& rec);
// Item columns (kinds 4, 5).
bool ItemDelete(App& app, const UndoRecord& rec);
bool ItemInsert(App& app, const UndoRecord& rec);
// View and appearance (kinds 10 to 16).
bool View(App& app, const UndoRecord& rec);
bool Align(App& app, const UndoRecord& rec);
bool ColWidth(App& app, const UndoRecord& rec);
bool RowHeight(App& app, const UndoRecord& rec);
bool Font(App& app, const UndoRecord& rec);
bool Color(App& app, const UndoRecord& rec);
bool NumFormat(App& app, const UndoRecord& rec);
// Row order, evaluation results and locks (kinds 21 to 25).
bool Sort(App& app, const UndoRecord& rec);
bool Hyoutei(App& app, const UndoRecord& rec);
bool Kanten(App& app, const UndoRecord& rec);
bool ColLock(App& app, const UndoRecord& rec);
bool TermLock(App& app, const UndoRecord& rec);

// Grid columns first..last exist in the present view (first <= last).
bool GridColumnsFit(const App& app, int first, int last);

}  // namespace replay
}  // namespace krv
