// Grid to records: student rows and the two header rows read back from the
// cell texts.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

#include "sheet/app.h"
#include "sheet/cells.h"
#include "sheet/hourglass.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace {

using cells::Kind;

constexpr const char* kNoFreeSlot = "空いている記録がないため、この行の内容を記録できません。";

// A number read from a text as a 32-bit float; nothing for a value beyond
// the float range (or not a number).
std::optional<float> ToFloat(double value) {
  if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) return std::nullopt;
  return static_cast<float>(value);
}

// Reads a number cell into `field`. A text that is still the shown form of
// the stored value keeps that value: a rounded or grouped display ("73" for
// 72.5, "1,234") is not a new value. Only a text that differs is read with
// the leading-number rule; an empty text empties a score; a number beyond
// the float range keeps the previous value.
void ReadNumber(const Sheet& s, const StudentRec& rec, int d, const std::string& text, float& field, bool score,
                cells::CellBuffer& buf) {
  std::string_view shown;
  if (cells::CellText(s, rec, d, buf, shown) && cells::SameText(text, shown)) return;
  if (score && text.empty()) {
    field = NoScore;
    return;
  }
  if (const auto value = ToFloat(ui::Val(text))) field = *value;
}

void ReadInt16(const std::string& text, int16_t& field) {
  if (const auto value = ui::ToInt16(ui::Val(text))) field = *value;
}

// Keeps a text cell's blank-trimmed text in `field`; an equal text is not
// copied again.
void ReadText(const std::string& text, std::string& field) {
  const std::string_view trimmed = ui::TrimView(text);
  if (field != trimmed) field.assign(trimmed);
}

// Reads the cell of data column d into the record.
void ReadCell(const Sheet& s, StudentRec& rec, int d, const std::string& text, cells::CellBuffer& shown) {
  const cells::Column& col = cells::ColumnOf(d);
  switch (col.kind) {
    case Kind::None:
    case Kind::Total12:  // computed, never taken from the grid
      return;
    case Kind::Kumi: ReadInt16(text, rec.Kumi); return;
    case Kind::Seibetu: ReadInt16(text, rec.Seibetu); return;
    case Kind::Bangou: ReadInt16(text, rec.Bangou); return;
    case Kind::Simei: ReadText(text, rec.Simei); return;
    case Kind::Hyoutei: ReadText(text, rec.Hyoutei[col.t]); return;
    case Kind::TermTotal: ReadNumber(s, rec, d, text, rec.Total[col.t], false, shown); return;
    case Kind::Score: ReadNumber(s, rec, d, text, rec.Score[col.t][col.v][col.k], true, shown); return;
    case Kind::GrandTotal: ReadNumber(s, rec, d, text, rec.Total[3], false, shown); return;
    case Kind::KojinValue: ReadNumber(s, rec, d, text, rec.KojinValue[col.t][col.v], false, shown); return;
    case Kind::KojinText: ReadText(text, rec.KojinText[col.t][col.v]); return;
    case Kind::KantenValue: ReadNumber(s, rec, d, text, rec.KantenValue[col.t][col.v], false, shown); return;
    case Kind::KantenText: ReadText(text, rec.KantenText[col.t][col.v]); return;
    case Kind::Memo: ReadText(text, rec.Memo); return;
  }
}

// The texts shown in columns 5 on are blank-trimmed copies of the record's
// texts; reading them back leaves the record holding what the grid shows.
void TrimShownText(StudentRec& rec, int d) {
  const cells::Column& col = cells::ColumnOf(d);
  const auto trim = [](std::string& t) {
    if (!t.empty() && (t.front() == ' ' || t.back() == ' ')) t = ui::Trim(t);
  };
  switch (col.kind) {
    case Kind::Hyoutei: trim(rec.Hyoutei[col.t]); return;
    case Kind::KojinText: trim(rec.KojinText[col.t][col.v]); return;
    case Kind::KantenText: trim(rec.KantenText[col.t][col.v]); return;
    case Kind::Memo: trim(rec.Memo); return;
    default: return;
  }
}

// The slot of display position p, giving a row without a record the first
// free slot; 0 when none is free.
int SlotOf(Sheet& s, int p) {
  int slot = s.RowIdx[p];
  if (slot >= 1 && slot <= kMaxStudents) return slot;
  slot = TakeFreeSlot(s);
  s.RowIdx[p] = static_cast<int16_t>(slot);
  return slot;
}

