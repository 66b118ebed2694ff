// Stage assignment shared by the overall grade and the viewpoint grades, and
// the frame every evaluation run shares: the saved display order, the views
// that show the results, the lock test and the student records by position.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace krv {

class Hourglass;

struct App;

// The stage walk. `sortedKeys`[k - 1] is the key of sorted position k, best
// first; `param`[s] the lower bound, percentage or head count of stage s
// (index 0 unused). Returns the stage 1..stages of every position (index
// k - 1), or nothing for a method other than 0, 1 and 2. A stage count
// below 2 puts everyone in stage 1; a count beyond `param` is cut to it.
std::vector<int> StageWalk(std::span<const float> sortedKeys, int stages, int method, std::span<const float> param);

namespace evalrun {

// The record shown at display position p, or nullptr for a row without one.
StudentRec* RecordAt(Sheet& s, int p);

// A copy of RowIdx(0..n) taken when a run starts; Restore puts it back.
class SavedOrder {
 public:
  explicit SavedOrder(const Sheet& s);
  void Restore(Sheet& s) const;

 private:
  std::vector<int16_t> order_;
};

// Ticks term t's view when it is not ticked, then the term's sub-view
// (code 6 個人内評価, 7 観点別評価; 0 none) when that is not ticked; each
// through its View command, which records its own undo entry.
void ShowResultViews(App& app, int t, int subViewCode);
inline constexpr int kSubViewKojin = 6;
inline constexpr int kSubViewKanten = 7;

// True when any of the data columns carries a lock.
bool AnyLocked(const Sheet& s, std::initializer_list<int> first, int count);

// The first grid column showing data column d, or -1.
int GridColumnOf(const Sheet& s, int d);

// The refusal of the viewpoint runs when a column they write is locked.
inline constexpr const char* kViewpointGradeLocked = "観点別評定列がロックされています。";

// The refusal of a run: normal pointer and the message.
void Refuse(App& app, Hourglass& hourglass, const char* message);

// A viewpoint subtotal as the runs take it: an empty one counts as 0.
inline float Subtotal(const StudentRec& rec, int t, int v) {
  const float x = rec.Score[t][v][0];
  return IsNoScore(x) ? 0.0f : x;
}
// Adds subtotal × weight to a 32-bit sum; an addition that would leave the
// float range is not made, as with the totals.
void AddWeighted(float& sum, float subtotal, float weight);

// The undo payload of kinds 22 and 23: one field per row (or per row and
// viewpoint), each followed by a TAB; a row without a record gives empty
// fields, so that the replay stays in step.
template <class F>
std::string ResultPayload(Sheet& s, int fieldsPerRow, F text) {
  std::string out;
  const int n = s.RosterCount();
  for (int p = 1; p <= n; ++p) {
    const StudentRec* rec = RecordAt(s, p);
    for (int v = 0; v < fieldsPerRow; ++v) {
      if (rec) out += text(*rec, v);
      out += '\t';
    }
  }
  return out;
}

}  // namespace evalrun
}  // namespace krv
