// What the binder list and the binder command share: the binder's folder,
// the check that a data file of the binder can be read before the sheet is
// given up for it, and the main window rebuilt after a switch.
#pragma once

#include "files/new_sheet.h"

#include <string>

namespace krv {

struct App;

inline constexpr const char* kBinderAddNew = "<追加作成>";
inline constexpr const char* kBinderUnnamed = "ファイル名未定 : 保存時に更新します";

// The folder of the binder and of its data files: DataDir, made absolute
// against the current folder and ending in "/".
std::string BinderFolder(App& app);
// Makes DataDir that folder (so the reader finds bare names there).
void SettleDataDir(App& app);
// The name ends in ".BND", letter case ignored.
bool HasBinderEnding(const std::string& name);

// Reads the data file `name` of the binder's folder as the reader would,
// without making it the sheet. True when it can be loaded; otherwise the
// reader's message for it has been shown and nothing else has changed. A
// name with a folder part is not followed and reads as a missing file.
bool BinderEntryReadable(App& app, const std::string& name);
// The same for a data file given by its full path, named `name` in messages.
bool DataFileReadable(App& app, const std::string& path, const std::string& name);

// The main window after another data file became the sheet: the grid's
// cells cleared, its rows numbered, the columns laid out, the data toolbar,
// the binder list, every student row.
void ShowSwitchedSheet(App& app);

// The binder list's text: the open file's name, or the note of a new data
// file that has no name yet; the item of that name is the one selected.
void ShowBinderListText(App& app);
// Selects the item that the binder list's text names (none when no item
// does), so that the list never shows another file as chosen.
void SelectShownItem(App& app);

}  // namespace krv
