// One typed mark on a full class: 600 students, five viewpoints of sixteen
// items in all three terms, every view shown. Measured: the model's work from
// the ending key to the cursor move (commit, undo record, row read-back,
// the student's totals, the row's redisplay).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editing/cell_editor.h"
#include "editing/editing.h"
#include "editing/undo_replay.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "support/fake_host.h"

namespace {

using krv::App;

struct FullSheetEditor {
  krv::test::FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);
  krv::CellEditor* editor = nullptr;
  int itemCol = 0;

  FullSheetEditor() {
    App& a = *app;
    auto& s = a.s;
    auto& m = a.frmMain;
    m.Grid1.SetRows(krv::kGridRows);
    krv::InitData(a, 0);
    m.mnuAutoFix.Checked = true;
    s.Head.MKantenNum = 5;
    for (auto& term : s.Disp.KantenNum) term.fill(16);
    for (auto* item : m.ViewItems()) item->Checked = true;
    for (int p = 1; p <= krv::kMaxStudents; ++p) {
      s.RowIdx[p] = static_cast<int16_t>(krv::TakeFreeSlot(s));
      auto& rec = s.Student[s.RowIdx[p]];
      rec.Kumi = static_cast<int16_t>(1 + p / 40);
      rec.Seibetu = static_cast<int16_t>(p % 2);
      rec.Bangou = static_cast<int16_t>(p % 40 + 1);
      rec.Simei = "生徒" + std::to_string(p);
      for (auto& term : rec.Score)
        for (auto& vp : term)
          for (int i = 1; i <= krv::kItems; ++i) vp[i] = static_cast<float>((p * 7 + i) % 101);
    }
    s.RowIdx[0] = krv::kMaxStudents;
    krv::SetItem(a);
    krv::Calc(a);
    krv::DispData(a, 0);
    for (int c = 0; c < s.ColCount; ++c)
      if (s.ColMap[c] == krv::ColItem(1, 2, 9)) itemCol = c;

    krv::InstallEditing(a);
    editor = krv::Editor(a);
    // The focus moves at once, as the window system does while the window
    // is active.
    m.txtInput.onChange = [this](ui::Control&, ui::Control::Notice n) {
      if (n == ui::Control::kFocus) editor->txtInput_GotFocus();
    };
    m.Grid1.onFocusRequest = [this] {
      editor->txtInput_LostFocus();
      editor->Grid1_GotFocus();
    };
  }
};

void BM_CommitTypedMark(benchmark::State& state) {
  FullSheetEditor sheet;
  App& a = *sheet.app;
  auto& m = a.frmMain;
  int row = 300;
  for (auto _ : state) {
    state.PauseTiming();
    m.Grid1.Select(row, sheet.itemCol, row, sheet.itemCol);
    std::string ch = "8";
    int key = '8';
    sheet.editor->Grid1_KeyDown(key, 0);
    sheet.editor->Grid1_KeyPress(ch);
    m.txtInput.Text = std::string("85");
    state.ResumeTiming();
    int enter = krv::vk::Return;
    sheet.editor->txtInput_KeyDown(enter, 0);
    state.PauseTiming();
    if (m.Grid1.TextMatrix(row, sheet.itemCol) != "85" || m.Grid1.Row() != row + 1) {
      state.SkipWithError("the mark was not committed");
      break;
    }
    m.Grid1.SetTextMatrix(row, sheet.itemCol, "1");
    krv::Grid1L2KRV(a, row);
    state.ResumeTiming();
    row = row == 600 ? 2 : row + 1;
  }
}
BENCHMARK(BM_CommitTypedMark)->Unit(benchmark::kMicrosecond);

void BM_UndoTypedMark(benchmark::State& state) {
  FullSheetEditor sheet;
  App& a = *sheet.app;
  for (auto _ : state) {
    state.PauseTiming();
    krv::SetUndo(a, krv::UndoCellEdit, 300, static_cast<int16_t>(sheet.itemCol), 0, 0, "72\r\n");
    state.ResumeTiming();
    krv::Undo(a);
  }
}
BENCHMARK(BM_UndoTypedMark)->Unit(benchmark::kMicrosecond);

}  // namespace
