/*
 * Starts a new sheet in stages: the settings dialog, a reset, and for a binder the drawing of the
 * new file. The dialog's choices live in the same sheet that the reset clears, so they are copied
 * out before InitData and put back after it.
 */
#include "files/new_sheet.h"

#include "files/load_view.h"
#include "settings/frm_settei.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"

namespace krv {

bool AskNewSheetSettings(App& app) {
  // The backup comes before the defaults; the other way round, a cancel would restore the factory
  // values.
  BackupSettei(app);
  DefaultSettei(app);
  ShowSettei(app);
  app.frmMain.Refresh();
  if (app.s.SetteiCancel == 1) {
    RestoreSettei(app);
    return false;
  }
  return true;
}

void ResetForNewSheet(App& app, int keepRoster) {
  Sheet& s = app.s;
  const auto itemCounts = s.Disp.KantenNum;
  const bool classHidden = s.Disp.ColWid[1] == 0;
  const bool sexHidden = s.Disp.ColWid[2] == 0;
  InitData(app, keepRoster);
  // A count outside 1 to kItems is not put back, which leaves the one InitData set.
  for (int t = 0; t < kTerms; ++t)
    for (int v = 0; v < kViewpoints; ++v)
      if (itemCounts[t][v] >= 1 && itemCounts[t][v] <= kItems) s.Disp.KantenNum[t][v] = itemCounts[t][v];
  if (classHidden) s.Disp.ColWid[1] = 0;
  if (sexHidden) s.Disp.ColWid[2] = 0;
  ShowLoadedViewpoints(app);
  app.frmMain.mnuProtect.Caption = kProtectCaption;  // the reset has switched the protection off
}

void ShowNewFileOfBinder(App& app) {
  Sheet& s = app.s;
  s.DataFileName.clear();
  app.frmMain.Grid1.Clear();
  SetRowNum(app);
  SetItem(app);
  Toolbar2View(app);
  Calc(app);
  DispData(app, DispMode::AllColumns);
  s.BindAddPending = 1;
  s.Modified = 1;
}

}  // namespace krv
