// Records to grid: the cell texts of the student rows.
#include <algorithm>
#include <bit>
#include <charconv>
#include <string_view>

#include "sheet/app.h"
#include "sheet/cells.h"
#include "sheet/hourglass.h"
#include "sheet/number_text_memo.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace cells {

namespace {

// The number field a cell of column `col` shows; nullptr for the columns of
// texts, of whole numbers and of nothing.
const float* NumberField(const StudentRec& rec, const Column& col) {
  switch (col.kind) {
    case Kind::TermTotal: return &rec.Total[col.t];
    case Kind::Score: return &rec.Score[col.t][col.v][col.k];
    case Kind::Total12: return &rec.Total12;
    case Kind::GrandTotal: return &rec.Total[3];
    case Kind::KojinValue: return &rec.KojinValue[col.t][col.v];
    case Kind::KantenValue: return &rec.KantenValue[col.t][col.v];
    default: return nullptr;
  }
}

}  // namespace

TagSource TagSourceOf(const Sheet& s, int d) {
  TagSource source;
  if (d < 0 || d >= kColumnIds) return source;
  const Column& col = ColumnOf(d);
  static const StudentRec shape{};
  const auto at = [](const void* field) {
    return static_cast<int32_t>(static_cast<const unsigned char*>(field) -
                                reinterpret_cast<const unsigned char*>(&shape));
  };
  switch (col.kind) {
    case Kind::None: break;
    case Kind::Kumi: source.offset = at(&shape.Kumi), source.size = 2; break;
    case Kind::Seibetu: source.offset = at(&shape.Seibetu), source.size = 2; break;
    case Kind::Bangou: source.offset = at(&shape.Bangou), source.size = 2; break;
    case Kind::Simei:
    case Kind::Hyoutei:
    case Kind::KojinText:
    case Kind::KantenText:
    case Kind::Memo: return source;  // texts carry no tag
    default: source.offset = at(NumberField(shape, col)), source.size = 4; break;
  }
  const auto code = static_cast<uint16_t>(s.Disp.ColNumFmt[d]);
  const uint64_t mark = uint64_t{1} << 63 | uint64_t{code} << 32;
  source.base = mark | uint64_t{static_cast<uint16_t>(d)} << 48;
  if (source.size == 4) {
    // The cases of CellText: a plain number, a total, a score, a subtotal.
    const bool score = col.kind == Kind::Score;
    const bool total = col.kind == Kind::TermTotal || (score && col.k == 0);
    source.shared = mark | uint64_t{0x8000u | (score ? 1u : 0u) | (total ? 2u : 0u)} << 48;
  }
  return source;
}

bool CellText(const Sheet& s, const StudentRec& rec, int d, CellBuffer& buf, std::string_view& out) {
  if (d < 0 || d >= kColumnIds) {
    out = {};
    return true;
  }
  const Column& col = ColumnOf(d);
  const int16_t code = s.Disp.ColNumFmt[d];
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
    case Kind::Simei: out = ui::TrimView(rec.Simei); return true;
    case Kind::Hyoutei: out = ui::TrimView(rec.Hyoutei[col.t]); return true;
    case Kind::KojinText: out = ui::TrimView(rec.KojinText[col.t][col.v]); return true;
    case Kind::KantenText: out = ui::TrimView(rec.KantenText[col.t][col.v]); return true;
    case Kind::Memo: out = ui::TrimView(rec.Memo); return true;
    default: break;
  }
  const float value = *NumberField(rec, col);
  if (col.kind == Kind::Score && IsNoScore(value)) {
    out = {};
    return true;
  }
  // Totals and subtotals show a zero as "0" under the whole-number format,
  // where every other number shows nothing.
  const bool total = col.kind == Kind::TermTotal || (col.kind == Kind::Score && col.k == 0);
  if (total && value == 0 && DecimalsCode(code) == 1) {
    out = "0";
    return true;
  }
  return FormatNumber(value, code, buf, out);
}

