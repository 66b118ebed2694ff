// The main window's binder operations: the binder list beside the input line
// shows the data files of the binder that the open data file names.
#pragma once

namespace krv {

struct App;

// Brings the binder list in line with the sheet: hidden when the header
// names no binder, else the named binder is opened (an open binder of
// another name is closed first), its entries and "<追加作成>" listed, and the
// open file's name shown.
void DispBinder(App& app);

// Opens the binder named in the header (DataDir & BindName) for reading and
// writing; 1 when it is open, else 0 after a message with the list hidden.
int BinderOpen(App& app);

// Fills the binder list from the open binder; 1 when every entry and
// "<追加作成>" are listed.
int LoadBinder(App& app);

// Appends the open data file to the open binder (opening the named one when
// none is), by its bare name, to the list as read from the binder now; 1 when
// it was appended, 0 when it was listed already or could not be.
int SaveBinder(App& app);

// A data file of the open binder, or a new one about to join it, belongs to
// it only in the binder's folder (the bare names of a binder are found
// there). Saved into another folder (DataPath), as a copy by Save As, the
// file is written without a binder link, and once it is written the sheet
// leaves the binder: the binder is closed, a pending append dropped and the
// list hidden; the binder and the file it lists stay as they are. A save
// that fails keeps the binder.
bool LeavesBinderWhenSaved(App& app);
void LeaveBinder(App& app);

}  // namespace krv
