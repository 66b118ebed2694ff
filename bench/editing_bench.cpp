// One typed mark on a full class: 600 students, five viewpoints of sixteen
// items in all three terms, every view shown. Measured: the model's work from
// the ending key to the cursor move (commit, undo record, row read-back,
// the student's totals, the row's redisplay).
#include <benchmark/benchmark.h>

#include <string>

#include "editing/cell_editor.h"
#include "editing/editing.h"
#include "editing/undo_replay.h"
#include "full_class.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "sheet/undo.h"

namespace {

using krv::App;

struct FullSheetEditor : krv::bench::FullClass {
  krv::CellEditor* editor = nullptr;
  ui::Connection listening;
  int itemCol = 0;

  FullSheetEditor() : krv::bench::FullClass({.beforeShow = [](App& a) { a.frmMain.mnuAutoFix.Checked = true; }}) {
    App& a = *app;
    const auto& s = a.s;
    auto& m = a.frmMain;
    for (int c = 0; c < s.ColCount; ++c)
      if (s.ColMap[c] == krv::ColItem(1, 2, 9)) itemCol = c;

    krv::InstallEditing(a);
    editor = krv::Editor(a);
    // The focus moves at once, as the window system does while the window
    // is active.
    listening = m.txtInput.Changed.Connect([this](ui::Control&, const ui::Notice& n) {
      if (n == ui::Notice::kFocus) editor->txtInput_GotFocus();
    });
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
    int enter = ui::vk::Return;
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
