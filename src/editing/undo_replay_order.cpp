// Replay of row order (kind 21), evaluation results (kinds 22, 23) and locks
// (kinds 24, 25).
#include <algorithm>
#include <vector>

#include "editing/undo_payload.h"
#include "editing/undo_replay.h"
#include "editing/undo_replay_kinds.h"
#include "sheet/app.h"
#include "sheet/sync.h"

namespace krv::replay {

namespace {

// RowIdx holds a slot number for each shown row, and 0 stands for a row without a record, so
// callers must expect null.
StudentRec* RecordAt(Sheet& s, int p) {
  const int slot = s.RowIdx[p];
  return slot >= 1 && slot <= kMaxStudents ? &s.Student[slot] : nullptr;
}

}  // namespace

// Reads no more fields than the roster has rows and stops at the first line end. A shorter order
// touches the leading rows only, and RowIdx[0], the row count, is never overwritten.
bool Sort(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  const int n = s.RosterCount();
  std::vector<int16_t> order;
  PayloadReader reader(rec.payload);
  std::string field;
  while (static_cast<int>(order.size()) < n && reader.Next(field)) {
    order.push_back(Int16Field(field));
    if (reader.LineEnded()) break;
  }
  // The old order must be the present rows in another order, so that no
  // student is lost or shown twice; rows added since keep their places.
  std::vector<int16_t> now(s.RowIdx.begin() + 1, s.RowIdx.begin() + 1 + order.size());
  // Both sorted copies must match: rows 3,1,2 accept the order 1,2,3, while 1,1,3 is refused
  // before anything is written.
  std::vector<int16_t> before = order;
  std::sort(now.begin(), now.end());
  std::sort(before.begin(), before.end());
  if (order.empty() || now != before) return false;
  std::copy(order.begin(), order.end(), s.RowIdx.begin() + 1);
  DispData(app, DispMode::AllColumns);
  return true;
}

bool Hyoutei(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  const int t = rec.a[1];
  if (t < 0 || t >= kTerms) return false;
  PayloadReader reader(rec.payload);
  std::string field;
  const int n = s.RosterCount();
  // The field is read before the row is looked up, so a row without a record still uses up its
  // field and later rows stay aligned.
  for (int p = 1; p <= n && reader.Next(field); ++p)
    if (StudentRec* st = RecordAt(s, p)) st->Hyoutei[t] = field;
  DispData(app, DispMode::AllColumns);
  return true;
}

bool Kanten(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  const int t = rec.a[1];
  if (t < 0 || t >= kTerms) return false;
  // The same layout serves two tables; a[2] picks which one is written.
  const bool kojin = rec.a[2] == kUndoKojinMarks;
  const int viewpoints = s.ViewpointCount();
  PayloadReader reader(rec.payload);
  std::string field;
  const int n = s.RosterCount();
  bool more = true;
  for (int p = 1; p <= n && more; ++p) {
    StudentRec* st = RecordAt(s, p);
    // The viewpoint limit is tested first, so no field of the next row is taken by mistake. When
    // the text runs out, the assignment to more ends the outer loop too.
    for (int v = 0; v < viewpoints && (more = reader.Next(field)); ++v)
      if (st) (kojin ? st->KojinText : st->KantenText)[t][v] = field;
  }
  DispData(app, DispMode::AllColumns);
  return true;
}

bool ColLock(App& app, const UndoRecord& rec) {
  if (!GridColumnsFit(app, rec.a[3], rec.a[4])) return false;
  Sheet& s = app.s;
  PayloadReader reader(rec.payload);
  std::string field;
  for (int j = rec.a[3]; j <= rec.a[4] && reader.Next(field); ++j) {
    const int d = s.ColMap[j];
    // A grid column that maps to no data column has its field read and dropped.
    if (d >= 0 && d < kColumnIds) s.Disp.ColLocked[d] = Int16Field(field);
  }
  SetItem(app);
  return true;
}

bool TermLock(App& app, const UndoRecord& rec) {
  const int t = rec.a[3];
  if (t < 0 || t >= kTerms) return false;
  PayloadReader reader(rec.payload);
  std::string field;
  // Field i belongs to the i-th data column from ColHyoutei(t), so unlike ColLock this does not
  // depend on the columns now in view.
  for (int i = 0; i < 108 && reader.Next(field); ++i) app.s.Disp.ColLocked[ColHyoutei(t) + i] = Int16Field(field);
  SetItem(app);
  return true;
}

}  // namespace krv::replay
