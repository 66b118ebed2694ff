/*
 * Runs the settings command from the menu click to its effects on the main window. Each test hands
 * a script to Settei, which works the dialog's controls while it is open and usually ends with OK
 * or Cancel. The dialog can write to the sheet before it closes, so leaving without OK has to
 * restore the old values. After OK the tests look at menus, toolbar, column titles, grid rows and
 * totals.
 */
#include <string>

#include "settings/frm_settei.h"
#include "settings/settei_command.h"
#include "settings_fixture.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv::test {
namespace {

// Unlike RunDialog in the base class, which shows the dialog alone, Settei goes through the menu
// command and so covers what follows the dialog as well.
class SetteiCommandTest : public SettingsTest {
 protected:
  // Runs the settings command with a script for its dialog.
  void Settei(const std::function<void(FrmSettei&)>& script) {
    // The cast holds only while the settings dialog is the form that opens. The hook is cleared
    // afterwards so that a later dialog does not run an old script.
    host.onModal = [script](ui::Form& f) { script(static_cast<FrmSettei&>(f)); };
    mnuSettei_Click(*app);
    host.onModal = nullptr;
  }
};

TEST_F(SetteiCommandTest, CancelChangesNothing) {
  AddStudent("a");
  const std::string tip = m.Toolbar2.ButtonAt(2)->ToolTipText;
  const std::string caption = m.mnuView1i.Caption;
  const std::string colName = s.Disp.ColName[ColSubtotal(0, 0)];
  const int rows = grid.Rows();
  s.Modified = 0;
  Settei([](FrmSettei& d) {
    d.txtKanten[0].Text = "新しい名前";
    Type(d.txtMKantenNum, "3");
    // Losing the focus stores 3 in the sheet while the dialog is still open, which gives Cancel
    // something to restore.
    d.txtMKantenNum.LostFocus();  // written at once
    d.cmdCancel_Click();
  });
  EXPECT_EQ(s.Head.MKantenNum, 4);  // restored
  EXPECT_EQ(s.Head.Kanten[0], "意欲");
  EXPECT_EQ(m.Toolbar2.ButtonAt(2)->ToolTipText.get(), tip);
  EXPECT_EQ(m.mnuView1i.Caption.get(), caption);
  EXPECT_EQ(s.Disp.ColName[ColSubtotal(0, 0)], colName);
  EXPECT_TRUE(m.mnuView1t.Visible.get());
  EXPECT_EQ(grid.Rows(), rows);
  EXPECT_EQ(s.Modified, 0);
}

TEST_F(SetteiCommandTest, ClosingByTheFrameRestoresToo) {
  // The script presses neither button, so closing is left to the window frame and must count as a
  // cancel.
  Settei([](FrmSettei& d) {
    Type(d.txtMKantenNum, "5");
    d.txtMKantenNum.LostFocus();
  });
  EXPECT_EQ(s.Head.MKantenNum, 4);
  EXPECT_EQ(s.Modified, 0);
}

TEST_F(SetteiCommandTest, OkAppliesTheNamesToTipsCaptionsAndColumnTitles) {
  s.Modified = 0;
  SetUndo(*app, UndoView, 1, 0, 0, 0, "");
  const std::string undoTop = s.UndoBuf[0];
  Settei([](FrmSettei& d) {
    // The box never loses the focus here, so the typed count has to reach the sheet without that
    // event.
    Type(d.txtMKantenNum, "5");
    // The blanks around the fifth name must be trimmed before it goes into tips, captions and
    // titles.
    const char* names[5] = {"関心", "思考", "技能", "知識", " 言語 "};
    for (int v = 0; v < 5; ++v) d.txtKanten[v].Text = names[v];
    d.cmdOK_Click();
  });
  EXPECT_EQ(m.Toolbar2.Button("View2g")->ToolTipText.get(), "技能のデータを表示");
  EXPECT_EQ(m.Toolbar2.Button("View35")->ToolTipText.get(), "言語のデータを表示");
  EXPECT_EQ(m.mnuView3t.Caption.get(), "知識(&T)");
  EXPECT_EQ(m.mnuView1i.Caption.get(), "関心(&I)");
  EXPECT_EQ(m.mnuView25.Caption.get(), "言語(&5)");
  EXPECT_EQ(s.Disp.ColName[8], "関心計");
  // With 108 columns to a term, 202 is 108 + 93 + 5 * 0 + 1, the same pattern as in the loop
  // below.
  EXPECT_EQ(s.Disp.ColName[202], "思考");  // term 2, intra-individual value of viewpoint 2
  for (int t = 0; t < 3; ++t)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Disp.ColName[TermOffset(t) + 93 + 5 * k + 4], "言語");
  EXPECT_EQ(s.Disp.ColName[ColSubtotal(2, 4)], "言語計");
  for (auto* item : {&m.mnuView1t, &m.mnuView15, &m.mnuView2t, &m.mnuView25, &m.mnuView3t, &m.mnuView35})
    EXPECT_TRUE(item->Visible.get()) << item->Name;
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(s.UndoBuf[0], undoTop);  // no record of its own
}

