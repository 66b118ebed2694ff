#include "editing/cell_editor.h"

#include <utility>

#include "editing/edit_keys.h"
#include "editing/grid_nav.h"
#include "editing/overlay.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace {

// Keys whose character starts a typed edit: letters, the digit row, the
// space bar, the keypad digits and its * + - . / keys, and the main
// keyboard's - and . keys, which begin a negative number or a fraction.
bool IsStartingKey(int key) {
  using namespace ui::vk;
  return (key >= A && key <= Z) || (key >= Digit0 && key <= Digit9) || key == Space || (key >= Numpad0 && key <= Add) ||
         (key >= Subtract && key <= Divide) || key == Minus || key == Period;
}

bool HasControlChar(const std::string& text) {
  for (unsigned char ch : text)
    if (ch < 0x20 || ch == 0x7F) return true;
  return false;
}

}  // namespace

CellEditor::CellEditor(App& app) : app_(app), composition_(app.frmMain.txtInput, app.frmMain.GText1) {
  // The input line owns its caret and selection; the overlay only shows them.
  auto& line = app.frmMain.txtInput;
  selectionMirror_ = line.Changed.Connect([this, &line](ui::Control&, const ui::Notice& n) {
    if (n.Is(line.SelStart) || n.Is(line.SelLength)) mirrorOverlay();
  });
}

CellEditor* Editor(App& app) { return dynamic_cast<CellEditor*>(app.frmMain.Grid1Handler.get()); }

// --- starting an edit

void CellEditor::startEdit(int16_t mode, std::string seed) {
  EditMode = mode;
  seed_ = std::move(seed);
  seedPending_ = true;
  app_.frmMain.txtInput.SetFocus();
}

void CellEditor::StartTypedEdit(std::string seed) { startEdit(1, std::move(seed)); }

void CellEditor::StartCellEdit() { startEdit(2, {}); }

void CellEditor::Grid1_KeyDown(int& keyCode, int shift) {
  lastKeyCode_ = keyCode;
  lastShift_ = shift;
  if (composition_.Active()) {
    composedKeyDown(keyCode, shift);
    return;
  }
  if (seedPending_) {
    // The edit has begun and its keys belong to the input line: characters
    // join the seed (their KeyPress follows), other keys are held back. Esc
    // gives up an edit whose input line never got the focus.
    if (IsStartingKey(keyCode)) return;
    if (keyCode == ui::vk::Escape) {
      seedPending_ = false;
      resetEdit();
    }
    keyCode = 0;
    return;
  }
  if (keyCode == ui::vk::Separator) keyCode = ui::vk::Return;
  switch (keyCode) {
    case ui::vk::F2:
      keyCode = 0;
      StartCellEdit();
      return;
    case ui::vk::Delete:
      keyCode = 0;
      if (app_.frmMain.mnuEditDel.Click) app_.frmMain.mnuEditDel.Click();
      return;
    case ui::vk::Tab:
      keyCode = 0;
      GridTabKey(app_, shift);
      return;
    case ui::vk::Return:
      keyCode = 0;
      GridEnterKey(app_, shift);
      return;
    default: return;  // the grid's own navigation
  }
}

void CellEditor::Grid1_KeyPress(std::string& text) {
  Toolbar1View(app_);
  const int key = lastKeyCode_, shift = lastShift_;
  lastKeyCode_ = lastShift_ = 0;
  if (text.empty() || HasControlChar(text)) return;
  if (seedPending_) {
    // Typed faster than the focus moved: the characters still count.
    seed_ += text;
    text.clear();
    return;
  }
  if ((shift & (ui::vk::kCtrl | ui::vk::kAlt)) != 0) return;
  // Text that came without a key of its own is an input method's: it starts
  // an edit as a typed character does. A key's character starts one when
  // the key is a letter, digit, space or keypad key.
  const bool fromKey = key != 0 && key != ui::vk::ProcessKey;
  if (fromKey && !IsStartingKey(key)) return;
  StartTypedEdit(text == " " ? std::string() : text);
  text.clear();
}

// The input method has left this key to the program, so it composes nothing
// now: an ending key ends the edit of the composed text right here, any other
// key hands the text over to the input line, where the key then goes (the
// view delivers a key to wherever its handler moved the focus).
void CellEditor::composedKeyDown(int& keyCode, int shift) {
  if (keyCode == ui::vk::Separator) keyCode = ui::vk::Return;
  EditShift = static_cast<int16_t>(shift);
  if (InputLineKeyAction(keyCode, EditMode) != EditKeyAction::Text) {
    endEdit(keyCode, composition_.Take());
    keyCode = 0;
    Grid1_GotFocus();  // the grid has the focus already: commit or discard now
    return;
  }
  StartTypedEdit(composition_.Take());
  lastKeyCode_ = keyCode;  // a character that follows belongs to this key
}

void CellEditor::Grid1_Composition(const std::string& committed, const std::string& preedit) {
  if (!committed.empty()) Toolbar1View(app_);
  if (seedPending_) {
    // The edit has started and the focus is on its way to the input line.
    seed_ += committed;
    return;
  }
  switch (composition_.Compose(committed, preedit)) {
    case GridComposition::Step::Began:
      EditMode = 1;
      placeOverlay();
      break;
    case GridComposition::Step::Cancelled: resetEdit(); break;
    default: break;
  }
}

void CellEditor::Grid1_KeyUp(int& keyCode, int /*shift*/) {
  // Typed edits start on the character itself, so that keys typed before
  // this one is released are not lost. A key that brought no character is
  // forgotten here, so that an input method's text that follows is not
  // taken for that key's.
  if (keyCode == lastKeyCode_) lastKeyCode_ = lastShift_ = 0;
}

