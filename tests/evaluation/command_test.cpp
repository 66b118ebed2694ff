#include <string>
#include <vector>

#include "dialog_fixture.h"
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
  DispData(*app, DispMode::AllColumns);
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
  DispData(*app, DispMode::AllColumns);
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

// Stages 4 and 5 held 20 and 0 from an earlier run with five stages; grown
// back to five stages they show empty bounds, which grade as 0, not as the
// bounds the screen never showed.
TEST_F(HyoukaCommandTest, AStageLeftBlankGradesByWhatTheScreenShowed) {
  const int a = AddStudent("青木", 90), b = AddStudent("井上", 30), c = AddStudent("上田", 10);
  DispData(*app, DispMode::AllColumns);
  h.HtDankai = 3;
  h.HtHouhou = 0;
  const float bounds[6] = {0, 80, 60, 40, 20, 0};
  for (int st = 1; st <= 5; ++st) h.HtValue[0][st] = bounds[st];
  h.HtKigou[1] = "５";
  h.HtKigou[2] = "４";
  h.HtKigou[3] = "３";
  Command(
      [&](FrmHyouka& d) {
        Type(d.txtHtDankai, "5");
        EXPECT_EQ(d.Grid1.TextMatrix(4, 2), "");
        EXPECT_EQ(d.Grid1.TextMatrix(5, 2), "");
        Edit(d, 1, 4, 1, "２");
        Edit(d, 1, 5, 1, "１");
        d.cmdHt.Click();
      },
      StandardRuns());
  EXPECT_EQ(s.Student[a].Hyoutei[0], "５");
  EXPECT_EQ(s.Student[b].Hyoutei[0], "２");
  EXPECT_EQ(s.Student[c].Hyoutei[0], "２");
  // Reopened, the dialog shows the bounds the grades came from.
  Command([](FrmHyouka& d) {
    EXPECT_EQ(d.Grid1.TextMatrix(4, 2), "0");
    EXPECT_EQ(d.Grid1.TextMatrix(5, 2), "0");
    d.cmdClose.Click();
  });
}

// After a run the columns are those the settings now ask for, each showing
// the data column it is laid out for.
TEST_F(HyoukaCommandTest, TheColumnsFollowTheSettingsAfterEveryRun) {
  auto shown = [this](int d) {
    for (int c = 0; c < s.ColCount; ++c)
      if (s.ColMap[c] == d) return c;
    return -1;
  };
  const int a = AddStudent("青木", 90);
  AddStudent("井上", 30);
  s.Student[a].Score[1][0][1] = 40;
  h.HtValue[0][1] = 100;  // the lower bound of "５"
  m.mnuView2.Checked = true;
  SetItem(*app);
  DispData(*app, DispMode::AllColumns);

  // 評定 for the second term with "１･２学期合計" ticked shows 12計; unticked
  // in the next showing, the column goes with the same run.
  Command(
      [](FrmHyouka& d) {
        Choose(d.optGakki[1]);
        Tick(d.chk12G);
        d.cmdHt.Click();
      },
      StandardRuns());
  const int total12 = shown(ColTotal12);
  ASSERT_GE(total12, 0);
  EXPECT_EQ(m.Grid1.TextMatrix(2, total12), "130");
  EXPECT_EQ(s.Student[a].Hyoutei[1], "５");
  Command(
      [](FrmHyouka& d) {
        Tick(d.chk12G);
        d.cmdHt.Click();
      },
      StandardRuns());
  EXPECT_EQ(s.GOption(), 0.0f);
  EXPECT_EQ(shown(ColTotal12), -1);
  EXPECT_EQ(s.Student[a].Hyoutei[1], "４");  // graded by the second term's own total
  EXPECT_EQ(m.Grid1.Cols(), s.ColCount);
  const int term2 = shown(ColTermTotal(1));
  ASSERT_GE(term2, 0);
  EXPECT_EQ(m.Grid1.TextMatrix(2, term2), "40");

  // The first term's 個人内評価 shown; the per-term mode switched to 観点別評定
  // hides it, and its columns go with the run.
  m.mnuView1.Checked = true;
  m.mnuView1k.Checked = true;
  SetItem(*app);
  ASSERT_GE(shown(ColKojinValue(0, 0)), 0);
  Command(
      [](FrmHyouka& d) {
        Choose(d.optGHyouka[1]);
        d.cmdHt.Click();
      },
      StandardRuns());
  EXPECT_EQ(s.GHyouka(), 1.0f);
  EXPECT_FALSE(m.mnuView1k.Checked.get());
  EXPECT_EQ(shown(ColKojinValue(0, 0)), -1);
  EXPECT_EQ(shown(ColKojinText(0, 0)), -1);
  EXPECT_EQ(m.Grid1.Cols(), s.ColCount);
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
