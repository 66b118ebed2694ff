// A sheet for the evaluation runs: a main window as the start-up leaves it,
// every view ticked (so the runs switch nothing on unless a test unticks a
// view), and helpers to build a small class and read its results.
#pragma once

#include <string>
#include <vector>

#include "editing/undo_replay.h"
#include "evaluation/runs.h"
#include "sheet/sync_fixture.h"
#include "sheet/undo.h"

namespace krv::test {

class RunTest : public SyncTest {
 protected:
  void SetUp() override {
    SyncTest::SetUp();
    SetItemCounts(3, 1);
    TickEveryView();
    SetItem(*app);
  }

  // Adds n students (class 1, numbers 1..n); returns their slots in order.
  std::vector<int> AddClass(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(AddStudent(1, 1, i + 1, "生徒" + std::to_string(i + 1)));
    slots.insert(slots.end(), out.begin(), out.end());
    return out;
  }
  StudentRec& rec(int i) { return s.Student[slots[i]]; }

  // Marks item 1 of (t, v) for every student: with one item and weight 1
  // the subtotal the totals make is the mark itself.
  void SetMarks(int t, int v, const std::vector<float>& marks) {
    for (size_t i = 0; i < marks.size(); ++i) {
      rec(static_cast<int>(i)).Score[t][v][1] = marks[i];
      rec(static_cast<int>(i)).Score[t][v][0] = marks[i];
    }
  }

  // The texts of one field for the students in slot order.
  template <class F>
  std::vector<std::string> Texts(F field) {
    std::vector<std::string> out;
    for (size_t i = 0; i < slots.size(); ++i) out.push_back(field(rec(static_cast<int>(i))));
    return out;
  }

  std::vector<int16_t> Order() const { return {s.RowIdx.begin() + 1, s.RowIdx.begin() + 1 + s.RowIdx[0]}; }

  UndoRecord Newest() const {
    UndoRecord r;
    EXPECT_TRUE(ParseUndoRecord(s.UndoBuf[0], r));
    return r;
  }

  std::vector<int> slots;
};

}  // namespace krv::test