TEST_F(SetteiCommandTest, OkWithoutChangesStillSetsModified) {
  s.Modified = 0;
  Settei([](FrmSettei& d) { d.cmdOK_Click(); });
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(SetteiCommandTest, ThreeViewpointsHideTheItemsOfViewpointsFourAndFive) {
  // Term 1 is ticked because its toolbar buttons are checked below, and they depend on the term
  // being shown.
  m.mnuView1.Checked = true;
  m.mnuView1t.Checked = true;
  m.mnuView2t.Checked = true;
  Settei([](FrmSettei& d) {
    Type(d.txtMKantenNum, "3");
    d.cmdOK_Click();
  });
  for (auto* item : {&m.mnuView1t, &m.mnuView15, &m.mnuView2t, &m.mnuView25, &m.mnuView3t, &m.mnuView35})
    EXPECT_FALSE(item->Visible.get()) << item->Name;
  for (const char* key : {"View1t", "View15", "View2t", "View25", "View3t", "View35"})
    EXPECT_FALSE(m.Toolbar2.Button(key)->Visible.get()) << key;
  // The ticks outlive the hiding, so an item that returns with a larger count has its old state.
  EXPECT_TRUE(m.mnuView1t.Checked.get());  // ticks stay
  EXPECT_TRUE(m.mnuView2t.Checked.get());
  EXPECT_TRUE(m.Toolbar2.Button("View1g")->Visible.get());

  Settei([](FrmSettei& d) {
    Type(d.txtMKantenNum, "4");
    d.cmdOK_Click();
  });
  EXPECT_TRUE(m.mnuView2t.Visible.get());
  EXPECT_FALSE(m.mnuView25.Visible.get());
  EXPECT_TRUE(m.Toolbar2.Button("View1t")->Visible.get());  // term 1 is shown
  EXPECT_FALSE(m.Toolbar2.Button("View15")->Visible.get());
}

TEST_F(SetteiCommandTest, FixedRowCountFollowsTheRoster) {
  for (int i = 0; i < 35; ++i) AddStudent("生徒" + std::to_string(i));
  Settei([](FrmSettei& d) {
    d.chkViewNum.Value = 1;
    d.chkViewNum.Click();
    Type(d.txtViewNum, "100");
    d.cmdOK_Click();
  });
  // The 100 asked for becomes 37, two more than the 35 students; two header rows bring the grid to
  // 39.
  EXPECT_EQ(grid.Rows(), 39);
  EXPECT_EQ(s.Head.ViewNum, 37);
  Settei([](FrmSettei& d) {
    d.chkViewNum.Value = 0;
    d.chkViewNum.Click();
    d.cmdOK_Click();
  });
  EXPECT_EQ(grid.Rows(), kGridRows);
  // Rows cut off earlier come back when the grid grows to full size, so their numbers must be
  // written anew. Row 601 shows 601 - 1 = 600.
  EXPECT_EQ(grid.TextMatrix(601, 0), "600");  // the rows are numbered again
}

TEST_F(SetteiCommandTest, EvaluationModeSwapsTheEvaluationViews) {
  s.GHyouka() = 0.0f;
  m.mnuView1k.Checked = true;
  m.mnuView2k.Checked = true;
  Settei([](FrmSettei& d) {
    d.optGHyouka[1].Click();
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.GHyouka(), 1.0f);
  EXPECT_FALSE(m.mnuView1k.Visible.get());
  // Here the tick goes along with the item, whereas hidden viewpoint items keep theirs.
  EXPECT_FALSE(m.mnuView1k.Checked.get());
  EXPECT_FALSE(m.mnuView2k.Visible.get());
  EXPECT_FALSE(m.mnuView2k.Checked.get());
  EXPECT_TRUE(m.mnuView1b.Visible.get());
  EXPECT_TRUE(m.mnuView2b.Visible.get());
  EXPECT_TRUE(m.mnuView3K.Visible.get());
}

TEST_F(SetteiCommandTest, ColumnsAndTotalsFollowTheNewSettings) {
  const int slot = AddStudent("甲");
  for (int i = 1; i <= 5; ++i) s.Student[slot].Score[0][0][i] = static_cast<float>(i);
  m.mnuView1.Checked = true;
  m.mnuView1i.Checked = true;
  SetItem(*app);
  Calc(*app);
  // Index 0 holds the subtotal of the marks that follow it: 1 + 2 + 3 + 4 + 5 = 15. With two items
  // left it must drop to 1 + 2 = 3.
  ASSERT_EQ(s.Student[slot].Score[0][0][0], 15.0f);
  Settei([](FrmSettei& d) {
    Type(d.txtKantenNum[0], "2");  // term 1, viewpoint 1: two items
    d.chkViewCol[0].Value = 0;     // class column hidden
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.Student[slot].Score[0][0][0], 3.0f);
  EXPECT_EQ(s.Student[slot].Score[0][0][5], 5.0f);  // the mark stays in the record
  // The hidden class column stays in the grid with width 0, while surplus item columns leave
  // ColMap altogether.
  EXPECT_EQ(grid.ColWidth(1), 0);
  int items = 0;
  for (int c = 0; c < s.ColCount; ++c)
    if (s.ColMap[c] > ColSubtotal(0, 0) && s.ColMap[c] <= ColItem(0, 0, 16)) ++items;
  EXPECT_EQ(items, 2);
  // The grid shows the new subtotal.
  for (int c = 0; c < s.ColCount; ++c) {
    // The subtotal's grid column depends on which columns are laid out, so it is looked up through
    // ColMap. Row 2 is the first student, below two header rows.
    if (s.ColMap[c] == ColSubtotal(0, 0)) {
      EXPECT_EQ(ui::Val(grid.TextMatrix(2, c)), 3.0);
    }
  }
}

}  // namespace
}  // namespace krv::test
