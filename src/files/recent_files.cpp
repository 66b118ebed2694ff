/*
 * Keeps a list of paths, newest first, and mirrors it in the File menu; showing the list only
 * turns items on, so hiding them falls to the clear command.
 */
#include "files/recent_files.h"

#include "sheet/app.h"
#include "ui/text.h"

namespace krv {

namespace {
constexpr int kEntries = 6;
}

void PromoteFileMRU(App& app, const std::string& path) {
  auto& mru = app.s.FileMRU;
  int k = kEntries - 1;
  for (int i = 0; i < kEntries; ++i) {
    if (mru[i] == path) {
      k = i;
      break;
    }
  }
  // Runs downwards so that an entry is copied before it is overwritten: for a path found at 2,
  // entry 1 goes to 2 and 0 to 1, while entries 3 to 5 stay.
  for (int i = k; i >= 1; --i) mru[i] = mru[i - 1];
  mru[0] = path;
  ShowFileMRU(app);
}

void ShowFileMRU(App& app) {
  auto& m = app.frmMain;
  for (int i = 0; i < kEntries; ++i) {
    const std::string& path = app.s.FileMRU[i];
    if (path.empty()) continue;
    m.mnuFileMRU[i].Caption = ui::MenuCaptionText(path);
    m.mnuFileMRU[i].Visible = true;
  }
  if (m.mnuFileMRU[0].Visible) {
    m.mnuFileBar5.Visible = true;
    m.mnuFileMRUClr.Visible = true;
    m.mnuFileBar6.Visible = true;
  }
}

void mnuFileMRUClr_Click(App& app) {
  auto& m = app.frmMain;
  for (int i = 0; i < kEntries; ++i) {
    app.s.FileMRU[i].clear();
    m.mnuFileMRU[i].Caption = std::string();
    m.mnuFileMRU[i].Visible = false;
  }
  m.mnuFileBar5.Visible = false;
  m.mnuFileMRUClr.Visible = false;
  m.mnuFileBar6.Visible = false;
}

}  // namespace krv
