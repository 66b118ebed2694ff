// A main window with the editor installed, a few students, and a stand-in
// for the window system's keyboard focus: focus requests of the models move
// the focus between the grid, the input line and the overlay and raise their
// focus events, either at once (nested in the handler that asked) or after
// the handler has returned.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editing/cell_editor.h"
#include "editing/editing.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "support/sheet_fixture.h"

namespace krv::test {

enum class Focus { None, Grid, Input, Overlay, Box };

class FocusSim {
 public:
  void Attach(App& app) {
    app_ = &app;
    auto& m = app.frmMain;
    m.Grid1.onFocusRequest = [this] { Request(Focus::Grid); };
    listening_.clear();
    listening_.push_back(m.txtInput.Changed.Connect([this](ui::Control&, const ui::Notice& n) {
      if (n == ui::Notice::kFocus) Request(Focus::Input);
    }));
    listening_.push_back(m.GText1.Changed.Connect([this](ui::Control&, const ui::Notice& n) {
      if (n == ui::Notice::kFocus) Request(Focus::Overlay);
    }));
    current = Focus::Grid;
  }

  // Moves the focus as the window system would: the old owner loses it,
  // then the new one gets it. Nothing happens when it is there already.
  void Move(Focus to) {
    if (to == current) return;
    const Focus from = current;
    current = to;
    lost(from);
    got(to);
  }
  void Request(Focus to) {
    if (deferred)
      pending_.push_back(to);
    else
      Move(to);
  }
  // Delivers the focus moves that were asked for meanwhile.
  void Pump() {
    for (int moves = 0; !pending_.empty(); ++moves) {
      if (moves > 100) {
        ADD_FAILURE() << "the focus never settles";
        pending_.clear();
        return;
      }
      const Focus to = pending_.front();
      pending_.pop_front();
      Move(to);
    }
  }

  Focus current = Focus::None;
  bool deferred = false;

 private:
  std::vector<ui::Connection> listening_;
  void lost(Focus f) {
    auto& m = app_->frmMain;
    if (f == Focus::Grid && m.Grid1.events) m.Grid1.events->LostFocus();
    if (f == Focus::Input && m.txtInput.LostFocus) m.txtInput.LostFocus();
    if (f == Focus::Overlay && m.GText1.LostFocus) m.GText1.LostFocus();
  }
  void got(Focus f) {
    auto& m = app_->frmMain;
    if (f == Focus::Grid && m.Grid1.events) m.Grid1.events->GotFocus();
    if (f == Focus::Input && m.txtInput.GotFocus) m.txtInput.GotFocus();
    if (f == Focus::Overlay && m.GText1.GotFocus) m.GText1.GotFocus();
  }

  App* app_ = nullptr;
  std::deque<Focus> pending_;
};

// A host whose message boxes take the focus while shown and give it back
// when closed, as a real one does, and that records the mouse pointer.
class EditingHost : public FakeHost {
 public:
  FocusSim* focus = nullptr;

  ui::Answer MsgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) override {
    const ui::Answer answer = FakeHost::MsgBox(text, buttons, icon, title);
    if (focus && focus->current != Focus::Box) {
      const Focus back = focus->current;
      focus->Request(Focus::Box);
      focus->Request(back);
    }
    return answer;
  }
  std::vector<int> pointers;
  void SetMousePointer(int pointer) override {
    FakeHost::SetMousePointer(pointer);
    pointers.push_back(pointer);
  }
};

class EditingTest : public AppTest<EditingHost> {
 protected:
  void SetUp() override {
    InitData(*app, 0);
    m.Grid1.SetRows(kGridRows);
    m.mnuView1.Checked = true;
    m.mnuView1i.Checked = true;
    SetItem(*app);
    InstallEditing(*app);
    focus.Attach(*app);
    host.focus = &focus;
    host.mousePointer = 0;
  }

  ui::Grid& grid() { return app->frmMain.Grid1; }
  CellEditor& editor() { return *Editor(*app); }
  Sheet& sheet() { return app->s; }

  // Students in slots 1..n shown in order: class, sex, number i, name.
  void AddStudents(int n, int kumi = 1, int seibetu = 1) {
    Sheet& s = sheet();
    for (int i = 1; i <= n; ++i) {
      StudentRec& st = s.Student[i];
      ResetStudent(st);
      st.InUse = 1;
      st.Kumi = static_cast<int16_t>(kumi);
      st.Seibetu = static_cast<int16_t>(seibetu);
      st.Bangou = static_cast<int16_t>(i);
      st.Simei = "生徒" + std::to_string(i);
      s.RowIdx[i] = static_cast<int16_t>(i);
    }
    s.RowIdx[0] = static_cast<int16_t>(n);
    Calc(*app);
    DispData(*app, DispMode::AllColumns);
  }

  // The grid column that shows data column d in the present view.
  int GridColOf(int d) {
    const int c = ShownColumn(sheet(), d);
    if (c >= 0) return c;
    ADD_FAILURE() << "data column " << d << " is not shown";
    return 0;
  }

  void Goto(int row, int col) { grid().Select(row, col, row, col); }

  // One key as the window system delivers it to whichever control has the
  // focus: key down, then its character (if it has one and was not
  // swallowed by the input line). The input line inserts the character.
  void Key(int vk, int shift = 0, const std::string& text = {}) {
    auto& m = app->frmMain;
    int code = vk;
    if (focus.current == Focus::Grid) {
      m.Grid1.events->KeyDown(code, shift);
      if (!text.empty()) {
        std::string t = text;
        m.Grid1.events->KeyPress(t);
      }
    } else if (focus.current == Focus::Input) {
      m.txtInput.KeyDown(code, shift);
      if (code != 0) insert(text);
    }
  }
  // Characters typed one by one: digits, letters and the space bar.
  void Type(const std::string& ascii) {
    for (char ch : ascii) {
      const int vk = ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
      Key(vk, ch >= 'A' && ch <= 'Z' ? 1 : 0, std::string(1, ch));
    }
  }
  // Text an input method commits: it comes without a key of its own.
  void ImeCommit(const std::string& text) { Compose(text, ""); }
  // What an input method sends while it composes: the text it commits and
  // the pre-edit still being converted.
  void Compose(const std::string& committed, const std::string& preedit) {
    auto& m = app->frmMain;
    if (focus.current == Focus::Grid) {
      m.Grid1.events->Composition(committed, preedit);
    } else if (focus.current == Focus::Input) {
      m.txtInput.Composition(preedit);
      insert(committed);
    }
  }
  // What the input line does with a character it keeps.
  void insert(const std::string& t) {
    if (t.empty()) return;
    auto& box = app->frmMain.txtInput;
    box.Text = box.Text.get() + t;
    box.SelStart = box.SelStart.get() + 1;
    if (box.Change) box.Change();
  }
  // The input line's own editing: the whole text replaced (select all, type).
  void SetInputText(const std::string& t) {
    auto& box = app->frmMain.txtInput;
    box.Text = t;
    if (box.Change) box.Change();
  }

  // Types into cell (row, col) and ends the edit with `endKey`.
  void Enter(int row, int col, const std::string& ascii, int endKey = ui::vk::Return, int shift = 0) {
    Goto(row, col);
    Type(ascii);
    Key(endKey, shift);
  }

  FocusSim focus;
};

}  // namespace krv::test
