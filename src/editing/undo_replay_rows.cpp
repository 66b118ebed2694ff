// Replay of student row deletion (kind 2) and insertion (kind 3).
#include <algorithm>

#include "editing/undo_payload.h"
#include "editing/undo_replay_kinds.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv::replay {

namespace {

int FreeSlots(const Sheet& s) {
  int n = 0;
  for (int slot = 1; slot <= kMaxStudents; ++slot) n += s.Student[slot].InUse == 0;
  return n;
}

// Lines of a payload: every CR LF ends one, and text after the last one is a
// line of its own.
int LineCount(std::string_view text) {
  int n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) {
    const size_t crlf = text.find("\r\n", pos);
    pos = crlf == std::string_view::npos ? text.size() : crlf + 2;
  }
  return n;
}

// The fields of one line; a line that ends early gives empty fields.
class LineFields {
 public:
  explicit LineFields(PayloadReader& reader) : reader_(reader) {}
  ~LineFields() { reader_.SkipRestOfLine(); }
  LineFields(const LineFields&) = delete;
  LineFields& operator=(const LineFields&) = delete;
  const std::string& Take() {
    if (first_ || !reader_.LineEnded()) reader_.Next(field_);
    else field_.clear();
    first_ = false;
    return field_;
  }

 private:
  PayloadReader& reader_;
  std::string field_;
  bool first_ = true;
};

// One deleted row's line: roster fields, the 255 scores, the 60 evaluation
// fields and the three grades.
void ReadStudent(PayloadReader& reader, StudentRec& st) {
  LineFields line(reader);
  st.Kumi = Int16Field(line.Take());
  st.Seibetu = Int16Field(line.Take());
  st.Bangou = Int16Field(line.Take());
  st.Simei = ui::Trim(line.Take());
  for (auto& term : st.Score)
    for (auto& vp : term)
      for (float& score : vp) score = FloatField(line.Take());
  for (int t = 0; t < kTerms; ++t) {
    for (int v = 0; v < kViewpoints; ++v) {
      st.KojinValue[t][v] = FloatField(line.Take());
      st.KojinText[t][v] = line.Take();
      st.KantenValue[t][v] = FloatField(line.Take());
      st.KantenText[t][v] = line.Take();
    }
  }
  for (auto& grade : st.Hyoutei) grade = ui::Trim(line.Take());
}

}  // namespace

bool RowDelete(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  const int r0 = rec.a[1], r1 = rec.a[2];
  const int n = std::clamp<int>(s.RowIdx[0], 0, kMaxStudents);
  const int count = r1 - r0 + 1;
  if (r0 < 2 || r1 < r0 || r0 - 1 > n + 1 || n + count > kMaxStudents) return false;
  if (FreeSlots(s) < count || LineCount(rec.payload) < count) return false;

  for (int p = n; p >= r0 - 1; --p) s.RowIdx[p + count] = s.RowIdx[p];
  // Each restored student gets an emptied slot: no memo or height of
  // whoever held it before.
  for (int r = r0; r <= r1; ++r) s.RowIdx[r - 1] = static_cast<int16_t>(TakeFreeSlot(s));
  PayloadReader reader(rec.payload);
  for (int r = r0; r <= r1; ++r) ReadStudent(reader, s.Student[s.RowIdx[r - 1]]);
  s.RowIdx[0] = static_cast<int16_t>(n + count);
  Calc(app);
  DispData(app, 0);
  return true;
}

bool RowInsert(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  const int r0 = rec.a[1], r1 = rec.a[2];
  const int n = std::clamp<int>(s.RowIdx[0], 0, kMaxStudents);
  const int count = r1 - r0 + 1;
  if (r0 < 2 || r1 < r0 || r1 - 1 > n) return false;

  for (int r = r0; r <= r1; ++r) KRVClear(s, s.RowIdx[r - 1]);
  for (int k = r1; k <= kMaxStudents; ++k) s.RowIdx[r0 - 1 + k - r1] = s.RowIdx[k];
  for (int p = n - count + 1; p <= n; ++p) {
    s.RowIdx[p] = 0;
    Disp1LClear(app, p + 1);
  }
  s.RowIdx[0] = static_cast<int16_t>(n - count);
  Calc(app);
  DispData(app, 0);
  return true;
}

}  // namespace krv::replay