TagSources ColumnTagSources(const Sheet& s, int last) {
  TagSources sources(static_cast<size_t>(std::max(0, last)));
  for (int c = 0; c < last; ++c) sources[c] = TagSourceOf(s, s.ColMap[c]);
  return sources;
}

}  // namespace cells

namespace {

int LastColumn(const App& app) { return std::min<int>(app.s.ColCount, app.frmMain.Grid1.Cols()); }

// Writes grid columns first..ColCount-1 of grid row `row` from the record of
// slot `slot` (0: no record, every cell empty); `tags` holds each column's
// tag source.
void WriteRow(App& app, int row, int slot, int first, const cells::TagSources& tags, cells::CellBuffer& buf,
              cells::NumberTextMemo* memo) {
  const Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  const int last = LastColumn(app);
  const StudentRec* rec = slot >= 1 && slot <= kMaxStudents ? &s.Student[slot] : nullptr;
  std::string_view text;
  for (int c = first; c < last; ++c) {
    if (!rec) {
      if (!grid.TextMatrix(row, c).empty()) grid.SetTextMatrix(row, c, std::string());
      continue;
    }
    // A number cell last written here from the same value, column and
    // format still shows its text: nothing to format, nothing to repaint.
    const uint64_t tag = tags[c].Of(*rec);
    if (tag != 0 && grid.TextTag(row, c) == tag) continue;
    const uint64_t shared = memo && tags[c].shared ? tags[c].shared | (tag & 0xFFFFFFFFu) : 0;
    if (const auto known = shared ? memo->Find(shared) : std::nullopt) {
      grid.SetTextMatrix(row, c, *known, tag);
      continue;
    }
    if (!cells::CellText(s, *rec, s.ColMap[c], buf, text)) continue;
    if (shared) memo->Put(shared, text);
    // Unchanged texts are left alone: nothing to copy, nothing to repaint.
    if (tag != 0) {
      grid.SetTextMatrix(row, c, text, tag);
    } else if (!cells::SameText(grid.TextMatrix(row, c), text)) {
      grid.SetTextMatrix(row, c, std::string(text));
    }
  }
}

}  // namespace

void DispData(App& app, DispMode mode) {
  Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  Hourglass hourglass(app);
  app.frmMain.SetStatus("データ更新中");
  grid.SetRedraw(false);
  const int n = s.RosterCount();
  if (mode == DispMode::AllColumns && grid.Rows() < n + 2) {
    // The roster needs more rows than the grid has: back to the full grid.
    grid.SetRows(kGridRows);
    SetRowNum(app);
  }
  const int first = mode == DispMode::AllColumns ? 1 : 5;
  const cells::TagSources tags = cells::ColumnTagSources(s, LastColumn(app));
  cells::CellBuffer buf;
  cells::NumberTextMemo memo;
  for (int i = 1; i <= n && i + 1 < grid.Rows(); ++i) {
    const int slot = s.RowIdx[i];
    if (slot < 0 || slot > kMaxStudents) continue;  // not a slot: skipped
    WriteRow(app, i + 1, slot, first, tags, buf, &memo);
  }
  grid.SetRedraw(true);
  app.frmMain.SetStatus("");
  hourglass.Release();
}

void Disp1L(App& app, int row) {
  if (row < 2 || row > kGridRows - 1) return;
  ui::Grid& grid = app.frmMain.Grid1;
  grid.SetRedraw(false);
  cells::CellBuffer buf;
  WriteRow(app, row, app.s.RowIdx[row - 1], 1, cells::ColumnTagSources(app.s, LastColumn(app)), buf, nullptr);
  grid.SetRedraw(true);
}

void Disp1LClear(App& app, int row) {
  if (row < 2 || row > kGridRows - 1) return;
  ui::Grid& grid = app.frmMain.Grid1;
  grid.SetRedraw(false);
  const int last = LastColumn(app);
  for (int c = 1; c < last; ++c) grid.SetTextMatrix(row, c, std::string());
  grid.SetRedraw(true);
}

}  // namespace krv
