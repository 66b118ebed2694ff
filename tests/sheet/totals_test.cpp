/*
 * Checks the sums that Calc computes for the roster and Calc1L for one grid row. Marks times item
 * weights give a viewpoint's subtotal in Score[t][v][0], subtotals times their weights give
 * Total[t], and weighted term totals give Total[3] and, under one option, Total12. A locked column
 * or a sum beyond the float range holds back its own field and the totals that follow from it. The
 * tests put sentinels such as -1 into fields that must not be written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sheet/sync.h"
#include "sync_fixture.h"

namespace krv {
namespace {

class TotalsTest : public test::SyncTest {
 protected:
  void SetUp() override {
    SyncTest::SetUp();
    SetItemCounts(5, 16);
    // The three students fill roster positions 1 to 3, so rec(0) to rec(2) belong to grid rows 2
    // to 4.
    for (int i = 0; i < 3; ++i) slots[i] = AddStudent(1, 1, i + 1, "生徒");
  }
  StudentRec& rec(int i = 0) { return s.Student[slots[i]]; }
  int messages() const { return static_cast<int>(host.messages.size()); }
  int slots[3] = {};
};

TEST_F(TotalsTest, WeightsMultiplyMarksSubtotalsAndTerms) {
  s.Disp.ColWeight[ColItem(0, 0, 2)] = 0.5f;
  s.Disp.ColWeight[ColSubtotal(0, 0)] = 2;
  rec().Score[0][0][1] = 80;
  rec().Score[0][0][2] = 60;
  rec().Score[1][0][1] = 10;
  rec().Score[2][0][1] = 1;
  s.Disp.ColWeight[ColTermTotal(0)] = 0.5f;
  s.Disp.ColWeight[ColTermTotal(2)] = 3;
  Calc(*app);
  // 80 + 0.5 * 60 = 110, and the subtotal weight 2 makes the term total 220. The grand total is
  // 0.5 * 220 + 10 + 3 * 1 = 123. Weights the test leaves unset count as 1.
  EXPECT_EQ(rec().Score[0][0][0], 110);
  EXPECT_EQ(rec().Score[0][1][0], 0);  // a viewpoint without marks adds 0
  EXPECT_EQ(rec().Total[0], 220);
  EXPECT_EQ(rec().Total[1], 10);
  EXPECT_EQ(rec().Total[3], 0.5f * 220 + 10 + 3 * 1);
  EXPECT_EQ(messages(), 0);
  EXPECT_EQ(statusLog.front(), "再計算中");
  EXPECT_EQ(statusLog.back(), "");
}

TEST_F(TotalsTest, ItemsBeyondTheItemCountDoNotCount) {
  for (int i = 1; i <= 5; ++i) rec().Score[0][0][i] = 10;
  // Three items count, so the subtotal is 10 + 10 + 10, although five marks are stored.
  s.Disp.KantenNum[0][0] = 3;
  Calc(*app);
  EXPECT_EQ(rec().Score[0][0][0], 30);
  EXPECT_EQ(rec().Score[0][0][5], 10);  // kept in the record
}

TEST_F(TotalsTest, TotalOfTermsOneAndTwoHasAFieldOfItsOwn) {
  rec().Score[0][0][1] = 50;
  rec().Score[1][4][16] = 7;  // a mark in term two's last item
  s.Disp.ColWeight[ColTermTotal(1)] = 2;
  // Total12 is written only when the option is 1. With 0 or 2 the sentinel -5 stays, while the
  // grand total is still computed.
  for (float option : {0.0f, 2.0f}) {
    s.GOption() = option;
    rec().Total12 = -5;
    Calc(*app);
    EXPECT_EQ(rec().Total12, -5) << option;
    EXPECT_EQ(rec().Total[3], 50 + 2 * 7) << option;
  }
  s.GOption() = 1.0f;
  Calc(*app);
  EXPECT_EQ(rec().Total12, 50 + 2 * 7);
  // Writing Total12 must not touch term two's last mark, nor the subtotal built from it.
  EXPECT_EQ(rec().Score[1][4][16], 7);
  EXPECT_EQ(rec().Score[1][4][0], 7);
}

TEST_F(TotalsTest, ALockedSubtotalOfAShownTermStopsTheTotalsOnce) {
  s.GOption() = 1.0f;
  m.mnuView1.Checked = true;
  // Both -1 here and 1 in the later tests count as locked.
  s.Disp.ColLocked[ColSubtotal(0, 0)] = -1;
  for (int i = 0; i < 3; ++i) {
    rec(i).Score[0][0][0] = 5;
    rec(i).Score[0][0][1] = 80;
    rec(i).Score[0][1][1] = 30;
    rec(i).Score[1][0][1] = 20;
    rec(i).Total[0] = rec(i).Total[1] = rec(i).Total12 = rec(i).Total[3] = -1;
  }
  // The locked subtotal keeps its 5 while the other subtotals are refreshed. No total is written
  // for any of the three students, and the warning appears once per run, not once per student.
  Calc(*app);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rec(i).Score[0][0][0], 5);
    EXPECT_EQ(rec(i).Score[0][1][0], 30);
    EXPECT_EQ(rec(i).Score[1][0][0], 20);
    EXPECT_EQ(rec(i).Total[0], -1);
    EXPECT_EQ(rec(i).Total[1], -1);  // later terms are held back too
    EXPECT_EQ(rec(i).Total12, -1);
    EXPECT_EQ(rec(i).Total[3], -1);
  }
  ASSERT_EQ(messages(), 1);
  EXPECT_EQ(host.messages[0].text, "ロックがかかっているため合計欄の更新をしません。");
  EXPECT_EQ(host.messages[0].title, "KRV : 再計算");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::OK);

  // The same lock while term one is hidden: no warning, the term total leaves
  // the locked viewpoint out.
  m.mnuView1.Checked = false;
  Calc(*app);
  EXPECT_EQ(messages(), 1);
  // Term one is now 30 alone: neither the locked 5 nor the 80 behind it is added. Terms one and
  // two then give 30 + 20 = 50.
  EXPECT_EQ(rec().Total[0], 30);
  EXPECT_EQ(rec().Total12, 50);
  EXPECT_EQ(rec().Total[3], 50);
}

TEST_F(TotalsTest, ALockedThirdTermTotalHoldsOnlyWhatDependsOnIt) {
  s.GOption() = 1.0f;
  m.mnuView3.Checked = true;
  s.Disp.ColLocked[ColTermTotal(2)] = 1;
  rec().Score[0][0][1] = 10;
  rec().Score[1][0][1] = 20;
  rec().Score[2][0][1] = 30;
  rec().Total[2] = rec().Total12 = rec().Total[3] = -1;
  Calc(*app);
  // Terms one and two are written before the lock takes effect. Total12 is held back together with
  // the grand total, although it does not add term three.
  EXPECT_EQ(rec().Total[0], 10);
  EXPECT_EQ(rec().Total[1], 20);
  EXPECT_EQ(rec().Total[2], -1);
  EXPECT_EQ(rec().Total12, -1);
  EXPECT_EQ(rec().Total[3], -1);
  EXPECT_EQ(messages(), 1);
}

TEST_F(TotalsTest, ALockedGrandTotalWarnsOnlyWithTermThreeShown) {
  s.Disp.ColLocked[ColGrandTotal] = 1;
  rec().Score[0][0][1] = 10;
  rec().Total[3] = -1;
  Calc(*app);
  EXPECT_EQ(rec().Total[3], -1);
  EXPECT_EQ(rec().Total[0], 10);
  // The lock holds the value whether or not term three is shown; only the message depends on the
  // tick.
  EXPECT_EQ(messages(), 0);
  m.mnuView3.Checked = true;
  Calc1L(*app, 2);
  EXPECT_EQ(messages(), 1);
}

TEST_F(TotalsTest, OneRowIsRecomputedOnItsOwn) {
  rec(0).Score[0][0][1] = 10;
  rec(1).Score[0][0][1] = 20;
  // Grid row 3 is the second student, so the first keeps an uncomputed subtotal.
  Calc1L(*app, 3);
  EXPECT_EQ(rec(1).Total[0], 20);
  EXPECT_TRUE(IsNoScore(rec(0).Score[0][0][0]));
  m.mnuView1.Checked = true;
  s.Disp.ColLocked[ColTermTotal(0)] = 1;
  // Headers, a row past the grid and a row without a record return before the lock on the shown
  // term total could raise a warning.
  for (int row : {0, 1, 602, 6}) Calc1L(*app, row);  // row 6 has no record
  EXPECT_EQ(messages(), 0);
}

TEST_F(TotalsTest, ASumBeyondTheFloatRangeKeepsThePreviousTotals) {
  rec().Score[0][0][1] = 3e38f;
  rec().Score[0][0][2] = 3e38f;
  rec().Score[0][1][1] = 4;
  rec().Score[1][0][1] = 5;
  rec().Score[0][0][0] = 1;
  rec().Total[0] = 2;
  rec().Total[3] = 3;
  s.GOption() = 1.0f;
  rec().Total12 = 4;
  EXPECT_NO_THROW(Calc(*app));
  // 3e38 + 3e38 exceeds the float limit of about 3.4e38, so this subtotal keeps its 1, and so do
  // term one's total, Total12 and the grand total built on it. The viewpoint beside it is still
  // updated.
  EXPECT_EQ(rec().Score[0][0][0], 1);
  EXPECT_EQ(rec().Score[0][1][0], 4);
  EXPECT_EQ(rec().Total[0], 2);
  EXPECT_EQ(rec().Total[1], 5);  // another term is not affected
  EXPECT_EQ(rec().Total12, 4);
  EXPECT_EQ(rec().Total[3], 3);
  // A subtotal in range whose weighted term total is not.
  rec().Score[0][0][2] = NoScore;
  // The subtotal 3e38 fits on its own, but 3e38 * 10 does not, so the range check has to cover the
  // weighted sum as well.
  s.Disp.ColWeight[ColSubtotal(0, 0)] = 10;
  Calc(*app);
  EXPECT_EQ(rec().Score[0][0][0], 3e38f);
  EXPECT_EQ(rec().Total[0], 2);
  for (float v : {rec().Total[0], rec().Total[3], rec().Total12}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(messages(), 0);
}

TEST_F(TotalsTest, AnEmptyRosterOnlyShowsTheStatus) {
  s.RowIdx.fill(0);
  m.mnuView1.Checked = true;
  s.Disp.ColLocked[ColTermTotal(0)] = 1;
  // With no student to compute, even a locked total of a shown term gives no warning.
  Calc(*app);
  EXPECT_EQ(messages(), 0);
  EXPECT_EQ(statusLog, (std::vector<std::string>{"再計算中", ""}));
}

}  // namespace
}  // namespace krv
