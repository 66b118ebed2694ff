// "データファイル関連づけ": makes this program the one that opens data files
// (*.krv) for the current user, so that opening such a file from the desktop
// starts the program with the file's path.
#pragma once

#include <string>

namespace ui {
class Host;
}

namespace krv {

// The program file the association starts: the running program's folder and
// the program's fixed file name.
std::string ProgramFilePath(ui::Host& host);

// Writes the association for the current user (the folders and the tool
// through the host), without administrator rights,
// overwriting an earlier one. A part that cannot be written is passed over;
// nothing is reported.
//
// Linux (freedesktop): a shared-mime-info package for *.krv (any case) in
// $XDG_DATA_HOME/mime/packages (default ~/.local/share), the mime database of
// that folder rebuilt by update-mime-database when it is installed, a desktop
// entry applications/krv.desktop whose Exec quotes the program path and passes
// %f, and that entry as the default for the type in the [Default Applications]
// section of $XDG_CONFIG_HOME/mimeapps.list (default ~/.config), other entries
// kept.
//
// Windows: HKEY_CURRENT_USER\Software\Classes\.krv = "KRVfile" and
// ...\KRVfile\shell\open\command = "<program>" "%1".
void RegisterFileAssociation(ui::Host& host, const std::string& programPath);

}  // namespace krv
