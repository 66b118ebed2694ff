// 評定: the overall grade of every student for the chosen term option.
#include <span>

#include "editing/sort.h"
#include "evaluation/runs.h"
#include "evaluation/settings.h"
#include "evaluation/stages.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

using namespace evalrun;

// The total a student is graded by under term option t.
float HyouteiKey(const Sheet& s, const StudentRec& rec, int t) {
  switch (t) {
    case 0: return rec.Total[0];
    case 1: return TermsOneTwoTogether(s) ? rec.Total12 : rec.Total[1];
    default: return ThirdTermAlone(s) ? rec.Total[2] : rec.Total[3];
  }
}

void GradeSorted(Sheet& s, int t) {
  const HyoukaSet& h = s.Hyouka;
  const int n = s.RosterCount();
  const int method = h.HtHouhou;
  // The method also picks the row of HtValue below, so a value outside 0..2 leaves the old grades
  // in place.
  if (method < 0 || method > 2) return;
  // SortKey counts from 1, hence the + 1 here and the k - 1 when the stages are read back.
  const auto stages = StageWalk(std::span<const float>(s.SortKey.data() + 1, n), HtStages(h), method,
                                std::span<const float>(h.HtValue[method]));
  for (int k = 1; k <= n; ++k)
    if (StudentRec* rec = RecordAt(s, k)) rec->Hyoutei[t] = ui::Trim(h.HtKigou[stages[k - 1]]);
}

}  // namespace

void HyoukaHyoutei(App& app) {
  Sheet& s = app.s;
  const int t = ChosenTerm(s);
  if (t < 0) return;
  Hourglass hourglass(app);
  const SavedOrder order(s);
  ShowResultViews(app, t, 0);
  if (AnyLocked(s, {ColHyoutei(t)}, 1)) return Refuse(app, hourglass, "評定列がロックされています。");

  // The old grades must be collected before any is overwritten and while RowIdx still holds the
  // display order.
  SetUndo(app, UndoHyoutei, static_cast<int16_t>(t), 0, 0, 0,
          ResultPayload(s, 1, [t](const StudentRec& rec, int) -> const std::string& { return rec.Hyoutei[t]; }));

  const int n = s.RosterCount();
  for (int k = 1; k <= n; ++k) {
    const StudentRec* rec = RecordAt(s, k);
    // A row without a record still takes a place, with key 0, and so counts in the class size the
    // percentages use.
    s.SortKey[k] = rec ? HyouteiKey(s, *rec, t) : 0.0f;
  }
  SortSingle(s, 0);
  GradeSorted(s, t);

  // RecordAt goes through RowIdx, so the order may go back only after GradeSorted has matched
  // sorted places to records.
  order.Restore(s);
  DispData(app, DispMode::AllColumns);
}

}  // namespace krv
