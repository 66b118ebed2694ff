/*
 * Gives the main window its cell editor and routes the events of grid, input line and overlay to
 * that one object.
 */
#include "editing/editing.h"

#include <memory>

#include "editing/cell_editor.h"
#include "editing/line_paste.h"
#include "editing/undo_replay.h"
#include "sheet/app.h"

namespace krv {

void InstallEditing(App& app) {
  auto& m = app.frmMain;
  auto editor = std::make_unique<CellEditor>(app);
  // Taken before the move below empties `editor`; the callbacks keep this bare pointer, so
  // Grid1Handler must hold the editor for as long as they can run.
  CellEditor* e = editor.get();
  m.Grid1.events = e;
  m.Grid1Handler = std::move(editor);
  app.commitOpenEntry = [e] { return e->CommitOpenEdit(); };

  m.txtInput.GotFocus = [e] { e->txtInput_GotFocus(); };
  m.txtInput.LostFocus = [e] { e->txtInput_LostFocus(); };
  m.txtInput.KeyDown = [e](int& keyCode, int shift) { e->txtInput_KeyDown(keyCode, shift); };
  m.txtInput.Composition = [e](const std::string& preedit) { e->txtInput_Composition(preedit); };
  m.txtInput.Change = [e] { e->txtInput_Change(); };
  BindLinePaste(app.host, m.txtInput);
  m.GText1.GotFocus = [e] { e->GText1_GotFocus(); };
  m.mnuEditUndo.Click = [&app] { mnuEditUndo_Click(app); };
}

}  // namespace krv
