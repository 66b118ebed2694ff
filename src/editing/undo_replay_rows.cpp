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
    if (first_ || !reader_.LineEnded())
      reader_.Next(field_);
    else
      field_.clear();
    first_ = false;
    return field_;
  }
  // True while the line has fields left.
  bool More() const { return first_ || !reader_.LineEnded(); }
  // The next `count` bytes of the line as they stand.
  std::string TakeRaw(size_t count) {
    std::string raw;
    if (More()) reader_.Raw(count, raw);
    first_ = false;
    return raw;
  }

 private:
  PayloadReader& reader_;
  std::string field_;
  bool first_ = true;
};

// Where a deleted row's student goes back: the record slot it had, none for
// a row that had no record, or (for a line that does not say) the lowest
// free slot.
constexpr int kSlotNotRecorded = -1;

// One deleted row's line into `st`: roster fields, the 255 scores, the 60
// evaluation fields and the three grades; then, where the line holds them,
// its slot, row height, totals (the total of terms one and two included) and
// memo. Returns the slot as recorded.
int ReadStudent(PayloadReader& reader, StudentRec& st) {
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
  if (!line.More()) return kSlotNotRecorded;
  const int slot = std::clamp<int>(Int32Field(line.Take()), 0, kMaxStudents);
  st.RowHeight = FloatField(line.Take());
  for (float& total : st.Total) total = FloatField(line.Take());
  st.Total12 = FloatField(line.Take());
  const int32_t memoBytes = Int32Field(line.Take());
  st.Memo = line.TakeRaw(static_cast<size_t>(std::max<int32_t>(memoBytes, 0)));
  return slot;
}

// Gives the student in `slot` (one that took the slot after the deletion,
// through an entry whose undo kept its record) another free slot, so that
// the slot can go back to the deleted student that older records name.
void MoveOccupantAway(Sheet& s, int slot, int rows) {
  const int fresh = TakeFreeSlot(s);
  s.Student[fresh] = std::move(s.Student[slot]);
  for (int p = 1; p <= rows; ++p)
    if (s.RowIdx[p] == slot) s.RowIdx[p] = static_cast<int16_t>(fresh);
  KRVClear(s, slot);
}

// Puts one restored student into the slot the record names (or the lowest
// free one) and returns the slot the row shows (0: a row without a record).
int PlaceStudent(Sheet& s, StudentRec&& st, int slot, int rows) {
  if (slot == 0) return 0;
  if (slot == kSlotNotRecorded) {
    slot = TakeFreeSlot(s);
  } else if (s.Student[slot].InUse != 0) {
    MoveOccupantAway(s, slot, rows);
  }
  s.Student[slot] = std::move(st);
  s.Student[slot].InUse = 1;
  return slot;
}

}  // namespace

bool RowDelete(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  const int r0 = rec.a[1], r1 = rec.a[2];
  const int n = s.RosterCount();
  const int count = r1 - r0 + 1;
  if (r0 < 2 || r1 < r0 || r0 - 1 > n + 1 || n + count > kMaxStudents) return false;
  if (FreeSlots(s) < count || LineCount(rec.payload) < count) return false;

  for (int p = n; p >= r0 - 1; --p) s.RowIdx[p + count] = s.RowIdx[p];
  for (int r = r0; r <= r1; ++r) s.RowIdx[r - 1] = 0;
  // Each student goes back into the slot it had, with its memo, height and
  // totals, so that the older records (a sort's order names slots) still
  // find it; a record without slots gives each the lowest free slot.
  PayloadReader reader(rec.payload);
  for (int r = r0; r <= r1; ++r) {
    StudentRec st;
    ResetStudent(st);
    const int slot = ReadStudent(reader, st);
    s.RowIdx[r - 1] = static_cast<int16_t>(PlaceStudent(s, std::move(st), slot, n + count));
  }
  s.RowIdx[0] = static_cast<int16_t>(n + count);
  Calc(app);
  DispData(app, DispMode::AllColumns);
  return true;
}

bool RowInsert(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  const int r0 = rec.a[1], r1 = rec.a[2];
  const int n = s.RosterCount();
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
  DispData(app, DispMode::AllColumns);
  return true;
}

}  // namespace krv::replay
