// The evaluation command "評価(&G)..." (menu item mnuHyouka and the main
// toolbar's "Hyouka" button): stores the grid, shows the evaluation dialog,
// adapts the View menu and the data toolbar to the per-term evaluation mode,
// recalculates, lays the columns out and redisplays them, and runs the
// evaluation the dialog asked for.
#pragma once

namespace krv {

struct App;

// The three evaluation runs the command chooses from.
struct EvaluationRuns {
  void (*Hyoutei)(App&);
  void (*Kojin)(App&);
  void (*Kanten)(App&);
};
// The real runs.
EvaluationRuns StandardRuns();

void mnuHyouka_Click(App& app);
// The same with the given runs.
void HyoukaCommand(App& app, const EvaluationRuns& runs);

// Binds mnuHyouka to the command.
void BindEvaluationCommands(App& app);

}  // namespace krv
