#include "editing/fills.h"

#include <cfloat>
#include <cmath>
#include <functional>

#include "editing/block.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr const char* kRowsAndColumns = "同時に複数行と複数列を指定できません。";

// The frame both fills share; `fill` writes the cells of the block.
void RunFill(App& app, const std::function<void(const Block&)>& fill) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  const Block b = SelectedBlock(g);
  if (BlockLocked(app, b.c1, b.c2)) return;
  if (b.r1 < b.r2 && b.c1 < b.c2) {
    Tell(app, kRowsAndColumns);
    return;
  }
  Grid2KRV(app, ReadMode::RosterColumns);
  SetUndo(app, UndoCells, static_cast<int16_t>(b.r1), static_cast<int16_t>(b.r2), static_cast<int16_t>(b.c1),
          static_cast<int16_t>(b.c2), UndoBlockText(app, b));
  // A single cell is filled with nothing.
  if (b.r1 != b.r2 || b.c1 != b.c2) {
    g.SetRedraw(false);
    fill(b);
    // Filled rows below the last student are kept as student rows, as a
    // paste keeps them, rather than showing values no record holds.
    for (int r = b.r1; r <= b.r2; ++r) MakeStudentRow(app, r);
  }
  s.Modified = 1;
  if (b.r1 <= 1) GridT2KRV(app);
  Grid2KRV(app, ReadMode::AllColumns);
  Calc(app);
  DispData(app, DispMode::AfterRoster);
}

}  // namespace

void mnuFill_Click(App& app) {
  RunFill(app, [&app](const Block& b) {
    const ui::Grid& g = app.frmMain.Grid1;
    const std::string value = g.Text();
    for (int r = b.r1; r <= b.r2; ++r)
      for (int c = b.c1; c <= b.c2; ++c) WriteBlockCell(app, r, c, value);
  });
}

void mnuFillAdd_Click(App& app) {
  RunFill(app, [&app](const Block& b) {
    const ui::Grid& g = app.frmMain.Grid1;
    const double start = ui::Val(g.Text());
    // A start beyond the float range gives no series: the cells keep their
    // texts.
    if (!(std::fabs(start) <= static_cast<double>(FLT_MAX))) return;
    float v = static_cast<float>(start);
    if (b.r1 != b.r2) {
      const int step = g.Row() < g.RowSel() ? 1 : -1;
      for (int r = g.Row();; r += step, v += static_cast<float>(step)) {
        WriteBlockCell(app, r, b.c1, ui::PlainNumberText(v));
        if (r == g.RowSel()) break;
      }
    } else {
      const int step = g.Col() < g.ColSel() ? 1 : -1;
      for (int c = g.Col();; c += step, v += static_cast<float>(step)) {
        WriteBlockCell(app, b.r1, c, ui::PlainNumberText(v));
        if (c == g.ColSel()) break;
      }
    }
  });
}

}  // namespace krv
