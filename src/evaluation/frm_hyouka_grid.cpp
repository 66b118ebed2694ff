// The in-cell editor of the evaluation dialog's two grids. Keys typed on a
// grid go to its input line while an overlay over the current cell shows
// them; giving the grid the focus back commits: Enter or Tab write the text
// into the cell as typed, keep the "合計" row's total up to date and move the
// cursor, anything else writes nothing. The record is not touched here.
#include <functional>
#include <string>
#include <utility>

#include "editing/overlay.h"
#include "evaluation/frm_hyouka.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "ui/text.h"
#include "ui/virtual_keys.h"

namespace krv {

namespace {

constexpr int kTab = ui::vk::Tab, kEnter = ui::vk::Return, kEsc = ui::vk::Escape, kDelete = ui::vk::Delete,
              kSeparator = ui::vk::Separator, kF2 = ui::vk::F2;
constexpr const char* kNotANumber = "数値で入力してください。";

bool printable(int code) { return (code >= 32 && code <= 126) || (code >= 160 && code <= 223); }

// Key codes whose release on a grid starts a typed edit: letters, digits,
// the space bar and the keypad's digits and signs.
bool startsTypedEdit(int code) {
  using namespace ui::vk;
  return (code >= A && code <= Z) || (code >= Digit0 && code <= Digit9) || code == Space ||
         (code >= Numpad0 && code <= Add) || (code >= Subtract && code <= Divide);
}

// The character of a code as the input line shows it.
std::string characterOf(int code) {
  if (code < 128) return std::string(1, static_cast<char>(code));
  return ui::FromCp932(std::string(1, static_cast<char>(code)));
}

class GridHandler : public ui::GridEvents {
 public:
  GridHandler(FrmHyouka& form, int which) : form_(form), second_(which == 2) {}
  void GotFocus() override { second_ ? form_.Grid2_GotFocus() : form_.Grid1_GotFocus(); }
  void KeyDown(int& keyCode, int shift) override {
    second_ ? form_.Grid2_KeyDown(keyCode, shift) : form_.Grid1_KeyDown(keyCode, shift);
  }
  void KeyPress(std::string& text) override { second_ ? form_.Grid2_KeyPress(text) : form_.Grid1_KeyPress(text); }
  void KeyUp(int& keyCode, int shift) override {
    second_ ? form_.Grid2_KeyUp(keyCode, shift) : form_.Grid1_KeyUp(keyCode, shift);
  }
  void Composition(const std::string& committed, const std::string& preedit) override {
    second_ ? form_.Grid2_Composition(committed, preedit) : form_.Grid1_Composition(committed, preedit);
  }
  bool MousePressing(int /*button*/) override {
    return second_ ? form_.Grid2_MousePressing() : form_.Grid1_MousePressing();
  }
  // A click is the left button's release.
  void MouseUp(int button, int /*shift*/, int32_t /*x*/, int32_t /*y*/) override {
    if (button != 1) return;
    second_ ? form_.Grid2_Click() : form_.Grid1_Click();
  }

