/*
 * Exercises HyoukaKanten, which adds up weighted subtotals per viewpoint, stores the sum in
 * KantenValue and grades it into KantenText. The tests write subtotals directly into
 * Score[t][v][0] and the stage parameters through KtBound, KtPercent and KtHeadCount, then run the
 * command and compare values, symbols, grid cells and undo records. Viewpoints are graded one
 * after another on the same working order, so an earlier viewpoint can decide ties in a later one.
 * A viewpoint in which all students are equal gets empty symbols under lower bounds and
 * percentages alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "evaluation/settings.h"
#include "run_fixture.h"

namespace krv {
namespace {

using Symbols = std::vector<std::string>;

class KantenTest : public test::RunTest {
 protected:
  // Per-term mode, term option t, D stages with symbols " K1 ".." KD ".
  void Settings(int t, int method, int stages) {
    auto& h = s.Hyouka;
    // Tests that need the other mode must change this after calling Settings(), since it is
    // overwritten here.
    s.GHyouka() = 1;
    h.HyoukaGakki = static_cast<int16_t>(t);
    h.KtHouhou = static_cast<int16_t>(method);
    h.KtDankai = static_cast<int16_t>(stages);
    for (int st = 1; st <= stages; ++st) h.KtKigou[st] = " K" + std::to_string(st) + " ";
  }
  // Subtotals of (t, v) in slot order.
  void SetSubtotals(int t, int v, const std::vector<float>& values) {
    for (size_t i = 0; i < values.size(); ++i) rec(static_cast<int>(i)).Score[t][v][0] = values[i];
  }
  Symbols SymbolsOf(int e, int v) {
    return Texts([e, v](const StudentRec& r) { return r.KantenText[e][v]; });
  }
};

TEST_F(KantenTest, EachMethodGradesEveryViewpoint) {
  struct Case {
    const char* name;
    int method;
    int stages;
    std::vector<std::vector<float>> param;   // [stage-1]: bounds per viewpoint, or one percentage / head count
    std::vector<std::vector<float>> values;  // [viewpoint][student]
    std::vector<Symbols> expected;           // [viewpoint][student]
  };
  // The last stage needs no bound of its own: the first case has three stages but two rows of
  // bounds, and 19.9, below the stage 2 bound of 20, still becomes K3. The rows of 7 and 5 have no
  // spread and so get no symbol, even though 7 reaches the stage 1 bound of 0. Of four students
  // 25, 50, 25 percent gives 1, 2, 1.
  const std::vector<Case> cases = {
      {"lower bounds, each viewpoint its own",
       0,
       3,
       {{30, 10, 0}, {20, 5, 0}},
       {{30, 29.9f, 20, 19.9f}, {10, 9, 5, 4}, {7, 7, 7, 7}},
       {{"K1", "K2", "K2", "K3"}, {"K1", "K2", "K2", "K3"}, {"", "", "", ""}}},
      {"percentages shared by the viewpoints",
       1,
       3,
       {{25}, {50}, {25}},
       {{4, 3, 2, 1}, {1, 2, 3, 4}, {5, 5, 5, 5}},
       {{"K1", "K2", "K2", "K3"}, {"K3", "K2", "K2", "K1"}, {"", "", "", ""}}},
      {"head counts shared by the viewpoints",
       2,
       2,
       {{1}, {3}},
       {{1, 2, 3, 4}, {8, 6, 9, 1}, {1, 1, 1, 2}},
       {{"K2", "K2", "K2", "K1"}, {"K2", "K2", "K1", "K2"}, {"K2", "K2", "K2", "K1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int p = 1; p <= s.RowIdx[0]; ++p) KRVClear(s, s.RowIdx[p]);
    s.RowIdx[0] = 0;
    slots.clear();
    AddClass(4);
    const auto before = Order();
    Settings(0, c.method, c.stages);
    for (int st = 1; st <= static_cast<int>(c.param.size()); ++st) {
      const auto& p = c.param[st - 1];
      // A row with a single number serves all three viewpoints, because the index is capped at its
      // last element.
      for (int v = 0; v < 3; ++v) KtBound(s.Hyouka, 0, st, v) = p[std::min<size_t>(v, p.size() - 1)];
      KtPercent(s.Hyouka, 0, st) = p[0];
      KtHeadCount(s.Hyouka, 0, st) = p[0];
    }
    for (int v = 0; v < 3; ++v) SetSubtotals(0, v, c.values[v]);
    HyoukaKanten(*app);
    for (int v = 0; v < 3; ++v) EXPECT_EQ(SymbolsOf(0, v), c.expected[v]) << "viewpoint " << v;
    EXPECT_EQ(rec(1).KantenValue[0][0], c.values[0][1]);  // values are written as well
    EXPECT_EQ(Order(), before);
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST_F(KantenTest, TiesFollowTheOrderThePreviousViewpointLeft) {
  AddClass(3);
  Settings(0, 2, 2);
  KtHeadCount(s.Hyouka, 0, 1) = 1;
  KtHeadCount(s.Hyouka, 0, 2) = 2;
  SetSubtotals(0, 0, {1, 2, 3});  // viewpoint 0 leaves the order 3, 2, 1
  // Students 1 and 2 tie for the one K1 place. The order 3, 2, 1 puts student 2 ahead, so K1 goes
  // there; from the display order it would have gone to student 1.
  SetSubtotals(0, 1, {5, 5, 1});
  SetSubtotals(0, 2, {1, 2, 3});
  HyoukaKanten(*app);
  EXPECT_EQ(SymbolsOf(0, 1), (Symbols{"K2", "K1", "K2"}));
}

TEST_F(KantenTest, TheTermsAddedFollowModeAndOption) {
  AddClass(2);
  // With term 1 left at its own weight, the weighted subtotals are 2 × 10, 20 and 0.5 × 40. Each
  // term thus adds 20, and an expected 20, 40 or 60 tells how many terms were summed.
  s.Disp.ColWeight[ColSubtotal(0, 0)] = 2;
  s.Disp.ColWeight[ColSubtotal(2, 0)] = 0.5f;
  SetSubtotals(0, 0, {10, 0});
  SetSubtotals(1, 0, {20, 0});
  SetSubtotals(2, 0, {40, 0});
  rec(1).Score[1][0][0] = NoScore;  // an empty subtotal counts as 0
  struct Case {
    float ghyouka, option;
    int t, e;
    float value;
  };
  // Mode 0 writes to term 2 even when term 0 is selected. In mode 1 option 1 accumulates up to the
  // selected term, giving 20, 40 and 60 for terms 0, 1 and 2, while options 0 and 2 take the
  // selected term alone.
  for (const Case c : {Case{0, 0, 2, 2, 60}, Case{0, 2, 2, 2, 20}, Case{0, 0, 0, 2, 60}, Case{1, 1, 1, 1, 40},
                       Case{1, 0, 1, 1, 20}, Case{1, 2, 2, 2, 20}, Case{1, 1, 2, 2, 60}, Case{1, 1, 0, 0, 20}}) {
    Settings(c.t, 0, 2);
    s.GHyouka() = c.ghyouka;
    s.GOption() = c.option;
    // The -1 marks every term as unwritten, so the check below also catches a value stored in the
    // wrong term.
    for (int u = 0; u < kTerms; ++u) rec(0).KantenValue[u][0] = -1;
    HyoukaKanten(*app);
    for (int u = 0; u < kTerms; ++u)
      EXPECT_EQ(rec(0).KantenValue[u][0], u == c.e ? c.value : -1) << c.ghyouka << c.option << c.t << " term " << u;
    EXPECT_EQ(rec(1).KantenValue[c.e][0], 0);
  }
}

TEST_F(KantenTest, OneStudentGetsValuesButNoSymbols) {
  AddClass(1);
  Settings(1, 0, 3);
  SetSubtotals(1, 0, {12});
  // A single student has no spread, so the old symbol must be cleared rather than kept.
  rec(0).KantenText[1][0] = "前";
  HyoukaKanten(*app);
  EXPECT_EQ(rec(0).KantenValue[1][0], 12);
  EXPECT_EQ(rec(0).KantenText[1][0], "");
}

TEST_F(KantenTest, LockedResultColumnsRefuse) {
  AddClass(2);
  Settings(1, 0, 2);
  SetSubtotals(1, 0, {3, 1});
  KtBound(s.Hyouka, 1, 1, 0) = 2;
  rec(0).KantenValue[1][0] = 99;
  const std::string newest = s.UndoBuf[0];
  // One locked column is enough to refuse the whole run, whether it holds symbols or values and
  // whichever viewpoint it belongs to.
  for (int d : {ColKantenText(1, 2), ColKantenValue(1, 0)}) {
    s.Disp.ColLocked[d] = 2;
    HyoukaKanten(*app);
    EXPECT_EQ(host.MessageTexts().back(), "観点別評定列がロックされています。") << d;
    EXPECT_EQ(rec(0).KantenValue[1][0], 99);
    EXPECT_EQ(rec(0).KantenText[1][0], "");
    EXPECT_EQ(s.UndoBuf[0], newest);
    // Unlocked again so that the next pass tests its own column alone.
    s.Disp.ColLocked[d] = 0;
  }
  s.Disp.ColLocked[ColKantenText(1, 3)] = 1;  // beyond the sheet's three viewpoints
  s.Disp.ColLocked[ColKantenText(0, 0)] = 1;  // another term
  HyoukaKanten(*app);
  EXPECT_EQ(rec(0).KantenText[1][0], "K1");
  // Both messages come from the loop; the successful run adds none.
  EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(KantenTest, UndoPutsTheSymbolsBackAndKeepsTheValues) {
  AddClass(2);
  Settings(2, 2, 2);
  KtHeadCount(s.Hyouka, 2, 1) = 1;
  for (int v = 0; v < 3; ++v) SetSubtotals(2, v, {1, 2});
  // Limits the sum to the third term, so the values equal the subtotals 1 and 2.
  s.GOption() = 2;
  rec(0).KantenText[2] = {"a", "b", "c", "", ""};
  // A mark from the other command, which neither the run nor the undo may touch.
  rec(1).KojinText[2][0] = "○";
  HyoukaKanten(*app);
  const UndoRecord r = Newest();
  EXPECT_EQ(r.kind, UndoKanten);
  EXPECT_EQ(r.a[1], 2);
  EXPECT_EQ(r.a[2], kUndoKantenSymbols);
  // Two students times three viewpoints make six fields, each ended by a tab; the two spare places
  // of KantenText are not saved.
  EXPECT_EQ(r.payload, "a\tb\tc\t\t\t\t");
  EXPECT_EQ(SymbolsOf(2, 0), (Symbols{"K2", "K1"}));
  EXPECT_EQ(Cell(3, ColKantenText(2, 0)), "K1");
  Undo(*app);
  EXPECT_EQ(SymbolsOf(2, 0), (Symbols{"a", ""}));
  EXPECT_EQ(SymbolsOf(2, 2), (Symbols{"c", ""}));
  EXPECT_EQ(rec(1).KantenValue[2][0], 2);  // the run's values stay
  EXPECT_EQ(rec(1).KojinText[2][0], "○");
  EXPECT_EQ(Cell(2, ColKantenText(2, 0)), "a");
}

TEST_F(KantenTest, NoStudentsStillSwitchesTheViewsOnAndRecords) {
  m.mnuView3.Checked = false;
  m.mnuView3b.Checked = false;
  SetItem(*app);
  s.Hyouka.HyoukaGakki = 2;
  s.Hyouka.KtDankai = 3;
  HyoukaKanten(*app);
  EXPECT_TRUE(m.mnuView3.Checked);
  EXPECT_TRUE(m.mnuView3b.Checked);
  EXPECT_EQ(Newest().kind, UndoKanten);
  EXPECT_EQ(Newest().payload, "");
  // Makes sure the column is on the grid, so that the cursor comparison below is meaningful.
  EXPECT_GE(GridCol(ColKantenValue(2, 0)), 0);
  EXPECT_EQ(grid.Col(), GridCol(ColKantenValue(2, 0)));
}

}  // namespace
}  // namespace krv
