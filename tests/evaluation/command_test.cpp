#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "editing/cell_editor.h"
#include "editing/editing.h"
#include "evaluation/command.h"
#include "evaluation/frm_hyouka.h"

namespace krv::test {
namespace {

// Which runs the command called, in order.
std::vector<std::string> calls;
void FakeHyoutei(App&) { calls.push_back("hyoutei"); }
void FakeKojin(App&) { calls.push_back("kojin"); }
void FakeKanten(App&) { calls.push_back("kanten"); }
const EvaluationRuns kFakeRuns{FakeHyoutei, FakeKojin, FakeKanten};

class HyoukaCommandTest : public HyoukaTest {
 protected:
  void SetUp() override {
    HyoukaTest::SetUp();
    calls.clear();
  }

  void Command(const std::function<void(FrmHyouka&)>& script, const EvaluationRuns& runs = kFakeRuns) {
    host.onModal = [this, script](ui::Form& f) {
      auto& d = static_cast<FrmHyouka&>(f);
      focus.Attach(d);
      script(d);
    };
    HyoukaCommand(*app, runs);
    host.onModal = nullptr;
  }

  int AddStudent(const std::string& name, float mark) {
    const int slot = AppendStudent(s, 1, 0, s.RowIdx[0] + 1, name);
    s.Student[slot].Score[0][0][1] = mark;
    return slot;
  }
};

TEST_F(HyoukaCommandTest, ClosingStoresTheGridRecalculatesAndRunsNothing) {
  const int slot = AddStudent("青木", 7);
  DispData(*app, 0);
  m.Grid1.SetTextMatrix(2, 4, "青山");  // a name typed but not yet read back
  s.Modified = 0;
  Command([](FrmHyouka& d) { d.cmdClose.Click(); });
  EXPECT_EQ(host.shownForms, (std::vector<std::string>{"frmHyouka"}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(s.Student[slot].Simei, "青山");
  EXPECT_EQ(s.Student[slot].Score[0][0][0], 7.0f);
  EXPECT_EQ(s.Student[slot].Total[0], 7.0f);
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(m.Grid1.TextMatrix(2, 4), "青山");
}

TEST_F(HyoukaCommandTest, EachRunButtonRunsItsEvaluation) {
  struct Case {
    int tab;
    const char* run;
  };
  for (const Case& c : {Case{0, "hyoutei"}, Case{1, "kojin"}, Case{2, "kanten"}}) {
    calls.clear();
    s.Modified = 0;
    Command([&](FrmHyouka& d) {
      Tab(d, c.tab);
      ui::CommandButton* run[3] = {&d.cmdHt, &d.cmdKojin, &d.cmdKanten};
      run[c.tab]->Click();
    });
    EXPECT_EQ(calls, (std::vector<std::string>{c.run})) << c.run;
    EXPECT_EQ(s.Modified, 1);
  }
  // The window frame's close box runs nothing.
  calls.clear();
  Command([](FrmHyouka&) {});
  EXPECT_TRUE(calls.empty());
}

TEST_F(HyoukaCommandTest, TheViewMenuFollowsThePerTermMode) {
  auto press = [this](const char* key) { return m.Toolbar2.Button(key); };
  m.mnuView1.Checked = true;
  m.mnuView1k.Checked = true;
  m.mnuView3K.Checked = true;
  SetItem(*app);
  Toolbar2View(*app);
  ASSERT_TRUE(m.mnuView1k.Visible.get());
  ASSERT_FALSE(m.mnuView1b.Visible.get());

  Command([](FrmHyouka& d) {
    d.optGHyouka[1].Click();
    d.cmdClose.Click();
  });
  EXPECT_EQ(s.GHyouka(), 1.0f);
  EXPECT_FALSE(m.mnuView1k.Visible.get());
  EXPECT_FALSE(m.mnuView1k.Checked.get());
  EXPECT_FALSE(m.mnuView2k.Visible.get());
  EXPECT_TRUE(m.mnuView1b.Visible.get());
  EXPECT_TRUE(m.mnuView2b.Visible.get());
  EXPECT_FALSE(press("View1k")->Visible.get());
  EXPECT_TRUE(press("View1b")->Visible.get());
  // The third term keeps both.
  EXPECT_TRUE(m.mnuView3K.Visible.get());
  EXPECT_TRUE(m.mnuView3K.Checked.get());
  EXPECT_TRUE(m.mnuView3b.Visible.get());
  // The columns no longer show the term's intra-individual results.
  for (int c = 0; c < s.ColCount; ++c) EXPECT_NE(s.ColMap[c], ColKojinText(0, 0));

  m.mnuView1b.Checked = true;
  Command([](FrmHyouka& d) {
    d.optGHyouka[0].Click();
    d.cmdClose.Click();
  });
  EXPECT_TRUE(m.mnuView1k.Visible.get());
  EXPECT_FALSE(m.mnuView1b.Visible.get());
  EXPECT_FALSE(m.mnuView1b.Checked.get());
  EXPECT_TRUE(press("View1k")->Visible.get());
  EXPECT_FALSE(press("View1b")->Visible.get());
  EXPECT_FALSE(press("View2k")->Visible.get());  // term 2 is not shown: its buttons are hidden
}

TEST_F(HyoukaCommandTest, AnOverallGradeRunsOnTheRecalculatedTotals) {
  const int a = AddStudent("青木", 90), b = AddStudent("井上", 50), c = AddStudent("上田", 10);
  DispData(*app, 0);
  Command(
      [](FrmHyouka& d) {
        const char* bounds[5] = {"80", "60", "40", "20", "0"};
        for (int st = 1; st <= 5; ++st) d.Grid1.SetTextMatrix(st, 2, bounds[st - 1]);
        d.cmdHt.Click();
      },
      StandardRuns());
  EXPECT_EQ(s.Student[a].Hyoutei[0], "５");
  EXPECT_EQ(s.Student[b].Hyoutei[0], "３");
  EXPECT_EQ(s.Student[c].Hyoutei[0], "１");
  EXPECT_TRUE(m.mnuView1.Checked.get());
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(HyoukaCommandTest, NothingHappensWhileACellIsBeingEdited) {
  InstallEditing(*app);
  Editor(*app)->StartTypedEdit("5");
  ASSERT_TRUE(Editor(*app)->IsEditing());
  s.Modified = 0;
  Command([](FrmHyouka& d) { d.cmdHt.Click(); });
  EXPECT_TRUE(host.shownForms.empty());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(s.Modified, 0);
}

TEST_F(HyoukaCommandTest, TheMenuItemIsBound) {
  BindEvaluationCommands(*app);
  ASSERT_TRUE(m.mnuHyouka.Click);
  host.onModal = [](ui::Form& f) { static_cast<FrmHyouka&>(f).cmdClose.Click(); };
  m.mnuHyouka.Click();
  EXPECT_EQ(host.shownForms, (std::vector<std::string>{"frmHyouka"}));
  EXPECT_EQ(s.Modified, 1);
}

}  // namespace
}  // namespace krv::test
