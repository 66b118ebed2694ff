/*
 * Empties student records in place and finds free slots by scanning upward from 1; InUse alone
 * decides whether a slot is free.
 */
#include "sheet/sheet.h"

namespace krv {

void ResetStudent(StudentRec& rec) {
  rec.InUse = 0;
  rec.RowHeight = 0;
  rec.Kumi = rec.Seibetu = rec.Bangou = 0;
  rec.Simei.clear();
  // Empty marks are NoScore, not 0, so that a real mark of zero stays distinct from no mark.
  for (auto& term : rec.Score)
    for (auto& vp : term) vp.fill(NoScore);
  rec.Total.fill(0);
  for (int t = 0; t < kTerms; ++t) {
    rec.KojinValue[t].fill(0);
    rec.KantenValue[t].fill(0);
    for (int v = 0; v < kViewpoints; ++v) {
      rec.KojinText[t][v].clear();
      rec.KantenText[t][v].clear();
    }
    rec.Hyoutei[t].clear();
  }
  rec.Memo.clear();
  rec.Total12 = 0;
}

void KRVClear(Sheet& s, int slot) {
  if (slot < 1 || slot > kMaxStudents) return;
  ResetStudent(s.Student[slot]);
}

int TakeFreeSlot(Sheet& s) {
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    if (s.Student[slot].InUse == 0) {
      // Must come before InUse is set, because the reset puts InUse back to 0.
      ResetStudent(s.Student[slot]);
      s.Student[slot].InUse = 1;
      return slot;
    }
  }
  return 0;
}

}  // namespace krv
