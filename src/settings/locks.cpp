/*
 * Sets column lock flags and switches how many grid columns and rows stay frozen. Both lock
 * commands store the old flags in an undo record before overwriting them, then refresh the
 * toolbar. Flags are kept per data column, so a selection made in grid columns goes through
 * ColMap, while a whole term is addressed directly. The freeze commands keep their state in the
 * menu ticks and record no undo.
 */
#include "settings/locks.h"

#include "settings/format_commands.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr int kTermColumns = 108;  // grade (o + 5) to the last viewpoint-grade symbol (o + 112)

}  // namespace

void mnuCLock_Click(App& app, int index) {
  if (index != 0 && index != 1) return;
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  Sheet& s = app.s;
  SetUndo(app, UndoColLock, 0, 0, static_cast<int16_t>(span->first), static_cast<int16_t>(span->last),
          ColumnValuesLine(app, *span, [&s](int d) { return s.Disp.ColLocked[d]; }));
  for (int c = span->first; c <= span->last; ++c) s.Disp.ColLocked[s.ColMap[c]] = index == 0 ? 1 : 0;
  Toolbar1View(app);
  s.Modified = 1;
}

void mnuGLock_Click(App& app, int index) {
  if (index < 0 || index > 5) return;
  Sheet& s = app.s;
  // Index 4 gives t = 1, the second term, and being 3 or more it unlocks.
  const int t = index % 3;
  const int first = ColHyoutei(t);
  std::string line;
  for (int i = 0; i < kTermColumns; ++i) {
    line += ui::IntText(s.Disp.ColLocked[first + i]);
    line += i + 1 < kTermColumns ? "\t" : "\r\n";
  }
  SetUndo(app, UndoTermLock, 0, 0, static_cast<int16_t>(t), 0, line);
  const int16_t flag = index < 3 ? 1 : 0;
  for (int i = 0; i < kTermColumns; ++i) s.Disp.ColLocked[first + i] = flag;
  Toolbar1View(app);
  s.Modified = 1;
}

void mnuColFix_Click(App& app) {
  FrmMain& m = app.frmMain;
  m.mnuColFix.Checked = !m.mnuColFix.Checked;
  m.Grid1.SetFixedCols(m.mnuColFix.Checked ? 5 : 1);
  app.s.Modified = 1;
}

void mnuRowFix_Click(App& app) {
  FrmMain& m = app.frmMain;
  m.mnuRowFix.Checked = !m.mnuRowFix.Checked;
  m.Grid1.SetFixedRows(m.mnuRowFix.Checked ? 2 : 0);
  app.s.Modified = 1;
}

void mnuAutoFix_Click(App& app) {
  FrmMain& m = app.frmMain;
  m.mnuAutoFix.Checked = !m.mnuAutoFix.Checked;
  // Ticking the item changes no frozen count here. Clearing it applies the other two ticks again:
  // with only the column item ticked, 5 columns and 0 rows.
  if (!m.mnuAutoFix.Checked) {
    m.Grid1.SetFixedCols(m.mnuColFix.Checked ? 5 : 1);
    m.Grid1.SetFixedRows(m.mnuRowFix.Checked ? 2 : 0);
  }
  app.s.Modified = 1;
}

}  // namespace krv
