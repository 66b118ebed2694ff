/*
 * Turns a grid selection into an ordered block, reads it as tab-separated text, and prepares cells
 * and rows for block writes. Text for undo consults the student records behind the grid, because
 * shown numbers may be rounded. Grid row r stands for roster position r - 1, RowIdx leads from
 * there to a record slot, and ColMap leads from a grid column to a column id.
 */
#include "editing/block.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "editing/commit.h"
#include "sheet/app.h"
#include "sheet/cells.h"
#include "sheet/message.h"
#include "ui/text.h"

namespace krv {

Block SelectedBlock(const ui::Grid& g) {
  // A selection dragged from row 5, column 4 to row 3, column 2 gives rows 3 to 5 and columns 2 to
  // 4.
  return {std::min(g.Row(), g.RowSel()), std::max(g.Row(), g.RowSel()), std::min(g.Col(), g.ColSel()),
          std::max(g.Col(), g.ColSel())};
}

bool SelectionInScrollingArea(const ui::Grid& g) {
  return g.Row() >= g.FixedRows() && g.RowSel() >= g.FixedRows() && g.Col() >= g.FixedCols() &&
         g.ColSel() >= g.FixedCols();
}

std::string CellBlockText(const ui::Grid& g, const Block& b) {
  std::string out;
  for (int r = b.r1; r <= b.r2; ++r) {
    for (int c = b.c1; c <= b.c2; ++c) {
      if (c > b.c1) out += '\t';
      out += g.TextMatrix(r, c);
    }
    out += "\r\n";
  }
  return out;
}

namespace {

// The stored number shown in grid cell (row, col) of a student row with a
// record, when the cell shows one.
std::optional<float> StoredNumber(const Sheet& s, int row, int col) {
  // These bounds protect the RowIdx and ColMap reads below, so they must come first. Row 2 is
  // roster position 1.
  if (row < 2 || row - 1 > kMaxStudents || col < 0 || col >= s.ColCount || col >= kColumnIds) return std::nullopt;
  const int slot = s.RowIdx[row - 1];
  const int d = s.ColMap[col];
  if (slot < 1 || slot > kMaxStudents || d < 0 || d >= kColumnIds) return std::nullopt;
  const StudentRec& rec = s.Student[slot];
  const cells::Column& k = cells::ColumnOf(d);
  switch (k.kind) {
    case cells::Kind::Score: return rec.Score[k.t][k.v][k.k];
    case cells::Kind::TermTotal: return rec.Total[k.t];
    // Index 3 holds the grand total, in the same array as the term totals.
    case cells::Kind::GrandTotal: return rec.Total[3];
    case cells::Kind::KojinValue: return rec.KojinValue[k.t][k.v];
    case cells::Kind::KantenValue: return rec.KantenValue[k.t][k.v];
    default: return std::nullopt;
  }
}

std::string UndoCellText(const App& app, int row, int col) {
  const std::string& shown = app.frmMain.Grid1.TextMatrix(row, col);
  const std::optional<float> stored = StoredNumber(app.s, row, col);
  if (!stored || IsNoScore(*stored)) return shown;
  const double read = ui::Val(shown);
  // Compared as float, the stored type; the range test comes first because converting a larger
  // double is undefined. A stored 72.46 shown as "72.5" doesn't match, so the stored number is
  // written out.
  if (std::fabs(read) <= static_cast<double>(FLT_MAX) && static_cast<float>(read) == *stored) return shown;
  return ui::PlainNumberText(*stored);
}

bool ColumnLocked(const Sheet& s, int c) {
  if (c < 0 || c >= s.ColCount || c >= kColumnIds) return false;
  const int d = s.ColMap[c];
  // The lock belongs to the column id, not to the grid position.
  return d >= 0 && d < kColumnIds && s.Disp.ColLocked[d] != 0;
}

}  // namespace

std::string UndoBlockText(const App& app, const Block& b) {
  std::string out;
  for (int r = b.r1; r <= b.r2; ++r) {
    for (int c = b.c1; c <= b.c2; ++c) {
      if (c > b.c1) out += '\t';
      out += UndoCellText(app, r, c);
    }
    out += "\r\n";
  }
  return out;
}

bool BlockLocked(App& app, int c1, int c2) {
  bool locked = false;
  // Stops at the first locked column, so a range gives one message at most.
  for (int c = c1; c <= c2 && !locked; ++c) locked = ColumnLocked(app.s, c);
  if (!locked) return false;
  Tell(app, c1 == c2 ? kColumnLockedText : kRangeLockedText);
  return true;
}

std::string BlockCellText(const App& app, int row, int col, std::string_view text) {
  const Sheet& s = app.s;
  const bool numeric = row != 1 && col >= 0 && col < s.ColCount && col < kColumnIds && IsHalfWidthColumn(s.ColMap[col]);
  if (!numeric) return std::string(text);
  std::string half = ui::ToHalfWidth(text);
  // Blanks alone clear a number cell, as they do in a typed entry.
  if (half.find_first_not_of(' ') == std::string::npos) half.clear();
  return half;
}

void WriteBlockCell(App& app, int row, int col, std::string_view text) {
  app.frmMain.Grid1.SetTextMatrix(row, col, BlockCellText(app, row, col, text));
}

bool TakeRowRecord(App& app, int row) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  const int p = row - 1;
  // Position 0 must be refused: RowIdx[0] holds the last roster position in use, not a slot.
  if (p < 1 || p > kMaxStudents || row >= g.Rows()) return false;
  const int had = s.RowIdx[p];
  if (had >= 1 && had <= kMaxStudents) return false;
  const int slot = TakeFreeSlot(s);
  if (slot == 0) return false;
  s.RowIdx[p] = static_cast<int16_t>(slot);
  // Filling a gap inside the roster changes no counts. With RowIdx[0] at 10, grid row 15 gives p =
  // 14: the roster grows to 14 and, when ViewNumFix is set, ViewNum becomes 16, two header rows
  // included.
  if (s.RowIdx[0] < p) {
    s.RowIdx[0] = static_cast<int16_t>(p);
    s.Head.StudentNum = static_cast<int16_t>(p);
    if (s.Head.ViewNumFix != 0) {
      s.Head.ViewNum = static_cast<int16_t>(p + 2);
      // Only ever grows: rows a block already covers stay.
      g.SetRows(std::max(g.Rows(), p + 2));
    }
  }
  return true;
}

void MakeStudentRow(App& app, int row) {
  // Defaults go only to a row that has just gained its record; an existing student's blank cells
  // stay blank.
  if (TakeRowRecord(app, row)) FillNewRowDefaults(app, row);
}

}  // namespace krv
