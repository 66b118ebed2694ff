#include "editing/commit.h"

#include <cfloat>
#include <cmath>

#include "editing/cell_editor.h"
#include "editing/edit_keys.h"
#include "editing/grid_nav.h"
#include "sheet/app.h"
#include "sheet/kept_values.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

// Resets a flag when the scope ends, however it ends.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;
  ~FlagScope() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

bool IsHalfWidthColumn(int d) {
  if (d >= 1 && d <= 3) return true;
  if (d == ColGrandTotal) return true;
  for (int t = 0; t < kTerms; ++t) {
    const int o = TermOffset(t);
    if (d >= o + 7 && d <= o + 97) return true;     // total, subtotals, items, intra-individual values
    if (d >= o + 103 && d <= o + 107) return true;  // viewpoint-grade values
  }
  return false;
}

void FillNewRowDefaults(App& app, int row) {
  ui::Grid& g = app.frmMain.Grid1;
  const int above = row - 1;
  const auto text = [&](int r, int c) -> const std::string& { return g.TextMatrix(r, c); };
  if (text(row, 1).empty()) g.SetTextMatrix(row, 1, ui::Val(text(above, 1)) >= 1 ? text(above, 1) : "1");
  if (text(row, 2).empty()) {
    if (text(row, 1) == text(above, 1)) {
      g.SetTextMatrix(row, 2, text(above, 2));
    } else {
      g.SetTextMatrix(row, 2, "0");
      if (text(row, 3).empty()) g.SetTextMatrix(row, 3, "1");
    }
  }
  if (text(row, 3).empty()) {
    const double number = ui::Val(text(above, 3));
    const bool next = text(row, 2) == text(above, 2) && number >= 1;
    g.SetTextMatrix(row, 3, next ? ui::PlainNumberText(static_cast<float>(number + 1)) : "1");
  }
}

bool CommitCellEntry(App& app, const std::string& entry) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  const int row = g.Row(), col = g.Col();
  if (row < 0 || row >= g.Rows() || col < 0 || col >= s.ColCount || col >= kColumnIds) return true;
  const int d = s.ColMap[col];
  if (d < 0 || d >= kColumnIds) return true;
  if (s.Disp.ColLocked[d] != 0) {
    Tell(app, kColumnLockedText);
    return false;
  }
  const bool halfWidth = IsHalfWidthColumn(d);
  std::string shown = halfWidth ? ui::ToHalfWidth(entry) : entry;
  // Blanks alone (ASCII or full-width) clear the cell, as an empty entry does.
  if (ui::Trim(ui::ToHalfWidth(shown)).empty()) shown.clear();
  // A value its field in the file cannot hold is refused; characters the
  // file lacks are named, and the cell shows them as the file keeps them.
  if (const std::string why = ValueNotKeptText(d, row, shown); !why.empty()) {
    Tell(app, why);
    return false;
  }
  if (IsKeptAsText(d, row)) shown = KeepText(app, shown);

  s.Modified = 1;
  SetUndo(app, UndoCellEdit, static_cast<int16_t>(row), static_cast<int16_t>(col), 0, 0,
          g.TextMatrix(row, col) + "\r\n");
  g.SetTextMatrix(row, col, shown);
  if (row == 0) {
    // The weight is read from the cell as written, so that full-width
    // digits count as the digits the cell shows. A number beyond the float
    // range keeps the previous weight.
    const double weight = ui::Val(shown);
    if (std::fabs(weight) <= static_cast<double>(FLT_MAX)) s.Disp.ColWeight[d] = static_cast<float>(weight);
    Calc(app);
    DispData(app, DispMode::AllColumns);
  } else if (row == 1) {
    s.Disp.ColName[d] = shown.empty() ? std::string() : ui::Trim(KeptText(entry));
  } else {
    if (s.RowIdx[row - 1] == 0) FillNewRowDefaults(app, row);
    Grid1L2KRV(app, row);
    Calc1L(app, row);
    Disp1L(app, row);
  }
  return true;
}

void CellEditor::Grid1_GotFocus() {
  // The input line has lost the focus, also where it was told of no loss
  // (the focus moved while the window was not active).
  inputFocused_ = false;
  // The commit's own message boxes give the focus back to the grid while
  // the commit runs; that arrival is not a new one.
  if (committing_) return;
  auto& m = app_.frmMain;
  // A click on the grid during an edit (no key has ended it) ends it as
  // Enter does, also one whose input line has not got the focus and one
  // an input method composes; the click then makes its own cell current. A
  // composition that hands nothing over leaves the cell as it was.
  bool composing = false;
  const bool clicked = EditKey == 0 && IsEditing();
  if (clicked) {
    EditText = openEntry(composing);
    if (!composing || !EditText.empty()) EditKey = ui::vk::Return;
  }
  seedPending_ = false;
  if (composition_.Active()) composition_.GiveUp();
  m.GText1.Visible = false;
  m.txtInput.Text = EditText;
  const int key = EditKey, shift = EditShift;
  // Taken now, so that no later arrival of the focus commits it again.
  EditKey = 0;
  if (InputLineKeyAction(key, EditMode) == EditKeyAction::Commit) {
    FlagScope scope(committing_);
    if (!CommitCellEntry(app_, m.txtInput.Text.get())) {
      // Refused: the cell keeps its text, and the line shows the cell's
      // text rather than the entry that was not written.
      refusedLine_ = true;
      m.txtInput.Text = m.Grid1.Text();
      return;
    }
    if (!clicked) MoveAfterCommit(app_, key, shift);
  }
  resetEdit();
}

bool CellEditor::CommitOpenEdit() {
  if (!IsEditing()) return true;
  bool composing = false;
  const std::string entry = openEntry(composing);
  // A composition the input method did not hand over leaves the cell as it
  // was, rather than empty.
  if (composing && entry.empty()) {
    endWithoutEntry();
    return true;
  }
  {
    FlagScope scope(committing_);
    if (!CommitCellEntry(app_, entry)) return false;  // refused: the edit stays open
  }
  endWithoutEntry();
  return true;
}

std::string CellEditor::openEntry(bool& composing) {
  auto& m = app_.frmMain;
  // What an input method is still composing belongs to the entry: it is
  // taken as the input method hands it over (its events land here, on the
  // grid's composition or in the input line, before this goes on).
  composing = composition_.Active() || !preedit_.empty();
  if (composing) app_.host.FinishComposition();
  // The input line's text (which also holds what an input method has
  // composed on the grid), or the first keys of an edit whose input line
  // has not got the focus yet.
  if (seedPending_) return EditMode == 1 ? seed_ : m.Grid1.Text() + seed_;
  return m.txtInput.Text.get();
}

void CellEditor::endWithoutEntry() {
  auto& m = app_.frmMain;
  seedPending_ = false;
  if (composition_.Active()) composition_.GiveUp();
  seed_.clear();
  preedit_.clear();
  EditText.clear();
  m.GText1.Visible = false;
  m.GText1.Text = std::string();
  resetEdit();
  m.Grid1.SetFocus();  // finds no ending key: nothing more is written
}

bool CommitOpenEdit(App& app) {
  CellEditor* editor = Editor(app);
  return !editor || editor->CommitOpenEdit();
}

}  // namespace krv
