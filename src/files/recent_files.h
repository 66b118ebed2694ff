// The File menu's list of the six data files used most recently.
#pragma once

#include <string>

namespace krv {

struct App;

// Moves a path to the top of the list (an entry equal to it, compared
// exactly, leaves its place; otherwise the oldest entry drops out) and shows
// the filled entries, the separators and the clear command.
void PromoteFileMRU(App& app, const std::string& path);
// Shows every filled entry of the list with its path as the caption (as
// typed: an "&" in a path is no access key) and, with entry 0 shown, the
// separators and the clear command.
void ShowFileMRU(App& app);

// "ファイル履歴削除": empties and hides the six entries, both separators and
// the clear command itself.
void mnuFileMRUClr_Click(App& app);

}  // namespace krv
