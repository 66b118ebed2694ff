/*
 * Exercises HyoukaHyoutei, which turns stored totals into grade symbols for one term by lower
 * bounds, percentages or head counts. A typical test adds a class, writes the stage settings into
 * s.Hyouka and the totals straight into the student records, then runs the command. Results are
 * read back from the records, the message list, the grid and the undo buffer, whose newest entry
 * is at index 0. Term, method and stages reach the run only through s.Hyouka, so they must be set
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"

namespace krv {
namespace {

class HyouteiTest : public test::RunTest {
 protected:
  // D stages with the given parameters for `method`; symbols " S1 ".." SD ".
  void Settings(int t, int method, const std::vector<float>& param) {
    auto& h = s.Hyouka;
    h.HyoukaGakki = static_cast<int16_t>(t);
    h.HtHouhou = static_cast<int16_t>(method);
    h.HtDankai = static_cast<int16_t>(param.size());
    for (size_t st = 1; st <= param.size(); ++st) {
      // Stages count from 1 while param counts from 0. The blanks around the symbol are
      // deliberate: the expected grades have none, so the run must trim them.
      h.HtKigou[st] = " S" + std::to_string(st) + " ";
      h.HtValue[method][st] = param[st - 1];
    }
  }
  void SetTotals(int field, const std::vector<float>& totals) {
    for (size_t i = 0; i < totals.size(); ++i) rec(static_cast<int>(i)).Total[field] = totals[i];
  }
  std::vector<std::string> Grades(int t) {
    return Texts([t](const StudentRec& r) { return r.Hyoutei[t]; });
  }
};

TEST_F(HyouteiTest, EachMethodOnSmallClasses) {
  struct Case {
    const char* name;
    int method;
    std::vector<float> param;
    std::vector<float> totals;  // display order
    std::vector<std::string> expected;
  };
  // Percentage cuts are cumulative. For ten students 10, 20, 40, 20, 10 gives groups of 1, 2, 4,
  // 2, 1. For three the cuts fall at 0.3, 0.9, 2.1, 2.7 and 3, and the expected grades match
  // rounding them to 0, 1, 2, 3, 3, which leaves stages 1 and 5 empty. With head counts 3, 3, 3
  // the tenth student falls to the last stage.
  const std::vector<Case> cases = {
      {"lower bounds", 0, {80, 60, 40, 20, 0}, {20, 80, 19, 79.5f}, {"S4", "S1", "S5", "S2"}},
      {"percentages of 10",
       1,
       {10, 20, 40, 20, 10},
       {5, 10, 1, 7, 3, 9, 2, 8, 4, 6},
       {"S3", "S1", "S5", "S3", "S4", "S2", "S4", "S2", "S3", "S3"}},
      {"percentages of 3: best in stage 2, worst in stage 4",
       1,
       {10, 20, 40, 20, 10},
       {50, 70, 60},
       {"S4", "S2", "S3"}},
      {"head counts 3, 3, 3 of 10",
       2,
       {3, 3, 3},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {"S3", "S3", "S3", "S3", "S2", "S2", "S2", "S1", "S1", "S1"}},
      {"head count larger than the class", 2, {8, 1}, {3, 2, 1}, {"S1", "S1", "S1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    slots.clear();
    // All cases share one fixture, so the former class is removed here. RowIdx[0] holds the number
    // of rows and bounds this loop, so it may be zeroed only afterwards.
    for (int p = 1; p <= s.RowIdx[0]; ++p) KRVClear(s, s.RowIdx[p]);
    s.RowIdx[0] = 0;
    AddClass(static_cast<int>(c.totals.size()));
    const auto before = Order();
    Settings(0, c.method, c.param);
    SetTotals(0, c.totals);
    HyoukaHyoutei(*app);
    EXPECT_EQ(Grades(0), c.expected);
    EXPECT_EQ(Order(), before);  // shown in the order of before the run
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST_F(HyouteiTest, EqualTotalsAcrossACutFavourTheRowShownHigher) {
  AddClass(3);
  Settings(0, 2, {1, 2});
  SetTotals(0, {70, 70, 70});
  HyoukaHyoutei(*app);
  EXPECT_EQ(Grades(0), (std::vector<std::string>{"S1", "S2", "S2"}));
  // Swaps display rows only. Grades() still lists the students as they were added, so S1 moves to
  // the third entry.
  std::swap(s.RowIdx[1], s.RowIdx[3]);  // the third student now shown first
  HyoukaHyoutei(*app);
  EXPECT_EQ(Grades(0), (std::vector<std::string>{"S2", "S2", "S1"}));
}

TEST_F(HyouteiTest, TheTotalGradedFollowsTermAndOption) {
  AddClass(2);
  // Each source ranks the two students differently from its neighbours.
  SetTotals(0, {2, 1});
  // Term 1 with option 1 must pick student 0, which neither Total[1] nor Total[2] can produce;
  // only the separate Total12 gives that ranking there.
  SetTotals(1, {1, 2});
  SetTotals(2, {1, 2});
  SetTotals(3, {2, 1});
  rec(0).Total12 = 2, rec(1).Total12 = 1;
  rec(0).Score[1][4][16] = 1, rec(1).Score[1][4][16] = 2;  // an item mark, not the 12計
  struct Case {
    int t;
    float option;
    int winner;
  };
  for (const Case c :
       {Case{0, 0, 0}, Case{1, 0, 1}, Case{1, 1, 0}, Case{1, 2, 1}, Case{2, 2, 1}, Case{2, 0, 0}, Case{2, 1, 0}}) {
    Settings(c.t, 2, {1, 1});
    s.GOption() = c.option;
    HyoukaHyoutei(*app);
    EXPECT_EQ(rec(c.winner).Hyoutei[c.t], "S1") << c.t << " " << c.option;
    EXPECT_EQ(rec(1 - c.winner).Hyoutei[c.t], "S2") << c.t << " " << c.option;
  }
}

TEST_F(HyouteiTest, ALockedGradeColumnRefuses) {
  AddClass(2);
  Settings(1, 0, {50, 0});
  SetTotals(1, {60, 10});
  rec(0).Hyoutei[1] = "前";
  const std::string newest = s.UndoBuf[0];
  // Both nonzero lock values must refuse, leaving grades and undo buffer untouched and the pointer
  // restored.
  for (int16_t lock : {1, 2}) {
    s.Disp.ColLocked[ColHyoutei(1)] = lock;
    HyoukaHyoutei(*app);
    EXPECT_EQ(host.MessageTexts().back(), "評定列がロックされています。");
    EXPECT_EQ(host.messages.back().title, "KRV");
    EXPECT_EQ(Grades(1), (std::vector<std::string>{"前", ""}));
    EXPECT_EQ(s.UndoBuf[0], newest);
    EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
  }
  s.Disp.ColLocked[ColHyoutei(0)] = 1;  // another term's lock does not matter
  s.Disp.ColLocked[ColHyoutei(1)] = 0;
  HyoukaHyoutei(*app);
  EXPECT_EQ(Grades(1), (std::vector<std::string>{"S1", "S2"}));
}

TEST_F(HyouteiTest, UndoPutsTheFormerGradesBack) {
  AddClass(3);
  Settings(2, 1, {50, 50});
  SetTotals(3, {1, 3, 2});
  rec(0).Hyoutei[2] = "甲";
  rec(2).Hyoutei[2] = "乙";
  HyoukaHyoutei(*app);
  // Half of three students is 1.5, and the cut takes two into S1.
  EXPECT_EQ(Grades(2), (std::vector<std::string>{"S2", "S1", "S1"}));
  const UndoRecord r = Newest();
  EXPECT_EQ(r.kind, UndoHyoutei);
  EXPECT_EQ(r.a[1], 2);
  // One symbol per student, each followed by a tab, so the empty grade of the second student keeps
  // its place.
  EXPECT_EQ(r.payload, "甲\t\t乙\t");
  EXPECT_EQ(Cell(3, ColHyoutei(2)), "S1");  // redisplayed
  Undo(*app);
  EXPECT_EQ(Grades(2), (std::vector<std::string>{"甲", "", "乙"}));
  EXPECT_EQ(Cell(2, ColHyoutei(2)), "甲");
}

TEST_F(HyouteiTest, NoStudentsStillRecordsAndShowsTheTerm) {
  m.mnuView3.Checked = false;
  SetItem(*app);
  Settings(2, 0, {10, 0});
  HyoukaHyoutei(*app);
  EXPECT_TRUE(m.mnuView3.Checked);
  const UndoRecord r = Newest();
  EXPECT_EQ(r.kind, UndoHyoutei);
  EXPECT_EQ(r.payload, "");
  UndoRecord view;
  // Switching the view on is recorded before the grading, so its record sits one place behind the
  // newest.
  ASSERT_TRUE(ParseUndoRecord(s.UndoBuf[1], view));
  EXPECT_EQ(view.kind, UndoView);  // the view command's own record
}

TEST_F(HyouteiTest, AnUnknownMethodWritesNoGrade) {
  AddClass(2);
  Settings(0, 0, {10, 0});
  // Set after Settings(), which would otherwise use 3 as an index into HtValue. The run still
  // leaves an undo record although no grade changes.
  s.Hyouka.HtHouhou = 3;
  rec(0).Hyoutei[0] = "前";
  HyoukaHyoutei(*app);
  EXPECT_EQ(Grades(0), (std::vector<std::string>{"前", ""}));
  EXPECT_EQ(Newest().kind, UndoHyoutei);
}

}  // namespace
}  // namespace krv
