// Replay of cell blocks (kind 1) and single committed cells (kind 6).
#include "editing/undo_payload.h"
#include "editing/undo_replay_kinds.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv::replay {

bool Cells(App& app, const UndoRecord& rec) {
  ui::Grid& g = app.frmMain.Grid1;
  const int r0 = rec.a[1], r1 = rec.a[2], c0 = rec.a[3], c1 = rec.a[4];
  const bool hasCells = r1 >= r0;
  if (hasCells && (r0 < 0 || r1 >= g.Rows() || !GridColumnsFit(app, c0, c1))) return false;

  g.SetRedraw(false);
  Grid2KRV(app, ReadMode::RosterColumns);
  g.SetRedraw(false);
  PayloadReader reader(rec.payload);
  std::string field;
  bool more = true;
  for (int r = r0; hasCells && more && r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      // A row of the record that ends early leaves the rest of the grid row.
      if (c > c0 && reader.LineEnded()) break;
      if (!reader.Next(field)) {
        more = false;
        break;
      }
      g.SetTextMatrix(r, c, field);
    }
    reader.SkipRestOfLine();
    if (r <= 1) GridT2KRV(app);  // the weights or names row: into the column settings
  }
  Grid2KRV(app, ReadMode::AllColumns);
  Calc(app);
  DispData(app, DispMode::AfterRoster);
  g.SetRedraw(true);
  return true;
}

bool CellEdit(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  const int row = rec.a[1], col = rec.a[2];
  if (row < 0 || row >= g.Rows() || !GridColumnsFit(app, col, col)) return false;
  PayloadReader reader(rec.payload);
  std::string old;
  reader.NextLine(old);
  // Written by index: the current cell may have moved since.
  g.SetTextMatrix(row, col, old);
  const int d = s.ColMap[col];
  if (row >= 2) {
    Grid1L2KRV(app, row);
    Calc1L(app, row);
    Disp1L(app, row);
  } else if (row == 1) {
    s.Disp.ColName[d] = ui::Trim(old);
  } else {
    s.Disp.ColWeight[d] = FloatField(old);
    Calc(app);
    DispData(app, DispMode::AfterRoster);
  }
  return true;
}

}  // namespace krv::replay
