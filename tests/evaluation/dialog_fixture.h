// A main window as the start-up leaves it, the evaluation dialog shown with a
// script, and a stand-in for the keyboard focus of the dialog's grids, input
// lines and overlays: a focus request raises the focus event at once.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "evaluation/frm_hyouka.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sheet.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"
#include "support/sheet_fixture.h"

namespace krv::test {

class DialogFocus {
 public:
  enum Target { None, Grid1, Input1, Overlay1, Grid2, Input2, Overlay2 };

  void Attach(FrmHyouka& d) {
    d_ = &d;
    current = None;
    d.Grid1.onFocusRequest = [this] { Move(Grid1); };
    d.Grid2.onFocusRequest = [this] { Move(Grid2); };
    hook(d.txtInput, Input1);
    hook(d.txtKInput, Input2);
    hook(d.GText1, Overlay1);
    hook(d.GText2, Overlay2);
  }
  // The focus moves as the window system moves it; nothing when it is there.
  void Move(Target to) {
    if (to == current) return;
    current = to;
    switch (to) {
      case Grid1: d_->Grid1.events->GotFocus(); break;
      case Grid2: d_->Grid2.events->GotFocus(); break;
      case Input1: d_->txtInput.GotFocus(); break;
      case Input2: d_->txtKInput.GotFocus(); break;
      default: break;
    }
  }
  Target current = None;

 private:
  void hook(ui::TextBox& box, Target t) {
    listening_.push_back(box.Changed.Connect([this, t](ui::Control&, const ui::Notice& n) {
      if (n == ui::Notice::kFocus) Move(t);
    }));
  }
  FrmHyouka* d_ = nullptr;
  std::vector<ui::Connection> listening_;
};

class HyoukaTest : public SheetTest {
 protected:
  HyoukaSet& h = app->s.Hyouka;
  DialogFocus focus;

  void SetUp() override {
    FreshSheet(*app);
    DefaultSettei(*app);
    LayOutRowsAndColumns(*app);
    DispData(*app, DispMode::AllColumns);
    Toolbar2View(*app);
  }

  // Shows the dialog; `script` works it while it is open. A script that does
  // not close it leaves it to the window frame's close box.
  void RunDialog(const std::function<void(FrmHyouka&)>& script) {
    host.onModal = [this, script](ui::Form& f) {
      auto& d = static_cast<FrmHyouka&>(f);
      focus.Attach(d);
      script(d);
    };
    host.ShowModal(HyoukaDialog(*app), &m);
    host.onModal = nullptr;
  }

  static void Type(ui::TextBox& box, const std::string& text) {
    box.Text = text;
    if (box.Change) box.Change();
  }
  static void Choose(ui::OptionButton& opt) { opt.Click(); }
  static void Tick(ui::CheckBox& box) {
    box.Value = box.Value != 0 ? 0 : 1;
    box.Click();
  }
  static void Tab(FrmHyouka& d, int tab) {
    const int previous = d.SSTab1.Tab;
    d.SSTab1.Tab = tab;
    d.SSTab1.Click(previous);
  }

  ui::Grid& GridOf(FrmHyouka& d, int which) { return which == 1 ? d.Grid1 : d.Grid2; }
  ui::TextBox& InputOf(FrmHyouka& d, int which) { return which == 1 ? d.txtInput : d.txtKInput; }

  // A mouse click on a cell: the grid takes the focus, the press is told,
  // the cell is selected, then the grid's click starts an edit. A click the
  // grid's focus handler or its press handler refused goes no further, as
  // the view drops it.
  void ClickCell(FrmHyouka& d, int which, int row, int col) {
    focus.Move(which == 1 ? DialogFocus::Grid1 : DialogFocus::Grid2);
    if (GridOf(d, which).TakeRefusedClick()) return;
    if (!GridOf(d, which).events->MousePressing(1)) return;
    GridOf(d, which).Select(row, col, row, col);
    GridOf(d, which).events->MouseUp(1, 0, 0, 0);
  }
  // A key pressed in the input line (its text as the user left it).
  static void InputKey(ui::TextBox& input, int code, int shift = 0) {
    int k = code;
    input.KeyDown(k, shift);
  }
  // Clicks a cell, types `text` into the input line and ends with `key`.
  void Edit(FrmHyouka& d, int which, int row, int col, const std::string& text, int key = 13, int shift = 0) {
    ClickCell(d, which, row, col);
    InputOf(d, which).Text = text;
    InputKey(InputOf(d, which), key, shift);
  }
};

}  // namespace krv::test