void CellEditor::Grid1_DblClick() {
  if (!seedPending_) StartCellEdit();
}

// The entry reaches its cell before the press chooses another, as with a
// click that brings the focus to the grid: a column that is locked shows its
// message, keeps nothing and takes the click.
bool CellEditor::Grid1_MousePressing(int /*button*/) {
  if ((seedPending_ || composition_.Active()) && !CommitOpenEdit()) endWithoutEntry();
  return true;
}

// The right button's context menu (the Edit menu) is opened by the grid's
// view, which leaves the current cell and the selection as they are.
void CellEditor::Grid1_MouseDown(int /*button*/, int /*shift*/, int32_t /*x*/, int32_t /*y*/) {}

void CellEditor::Grid1_MouseUp(int /*button*/, int /*shift*/, int32_t /*x*/, int32_t /*y*/) { Toolbar1View(app_); }

void CellEditor::Grid1_RowColChange() {
  // After a refused entry the line goes on showing the current cell's text,
  // never the entry that was not written.
  if (refusedLine_ && !IsEditing()) app_.frmMain.txtInput.Text = app_.frmMain.Grid1.Text();
  Toolbar1View(app_);
}

// --- the input line

void CellEditor::txtInput_GotFocus() {
  // The focus back after a menu or another window had the keyboard for a
  // moment: the line never lost it.
  if (inputFocused_) return;
  inputFocused_ = true;
  // Text composed on the grid goes on in the input line when it is clicked.
  const bool starting = seedPending_ || composition_.Active();
  if (composition_.Active()) seed_ = composition_.Take();
  seedPending_ = false;
  preedit_.clear();
  auto& m = app_.frmMain;
  switch (EditMode) {
    case 0:
      // Focus put into the input line directly: no edit. The grid's focus
      // handler finds no ending key and resets.
      EditMode = 2;
      m.Grid1.SetFocus();
      return;
    case 3: EditMode = 2; break;
    default:
      // Modes 1 and 2 seed the line when their edit starts; the focus coming
      // back to an open edit keeps what has been typed.
      // What was typed goes in as typing, so that the line's undo can take
      // back a typed edit's first key.
      if (starting) {
        const std::string base = EditMode == 1 ? std::string() : m.Grid1.Text();
        m.txtInput.Text = base;
        m.txtInput.SelStart = static_cast<int>(ui::CodePoints(base));
        m.txtInput.SelLength = 0;
        if (!seed_.empty()) m.txtInput.ReplaceSel(std::exchange(seed_, {}));
      }
      break;
  }
  m.GText1.Text = m.txtInput.Text.get();
  placeOverlay();
}

void CellEditor::txtInput_LostFocus() {
  inputFocused_ = false;
  preedit_.clear();
}

void CellEditor::txtInput_KeyDown(int& keyCode, int shift) {
  // A key that reaches the line during a composition is the input method's
  // (the Enter that confirms a conversion).
  if (!preedit_.empty()) return;
  if (keyCode == ui::vk::Separator) keyCode = ui::vk::Return;
  EditShift = static_cast<int16_t>(shift);
  if (InputLineKeyAction(keyCode, EditMode) == EditKeyAction::Text) return;
  endEdit(keyCode, app_.frmMain.txtInput.Text.get());
  keyCode = 0;
  app_.frmMain.Grid1.SetFocus();
}

// Hands the text over for the grid's focus handler, which writes it for an
// ending key that commits and discards it for Esc.
void CellEditor::endEdit(int keyCode, const std::string& text) {
  EditText = text;
  EditKey = static_cast<int16_t>(keyCode);
  app_.frmMain.GText1.Text = std::string();
}

void CellEditor::txtInput_Composition(const std::string& preedit) {
  preedit_ = preedit;
  mirrorOverlay();
}

// The overlay shows the input line's text and selection, or the text with
// the input method's pre-edit at the caret.
void CellEditor::mirrorOverlay() {
  auto& m = app_.frmMain;
  const std::string& text = m.txtInput.Text.get();
  if (preedit_.empty()) {
    m.GText1.Text = text;
    m.GText1.SelStart = m.txtInput.SelStart.get();
    m.GText1.SelLength = m.txtInput.SelLength.get();
    return;
  }
  const size_t at = ui::CodePointOffset(text, m.txtInput.SelStart);
  m.GText1.Text = text.substr(0, at) + preedit_ + text.substr(at);
  m.GText1.SelStart = m.txtInput.SelStart + static_cast<int>(ui::CodePoints(preedit_));
  m.GText1.SelLength = 0;
}

void CellEditor::txtInput_Change() { mirrorOverlay(); }

void CellEditor::GText1_GotFocus() {
  inputFocused_ = false;
  if (EditMode == 0) {
    app_.frmMain.Grid1.SetFocus();
    return;
  }
  EditMode = 3;
  app_.frmMain.txtInput.SetFocus();
}

// The overlay lies over the current cell, with the grid's own font.
void CellEditor::placeOverlay() {
  auto& m = app_.frmMain;
  const ui::Grid& g = m.Grid1;
  PlaceOverCurrentCell(g, m.GText1);
  m.GText1.TextFont = g.GridFont();
  m.GText1.Visible = true;
}

bool CellEditor::IsEditing() const {
  return seedPending_ || composition_.Active() || (EditMode != 0 && app_.frmMain.GText1.Visible.get());
}

void CellEditor::resetEdit() {
  EditKey = 0;
  refusedLine_ = false;
  app_.frmMain.txtInput.Text = std::string();
  EditMode = 0;
}

}  // namespace krv
