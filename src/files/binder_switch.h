// The binder list on the main window: choosing one of the binder's data
// files switches the sheet to it; choosing "<追加作成>" starts a new data file
// of the binder, added to it at its first save.
#pragma once

namespace krv {

struct App;

// The handler of a choice in the binder list. A modified sheet is offered
// for saving first; a chosen file that cannot be read, or a new file given
// up (Cancel, or the settings dialog cancelled), leaves the sheet as it was,
// still tied to its open file.
void cmbBinder_Click(App& app);

}  // namespace krv
