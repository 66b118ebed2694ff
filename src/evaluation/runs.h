// The three evaluation runs. Each grades every student row of the sheet for
// the term chosen in the evaluation settings, records the texts it replaces
// as one undo entry, and shows the sheet again in the order it had before.
// Each expects current totals (the evaluation command recalculates first).
#pragma once

namespace krv {

struct App;

// 評定: one overall grade per student from the term's total (or the total
// of terms one and two, or the grand total), ranked and cut into stages.
void HyoukaHyoutei(App& app);

// 観点別評定: per viewpoint a weighted value over the terms the evaluation
// covers and a stage symbol from it.
void HyoukaKanten(App& app);

// 個人内評価: per viewpoint a rank or deviation value within the class, then
// the marks of each student's strongest and weakest viewpoint.
void HyoukaKojin(App& app);

}  // namespace krv