// Reads grid columns first..last-1 of grid row `row` into the record.
void ReadRow(App& app, int row, StudentRec& rec, int first, int last, const cells::TagSources& tags,
             cells::CellBuffer& shown) {
  const Sheet& s = app.s;
  const ui::Grid& grid = app.frmMain.Grid1;
  for (int c = first; c < last; ++c) {
    // A cell the display wrote from the record's present value still shows
    // that value: reading it back would change nothing.
    const uint64_t tag = tags[c].Of(rec);
    if (tag != 0 && grid.TextTag(row, c) == tag) continue;
    ReadCell(s, rec, s.ColMap[c], grid.TextMatrix(row, c), shown);
  }
}

int LastColumn(App& app) { return std::min<int>(app.s.ColCount, app.frmMain.Grid1.Cols()); }

}  // namespace

void Grid1L2KRV(App& app, int row) {
  if (row < 2 || row > kGridRows - 1) return;
  Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  if (row >= grid.Rows()) return;  // a row the grid does not have holds nothing to read
  grid.SetRedraw(false);
  const int p = row - 1;
  const bool hadRecord = s.RowIdx[p] >= 1 && s.RowIdx[p] <= kMaxStudents;
  const int slot = SlotOf(s, p);
  if (slot == 0) {
    grid.SetRedraw(true);
    Tell(app, kNoFreeSlot);
    return;
  }
  if (!hadRecord && s.RowIdx[0] < p) {
    s.RowIdx[0] = static_cast<int16_t>(p);
    if (s.Head.ViewNumFix != 0) {
      s.Head.ViewNum = static_cast<int16_t>(p + 2);
      grid.SetRows(p + 2);
    }
  }
  cells::CellBuffer shown;
  const int last = LastColumn(app);
  ReadRow(app, row, s.Student[slot], 1, last, cells::ColumnTagSources(s, last), shown);
  grid.SetRedraw(true);
}

void Grid2KRV(App& app, ReadMode mode) {
  Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  Hourglass hourglass(app);
  grid.SetRedraw(false);
  const int n = s.RosterCount();
  const int last = LastColumn(app);
  // The roster columns alone take the records as the truth from column 5 on
  // (the grid shows them formatted); all columns read every cell, because a
  // command has just written texts.
  const bool rosterOnly = mode == ReadMode::RosterColumns;
  const int lastRead = rosterOnly ? std::min(last, 5) : last;
  bool refused = false;
  std::vector<int> fresh;  // grid rows that get their record here
  cells::CellBuffer shown;
  const cells::TagSources tags = cells::ColumnTagSources(s, lastRead);
  for (int p = 1; p <= n && p + 1 < grid.Rows(); ++p) {
    const bool hadRecord = s.RowIdx[p] >= 1 && s.RowIdx[p] <= kMaxStudents;
    const int slot = SlotOf(s, p);
    if (slot == 0) {
      refused = true;
      continue;
    }
    if (!hadRecord) fresh.push_back(p + 1);
    StudentRec& rec = s.Student[slot];
    ReadRow(app, p + 1, rec, 1, lastRead, tags, shown);
    if (rosterOnly)
      for (int c = 5; c < last; ++c) TrimShownText(rec, s.ColMap[c]);
  }
  if (rosterOnly) DispData(app, DispMode::AfterRoster);
  // A row that has just got a record shows it as stored at once, its class,
  // sex and number included ("0" where the cell was empty).
  for (int row : fresh) Disp1L(app, row);
  grid.SetRedraw(true);
  app.frmMain.SetStatus("");
  hourglass.Release();
  if (refused) Tell(app, kNoFreeSlot);
}

void GridT2KRV(App& app) {
  Sheet& s = app.s;
  auto& d = s.Disp;
  ui::Grid& grid = app.frmMain.Grid1;
  grid.SetRedraw(false);
  const int last = LastColumn(app);
  for (int c = 0; c < last; ++c) {
    const int id = s.ColMap[c];
    const std::string& weight = grid.TextMatrix(0, c);
    // The weights row shows each weight with seven digits; that text keeps
    // the weight as stored.
    if (weight != ui::PlainNumberText(d.ColWeight[id])) {
      if (const auto value = ToFloat(ui::Val(weight))) d.ColWeight[id] = *value;
    }
    d.ColName[id] = ui::Trim(grid.TextMatrix(1, c));
    d.ColAlign[id] = grid.ColAlignment(c);
    d.ColWid[id] = grid.ColWidth(c);
  }
  grid.SetRedraw(true);
}

}  // namespace krv
