/*
 * Undoes one recorded change per call, working on UndoBuf, whose slot 0 holds the newest record.
 * Undo parses that slot, ReplayKind passes the result to the replay for its kind, and DropNewest
 * then closes the gap. A replay that returns false leaves Modified as it was, but its record is
 * dropped all the same, so a record that cannot be replayed never blocks the older ones.
 */
#include "editing/undo_replay.h"

#include <algorithm>

#include "editing/undo_replay_kinds.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"

namespace krv {

namespace {

bool ReplayKind(App& app, const UndoRecord& rec) {
  switch (rec.kind) {
    case UndoCells: return replay::Cells(app, rec);
    case UndoRowDelete: return replay::RowDelete(app, rec);
    case UndoRowInsert: return replay::RowInsert(app, rec);
    case UndoItemDelete: return replay::ItemDelete(app, rec);
    case UndoItemInsert: return replay::ItemInsert(app, rec);
    case UndoCellEdit: return replay::CellEdit(app, rec);
    case UndoView: return replay::View(app, rec);
    case UndoAlign: return replay::Align(app, rec);
    case UndoColWidth: return replay::ColWidth(app, rec);
    case UndoRowHeight: return replay::RowHeight(app, rec);
    case UndoFont: return replay::Font(app, rec);
    case UndoColor: return replay::Color(app, rec);
    case UndoNumFormat: return replay::NumFormat(app, rec);
    case UndoSort: return replay::Sort(app, rec);
    case UndoHyoutei: return replay::Hyoutei(app, rec);
    case UndoKanten: return replay::Kanten(app, rec);
    case UndoColLock: return replay::ColLock(app, rec);
    case UndoTermLock: return replay::TermLock(app, rec);
    default: return false;  // a kind without a replay is only dropped
  }
}

void DropNewest(App& app) {
  auto& buf = app.s.UndoBuf;
  // Slots A, B, C become B, C and a moved-from string, which is why the last slot is cleared
  // explicitly below.
  for (int i = 0; i + 1 < kUndoDepth; ++i) buf[i] = std::move(buf[i + 1]);
  buf[kUndoDepth - 1].clear();
  app.frmMain.mnuEditUndo.Enabled = !buf[0].empty();
}

}  // namespace

namespace replay {

bool GridColumnsFit(const App& app, int first, int last) {
  // The sheet's and the grid's column counts are both respected by taking the smaller, and
  // kColumnIds caps the result as well.
  const int cols = std::min<int>(app.s.ColCount, app.frmMain.Grid1.Cols());
  return first >= 0 && first <= last && last < cols && last < kColumnIds;
}

}  // namespace replay

void Undo(App& app) {
  ui::Grid& g = app.frmMain.Grid1;
  // Read before the replay, which may move the current cell; both are put back at the end.
  const int col = g.Col(), row = g.Row();
  if (app.s.UndoBuf[0].empty()) return;
  const Hourglass hourglass(app);
  UndoRecord rec;
  // Replay from a copy: the record leaves the stack whatever the replay does.
  if (ParseUndoRecord(app.s.UndoBuf[0], rec) && ReplayKind(app, rec)) app.s.Modified = 1;
  DropNewest(app);
  g.SetCol(col);
  g.SetRow(row);
}

void mnuEditUndo_Click(App& app) { Undo(app); }

}  // namespace krv