 private:
  FrmHyouka& form_;
  bool second_;
};

}  // namespace

std::unique_ptr<ui::GridEvents> FrmHyouka::makeGridEvents(FrmHyouka& form, int which) {
  return std::make_unique<GridHandler>(form, which);
}

FrmHyouka::GridPage FrmHyouka::page1() {
  return {Grid1, txtInput, GText1, composition1_, app_.s.Hyouka.HtDankai, app_.s.Hyouka.HtHouhou};
}
FrmHyouka::GridPage FrmHyouka::page2() {
  return {Grid2, txtKInput, GText2, composition2_, app_.s.Hyouka.KtDankai, app_.s.Hyouka.KtHouhou};
}

void FrmHyouka::Grid1_Click() { gridClick(page1()); }
void FrmHyouka::Grid1_KeyDown(int& keyCode, int shift) { gridKeyDown(page1(), keyCode, shift); }
void FrmHyouka::Grid1_KeyPress(std::string& text) { gridKeyPress(page1(), text); }
void FrmHyouka::Grid1_KeyUp(int& keyCode, int /*shift*/) { gridKeyUp(page1(), keyCode); }
void FrmHyouka::Grid1_GotFocus() { gridGotFocus(page1()); }
void FrmHyouka::Grid1_Composition(const std::string& committed, const std::string& preedit) {
  gridComposition(page1(), committed, preedit);
}
bool FrmHyouka::Grid1_MousePressing() { return gridPressing(page1()); }
void FrmHyouka::GText1_Click() { txtInput.SetFocus(); }
void FrmHyouka::txtInput_Click() { EditMode = 2; }
void FrmHyouka::txtInput_GotFocus() { inputGotFocus(page1()); }
void FrmHyouka::txtInput_KeyDown(int& keyCode, int shift) { inputKeyDown(page1(), keyCode, shift); }
void FrmHyouka::txtInput_KeyUp(int& /*keyCode*/, int /*shift*/) { GText1.Text = txtInput.Text.get(); }

void FrmHyouka::Grid2_Click() { gridClick(page2()); }
void FrmHyouka::Grid2_KeyDown(int& keyCode, int shift) { gridKeyDown(page2(), keyCode, shift); }
void FrmHyouka::Grid2_KeyPress(std::string& text) { gridKeyPress(page2(), text); }
void FrmHyouka::Grid2_KeyUp(int& keyCode, int /*shift*/) { gridKeyUp(page2(), keyCode); }
void FrmHyouka::Grid2_GotFocus() { gridGotFocus(page2()); }
void FrmHyouka::Grid2_Composition(const std::string& committed, const std::string& preedit) {
  gridComposition(page2(), committed, preedit);
}
bool FrmHyouka::Grid2_MousePressing() { return gridPressing(page2()); }
void FrmHyouka::GText2_Click() { txtKInput.SetFocus(); }
void FrmHyouka::txtKInput_Click() { EditMode = 2; }
void FrmHyouka::txtKInput_GotFocus() { inputGotFocus(page2()); }
void FrmHyouka::txtKInput_KeyDown(int& keyCode, int shift) { inputKeyDown(page2(), keyCode, shift); }
void FrmHyouka::txtKInput_KeyUp(int& /*keyCode*/, int /*shift*/) { GText2.Text = txtKInput.Text.get(); }

void FrmHyouka::gridComposition(GridPage p, const std::string& committed, const std::string& preedit) {
  if (EditMode != 0 && !p.composition.Active()) {
    // The edit has begun and the focus is on its way to the input line.
    std::string text = committed;
    if (!text.empty()) gridKeyPress(p, text);
    return;
  }
  switch (p.composition.Compose(committed, preedit)) {
    case GridComposition::Step::Began:
      typedOnGrid_.clear();
      typedSeed_.clear();
      EditKey = 0;
      EditMode = 1;
      placeOverlay(p);
      p.overlay.Visible = true;
      break;
    case GridComposition::Step::Cancelled: EditMode = 0; break;
    default: break;
  }
}

// The input method has left this key to the program, so it composes nothing
// now: Enter, Tab and Esc end the edit of the composed text right here, as
// they end it in the input line; any other key carries the text over into
// the input line, where the key then goes (the view delivers a key to
// wherever its handler moved the focus). A value cell that refuses the text
// carries it over as well, for it to be put right.
void FrmHyouka::composedKeyDown(GridPage p, int& keyCode, int shift) {
  if (keyCode == kSeparator) keyCode = kEnter;
  const bool ending = keyCode == kEnter || keyCode == kTab || keyCode == kEsc;
  const std::string text = p.composition.Take();
  p.input.Text = text;
  if (ending && endEdit(p, keyCode, shift)) {
    keyCode = 0;
    gridGotFocus(p);  // the grid has the focus already: commit or discard now
    return;
  }
  if (ending) keyCode = 0;
  typedSeed_ = text;
  EditKey = 0;
  EditMode = 1;
  p.input.SetFocus();
}

// A click on the grid ends what an input method composes there as Enter
// would, with the text it hands over; a value cell that refuses the text
// keeps it in an edit, and the click is not taken.
bool FrmHyouka::gridPressing(GridPage p) {
  if (!p.composition.Active() || commitOpenEdit(p)) return true;
  resumeEdit(p);
  return false;
}

void FrmHyouka::gridClick(GridPage p) {
  resuming_ = false;
  EditMode = 2;
  p.input.SetFocus();
}

// Tab and Enter move within the grid, F2 starts an edit, Delete does
// nothing; other keys are the grid's own navigation.
void FrmHyouka::gridKeyDown(GridPage p, int& keyCode, int shift) {
  if (p.composition.Active()) return composedKeyDown(p, keyCode, shift);
  if (keyCode == kSeparator) keyCode = kEnter;
  ui::Grid& g = p.grid;
  switch (keyCode) {
    case kF2:
      keyCode = 0;
      gridClick(p);
      return;
    case kTab:
      keyCode = 0;
      if (shift == 0 && g.Col() < g.Cols() - 1) g.SetCol(g.Col() + 1);
      if (shift == 1 && g.Col() > 1) g.SetCol(g.Col() - 1);
      g.ShowCell(g.Row(), g.Col());
      return;
    case kEnter:
      keyCode = 0;
      if (shift == 0 && g.Row() < g.Rows() - 1) g.SetRow(g.Row() + 1);
      if (shift == 1 && g.Row() > 1) g.SetRow(g.Row() - 1);
      g.ShowCell(g.Row(), g.Col());
      return;
    case kDelete: keyCode = 0; return;
    default: return;
  }
}

void FrmHyouka::gridKeyPress(GridPage p, std::string& text) {
  // Text that reaches the grid once an edit has begun (an input method
  // commits its conversion there when the focus moves on) belongs to the edit.
  if (EditMode != 0) {
    p.input.Text = p.input.Text.get() + text;
    p.overlay.Text = p.input.Text.get();
    p.input.SelStart = static_cast<int>(ui::CodePoints(p.input.Text.get()));
    p.input.SelLength = 0;
    return;
  }
  const int code = ui::Cp932Code(text);
  if (ui::CodePoints(text) != 1 || code < 0 || code >= 256 || !printable(code)) return;
  EditKey = static_cast<int16_t>(code);
  typedOnGrid_ += text;
}

void FrmHyouka::gridKeyUp(GridPage p, int& keyCode) {
  // The releases of the keys an input method composes with.
  if (p.composition.Active()) return;
  std::string typed = std::move(typedOnGrid_);
  typedOnGrid_.clear();
  if (!startsTypedEdit(keyCode)) return;
  resuming_ = false;
  typedSeed_ = std::move(typed);
  EditMode = 1;
  p.input.SetFocus();
}

void FrmHyouka::placeOverlay(GridPage p) { PlaceOverCurrentCell(p.grid, p.overlay); }

// The input line receives the focus: the overlay is laid over the current
// cell, and both are seeded by the way the edit began.
void FrmHyouka::inputGotFocus(GridPage p) {
  placeOverlay(p);
  if (std::exchange(resuming_, false)) {
    // Back to an edit whose entry was refused: it goes on as it stands.
    p.overlay.Text = p.input.Text.get();
    p.overlay.Visible = true;
    return;
  }
  // Text composed on the grid goes on in the input line when it is clicked.
  if (p.composition.Active()) typedSeed_ = p.composition.Take();
  p.overlay.Text = std::string();
  p.overlay.Visible = true;
  switch (EditMode) {
    case 0: p.grid.SetFocus(); return;
    case 1:
      if (!typedSeed_.empty() || printable(EditKey)) {
        p.input.Text = typedSeed_.empty() ? characterOf(EditKey) : typedSeed_;
        p.overlay.Text = p.input.Text.get();
      }
      break;
    default: {
      const std::string& cell = p.grid.Text();
      p.input.Text = cell == "0" ? std::string() : cell;
      p.overlay.Text = p.input.Text.get();
      break;
    }
  }
  p.input.SelStart = static_cast<int>(ui::CodePoints(p.input.Text.get()));
  p.input.SelLength = 0;
}

// Enter, Tab and Esc end an edit and hand it to the grid; every other key,
// the arrows included, stays in the input line.
void FrmHyouka::inputKeyDown(GridPage p, int& keyCode, int shift) {
  if (keyCode == kSeparator) keyCode = kEnter;
  if (keyCode != kEnter && keyCode != kTab && keyCode != kEsc) return;
  const bool ended = endEdit(p, keyCode, shift);
  keyCode = 0;
  if (ended) p.grid.SetFocus();
}

bool FrmHyouka::endEdit(GridPage p, int keyCode, int shift) {
  // A value cell refuses a text without a number rather than show it while
  // the stored value says something else: the edit stays open to be put
  // right or left with Esc.
  if (keyCode != kEsc && p.grid.Col() >= 2 && !AcceptsValue(p.input.Text.get())) {
    Tell(app_, kNotANumber);
    return false;
  }
  p.input.SelStart = static_cast<int>(ui::CodePoints(p.input.Text.get()));
  p.input.SelLength = 0;
  EditText = p.input.Text.get();
  EditKey = static_cast<int16_t>(keyCode);
  EditShift = static_cast<int16_t>(shift);
  return true;
}

// The commit, whenever the grid gets the focus.
void FrmHyouka::gridGotFocus(GridPage p) {
  resuming_ = false;
  if (EditKey == 0 && EditMode != 0 && p.overlay.Visible.get()) {
    // A click on the grid during an edit ends it as Enter does, but leaves
    // the choice of the cell to the click. A value cell that refuses the
    // text keeps the edit open, and the click is not taken.
    if (!commitOpenEdit(p)) {
      p.grid.RefuseClick();
      resumeEdit(p);
    }
    return;
  }
  finishEdit(p, true);
}

bool FrmHyouka::commitOpenEdit(GridPage p) {
  if (p.composition.Active()) {
    // What an input method has composed on the grid is the entry, as it
    // hands it over; with nothing handed over the cell keeps its text.
    app_.host.FinishComposition();
    p.input.Text = p.composition.Take();
    if (p.input.Text.get().empty()) {
      finishEdit(p, false);
      return true;
    }
    EditMode = 1;
  } else if (EditMode == 0 || !p.overlay.Visible.get()) {
    return true;
  }
  if (!endEdit(p, kEnter, 0)) return false;
  finishEdit(p, false);
  return true;
}

void FrmHyouka::resumeEdit(GridPage p) {
  resuming_ = true;
  p.input.SetFocus();
}

bool FrmHyouka::openEntryCommitted() {
  refusedGrid_ = 0;
  if (!commitOpenEdit(page1())) refusedGrid_ = 1;
  if (refusedGrid_ == 0 && !commitOpenEdit(page2())) refusedGrid_ = 2;
  return refusedGrid_ == 0;
}

void FrmHyouka::resumeRefusedEdit() {
  const int which = std::exchange(refusedGrid_, 0);
  if (which != 0) resumeEdit(which == 1 ? page1() : page2());
}

std::function<void()> FrmHyouka::afterOpenEntry(std::function<void()> action) {
  return [this, run = std::move(action)] {
    if (openEntryCommitted())
      run();
    else
      resumeRefusedEdit();
  };
}

void FrmHyouka::finishEdit(GridPage p, bool move) {
  ui::Grid& g = p.grid;
  p.composition.GiveUp();
  p.overlay.Visible = false;
  p.input.Text = EditText;
  if (EditKey == kEnter || EditKey == kTab) {
    const int count = p.count, method = p.method;
    g.SetText(p.input.Text.get());
    if (g.Col() == 2 && g.Row() >= 1 && g.Row() <= count && (method == 1 || method == 2) && count + 1 < g.Rows())
      writeTotal(g, count);
    if (!move) {
      // The cursor stays on the cell written.
    } else if (EditKey == kTab) {
      if (EditShift == 0 && g.Col() < g.Cols() - 1) g.SetCol(g.Col() + 1);
      if (EditShift == 1 && g.Col() > 1) g.SetCol(g.Col() - 1);
    } else {
      const int lastStage = method == 0 ? g.Rows() - 1 : count;
      if (EditShift == 0 && g.Row() < lastStage) g.SetRow(g.Row() + 1);
      if (EditShift == 1 && g.Row() > 1) g.SetRow(g.Row() - 1);
    }
    g.ShowCell(g.Row(), g.Col());
  }
  EditKey = 0;
  p.input.Text = std::string();
  EditMode = 0;
  typedSeed_.clear();
}

}  // namespace krv
