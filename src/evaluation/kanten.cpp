// 観点別評定: per viewpoint a weighted value over the terms the evaluation
// covers, and a stage symbol from it.
#include <algorithm>
#include <array>
#include <span>

#include "editing/sort.h"
#include "editing/undo_replay.h"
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

// KantenValue(e, v) of every student: the weighted subtotals of the covered
// terms, added in term order as 32-bit floats.
void KantenValues(Sheet& s, int e, int viewpoints) {
  const std::vector<int> terms = KantenTerms(s, e);
  const int n = s.RosterCount();
  for (int p = 1; p <= n; ++p) {
    StudentRec* rec = RecordAt(s, p);
    if (!rec) continue;
    for (int v = 0; v < viewpoints; ++v) {
      float sum = 0;
      for (int u : terms) AddWeighted(sum, Subtotal(*rec, u, v), s.Disp.ColWeight[ColSubtotal(u, v)]);
      rec->KantenValue[e][v] = sum;
    }
  }
}

float ValueAt(Sheet& s, int p, int e, int v) {
  const StudentRec* rec = RecordAt(s, p);
  return rec ? rec->KantenValue[e][v] : 0.0f;
}

bool AllEqual(Sheet& s, int e, int v) {
  const int n = s.RosterCount();
  for (int p = 2; p <= n; ++p)
    if (!(ValueAt(s, p, e, v) == ValueAt(s, 1, e, v))) return false;
  return true;
}

// The stage parameters of viewpoint v under term option t.
std::array<float, kKtDankaiMax + 1> KtParams(const HyoukaSet& h, int t, int v) {
  std::array<float, kKtDankaiMax + 1> p{};
  for (int st = 1; st <= kKtDankaiMax; ++st) {
    switch (h.KtHouhou) {
      case kHouhouZettai: p[st] = KtBound(h, t, st, v); break;
      case kHouhouWariai: p[st] = KtPercent(h, t, st); break;
      default: p[st] = KtHeadCount(h, t, st); break;
    }
  }
  return p;
}

void GradeViewpoint(Sheet& s, int t, int e, int v) {
  const int n = s.RosterCount();
  if (AllEqual(s, e, v)) {
    for (int p = 1; p <= n; ++p)
      if (StudentRec* rec = RecordAt(s, p)) rec->KantenText[e][v].clear();
    return;
  }
  for (int p = 1; p <= n; ++p) s.SortKey[p] = ValueAt(s, p, e, v);
  SortSingle(s, 0);
  const HyoukaSet& h = s.Hyouka;
  const auto params = KtParams(h, t, v);
  const auto stages = StageWalk(std::span<const float>(s.SortKey.data() + 1, n), KtStages(h), h.KtHouhou, params);
  if (stages.empty()) return;
  for (int k = 1; k <= n; ++k)
    if (StudentRec* rec = RecordAt(s, k)) rec->KantenText[e][v] = ui::Trim(h.KtKigou[stages[k - 1]]);
}

}  // namespace

void HyoukaKanten(App& app) {
  Sheet& s = app.s;
  const int t = ChosenTerm(s);
  if (t < 0) return;
  // The results go to term e; its columns are the ones shown and guarded.
  const int e = KantenResultTerm(s, t);
  const int viewpoints = s.ViewpointCount();
  Hourglass hourglass(app);
  const SavedOrder order(s);
  ShowResultViews(app, e, kSubViewKanten);
  if (AnyLocked(s, {ColKantenValue(e, 0), ColKantenText(e, 0)}, viewpoints))
    return Refuse(app, hourglass, kViewpointGradeLocked);

  SetUndo(app, UndoKanten, static_cast<int16_t>(e), kUndoKantenSymbols, 0, 0,
          ResultPayload(s, viewpoints,
                        [e](const StudentRec& rec, int v) -> const std::string& { return rec.KantenText[e][v]; }));

  KantenValues(s, e, viewpoints);
  ui::Grid& g = app.frmMain.Grid1;
  if (const int c = GridColumnOf(s, ColKantenValue(e, 0)); c >= 0) g.SetCol(c);
  for (int v = 0; v < viewpoints; ++v) GradeViewpoint(s, t, e, v);

  order.Restore(s);
  DispData(app, DispMode::AllColumns);
}

}  // namespace krv
