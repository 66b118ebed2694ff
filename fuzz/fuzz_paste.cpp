// libFuzzer target for pasting clipboard text: the first bytes of an input
// choose the view, the selection and a locked column, the rest is the text
// that another program left on the clipboard. After the paste its undo record
// is replayed.
#include "editing/editing.h"
#include "editing/paste.h"
#include "editing/undo_replay.h"
#include "harness.h"
#include "sheet/init.h"
#include "sheet/sync.h"

namespace {

using namespace krv;

constexpr std::size_t kChoiceBytes = 6;

// A sheet of `students` students without marks, in the view the choice byte
// gives.
void Reset(App& app, uint8_t view, int students) {
  Sheet& s = app.s;
  FrmMain& m = app.frmMain;
  InitData(app, 0);
  s.RowIdx.fill(0);
  for (int i = 1; i <= students; ++i) {
    ResetStudent(s.Student[i]);
    s.Student[i].InUse = 1;
    s.Student[i].Bangou = static_cast<int16_t>(i);
    s.Student[i].Simei = "生徒";
    s.RowIdx[i] = static_cast<int16_t>(i);
  }
  s.RowIdx[0] = static_cast<int16_t>(students);
  for (auto* item : m.ViewItems()) item->Checked = false;
  m.TermItem(view % 3).Checked = true;
  auto items = m.TermSubItems(view % 3);
  items[(view / 3) % 7]->Checked = true;
  m.mnuViewMemo.Checked = (view & 0x80) != 0;
  // A fixed number of rows shown ("表示行数の固定"), a few beyond the roster,
  // keeps every input quick.
  s.Head.ViewNumFix = 1;
  s.Head.ViewNum = static_cast<int16_t>(students + 2);
  m.Grid1.Clear();
  m.Grid1.SetRows(students + 6);
  SetRowNum(app);
  SetItem(app);
  Calc(app);
  DispData(app, DispMode::AllColumns);
}

struct Harness {
  Harness() { InstallEditing(window.app()); }
  fuzz::Window window;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness h;
  if (size < kChoiceBytes) return 0;
  App& app = h.window.app();
  ui::Grid& g = app.frmMain.Grid1;
  Reset(app, data[0], data[1] % 8);
  const int cols = std::max(g.Cols(), 1);
  const int rows = std::max(g.Rows(), 1);
  const int r1 = data[2] % std::min(rows, 24), c1 = data[3] % cols;
  g.SetRow(r1);
  g.SetCol(c1);
  g.SetRowSel(std::min(rows - 1, r1 + data[4] % 4));
  g.SetColSel(std::min(cols - 1, c1 + (data[4] >> 4) % 4));
  if (data[5] != 0) app.s.Disp.ColLocked[data[5] % kColumnIds] = 1;
  h.window.host().clipboard.assign(reinterpret_cast<const char*>(data) + kChoiceBytes, size - kChoiceBytes);
  mnuEditPaste_Click(app);
  Undo(app);
  h.window.ClearRecords();
  return 0;
}
