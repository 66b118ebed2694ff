#include "files/startup_file.h"

#include "files/file_menu.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/paths.h"
#include "files/reader.h"
#include "sheet/app.h"

namespace krv {

std::string StartupFilePath(App& app, const std::vector<std::string>& args) {
  std::string name;
  for (const std::string& arg : args) {
    if (!name.empty()) name += ' ';
    name += arg;
  }
  // Launchers on this system pass the path as it is; a path typed in double
  // quotes loses them.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  const std::size_t small = name.find(".krv"), capital = name.find(".KRV");
  const bool named = (small != std::string::npos && small >= 1) || (capital != std::string::npos && capital >= 1);
  if (!named) return {};
  return AbsolutePath(app.host, name);
}

void OpenStartupFile(App& app, const std::vector<std::string>& args) {
  Sheet& s = app.s;
  s.DataFileName = StartupFilePath(app, args);
  if (s.DataFileName.empty()) return;
  // The file's binder and the binder's data files are sought in its folder.
  const std::string folder = FolderOf(s.DataFileName);
  app.host.SetCurrentDir(folder);
  s.DataDir = folder;
  if (LoadData2(app, 1) == -1) return;
  ShowOpenedSheet(app);
}

bool ClosingPrompt(App& app) {
  if (app.s.Modified == 0) return true;
  if (app.host.MsgBox(kAskSave, ui::Buttons::YesNo, ui::Icon::None, "KRV") != ui::Answer::Yes) return true;
  return FileSave(app) == 1;
}

void CloseOpenFiles(App& app) {
  CloseDataFile(app);
  CloseBinderFile(app);
}

}  // namespace krv
