#include "evaluation/command.h"

#include "evaluation/frm_hyouka.h"
#include "evaluation/runs.h"
#include "evaluation/settings.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"

namespace krv {

EvaluationRuns StandardRuns() { return {HyoukaHyoutei, HyoukaKojin, HyoukaKanten}; }

void mnuHyouka_Click(App& app) { HyoukaCommand(app, StandardRuns()); }

void HyoukaCommand(App& app, const EvaluationRuns& runs) {
  Sheet& s = app.s;
  Grid2KRV(app, ReadMode::RosterColumns);
  app.host.ShowModal(HyoukaDialog(app), &app.frmMain);
  ApplyEvaluationMode(app);
  Calc(app);
  app.frmMain.Refresh();
  // The columns follow the settings just chosen (the 12計 column, the views
  // the per-term mode hides) and show the fresh totals before any run, so no
  // stale column stays on screen and no stale cell is read back by a view
  // the run switches on.
  SetItem(app);
  DispData(app, DispMode::AllColumns);
  switch (s.HyoukaCmd) {
    case kCmdHyoutei: runs.Hyoutei(app); break;
    case kCmdKojin: runs.Kojin(app); break;
    case kCmdKanten: runs.Kanten(app); break;
    default: break;
  }
  Toolbar2View(app);
  s.Modified = 1;
}

void BindEvaluationCommands(App& app) {
  app.frmMain.mnuHyouka.Click = [&app] { mnuHyouka_Click(app); };
}

}  // namespace krv
