// In-cell editing of the sheet grid. The grid itself is never edited: while a
// cell is edited the keystrokes go to the input line txtInput above the grid,
// and the overlay GText1 lies over the current cell showing a copy of the
// text. The editor is the grid's event handler object and owns the edit
// state; the commit of an entry happens when the grid gets the focus back.
#pragma once

#include <cstdint>
#include <string>

#include "editing/grid_composition.h"
#include "ui/grid.h"
#include "ui/signal.h"
#include "ui/virtual_keys.h"

namespace krv {

struct App;

class CellEditor : public ui::GridEvents {
 public:
  explicit CellEditor(App& app);

  // Edit state of the main window.
  // 0 no edit; 1 started by typing on the grid; 2 started by F2 or a double
  // click, or continued after a click on the overlay (arrow keys move the
  // caret); 3 the overlay was just clicked (becomes 2 when the input line
  // has the focus again).
  int16_t EditMode = 0;
  int16_t EditKey = 0;    // the key that ended the edit, 0 while none has
  std::string EditText;   // the input line's text when that key was pressed
  int16_t EditShift = 0;  // Shift-state mask of the last key in the input line

  // --- the grid's events
  void GotFocus() override { Grid1_GotFocus(); }
  void KeyDown(int& keyCode, int shift) override { Grid1_KeyDown(keyCode, shift); }
  void KeyPress(std::string& text) override { Grid1_KeyPress(text); }
  void KeyUp(int& keyCode, int shift) override { Grid1_KeyUp(keyCode, shift); }
  bool MousePressing(int button) override { return Grid1_MousePressing(button); }
  void MouseDown(int button, int shift, int32_t x, int32_t y) override { Grid1_MouseDown(button, shift, x, y); }
  void MouseUp(int button, int shift, int32_t x, int32_t y) override { Grid1_MouseUp(button, shift, x, y); }
  void DblClick() override { Grid1_DblClick(); }
  void RowColChange() override { Grid1_RowColChange(); }
  void Composition(const std::string& committed, const std::string& preedit) override {
    Grid1_Composition(committed, preedit);
  }

  // Every arrival of the focus on the grid: commits the entry that an
  // ending key handed over, or that a click on the grid ends (without the
  // move: the click chooses the cell); discards it after Esc; resets the
  // edit state.
  void Grid1_GotFocus();
  void Grid1_KeyDown(int& keyCode, int shift);
  // A typed character or an input method's composed text; starts a typed
  // edit seeded with it.
  void Grid1_KeyPress(std::string& text);
  void Grid1_KeyUp(int& keyCode, int shift);
  // A press on the grid that has the focus, before it chooses a cell: an
  // edit begun on the grid whose input line has not got the focus, or what
  // an input method composes there, is committed as a click commits it.
  bool Grid1_MousePressing(int button);
  void Grid1_MouseDown(int button, int shift, int32_t x, int32_t y);
  void Grid1_MouseUp(int button, int shift, int32_t x, int32_t y);
  void Grid1_DblClick();
  void Grid1_RowColChange();
  // An input method composing on the grid (editing/grid_composition.h): the
  // input line takes the text over with the first key the input method
  // leaves to the program.
  void Grid1_Composition(const std::string& committed, const std::string& preedit);

  // --- the input line and the overlay
  void txtInput_GotFocus();
  void txtInput_LostFocus();
  // An ending key (Enter, Tab, Esc; an arrow outside mode 2) hands the text
  // over to the grid and is swallowed (keyCode becomes 0); every other key
  // is the input line's own. While an input method composes, every key is
  // its own.
  void txtInput_KeyDown(int& keyCode, int shift);
  // The input method's pre-edit text at the caret (empty when it has none):
  // the overlay shows it in place.
  void txtInput_Composition(const std::string& preedit);
  // The overlay shows what the input line holds, and its selection.
  void txtInput_Change();
  void GText1_GotFocus();

  // Starts an edit typed on the grid, the input line seeded with `seed` (a
  // character, empty for the space bar, or an input method's text).
  void StartTypedEdit(std::string seed);
  // Starts an edit of the current cell's text (F2, double click).
  void StartCellEdit();

  // True while an edit is open: an edit has started and the focus is on its
  // way to the input line, an input method's text waits on the grid, or the
  // overlay shows the input line's text over the cell (also while another
  // control, such as the binder list, has taken the focus for a moment).
  bool IsEditing() const;

  // Commits the open edit as Enter would (the lock test and its message
  // included) and ends it, leaving the cursor where it is, so that the
  // command about to run finds the entry in the sheet. True when no edit is
  // open or the entry was written; false when it was refused, and the edit
  // then stays open with its text.
  bool CommitOpenEdit();

 private:
  void startEdit(int16_t mode, std::string seed);
  // Keys reaching the grid while an input method's text waits there.
  void composedKeyDown(int& keyCode, int shift);
  void endEdit(int keyCode, const std::string& text);
  void mirrorOverlay();
  void placeOverlay();
  void resetEdit();
  // Ends the open edit, the cursor where it is, writing nothing more.
  void endWithoutEntry();
  // The entry of the open edit as far as it has come, with what an input
  // method still composing hands over; `composing` tells that one was.
  std::string openEntry(bool& composing);

  App& app_;
  int lastKeyCode_ = 0;  // the key whose character the next KeyPress brings
  int lastShift_ = 0;
  std::string seed_;          // the text a typed edit starts with
  bool seedPending_ = false;  // an edit has started; the input line is not seeded yet
  bool inputFocused_ = false;
  bool committing_ = false;         // the commit is running (a message box may bring the focus back)
  bool refusedLine_ = false;        // an entry was refused: the line shows the current cell's text
  GridComposition composition_;     // an input method's text waiting on the grid
  std::string preedit_;             // the input method's pre-edit in the input line
  ui::Connection selectionMirror_;  // the input line's caret and selection shown on the overlay
};

// The editor installed on the main window (nullptr before InstallEditing).
CellEditor* Editor(App& app);

}  // namespace krv
