#include "settings/row_height.h"

#include <algorithm>

#include "settings/format_commands.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/message.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

struct RowSpan {
  int first = 0;
  int last = -1;
};

// From the smaller to the larger of the current row and the selection's
// other end; nullopt outside the grid's rows.
std::optional<RowSpan> SelectedRows(const ui::Grid& g) {
  const int first = std::min(g.Row(), g.RowSel()), last = std::max(g.Row(), g.RowSel());
  if (first < 0 || last >= g.Rows()) return std::nullopt;
  return RowSpan{first, last};
}

// The record of both commands: each row's height in the grid.
void PushHeightUndo(App& app, RowSpan span) {
  const ui::Grid& g = app.frmMain.Grid1;
  std::string line;
  for (int r = span.first; r <= span.last; ++r) {
    line += ui::IntText(g.RowHeight(r));
    line += r < span.last ? "\t" : "\r\n";
  }
  SetUndo(app, UndoRowHeight, static_cast<int16_t>(span.first), static_cast<int16_t>(span.last), 0, 0, line);
}

// The height a row's largest cell font needs: 24.5 twips per point, from 1.
float FittingHeight(const App& app, int row) {
  const ui::Grid& g = app.frmMain.Grid1;
  const int cols = std::min<int>(app.s.ColCount, g.Cols());
  float h = 1;
  for (int c = 0; c < cols; ++c) h = std::max(h, g.CellFont(row, c).size * 24.5f);
  return h;
}

// Keeps a fitted height with the header row or the student shown on the row.
void StoreHeight(Sheet& s, int row, float h) {
  if (row < 2) {
    s.Disp.HeaderRowHeight[row] = h;
    return;
  }
  const int pos = row - 1;
  if (pos > s.RosterCount()) return;
  const int slot = s.RowIdx[pos];
  if (slot >= 1 && slot <= kMaxStudents) s.Student[slot].RowHeight = h;
}

}  // namespace

void mnuRowHeight_Click(App& app) {
  ui::Grid& grid = app.frmMain.Grid1;
  const std::optional<std::string> answer = app.host.InputBox("行の高さをmm単位で入力してください", "行高さ変更",
                                                              ProposedMillimetres(grid.RowHeight(grid.RowSel())));
  const std::optional<RowSpan> span = SelectedRows(grid);
  if (!answer || ui::Trim(*answer).empty() || !span) {
    app.s.Modified = 1;
    return;
  }
  const std::optional<int32_t> height = TwipsFromMillimetres(*answer);
  if (!height) {
    Tell(app, LengthRangeMessage("行の高さ"));
    return;
  }
  PushHeightUndo(app, *span);
  for (int r = span->first; r <= span->last; ++r) grid.SetRowHeight(r, *height);
  app.s.Modified = 1;
}

void mnuRowHeightJust_Click(App& app) {
  ui::Grid& grid = app.frmMain.Grid1;
  const std::optional<RowSpan> span = SelectedRows(grid);
  if (!span) return;
  Hourglass hourglass(app);
  grid.SetRedraw(false);
  PushHeightUndo(app, *span);
  for (int r = span->first; r <= span->last; ++r) {
    const float h = FittingHeight(app, r);
    grid.SetRowHeight(r, ui::ToInt32(h).value_or(kMaxLengthTwips));
    StoreHeight(app.s, r, h);
  }
  grid.SetRedraw(true);
  hourglass.Release();
  app.s.Modified = 1;
}

}  // namespace krv
