// The File menu's commands that start, open, close, save and leave a sheet,
// and the opening of a recent-file entry.
#pragma once

#include <string>

namespace krv {

struct App;

// "新規作成": after the save prompt, the settings dialog for a new sheet; OK
// gives an empty sheet with no file, Cancel keeps the old sheet (its file
// closed) with its settings restored.
void mnuFileNew_Click(App& app);
// "開く": after the save prompt, the open dialog; the sheet read is shown.
void mnuFileOpen_Click(App& app);
// "閉じる": after its own prompt, the file closed and an empty sheet.
void mnuFileClose_Click(App& app);
// "保存": into the open file, or Save As when the sheet has no name.
void mnuFileSave_Click(App& app);
// "名前を付けて保存": the save dialog, then the sheet written to the chosen file,
// which stays open as the sheet's file.
void mnuFileSaveAs_Click(App& app);
// "終了": after the save prompt, every file closed and the main window unloaded.
void mnuFileExit_Click(App& app);
// A recent-file entry (0..5): after the save prompt, the file of that path.
void mnuFileMRU_Click(App& app, int index);

// Save and Save As as the prompts use them: 1 when the sheet was written, 0
// when it was not (a message was shown, or the save dialog was cancelled).
int FileSave(App& app);
int FileSaveAs(App& app);

// The main window rebuilt after a load that did not return -1: the grid
// cleared, renumbered and laid out, the evaluation items by GHyouka, the data
// toolbar, the cursor on the first cell that is not fixed, the binder list and
// every student row.
void ShowOpenedSheet(App& app);

}  // namespace krv
