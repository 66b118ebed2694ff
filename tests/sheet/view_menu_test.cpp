/*
 * Checks the View commands and the toolbar that mirrors them. A click changes menu ticks, and the
 * command stores the grid, rebuilds the columns from the ticks, records an undo entry and
 * refreshes the buttons. The ticks are the shared state: columns, pressed buttons and button
 * visibility follow from them, together with the viewpoint count and the evaluation mode. The
 * later tests call Toolbar2View directly to check the buttons apart from the commands.
 */
#include "sheet/view_menu.h"

#include <gtest/gtest.h>

#include "sheet/undo.h"
#include "sync_fixture.h"

namespace krv {
namespace {

class ViewTest : public test::SyncTest {
 protected:
  // GridCol gives -1 for a data column that has no grid column.
  bool Shown(int d) const { return GridCol(d) >= 0; }
  std::string NewestRecord() const { return s.UndoBuf[0]; }
  // The lookup result is dereferenced unchecked, so the key must name an existing button.
  ui::ToolButton& Button(const std::string& key) { return *m.Toolbar2.Button(key); }
};

TEST_F(ViewTest, SubItemOfAHiddenTermShowsTheTermAndRecordsIt) {
  mnuView1s_Click(*app);
  EXPECT_TRUE(m.mnuView1.Checked);
  EXPECT_TRUE(m.mnuView1s.Checked);
  EXPECT_TRUE(Shown(ColTermTotal(0)));
  // The "s" item stands for the second viewpoint, index 1 in ColItem. The first viewpoint stays
  // hidden because its own item is not ticked.
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Shown(ColItem(0, 1, i))) << i;
  EXPECT_FALSE(Shown(ColItem(0, 0, 1)));
  // Term 1, code 2, then 1 because the click also had to show the term. The next test expects 0
  // there, as its click leaves the term hidden.
  EXPECT_EQ(NewestRecord(), UndoRecordText(UndoView, 1, 2, 1, 0, ""));
  EXPECT_EQ(s.Modified, 1);
  EXPECT_TRUE(m.mnuEditUndo.Enabled);
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
  EXPECT_TRUE(Button("View1").Value);
  EXPECT_TRUE(Button("View1s").Value);
}

TEST_F(ViewTest, SubItemTickedInAHiddenTermIsSwitchedOffAndTheTermStaysHidden) {
  // Ticked while its term is not: hiding a term produces this state, since the sub-items keep
  // their ticks. The click then clears the tick instead of showing the term.
  m.mnuView1s.Checked = true;
  const auto before = ColumnIds();
  mnuView1s_Click(*app);
  EXPECT_FALSE(m.mnuView1.Checked);
  EXPECT_FALSE(m.mnuView1s.Checked);
  EXPECT_EQ(ColumnIds(), before);
  EXPECT_EQ(NewestRecord(), UndoRecordText(UndoView, 1, 2, 0, 0, ""));
  // No column moves, yet the click still counts as a change and gets its undo record.
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(ViewTest, EverySubItemCommandRecordsItsTermAndCode) {
  const struct {
    void (*run)(App&);
    int term, code;
  } cases[] = {
      {mnuView1i_Click, 1, 1}, {mnuView1t_Click, 1, 4}, {mnuView15_Click, 1, 5}, {mnuView1k_Click, 1, 6},
      {mnuView1b_Click, 1, 7}, {mnuView2g_Click, 2, 3}, {mnuView25_Click, 2, 5}, {mnuView2b_Click, 2, 7},
      {mnuView3s_Click, 3, 2}, {mnuView3K_Click, 3, 6}, {mnuView3b_Click, 3, 7},
  };
  for (const auto& c : cases) {
    // Clearing the ticks hides the terms again, so every case starts from a hidden term and
    // expects 1 as the record's fourth argument.
    TickEveryView(false);
    c.run(*app);
    // Terms and codes count from 1 in the undo record, but the menu accessors count from 0.
    const MenuItem& item = *m.TermSubItems(c.term - 1)[c.code - 1];
    EXPECT_TRUE(item.Checked) << item.Name;
    EXPECT_TRUE(m.TermItem(c.term - 1).Checked) << item.Name;
    EXPECT_EQ(s.UndoBuf[0],
              UndoRecordText(UndoView, static_cast<int16_t>(c.term), static_cast<int16_t>(c.code), 1, 0, ""))
        << item.Name;
  }
}

TEST_F(ViewTest, HidingAndShowingATermBringsBackTheSameColumns) {
  mnuView2_Click(*app);
  mnuView2i_Click(*app);
  mnuView2g_Click(*app);
  const auto shown = ColumnIds();
  EXPECT_TRUE(Shown(ColItem(1, 0, 1)));
  EXPECT_TRUE(Shown(ColItem(1, 2, 1)));
  EXPECT_FALSE(Shown(ColItem(1, 1, 1)));

  // The third click on the term's item hides it. Its marks and total disappear, while its grade
  // column, ColHyoutei(1), stays.
  mnuView2_Click(*app);
  EXPECT_EQ(NewestRecord(), UndoRecordText(UndoView, 2, 0, 0, 0, ""));
  EXPECT_FALSE(Shown(ColTermTotal(1)));
  EXPECT_TRUE(Shown(ColHyoutei(1)));
  EXPECT_TRUE(m.mnuView2i.Checked);  // the sub-items keep their ticks
  // Because the sub-item ticks survived, showing the term again restores the same columns in the
  // same order.
  mnuView2_Click(*app);
  EXPECT_EQ(ColumnIds(), shown);
}

TEST_F(ViewTest, NothingShownLeavesTheRosterAndTheThreeGrades) {
  // Two clicks switch term three on and off again, so the column list is rebuilt with nothing
  // ticked: the five roster columns and the three grades remain.
  mnuView3_Click(*app);
  mnuView3_Click(*app);
  EXPECT_EQ(ColumnIds(), (std::vector<int>{0, 1, 2, 3, 4, ColHyoutei(0), ColHyoutei(1), ColHyoutei(2)}));
}

TEST_F(ViewTest, MemoColumnComesLastAndItsRecordNamesTheMemo) {
  mnuView1_Click(*app);
  mnuViewMemo_Click(*app);
  EXPECT_TRUE(m.mnuViewMemo.Checked);
  // Guards the index ColCount - 1 in the next lines.
  ASSERT_GT(s.ColCount, 0);
  EXPECT_EQ(s.ColMap[s.ColCount - 1], ColMemo);
  EXPECT_EQ(grid.TextMatrix(1, s.ColCount - 1), "メモ");
  // The memo is recorded as term 4 with code 0, next to the real terms 1 to 3. The fourth argument
  // is 0 although the click switched the memo on.
  EXPECT_EQ(NewestRecord(), UndoRecordText(UndoView, 4, 0, 0, 0, ""));
  EXPECT_TRUE(Button("ViewMemo").Value);
}

TEST_F(ViewTest, ViewpointFiveTickedWithFourViewpointsShowsNoColumn) {
  m.mnuView1.Checked = true;
  mnuView15_Click(*app);
  // The tick is accepted, but a fresh sheet has four viewpoints, so index 4 yields no columns
  // until the count grows.
  EXPECT_TRUE(m.mnuView15.Checked);
  for (int i = 1; i <= 16; ++i) EXPECT_FALSE(Shown(ColItem(0, 4, i)));
}

TEST_F(ViewTest, GridIsStoredBeforeTheColumnsMove) {
  AddStudent(1, 1, 1, "青木");
  // The first student added to a fresh sheet takes slot 1.
  s.Student[1].Score[0][0][1] = 80;
  DispData(*app, DispMode::AllColumns);
  mnuView1i_Click(*app);
  EXPECT_EQ(Cell(2, ColItem(0, 0, 1)), "80");
  // The name and the weight are typed into the grid without a commit. The click must read them
  // into the record and ColWeight before it redraws, or the old values would overwrite them.
  SetCell(2, ColSimei, "青木 一郎");
  grid.SetTextMatrix(0, GridCol(ColItem(0, 0, 1)), "2");
  mnuView1s_Click(*app);  // moves the columns after viewpoint 1
  EXPECT_EQ(s.Student[1].Simei, "青木 一郎");
  EXPECT_FLOAT_EQ(s.Disp.ColWeight[ColItem(0, 0, 1)], 2.0f);
  EXPECT_EQ(Cell(2, ColItem(0, 0, 1)), "80");
  EXPECT_EQ(Cell(2, ColSimei), "青木 一郎");
}

TEST_F(ViewTest, ButtonsRunTheirCommands) {
  // The button key ends in a small k although the menu item is mnuView3K. As with the menu, the
  // command also shows the hidden term.
  Toolbar2_ButtonClick(*app, "View3k");
  EXPECT_TRUE(m.mnuView3K.Checked);
  EXPECT_TRUE(m.mnuView3.Checked);
  EXPECT_TRUE(Button("View3").Value);
  EXPECT_TRUE(Button("View3k").Value);
  EXPECT_TRUE(Button("View3k").Visible);
  EXPECT_EQ(NewestRecord(), UndoRecordText(UndoView, 3, 6, 1, 0, ""));

  Toolbar2_ButtonClick(*app, "View2");
  EXPECT_TRUE(m.mnuView2.Checked);
  Toolbar2_ButtonClick(*app, "ViewMemo");
  EXPECT_TRUE(m.mnuViewMemo.Checked);
}

TEST_F(ViewTest, UnknownButtonKeyDoesNothing) {
  // Keys must match exactly: case, a missing digit, a trailing space or an extra character makes
  // them unknown, and no undo record is written.
  for (const char* key : {"view1", "View", "View1 ", "ViewMemo2", ""}) Toolbar2_ButtonClick(*app, key);
  EXPECT_EQ(s.Modified, 0);
  EXPECT_TRUE(s.UndoBuf[0].empty());
  for (auto* item : m.ViewItems()) EXPECT_FALSE(item->Checked) << item->Name;
}

TEST_F(ViewTest, BoundMenuItemsAndButtonsRunTheCommands) {
  // Clicks reach the commands only through the handlers attached here, so binding comes before the
  // first click.
  BindViewCommands(*app);
  m.mnuView2b.Click();
  EXPECT_TRUE(m.mnuView2b.Checked);
  EXPECT_TRUE(m.mnuView2.Checked);
  m.Toolbar2.ButtonClick(Button("View1"));
  EXPECT_TRUE(m.mnuView1.Checked);
}

// --- the data toolbar

class Toolbar2Test : public ViewTest {
 protected:
  bool Visible(const std::string& key) { return Button(key).Visible; }
  bool Pressed(const std::string& key) { return Button(key).Value; }
};

TEST_F(Toolbar2Test, FreshStartShowsTheTermAndMemoButtonsRaised) {
  Toolbar2View(*app);
  for (const char* key : {"View1", "View2", "View3", "ViewMemo"}) {
    EXPECT_TRUE(Visible(key)) << key;
    EXPECT_FALSE(Pressed(key)) << key;
  }
  // No term is ticked, so every sub-item button has to be hidden.
  for (auto* b : m.Toolbar2.Buttons) {
    const std::string& k = b->Key;
    const bool termOrMemo = k == "View1" || k == "View2" || k == "View3" || k == "ViewMemo";
    EXPECT_EQ(b->Visible.get(), termOrMemo) << k;
  }
  // The wait text is painted once and then cleared.
  EXPECT_EQ(statusLog, (std::vector<std::string>{"しばらくお待ちください", ""}));
}

TEST_F(Toolbar2Test, ViewpointCountDecidesTheFourthAndFifthButtons) {
  const struct {
    int count;
    bool fourth, fifth;
  } cases[] = {{3, false, false}, {4, true, false}, {5, true, true}};
  m.mnuView1.Checked = true;
  m.mnuView3.Checked = true;
  for (const auto& c : cases) {
    // Four viewpoints bring the "t" button and five also the "5" button. The first three stay
    // visible for each count tested.
    s.Head.MKantenNum = static_cast<int16_t>(c.count);
    Toolbar2View(*app);
    for (const char* t : {"View1", "View3"}) {
      const std::string term = t;
      EXPECT_TRUE(Visible(term + "i") && Visible(term + "s") && Visible(term + "g")) << c.count;
      EXPECT_EQ(Visible(term + "t"), c.fourth) << term << c.count;
      EXPECT_EQ(Visible(term + "5"), c.fifth) << term << c.count;
    }
    EXPECT_FALSE(Visible("View2t"));  // term 2 is hidden
  }
}

TEST_F(Toolbar2Test, DamagedViewpointCountKeepsTheirVisibility) {
  m.mnuView1.Checked = true;
  s.Head.MKantenNum = 4;
  Toolbar2View(*app);
  // 7 is outside the range the toolbar handles, so both buttons stay as the count of 4 left them:
  // the fourth visible, the fifth hidden.
  s.Head.MKantenNum = 7;
  Toolbar2View(*app);
  EXPECT_TRUE(Visible("View1t"));
  EXPECT_FALSE(Visible("View15"));
}

TEST_F(Toolbar2Test, PressedStatesFollowTheTicksAndTheEvaluationMode) {
  m.mnuView1.Checked = true;
  m.mnuView1i.Checked = true;
  m.mnuView1g.Checked = true;
  Toolbar2View(*app);
  EXPECT_TRUE(Pressed("View1"));
  EXPECT_TRUE(Pressed("View1i") && Pressed("View1g"));
  EXPECT_FALSE(Pressed("View1s") || Pressed("View1t"));
  EXPECT_TRUE(Visible("View1k"));
  EXPECT_FALSE(Visible("View1b"));

  // For term one the mode 1 swaps the "k" button for the "b" button. Term three shows both in this
  // mode.
  s.GHyouka() = 1.0f;
  m.mnuView3.Checked = true;
  Toolbar2View(*app);
  EXPECT_FALSE(Visible("View1k"));
  EXPECT_TRUE(Visible("View1b"));
  EXPECT_TRUE(Visible("View3k") && Visible("View3b"));
}

TEST_F(Toolbar2Test, HiddenButtonKeepsItsPressedState) {
  m.mnuView1.Checked = true;
  m.mnuView15.Checked = true;
  s.Head.MKantenNum = 4;
  Toolbar2View(*app);
  // The pressed state is copied from the tick even while the button is hidden, so it is already
  // right when the count rises to 5.
  EXPECT_TRUE(Pressed("View15"));
  EXPECT_FALSE(Visible("View15"));
  s.Head.MKantenNum = 5;
  Toolbar2View(*app);
  EXPECT_TRUE(Pressed("View15") && Visible("View15"));
}

TEST_F(Toolbar2Test, UntickedTermHidesItsButtonsAndKeepsTheirStates) {
  m.mnuView2.Checked = true;
  m.mnuView2s.Checked = true;
  Toolbar2View(*app);
  // Only the term's tick is cleared. Its own button is raised and the sub-item buttons vanish, but
  // "View2s" keeps its pressed state for when the term returns.
  m.mnuView2.Checked = false;
  Toolbar2View(*app);
  EXPECT_FALSE(Pressed("View2"));
  for (const char* key : {"View2i", "View2s", "View2g", "View2t", "View25", "View2k", "View2b"})
    EXPECT_FALSE(Visible(key)) << key;
  EXPECT_TRUE(Pressed("View2s"));
  m.mnuView2.Checked = true;
  Toolbar2View(*app);
  EXPECT_TRUE(Visible("View2s") && Pressed("View2s"));
  EXPECT_TRUE(Visible("View2i") && !Pressed("View2i"));
}

TEST_F(Toolbar2Test, ChangesNoTickNorTheModifiedFlag) {
  m.mnuView1.Checked = true;
  Toolbar2View(*app);
  // Toolbar2View only reads the ticks. It must not mark the sheet as modified or add an undo
  // record, since nothing in the document has changed.
  EXPECT_EQ(s.Modified, 0);
  EXPECT_TRUE(s.UndoBuf[0].empty());
  EXPECT_TRUE(m.mnuView1.Checked);
  EXPECT_FALSE(m.mnuView1i.Checked);
}

}  // namespace
}  // namespace krv
