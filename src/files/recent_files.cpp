#include "files/recent_files.h"

#include "sheet/app.h"

namespace krv {

namespace {
constexpr int kEntries = 6;
}

void PromoteFileMRU(App& app, const std::string& path) {
  auto& mru = app.s.FileMRU;
  auto& m = app.frmMain;
  int k = kEntries - 1;
  for (int i = 0; i < kEntries; ++i) {
    if (mru[i] == path) {
      k = i;
      break;
    }
  }
  for (int i = k; i >= 1; --i) mru[i] = mru[i - 1];
  mru[0] = path;
  for (int i = 0; i < kEntries; ++i) {
    if (mru[i].empty()) continue;
    m.mnuFileMRU[i].Caption = mru[i];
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
