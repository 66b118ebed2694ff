/*
 * Exercises HyoukaKojin, which places each student in the class per viewpoint, by rank or by
 * deviation score, and then marks that student's own strongest and weakest viewpoint. Control runs
 * from item marks to recalculated subtotals, to KojinValue, and from there to KojinText, so the
 * tests feed in item marks with SetMarks rather than subtotals. A value of 0 means that the
 * viewpoint showed no spread, and it takes no part in choosing the marks. Undo restores the marks
 * but not the values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/settings.h"
#include "run_fixture.h"

namespace krv {
namespace {

using Values = std::vector<float>;
using Marks = std::vector<std::string>;

class KojinTest : public test::RunTest {
 protected:
  void Settings(int t, int method) {
    s.Hyouka.HyoukaGakki = static_cast<int16_t>(t);
    s.Hyouka.KojinHouhou = static_cast<int16_t>(method);
    // The first symbol goes to the weakest viewpoint, the second to the strongest. The blanks must
    // be trimmed by the run.
    s.Hyouka.KojinKigou = {" △ ", " ○ "};
  }
  Values ValuesOf(int t, int v) {
    Values out;
    for (size_t i = 0; i < slots.size(); ++i) out.push_back(rec(static_cast<int>(i)).KojinValue[t][v]);
    return out;
  }
  Marks MarksOf(int i, int t) {
    const auto& m = rec(i).KojinText[t];
    // KojinText has five places; only those of the sheet's current viewpoints are compared.
    return {m.begin(), m.begin() + s.Head.MKantenNum};
  }
};

TEST_F(KojinTest, PlacesInTheClassByEachMethod) {
  struct Case {
    const char* name;
    int method;
    Values marks;  // viewpoint 0, display order
    Values expected;
  };
  // Two students at 80 share place 2, and the next place is 4. The deviation is 50 + 10 × (mark -
  // mean) / sd with divisor n - 1: for 40 and 60 the sd is 14.1, giving 42.9 and 57.1, rounded to
  // 43 and 57. Divisor n would give 40 and 60. One student would make n - 1 zero, hence the result
  // 0.
  const std::vector<Case> cases = {
      {"ranks share the place of the first equal", kKojinJuni, {80, 90, 70, 80}, {2, 1, 4, 2}},
      {"ranks of a class without spread are 0", kKojinJuni, {70.5f, 70.5f, 70.5f}, {0, 0, 0}},
      {"deviation of two", kKojinHensachi, {40, 60}, {43, 57}},
      {"deviation, mean 60 and sd 10", kKojinHensachi, {70, 50, 60}, {60, 40, 50}},
      {"deviation of a class without spread is 0", kKojinHensachi, {70.5f, 70.5f, 70.5f}, {0, 0, 0}},
      {"one student has no spread", kKojinHensachi, {55}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int p = 1; p <= s.RowIdx[0]; ++p) KRVClear(s, s.RowIdx[p]);
    s.RowIdx[0] = 0;
    slots.clear();
    AddClass(static_cast<int>(c.marks.size()));
    const auto before = Order();
    Settings(0, c.method);
    SetMarks(0, 0, c.marks);
    rec(0).Score[0][0][0] = 999;  // a stale subtotal: the run recalculates first
    HyoukaKojin(*app);
    EXPECT_EQ(ValuesOf(0, 0), c.expected);
    EXPECT_EQ(Order(), before);
  }
}

TEST_F(KojinTest, DeviationMarksTheStrongestAndWeakestViewpoint) {
  // The new viewpoint count has to be in place before the class is added and marked.
  SetItemCounts(4, 1);
  SetItem(*app);
  AddClass(2);
  Settings(1, kKojinHensachi);
  SetMarks(1, 0, {9, 1});
  SetMarks(1, 1, {1, 9});
  SetMarks(1, 2, {9, 1});
  SetMarks(1, 3, {1, 9});
  HyoukaKojin(*app);
  // Any two different marks give 43 and 57, so student 0 holds 57, 43, 57, 43 and the choice among
  // equals is put to the test.
  EXPECT_EQ(ValuesOf(1, 2), (Values{57, 43}));
  // The first of equal values is taken, and the marks are trimmed.
  EXPECT_EQ(MarksOf(0, 1), (Marks{"○", "△", "", ""}));
  EXPECT_EQ(MarksOf(1, 1), (Marks{"△", "○", "", ""}));
}

TEST_F(KojinTest, RankMarksTheWorstPlaceAsWeakest) {
  AddClass(3);
  Settings(0, kKojinJuni);
  SetMarks(0, 0, {1, 2, 3});
  SetMarks(0, 1, {3, 2, 1});
  SetMarks(0, 2, {1, 2, 3});
  HyoukaKojin(*app);
  // For ranks the largest number is the weakest, the reverse of deviation: place 3 earns △ and
  // place 1 earns ○.
  EXPECT_EQ(rec(0).KojinValue[0], (Arr<float, 5>{3, 1, 3, 0, 0}));
  EXPECT_EQ(MarksOf(0, 0), (Marks{"△", "○", ""}));
  EXPECT_EQ(MarksOf(1, 0), (Marks{"", "", ""}));  // 2, 2, 2: all equal
  EXPECT_EQ(MarksOf(2, 0), (Marks{"○", "△", ""}));
}

TEST_F(KojinTest, AtMostOnePositiveValueGivesNoMarks) {
  AddClass(2);
  Settings(0, kKojinJuni);
  SetMarks(0, 0, {1, 2});  // viewpoints 1 and 2 show no spread
  // Old marks that the run must clear. Student 0 gets the values 2, 0, 0, and one positive value
  // leaves nothing to compare.
  rec(0).KojinText[0] = {"x", "x", "x", "", ""};
  HyoukaKojin(*app);
  EXPECT_EQ(MarksOf(0, 0), (Marks{"", "", ""}));
  EXPECT_EQ(MarksOf(1, 0), (Marks{"", "", ""}));
}

TEST_F(KojinTest, OverTheYearTheWeightedTermsAreSummed) {
  AddClass(2);
  s.Disp.ColWeight[ColSubtotal(0, 0)] = 2;
  SetMarks(0, 0, {10, 0});
  SetMarks(1, 0, {0, 10});
  SetMarks(2, 0, {0, 5});
  Settings(2, kKojinJuni);
  HyoukaKojin(*app);
  EXPECT_EQ(ValuesOf(2, 0), (Values{2, 1}));  // the third term's own subtotals
  // Now 20 stands against 15, so the ranking turns round.
  s.GHyouka() = 1;
  HyoukaKojin(*app);
  EXPECT_EQ(ValuesOf(2, 0), (Values{1, 2}));  // 2 × 10 against 10 + 5
}

TEST_F(KojinTest, LockedResultColumnsRefuse) {
  AddClass(2);
  Settings(0, kKojinJuni);
  SetMarks(0, 0, {1, 2});
  rec(0).KojinValue[0][0] = 7;
  const std::string newest = s.UndoBuf[0];
  for (int d : {ColKojinText(0, 1), ColKojinValue(0, 2)}) {
    s.Disp.ColLocked[d] = 1;
    HyoukaKojin(*app);
    EXPECT_EQ(host.MessageTexts().back(), "観点別評定列がロックされています。") << d;
    EXPECT_EQ(rec(0).KojinValue[0][0], 7);
    EXPECT_EQ(s.UndoBuf[0], newest);
    s.Disp.ColLocked[d] = 0;
  }
  s.Disp.ColLocked[ColKojinText(1, 0)] = 1;  // another term
  HyoukaKojin(*app);
  // Mark 1 against 2 is place 2, which replaces the 7 that the refused runs left alone.
  EXPECT_EQ(rec(0).KojinValue[0][0], 2);
}

TEST_F(KojinTest, UndoPutsTheMarksBackAndLeavesTheViewpointGrades) {
  AddClass(2);
  Settings(2, kKojinHensachi);
  SetMarks(2, 0, {1, 2});
  SetMarks(2, 1, {2, 1});
  rec(0).KojinText[2] = {"p", "q", "r", "", ""};
  rec(1).KantenText[2][0] = "Ａ";
  HyoukaKojin(*app);
  const UndoRecord r = Newest();
  EXPECT_EQ(r.kind, UndoKanten);
  EXPECT_EQ(r.a[1], 2);
  // Both viewpoint commands share the record kind UndoKanten; this field tells undo which set of
  // texts to restore.
  EXPECT_EQ(r.a[2], kUndoKojinMarks);
  EXPECT_EQ(r.payload, "p\tq\tr\t\t\t\t");
  // The values are 43, 57 and 0. The 0 of the unmarked third viewpoint is not taken as the
  // weakest.
  EXPECT_EQ(MarksOf(0, 2), (Marks{"△", "○", ""}));
  Undo(*app);
  EXPECT_EQ(MarksOf(0, 2), (Marks{"p", "q", "r"}));
  EXPECT_EQ(MarksOf(1, 2), (Marks{"", "", ""}));
  EXPECT_EQ(rec(1).KantenText[2][0], "Ａ");
  EXPECT_EQ(ValuesOf(2, 0), (Values{43, 57}));  // the run's values stay
  EXPECT_EQ(Cell(2, ColKojinText(2, 0)), "p");
}

TEST_F(KojinTest, NoStudentsStillSwitchesTheViewsOnAndRecords) {
  m.mnuView1.Checked = false;
  m.mnuView1k.Checked = false;
  SetItem(*app);
  // Term 0 brings in the mnuView1 pair, so the views switched on depend on the selected term.
  Settings(0, kKojinJuni);
  HyoukaKojin(*app);
  EXPECT_TRUE(m.mnuView1.Checked);
  EXPECT_TRUE(m.mnuView1k.Checked);
  EXPECT_EQ(Newest().kind, UndoKanten);
  EXPECT_EQ(Newest().payload, "");
}

TEST_F(KojinTest, AnUnknownMethodComputesNothing) {
  AddClass(2);
  // Method 2 is neither rank nor deviation, so old values and marks both stay instead of being
  // cleared.
  Settings(0, 2);
  SetMarks(0, 0, {1, 2});
  rec(0).KojinValue[0][0] = 7;
  rec(0).KojinText[0][0] = "x";
  HyoukaKojin(*app);
  EXPECT_EQ(rec(0).KojinValue[0][0], 7);
  EXPECT_EQ(rec(0).KojinText[0][0], "x");
}

}  // namespace
}  // namespace krv
