#include "editing/rows.h"

#include <algorithm>
#include <string>

#include "editing/undo_payload.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr const char* kRosterFull = "挿入できません。（最大600件）";
constexpr const char* kHeaderRow = "項目行は削除できません";
constexpr const char* kTooLargeToUndo = "削除範囲が大きすぎて取り消しできません。\n実行しますか？";
// The largest deletion whose rows an undo record carries.
constexpr int kMaxUndoableRows = 51;

// Grid rows r1..r2 of the selection, r1 <= r2.
struct RowRange {
  int r1, r2;
};
RowRange SelectedRows(const ui::Grid& g) { return {std::min(g.Row(), g.RowSel()), std::max(g.Row(), g.RowSel())}; }

// While the number of shown rows is fixed, the grid holds the students and
// two spare rows.
void FitFixedRowCount(App& app) {
  Sheet& s = app.s;
  if (s.Head.ViewNumFix == 0) return;
  s.Head.ViewNum = static_cast<int16_t>(s.RowIdx[0] + 2);
  app.frmMain.Grid1.SetRows(std::min(s.RowIdx[0] + 4, kGridRows));
  SetRowNum(app);
}

// One deleted student as a line of the row-deletion undo record: roster
// fields, the 255 scores, the 60 evaluation fields and the three grades,
// then what the undo needs to put the student back whole and in place: the
// record slot (0 for a row without a record), the row height, the four
// totals, the total of terms one and two (the file keeps it in the cell of
// term two's sixteenth item of viewpoint 5, empty in a class that never had
// it) and the memo as a byte count followed by its bytes (a memo may
// hold TABs and line ends). Numbers are written so that they read back
// exactly. Fields are joined by TAB; CR LF ends the line.
void AppendStudentLine(const StudentRec& st, int slot, std::string& out) {
  const auto field = [&out](const std::string& text) {
    out += text;
    out += '\t';
  };
  field(ui::IntText(st.Kumi));
  field(ui::IntText(st.Seibetu));
  field(ui::IntText(st.Bangou));
  field(ui::Trim(st.Simei));
  for (const auto& term : st.Score)
    for (const auto& vp : term)
      for (float score : vp) field(ExactFloatText(score));
  for (int t = 0; t < kTerms; ++t) {
    for (int v = 0; v < kViewpoints; ++v) {
      field(ExactFloatText(st.KojinValue[t][v]));
      field(st.KojinText[t][v]);
      field(ExactFloatText(st.KantenValue[t][v]));
      field(st.KantenText[t][v]);
    }
  }
  for (const auto& grade : st.Hyoutei) field(ui::Trim(grade));
  field(ui::IntText(slot));
  field(ExactFloatText(st.RowHeight));
  for (float total : st.Total) field(ExactFloatText(total));
  field(ExactFloatText(st.Total12));
  field(ui::IntText(static_cast<int32_t>(st.Memo.size())));
  out += st.Memo;
  out += "\r\n";
}

std::string DeletedRowsPayload(const Sheet& s, int r1, int r2) {
  StudentRec empty;
  ResetStudent(empty);
  std::string out;
  out.reserve(static_cast<size_t>(r2 - r1 + 1) * 2048);
  for (int r = r1; r <= r2; ++r) {
    const int slot = s.RowIdx[r - 1];
    const bool held = slot >= 1 && slot <= kMaxStudents;
    AppendStudentLine(held ? s.Student[slot] : empty, held ? slot : 0, out);
  }
  return out;
}

}  // namespace

bool WholeRowsSelected(const ui::Grid& g) { return g.Col() == g.FixedCols() && g.ColSel() == g.Cols() - 1; }

void RowInsert(App& app) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  if (!WholeRowsSelected(g)) return Tell(app, kBadInsertPlace);
  const auto [r1, r2] = SelectedRows(g);
  const int n = s.RosterCount();
  const int count = r2 - r1 + 1;
  if (r2 > n + 1 || r1 < 2) return Tell(app, kBadInsertPlace);
  if (n + count > kMaxStudents) return Tell(app, kRosterFull);

  Grid2KRV(app, ReadMode::RosterColumns);
  for (int i = n; i >= r1 - 1; --i) s.RowIdx[i + count] = s.RowIdx[i];
  for (int i = r1 - 1; i <= r2 - 1; ++i) s.RowIdx[i] = 0;
  s.RowIdx[0] = static_cast<int16_t>(n + count);
  FitFixedRowCount(app);
  SetUndo(app, UndoRowInsert, static_cast<int16_t>(r1), static_cast<int16_t>(r2), 0, 0, "");
  DispData(app, DispMode::AllColumns);
  s.Modified = 1;
}

void RowDelete(App& app) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  const auto [r1, r2] = SelectedRows(g);
  if (r1 == 0 || r1 == 1) return Tell(app, kHeaderRow);
  const int n = s.RosterCount();
  if (!WholeRowsSelected(g) || r1 < 2 || r2 - 1 > n) return Tell(app, kBadDeletePlace);

  Grid2KRV(app, ReadMode::RosterColumns);
  const int count = r2 - r1 + 1;
  if (count > kMaxUndoableRows &&
      app.host.MsgBox(kTooLargeToUndo, ui::Buttons::YesNo, ui::Icon::None, "KRV") != ui::Answer::Yes)
    return;
  Hourglass hourglass(app);
  if (count <= kMaxUndoableRows)
    SetUndo(app, UndoRowDelete, static_cast<int16_t>(r1), static_cast<int16_t>(r2), 0, 0,
            DeletedRowsPayload(s, r1, r2));

  // Freed whole: nothing of a deleted student (its memo included) can show
  // up in the row that takes the slot next.
  for (int r = r1; r <= r2; ++r) KRVClear(s, s.RowIdx[r - 1]);
  for (int j = 0; j <= n - r2; ++j) s.RowIdx[r1 - 1 + j] = s.RowIdx[r2 + j];
  for (int p = n - count + 1; p <= n; ++p) {
    s.RowIdx[p] = 0;
    Disp1LClear(app, p + 1);
  }
  s.RowIdx[0] = static_cast<int16_t>(n - count);
  s.Head.StudentNum = s.RowIdx[0];
  DispData(app, DispMode::AllColumns);
  hourglass.Release();
  s.Modified = 1;
}

}  // namespace krv
