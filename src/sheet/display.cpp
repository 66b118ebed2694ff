// Records to grid: the cell texts of the student rows.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "sheet/app.h"
#include "sheet/cells.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace cells {

bool CellText(const Sheet& s, const StudentRec& rec, int d, CellBuffer& buf, std::string_view& out) {
  if (d < 0 || d >= kColumnIds) {
    out = {};
    return true;
  }
  const Column& col = ColumnOf(d);
  const int16_t code = s.Disp.ColNumFmt[d];
  const auto number = [&](float value) { return FormatNumber(value, code, buf, out); };
  // Totals and subtotals show a zero as "0" under the whole-number format,
  // where every other number shows nothing.
  const auto total = [&](float value) {
    if (value == 0 && DecimalsCode(code) == 1) {
      out = "0";
      return true;
    }
    return number(value);
  };
  const auto text = [&](const std::string& t) {
    buf.text = ui::Trim(t);
    out = buf.text;
    return true;
  };
  const auto integer = [&](int16_t value) {
    const auto res = std::to_chars(buf.digits, buf.digits + sizeof buf.digits, value);
    out = std::string_view(buf.digits, static_cast<size_t>(res.ptr - buf.digits));
    return true;
  };
  switch (col.kind) {
    case Kind::None: out = {}; return true;
    case Kind::Kumi: return integer(rec.Kumi);
    case Kind::Seibetu: return integer(rec.Seibetu);
    case Kind::Bangou: return integer(rec.Bangou);
    case Kind::Simei: return text(rec.Simei);
    case Kind::Hyoutei: return text(rec.Hyoutei[col.t]);
    case Kind::TermTotal: return total(rec.Total[col.t]);
    case Kind::Score: {
      const float value = rec.Score[col.t][col.v][col.k];
      if (IsNoScore(value)) {
        out = {};
        return true;
      }
      return col.k == 0 ? total(value) : number(value);
    }
    case Kind::Total12: return number(rec.Total12);
    case Kind::GrandTotal: return number(rec.Total[3]);
    case Kind::KojinValue: return number(rec.KojinValue[col.t][col.v]);
    case Kind::KojinText: return text(rec.KojinText[col.t][col.v]);
    case Kind::KantenValue: return number(rec.KantenValue[col.t][col.v]);
    case Kind::KantenText: return text(rec.KantenText[col.t][col.v]);
    case Kind::Memo: return text(rec.Memo);
  }
  out = {};
  return true;
}

}  // namespace cells

namespace {

// Writes grid columns first..ColCount-1 of grid row `row` from the record of
// slot `slot` (0: no record, every cell empty).
void WriteRow(App& app, int row, int slot, int first, cells::CellBuffer& buf) {
  const Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  const int last = std::min<int>(s.ColCount, grid.Cols());
  const StudentRec* rec = slot >= 1 && slot <= kMaxStudents ? &s.Student[slot] : nullptr;
  std::string_view text;
  for (int c = first; c < last; ++c) {
    if (rec && !cells::CellText(s, *rec, s.ColMap[c], buf, text)) continue;
    if (!rec) text = {};
    // Unchanged cells are left alone: nothing to copy, nothing to repaint.
    if (!cells::SameText(grid.TextMatrix(row, c), text)) grid.SetTextMatrix(row, c, std::string(text));
  }
}

}  // namespace

void DispData(App& app, int mode) {
  Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  app.host.SetMousePointer(ui::kPointerHourglass);
  app.frmMain.SetStatus("データ更新中");
  grid.SetRedraw(false);
  const int n = s.RosterCount();
  if (mode == 0 && grid.Rows() < n + 2) {
    // The roster needs more rows than the grid has: back to the full grid.
    grid.SetRows(kGridRows);
    SetRowNum(app);
  }
  const int first = mode == 0 ? 1 : 5;
  cells::CellBuffer buf;
  for (int i = 1; i <= n && i + 1 < grid.Rows(); ++i) {
    const int slot = s.RowIdx[i];
    if (slot < 0 || slot > kMaxStudents) continue;  // not a slot: skipped
    WriteRow(app, i + 1, slot, first, buf);
  }
  grid.SetRedraw(true);
  app.frmMain.SetStatus("");
  app.host.SetMousePointer(ui::kPointerDefault);
}

void Disp1L(App& app, int row) {
  if (row < 2 || row > kGridRows - 1) return;
  ui::Grid& grid = app.frmMain.Grid1;
  grid.SetRedraw(false);
  cells::CellBuffer buf;
  WriteRow(app, row, app.s.RowIdx[row - 1], 1, buf);
  grid.SetRedraw(true);
}

void Disp1LClear(App& app, int row) {
  if (row < 2 || row > kGridRows - 1) return;
  ui::Grid& grid = app.frmMain.Grid1;
  grid.SetRedraw(false);
  const int last = std::min<int>(app.s.ColCount, grid.Cols());
  for (int c = 1; c < last; ++c) grid.SetTextMatrix(row, c, std::string());
  grid.SetRedraw(true);
}

}  // namespace krv
