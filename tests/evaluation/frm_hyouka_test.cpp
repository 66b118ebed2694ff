#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "evaluation/frm_hyouka.h"

namespace krv::test {
namespace {

using Dialog = FrmHyouka;

// Reads one column from top to bottom with the heading and any total row included, so an expected
// list also fixes the number of rows.
std::vector<std::string> Column(const ui::Grid& g, int col) {
  std::vector<std::string> out;
  for (int r = 0; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, col));
  return out;
}

using Texts = std::vector<std::string>;

// --- opening, position, closing

TEST_F(HyoukaTest, FirstShowingBuildsFiveDefaultStagesOnTheFirstTab) {
  // Leftovers from an earlier showing: opening must put both back to 0, or the dialog would start
  // on the wrong tab and the caller could run evaluation 3 without a button press.
  h.HyoukaTab = 2;
  s.HyoukaCmd = 3;
  RunDialog([&](Dialog& d) {
    EXPECT_EQ(s.HyoukaCmd, 0);
    EXPECT_EQ(d.SSTab1.Tab.get(), 0);
    EXPECT_EQ(h.HyoukaTab, 0);
    // With nothing in the settings store both coordinates fall back to 1500.
    EXPECT_EQ(d.Left.get(), 1500);
    EXPECT_EQ(d.Top.get(), 1500);
    EXPECT_EQ(d.lblKt.Caption.get(), "観点別合計から順位または偏差値を求め、\n個人内で各観点を比較します。");
    EXPECT_TRUE(d.optHT[0].Value.get());
    EXPECT_EQ(d.txtHtDankai.Text.get(), "5");
    EXPECT_EQ(d.spbHtDankai.Value.get(), 5);
    const ui::Grid& g = d.Grid1;
    ASSERT_EQ(g.Rows(), 6);
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(Column(g, 0), (Texts{"段階", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(Column(g, 1), (Texts{"評定記号", "５", "４", "３", "２", "１"}));
    EXPECT_EQ(Column(g, 2), (Texts{"下限", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(g.ColWidth(0), 460);
    EXPECT_EQ(g.ColWidth(1), 860);
    // The last column takes the rest of the grid less a margin: 460 + 860 + (Width - 1720) leaves
    // 400 units uncovered.
    EXPECT_EQ(g.ColWidth(2), g.Width() - 1720);
    for (auto& o : d.optGakki) EXPECT_TRUE(o.Enabled.get());
  });
  // The default stages are put into the record itself, not just drawn, so they are still there
  // after the close box ends the showing.
  EXPECT_EQ(h.HtDankai, 5);
  EXPECT_EQ(h.HtKigou[1], "５");
}

TEST_F(HyoukaTest, PositionComesFromTheStoreAndGoesBackUnlessMinimised) {
  host.settings["KRV/Settings/HyoukaLeft"] = "2400";
  // A text that is not a number must count as no position at all, without disturbing the valid
  // Left beside it.
  host.settings["KRV/Settings/HyoukaTop"] = "abc";
  RunDialog([&](Dialog& d) {
    EXPECT_EQ(d.Left.get(), 2400);
    EXPECT_EQ(d.Top.get(), 1500);
    d.Left = 3000;
    d.cmdClose_Click();
  });
  EXPECT_EQ(host.settings["KRV/Settings/HyoukaLeft"], "3000");
  // The fallback replaces the unreadable "abc", because closing writes back the position the
  // window really had.
  EXPECT_EQ(host.settings["KRV/Settings/HyoukaTop"], "1500");

  RunDialog([&](Dialog& d) {
    // This position must be ignored: a minimised window would otherwise overwrite the 3000 saved
    // by the showing before.
    d.Left = 100;
    d.WindowState = ui::Form::kMinimized;
    d.cmdClose_Click();
  });
  EXPECT_EQ(host.settings["KRV/Settings/HyoukaLeft"], "3000");
}

// The number left in s.HyoukaCmd tells the caller which evaluation to run: 1, 2 or 3 for the
// buttons of tabs 0, 1 and 2. The page is stored before the dialog goes, so the evaluation reads
// the values just typed.
TEST_F(HyoukaTest, EachRunButtonStoresItsPageAndAsksForItsEvaluation) {
  RunDialog([&](Dialog& d) {
    Edit(d, 1, 1, 1, "Ａ");
    Edit(d, 1, 1, 2, "80");
    d.cmdHt.Click();
  });
  EXPECT_EQ(s.HyoukaCmd, 1);
  EXPECT_EQ(h.HtKigou[1], "Ａ");
  EXPECT_EQ(h.HtValue[0][1], 80.0f);

  RunDialog([&](Dialog& d) {
    Tab(d, 1);
    d.txtKojin[1].Text = " ◎ ";
    Choose(d.optKojin[1]);  // a method switch builds from the record: the box shows "○" again
    EXPECT_EQ(d.txtKojin[1].Text.get(), "○");
    // Typed again because the method switch threw away the first text, which had not reached the
    // record yet.
    d.txtKojin[1].Text = " ◎ ";
    d.cmdKojin.Click();
  });
  EXPECT_EQ(s.HyoukaCmd, 2);
  EXPECT_EQ(h.KojinHouhou, 1);
  // The spaces around the mark are trimmed when it is stored.
  EXPECT_EQ(h.KojinKigou[1], "◎");
  EXPECT_EQ(h.KojinKigou[0], "△");

  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    Edit(d, 2, 1, 2, "70");
    d.cmdKanten.Click();
  });
  EXPECT_EQ(s.HyoukaCmd, 3);
  EXPECT_EQ(h.KtValue[2][1][0], 70.0f);  // the year end: the term is fixed there
}

// 実行 runs on what the page's grid shows: an entry typed without Enter is
// committed first with Enter's check, and a value refused runs nothing.
TEST_F(HyoukaTest, EachRunTakesTheEntryStillOpenOnItsGrid) {
  struct Case {
    int which;
    const char* typed;
    bool runs;
  };
  const Case cases[] = {{1, "65", true}, {1, "６５", true}, {1, "6x", false}, {2, "65", true}, {2, "6x", false}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.which) + " " + c.typed;
    host.messages.clear();
    s.HyoukaCmd = 0;
    h.HtValue[0][2] = 60;
    h.KtValue[2][2][0] = 60;
    bool open = false;
    RunDialog([&](Dialog& d) {
      if (c.which == 2) Tab(d, 2);
      ClickCell(d, c.which, 2, 2);
      InputOf(d, c.which).Text = c.typed;
      (c.which == 1 ? d.cmdHt : d.cmdKanten).Click();
      open = d.IsLoaded();
      if (!open) return;
      EXPECT_EQ(InputOf(d, c.which).Text.get(), c.typed) << what;
      EXPECT_TRUE((c.which == 1 ? d.GText1 : d.GText2).Visible.get()) << what;
      InputKey(InputOf(d, c.which), 27);
      d.cmdClose.Click();
    });
    EXPECT_EQ(open, !c.runs) << what;
    EXPECT_EQ(s.HyoukaCmd, c.runs ? (c.which == 1 ? 1 : 3) : 0) << what;
    const float stored = c.which == 1 ? h.HtValue[0][2] : h.KtValue[2][2][0];
    EXPECT_EQ(stored, c.runs ? 65.0f : 60.0f) << what;
    EXPECT_EQ(host.MessageTexts(),
              c.runs ? std::vector<std::string>{} : std::vector<std::string>{"数値で入力してください。"})
        << what;
  }
}

// 実行 during a composition on the grid takes it as the input method hands it
// over (fcitx5 commits its pre-edit); with nothing handed over the cell
// keeps its value.
TEST_F(HyoukaTest, ARunDuringACompositionTakesWhatTheInputMethodHandsOver) {
  for (bool handedOver : {true, false}) {
    h.HtValue[0][2] = 60;
    RunDialog([&](Dialog& d) {
      focus.Move(DialogFocus::Grid1);
      d.Grid1.Select(2, 2, 2, 2);
      d.Grid1.events->Composition("", "６５");
      host.onFinishComposition = [&] { d.Grid1.events->Composition(handedOver ? "６５" : "", ""); };
      d.cmdHt.Click();
      host.onFinishComposition = nullptr;
    });
    EXPECT_EQ(s.HyoukaCmd, 1);
    EXPECT_EQ(h.HtValue[0][2], handedOver ? 65.0f : 60.0f) << handedOver;
  }
}

// Whatever stores, leaves or rebuilds a page takes an entry still open on
// its grid first, with Enter's check: a value refused keeps the edit open
// and the action does not happen.
TEST_F(HyoukaTest, EveryWayOffThePageTakesTheEntryStillOpen) {
  struct Case {
    const char* name;
    int which;                                // the grid edited
    std::function<void(Dialog&)> act;         // with the edit open at stage row 2, value column
    std::function<bool(Dialog&)> happened;    // what the action did, seen in the dialog
    std::function<float()> stored = nullptr;  // where the entry went in the record, once stored
  };
  const Case cases[] = {
      {"閉じる", 1, [](Dialog& d) { d.cmdClose.Click(); }, [](Dialog& d) { return !d.IsLoaded(); },
       [this] { return h.HtValue[0][2]; }},
      {"close box", 1,
       [](Dialog& d) {
         bool cancel = false;
         d.Form_QueryUnload(cancel, 0);
         if (!cancel) d.Unload();
       },
       [](Dialog& d) { return !d.IsLoaded(); }, [this] { return h.HtValue[0][2]; }},
      {"tab", 1, [](Dialog& d) { Tab(d, 1); }, [](Dialog& d) { return d.SSTab1.Tab == 1; },
       [this] { return h.HtValue[0][2]; }},
      {"method", 1, [](Dialog& d) { Choose(d.optHT[1]); }, [](Dialog& d) { return d.optHT[1].Value.get(); },
       [this] { return h.HtValue[0][2]; }},
      {"stage count", 1, [](Dialog& d) { Type(d.txtHtDankai, "3"); },
       [](Dialog& d) { return d.Grid1.Rows() == 4 && d.Grid1.TextMatrix(2, 2) == "65"; }},
      {"stage count spin", 1,
       [](Dialog& d) {
         d.spbHtDankai.Value = 4;
         d.spbHtDankai.Change();
       },
       [](Dialog& d) { return d.Grid1.Rows() == 5 && d.Grid1.TextMatrix(2, 2) == "65"; }},
      {"term", 2, [](Dialog& d) { Choose(d.optGakki[0]); }, [](Dialog& d) { return d.optGakki[0].Value.get(); },
       [this] { return h.KtValue[2][2][0]; }},
      {"per-term mode", 2, [](Dialog& d) { Choose(d.optGHyouka[0]); },
       [](Dialog& d) { return d.optGHyouka[0].Value.get(); }},
      {"its method", 2, [](Dialog& d) { Choose(d.optKt[1]); }, [](Dialog& d) { return d.optKt[1].Value.get(); },
       [this] { return h.KtValue[2][2][0]; }},
  };
  for (const Case& c : cases) {
    for (const char* typed : {"65", "6x"}) {
      const bool taken = typed[1] == '5';
      SCOPED_TRACE(std::string(c.name) + " " + typed);
      host.messages.clear();
      s.GHyouka() = 1.0f;  // the 観点別評価 page is made for each term
      h.HyoukaGakki = 2;
      h.HtDankai = 5;
      h.HtHouhou = 0;
      h.KtHouhou = 0;
      h.HtValue[0][2] = 60;
      h.KtValue[2][2][0] = 60;
      RunDialog([&](Dialog& d) {
        if (c.which == 2) Tab(d, 2);
        ClickCell(d, c.which, 2, 2);
        InputOf(d, c.which).Text = typed;
        c.act(d);
        EXPECT_EQ(c.happened(d), taken);
        if (!d.IsLoaded()) return;
        EXPECT_EQ(d.EditMode != 0, !taken);
        EXPECT_EQ((c.which == 1 ? d.GText1 : d.GText2).Visible.get(), !taken);
        if (taken) return;
        EXPECT_EQ(d.SSTab1.Tab.get(), c.which == 1 ? 0 : 2);
        EXPECT_EQ(InputOf(d, c.which).Text.get(), typed);
        EXPECT_EQ(d.txtHtDankai.Text.get(), "5");
        EXPECT_EQ(d.spbHtDankai.Value.get(), 5);
        InputKey(InputOf(d, c.which), 27);
      });
      EXPECT_EQ(host.MessageTexts(),
                taken ? std::vector<std::string>{} : std::vector<std::string>{"数値で入力してください。"});
      if (c.stored) {
        EXPECT_EQ(c.stored(), taken ? 65.0f : 60.0f);
      }
    }
  }
}

TEST_F(HyoukaTest, ClosingStoresTheShownPageWithoutAnEvaluation) {
  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    Edit(d, 2, 2, 1, "乙");
    d.cmdClose.Click();
  });
  EXPECT_EQ(s.HyoukaCmd, 0);
  EXPECT_EQ(h.KtKigou[2], "乙");

  // The window frame's close box acts the same, also after an evaluation ran.
  s.HyoukaCmd = 1;
  // No close call in this script: returning from it is the close box. The 1 set inside stands for
  // an evaluation already asked for, which closing has to reset to 0 so that it does not run
  // again.
  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    Edit(d, 2, 3, 1, "丙");
    s.HyoukaCmd = 1;
  });
  EXPECT_EQ(s.HyoukaCmd, 0);
  EXPECT_EQ(h.KtKigou[3], "丙");
  EXPECT_EQ(host.shownForms.size(), 2u);
}

// Symbols with characters the file lacks are named when the page is stored,
// and shown as the file keeps them.
TEST_F(HyoukaTest, SymbolsShowWhatTheFileKeeps) {
  RunDialog([&](Dialog& d) {
    Edit(d, 1, 1, 1, "𠮷");
    Edit(d, 1, 2, 1, "Ａ");
    d.cmdClose.Click();
    EXPECT_EQ(d.Grid1.TextMatrix(1, 1), "?");
  });
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"「𠮷」はデータファイルに保存できない文字のため、「?」に置き換えます。"});
  EXPECT_EQ(h.HtKigou[1], "?");
  EXPECT_EQ(h.HtKigou[2], "Ａ");

  host.messages.clear();
  RunDialog([&](Dialog& d) {
    Tab(d, 1);
    d.txtKojin[0].Text = "🙂";
    Tab(d, 2);
    EXPECT_EQ(d.txtKojin[0].Text.get(), "?");
    Edit(d, 2, 1, 1, "𠮷");
    d.cmdClose.Click();
  });
  EXPECT_EQ(
      host.MessageTexts(),
      (std::vector<std::string>{
          "「🙂」はデータファイルに保存できない文字のため、「?」に置き換えます。",
          "「𠮷」はデータファイルに保存できない文字のため、「?」に置き換えます。"}));
  EXPECT_EQ(h.KojinKigou[0], "?");
  EXPECT_EQ(h.KtKigou[1], "?");
}

// --- value cells and stage counts

TEST_F(HyoukaTest, ValueCellsStoreTheNumberTheyShowAndZeroOtherwise) {
  h.HtDankai = 9;
  for (int st = 1; st <= 9; ++st) h.HtValue[0][st] = 10.0f * st;
  RunDialog([&](Dialog& d) {
    const std::string texts[9] = {"12点", "約12",      "",    " 7.5 ", "-3", "1" + std::string(39, '0'),
                                  "abc",  "0.3333333", "２０"};
    for (int st = 1; st <= 9; ++st) d.Grid1.SetTextMatrix(st, 2, texts[st - 1]);
    d.cmdHt.Click();
  });
  const float expected[10] = {0, 12, 0, 0, 7.5f, -3, 0, 0, 0.3333333f, 20};
  for (int st = 1; st <= 9; ++st) EXPECT_EQ(h.HtValue[0][st], expected[st]) << "stage " << st;
}

// What a value cell takes when typed: a blank or a number. Anything else is
// refused with a message; the edit stays open and Esc leaves the cell as it
// was.
TEST_F(HyoukaTest, TypingTextWithoutANumberIntoAValueCellIsRefused) {
  struct Case {
    int which, col;
    const char* typed;
    bool taken;
  };
  const Case cases[] = {
      {1, 2, "abc", false}, {1, 2, "約12", false},    {1, 2, "6e1", false},   {1, 2, "", true},
      {1, 2, "　", true},   {1, 2, "12点", false},    {1, 2, "60abc", false}, {1, 2, "２０", true},
      {1, 2, "-0.5", true}, {1, 2, "＋７．５", true}, {1, 2, " 55 ", true},   {1, 1, "abc", true},
      {2, 2, "abc", false}, {2, 2, "60abc", false},   {2, 4, "x", false},     {2, 4, "45", true},
      {2, 1, "甲", true},
  };
  h.HtValue[0][2] = 60;
  h.KtValue[2][2][0] = 60;
  h.KtValue[2][2][2] = 60;
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.which) + ":" + std::to_string(c.col) + " " + c.typed;
    host.messages.clear();
    RunDialog([&](Dialog& d) {
      if (c.which == 2) Tab(d, 2);
      ui::Grid& g = GridOf(d, c.which);
      const std::string before = g.TextMatrix(2, c.col);
      Edit(d, c.which, 2, c.col, c.typed);
      if (c.taken) {
        EXPECT_TRUE(host.messages.empty()) << what;
      } else {
        ASSERT_EQ(host.messages.size(), 1u) << what;
        EXPECT_EQ(host.messages[0].text, "数値で入力してください。");
        EXPECT_EQ(host.messages[0].title, "KRV");
        EXPECT_EQ(focus.current, c.which == 1 ? DialogFocus::Input1 : DialogFocus::Input2) << what;
        EXPECT_EQ(InputOf(d, c.which).Text.get(), c.typed) << what;
        InputKey(InputOf(d, c.which), 27);
      }
      EXPECT_EQ(g.TextMatrix(2, c.col), c.taken ? std::string(c.typed) : before) << what;
      EXPECT_EQ(g.Row(), c.taken ? 3 : 2) << what;
      EXPECT_EQ(d.EditKey, 0) << what;
      EXPECT_FALSE((c.which == 1 ? d.GText1 : d.GText2).Visible.get()) << what;
      Edit(d, c.which, 1, 1, "Ｘ");  // the next edit works as usual
      EXPECT_EQ(g.TextMatrix(1, 1), "Ｘ") << what;
      d.cmdClose.Click();
    });
  }
}

TEST_F(HyoukaTest, StageCountBoxTakesOnlyCountsInRange) {
  RunDialog([&](Dialog& d) {
    // Each change of the box is checked at once. 12 is out of range, so the grid keeps its heading
    // and five stages and the record keeps 5.
    Type(d.txtHtDankai, "12");
    EXPECT_EQ(d.Grid1.Rows(), 6);
    EXPECT_EQ(h.HtDankai, 5);
    Type(d.txtHtDankai, "3");
    EXPECT_EQ(h.HtDankai, 3);
    EXPECT_EQ(d.spbHtDankai.Value.get(), 3);
    EXPECT_EQ(Column(d.Grid1, 0), (Texts{"段階", "3", "2", "1"}));
    // The spin bar writes its value into the box, which takes it as typed.
    d.spbHtDankai.Value = 7;
    d.spbHtDankai.Change();
    EXPECT_EQ(d.txtHtDankai.Text.get(), "7");
    EXPECT_EQ(d.Grid1.Rows(), 8);
    Type(d.txtHtDankai, "12");
    // Running with an out-of-range number in the box falls back to the default 5, not to the 7
    // last accepted. A text with no number is treated differently, as the next showing checks.
    d.cmdHt.Click();
    EXPECT_EQ(d.txtHtDankai.Text.get(), "5");
    EXPECT_EQ(d.Grid1.Rows(), 6);
  });
  EXPECT_EQ(h.HtDankai, 5);

  // A box left without a number keeps the count shown.
  RunDialog([&](Dialog& d) {
    Type(d.txtHtDankai, "4");
    Type(d.txtHtDankai, "abc");
    d.cmdHt.Click();
    EXPECT_EQ(d.txtHtDankai.Text.get(), "4");
  });
  EXPECT_EQ(h.HtDankai, 4);
}

TEST_F(HyoukaTest, ViewpointStageCountsRoundHalvesToEven) {
  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    EXPECT_EQ(d.txtKtDankai.Text.get(), "3");
    Type(d.txtKtDankai, "3.5");
    EXPECT_EQ(h.KtDankai, 4);
    EXPECT_EQ(d.txtKtDankai.Text.get(), "4");  // the spin bar moved and wrote its value back
    Type(d.txtKtDankai, "2.5");
    EXPECT_EQ(h.KtDankai, 2);
    Type(d.txtKtDankai, "6");
    EXPECT_EQ(h.KtDankai, 2);
    d.cmdKanten.Click();
  });
  EXPECT_EQ(h.KtDankai, 3);  // 6 is out of range: the default count
}

// Method 1 adds a total row, so three stages need five rows. Row 4 was a stage before and is now
// the total, hence its symbol and value must be blanked on the screen, while stages 4 and 5 keep
// their symbols in the record.
TEST_F(HyoukaTest, LoweringTheCountLeavesTheDroppedStagesInTheRecord) {
  h.HtHouhou = 1;
  RunDialog([&](Dialog& d) {
    Type(d.txtHtDankai, "3");
    ASSERT_EQ(d.Grid1.Rows(), 5);
    EXPECT_EQ(Column(d.Grid1, 0), (Texts{"段階", "3", "2", "1", "合計"}));
    EXPECT_EQ(d.Grid1.TextMatrix(4, 1), "");
    EXPECT_EQ(d.Grid1.TextMatrix(4, 2), "");
    d.cmdHt.Click();
  });
  EXPECT_EQ(h.HtDankai, 3);
  EXPECT_EQ(h.HtKigou[4], "２");
  EXPECT_EQ(h.HtKigou[5], "１");
}

// A row that becomes a stage shows empty cells, and the record holds nothing
// of what it kept from an earlier count: no symbol and no bound, percentage
// or head count under any method (on the 観点別評価 page, for any term option
// and viewpoint). Stages that stay or that no count reached keep theirs.
TEST_F(HyoukaTest, RowsThatBecomeStagesStartEmptyInTheGridAndTheRecord) {
  struct Case {
    int which;  // 1 評定, 2 観点別評価
    int method;
    std::vector<std::string> counts;  // typed into the stage-count box in turn
    // The range 0 to -1 is empty and means that no stage may be cleared, as when the count only
    // goes down.
    int emptyFrom, emptyTo;           // the stages that must start empty
    int kept;                         // a stage that must keep its old values
  };
  const Case cases[] = {
      {1, 0, {"5"}, 4, 5, 1},           {1, 1, {"5"}, 4, 5, 1},           {1, 2, {"4"}, 4, 4, 5},
      {1, 0, {"5", "2", "4"}, 3, 5, 6}, {1, 1, {"2"}, 0, -1, 3},          {2, 0, {"5"}, 4, 5, 1},
      {2, 1, {"4"}, 4, 4, 5},           {2, 2, {"5", "3", "5"}, 4, 5, 1}, {2, 0, {"2"}, 0, -1, 3},
  };
  // Every seed is nonzero and differs from the others in its table, so both a missed clearing and
  // a value moved to another place show up. ht(1, 4) is 42 and kt(2, 6, 1) is 262.
  auto ht = [](int m, int st) { return static_cast<float>(10 * st + m + 1); };
  auto kt = [](int t, int slot, int v) { return static_cast<float>(100 * t + 10 * slot + v + 1); };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.which) + "/" + std::to_string(c.method) + "/" + c.counts.back();
    // Set back to 3 for every case, because the case before stored its own count and its cleared
    // stages.
    h.HtDankai = 3;
    h.KtDankai = 3;
    h.HtHouhou = static_cast<int16_t>(c.method);
    h.KtHouhou = static_cast<int16_t>(c.method);
    for (int st = 1; st <= 10; ++st) {
      h.HtKigou[st] = h.KtKigou[st] = "旧";
      for (int m = 0; m < 3; ++m) h.HtValue[m][st] = ht(m, st);
    }
    for (int t = 0; t < 3; ++t)
      for (int slot = 1; slot <= 10; ++slot)
        for (int v = 0; v < 5; ++v) h.KtValue[t][slot][v] = kt(t, slot, v);
    RunDialog([&](Dialog& d) {
      if (c.which == 2) Tab(d, 2);
      ui::TextBox& box = c.which == 1 ? d.txtHtDankai : d.txtKtDankai;
      // The counts are typed in turn since each step can clear rows. From 3, the sequence 5, 2, 4
      // clears stages 4 and 5 first, then 3 and 4 on the way back up, so 3 to 5 end empty and 6,
      // never reached, keeps its values.
      for (const std::string& count : c.counts) Type(box, count);
      const ui::Grid& g = GridOf(d, c.which);
      const int shown = std::stoi(c.counts.back());
      // A cleared stage may lie below the final count and have no row: with 5, 2, 4 the screen is
      // checked up to stage 4 only, the record further down up to 5.
      for (int st = c.emptyFrom; st <= std::min(c.emptyTo, shown); ++st)
        for (int col = 1; col < g.Cols(); ++col) EXPECT_EQ(g.TextMatrix(st, col), "") << what << " stage " << st;
      (c.which == 1 ? d.cmdHt : d.cmdKanten).Click();
    });
    for (int st = c.emptyFrom; st <= c.emptyTo; ++st) {
      const std::string at = what + " stage " + std::to_string(st);
      EXPECT_EQ(c.which == 1 ? h.HtKigou[st] : h.KtKigou[st], "") << at;
      // All three methods are checked, although the grid showed just one: a leftover in a hidden
      // method would come back on the next method switch.
      for (int m = 0; m < 3 && c.which == 1; ++m) EXPECT_EQ(h.HtValue[m][st], 0.0f) << at;
      for (int t = 0; t < 3 && c.which == 2; ++t) {
        for (int v = 0; v < 5; ++v) EXPECT_EQ(h.KtValue[t][st][v], 0.0f) << at;
        // Slots 1 to 5 of a term hold the bounds per viewpoint. Slots 6 to 10 belong to the same
        // stages shifted by 5, with the percentage at index 0 and the head count at index 1.
        EXPECT_EQ(h.KtValue[t][st + 5][0], 0.0f) << at;
        EXPECT_EQ(h.KtValue[t][st + 5][1], 0.0f) << at;
      }
    }
    const int k = c.kept;
    if (c.which == 1) {
      for (int m = 0; m < 3; ++m) EXPECT_EQ(h.HtValue[m][k], ht(m, k)) << what;
    } else {
      for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(h.KtValue[t][k][0], kt(t, k, 0)) << what;
        EXPECT_EQ(h.KtValue[t][k + 5][1], kt(t, k + 5, 1)) << what;
      }
    }
  }
}

TEST_F(HyoukaTest, RaisingTheCountDoesNotTurnTheOldTotalIntoAStageValue) {
  h.HtHouhou = 1;
  h.HtDankai = 2;
  h.HtValue[1][1] = 60;
  h.HtValue[1][2] = 40;
  RunDialog([&](Dialog& d) {
    // Row 3 is the total here, 60 + 40. When the count rises to 3 the same row becomes a stage, so
    // its 100 has to be blanked before the grid is stored, and the total moves to row 4.
    EXPECT_EQ(d.Grid1.TextMatrix(3, 2), "100");
    Type(d.txtHtDankai, "3");
    EXPECT_EQ(d.Grid1.TextMatrix(3, 0), "1");
    EXPECT_EQ(d.Grid1.TextMatrix(3, 2), "");
    EXPECT_EQ(d.Grid1.TextMatrix(4, 0), "合計");
    d.cmdHt.Click();
  });
  EXPECT_EQ(h.HtValue[1][3], 0.0f);
}

// A method switch stores the grid under the method being left and then builds it from the record
// for the new one. In the other order the percentages typed here would overwrite the bounds.
TEST_F(HyoukaTest, EachMethodKeepsItsOwnValues) {
  const float bounds[6] = {0, 80, 60, 40, 20, 0};
  for (int st = 1; st <= 5; ++st) h.HtValue[0][st] = bounds[st];
  h.HtDankai = 5;
  RunDialog([&](Dialog& d) {
    Choose(d.optHT[1]);
    EXPECT_EQ(Column(d.Grid1, 0), (Texts{"段階", "5", "4", "3", "2", "1", "合計"}));
    EXPECT_EQ(Column(d.Grid1, 2), (Texts{"割合(%)", "0", "0", "0", "0", "0", "0"}));
    Edit(d, 1, 1, 2, "10");
    Edit(d, 1, 2, 2, "12.5");
    // The total is summed again as soon as an edit is written: 10 + 12.5.
    EXPECT_EQ(d.Grid1.TextMatrix(6, 2), "22.5");
    Choose(d.optHT[0]);
    EXPECT_EQ(Column(d.Grid1, 2), (Texts{"下限", "80", "60", "40", "20", "0"}));
    Choose(d.optHT[2]);
    EXPECT_EQ(d.Grid1.TextMatrix(0, 2), "人数");
    d.cmdHt.Click();
  });
  EXPECT_EQ(h.HtHouhou, 2);
  // These percentages were off the screen when the run button stored the page, so they come from
  // the earlier switch away from method 1.
  EXPECT_EQ(h.HtValue[1][1], 10.0f);
  EXPECT_EQ(h.HtValue[1][2], 12.5f);
  EXPECT_EQ(h.HtValue[0][1], 80.0f);
}

// --- the 観点別評価 page

TEST_F(HyoukaTest, ViewpointGridHasABoundColumnPerViewpointOrOneValueColumn) {
  // The bounds method gives each viewpoint its own column, so five viewpoints make 2 + 5 = 7
  // columns. The percentage method has one value column for all of them and adds a total row.
  s.Head.MKantenNum = 5;
  const char* names[5] = {"関心", "思考", "技能", "知識", "言語"};
  for (int v = 0; v < 5; ++v) s.Head.Kanten[v] = names[v];
  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    const ui::Grid& g = d.Grid2;
    ASSERT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.Rows(), 4);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(g.ColWidth(c), 460);
    Texts heads;
    for (int c = 0; c < 7; ++c) heads.push_back(g.TextMatrix(0, c));
    EXPECT_EQ(heads, (Texts{"段階", "記号", "関心", "思考", "技能", "知識", "言語"}));
    EXPECT_EQ(Column(g, 1), (Texts{"記号", "Ａ", "Ｂ", "Ｃ"}));
    EXPECT_TRUE(d.lblKagen.Visible.get());
    Choose(d.optKt[1]);
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), "評価記号");
    EXPECT_EQ(g.TextMatrix(0, 2), "割合(%)");
    EXPECT_EQ(Column(g, 0), (Texts{"段階", "3", "2", "1", "合計"}));
    EXPECT_EQ(g.ColWidth(2), g.Width() - 1720);
    EXPECT_FALSE(d.lblKagen.Visible.get());
  });
}

TEST_F(HyoukaTest, EachTermOptionKeepsItsOwnBoundsAndPercentages) {
  // With the per-term mode on, the viewpoint page leaves the terms free to choose; with it off the
  // term would be fixed at the year end.
  s.GHyouka() = 1.0f;
  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    EXPECT_TRUE(d.optGakki[0].Value.get());
    Edit(d, 2, 1, 2, "70");
    // Changing the term stores the shown grid into the term being left, which is how the 70
    // survives until term 0 is chosen again.
    Choose(d.optGakki[1]);
    EXPECT_EQ(h.HyoukaGakki, 1);
    EXPECT_EQ(d.Grid2.TextMatrix(1, 2), "0");
    Choose(d.optGakki[0]);
    EXPECT_EQ(d.Grid2.TextMatrix(1, 2), "70");
    Choose(d.optKt[1]);
    Edit(d, 2, 1, 2, "30");
    Choose(d.optGakki[1]);
    EXPECT_EQ(d.Grid2.TextMatrix(1, 2), "0");
    d.cmdClose.Click();
  });
  EXPECT_EQ(h.KtValue[0][1][0], 70.0f);
  // Stage 1 again, but in slot 1 + 5 for percentages, so the 30 does not touch the bound of 70 in
  // slot 1.
  EXPECT_EQ(h.KtValue[0][6][0], 30.0f);
  EXPECT_EQ(h.KtValue[1][6][0], 0.0f);
  EXPECT_EQ(h.KtValue[1][1][0], 0.0f);
}

// Entering the tab moves the term from 0 to 2 before that grid has been built. Storing it as an
// ordinary term change does would write cells that are not the page's into term 0; the differing
// seeds 5 and 9 show which term was read and that term 0 was left alone.
TEST_F(HyoukaTest, EnteringTheViewpointTabFixesTheTermAtTheYearEndWithoutStoringTheGrid) {
  h.KtDankai = 3;
  h.KtKigou[1] = "甲";
  h.KtValue[0][1][0] = 5;
  h.KtValue[2][1][0] = 9;
  RunDialog([&](Dialog& d) {
    EXPECT_TRUE(d.optGakki[0].Value.get());
    Tab(d, 2);
    EXPECT_TRUE(d.optGakki[2].Value.get());
    EXPECT_FALSE(d.optGakki[0].Enabled.get());
    EXPECT_FALSE(d.optGakki[1].Enabled.get());
    EXPECT_TRUE(d.optGakki[2].Enabled.get());
    EXPECT_EQ(h.HyoukaGakki, 2);
    EXPECT_EQ(d.Grid2.TextMatrix(1, 1), "甲");
    EXPECT_EQ(d.Grid2.TextMatrix(1, 2), "9");
    EXPECT_EQ(h.KtValue[0][1][0], 5.0f);
    // Leaving the tab frees the term options again but does not bring back the term chosen before.
    Tab(d, 0);
    for (auto& o : d.optGakki) EXPECT_TRUE(o.Enabled.get());
    EXPECT_TRUE(d.optGakki[2].Value.get());
    EXPECT_EQ(h.HyoukaTab, 0);
  });
}

// --- term labels, per-term mode, total options

TEST_F(HyoukaTest, TotalOptionsExcludeEachOtherAndRelabelTheTerms) {
  // 2 stands for chk3G and 1 for chk12G; the two boxes share this one value, so they can never
  // both be ticked.
  s.GOption() = 2.0f;
  RunDialog([&](Dialog& d) {
    EXPECT_EQ(d.chk3G.Value.get(), 1);
    EXPECT_EQ(d.optGakki[2].Caption.get(), "３学期");
    Tick(d.chk12G);
    EXPECT_EQ(d.chk12G.Value.get(), 1);
    EXPECT_EQ(d.chk3G.Value.get(), 0);
    EXPECT_EQ(d.optGakki[0].Caption.get(), "１学期");
    EXPECT_EQ(d.optGakki[1].Caption.get(), "１・２学期");
    EXPECT_EQ(d.optGakki[2].Caption.get(), "学年末");
    Tab(d, 1);
    // The labels for combined terms are dropped on this tab even though chk12G is still ticked.
    EXPECT_EQ(d.optGakki[1].Caption.get(), "２学期");
    EXPECT_EQ(d.optGakki[2].Caption.get(), "３学期");
    Tick(d.chk12G);  // unticking leaves the other as it is
    EXPECT_EQ(d.chk3G.Value.get(), 0);
    Tick(d.chk12G);
    d.cmdClose.Click();
  });
  EXPECT_EQ(s.GOption(), 1.0f);
}

TEST_F(HyoukaTest, ChangingTheModeOnTheIntraIndividualTabFixesTheTermAndRebuilds) {
  RunDialog([&](Dialog& d) {
    Tab(d, 1);
    EXPECT_EQ(d.txtKojin[0].Text.get(), "△");
    EXPECT_EQ(d.txtKojin[1].Text.get(), "○");
    // Typed but not stored. The mode change rebuilds the page from the record, so this mark is
    // lost and "○" returns.
    d.txtKojin[1].Text = "◎";
    Choose(d.optGHyouka[1]);
    EXPECT_EQ(d.optGakki[2].Caption.get(), "学年末");
    for (auto& o : d.optGakki) EXPECT_FALSE(o.Enabled.get());
    EXPECT_TRUE(d.optGakki[2].Value.get());
    EXPECT_EQ(h.HyoukaGakki, 2);
    EXPECT_EQ(d.txtKojin[1].Text.get(), "○");
    EXPECT_EQ(s.GHyouka(), 0.0f);  // stored only with the dialog
    d.cmdClose.Click();
  });
  EXPECT_EQ(s.GHyouka(), 1.0f);
}

// The order matters: the 55 must reach term 0 before the mode moves the term to 2. Stored
// afterwards it would land in the year end's values, and the rebuilt grid would show 55 instead of
// 0.
TEST_F(HyoukaTest, FixingTheTermByTheModeStoresTheGridIntoItsTermFirst) {
  s.GHyouka() = 1.0f;
  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    Edit(d, 2, 1, 2, "55");
    Choose(d.optGHyouka[0]);
    EXPECT_EQ(h.KtValue[0][1][0], 55.0f);
    EXPECT_TRUE(d.optGakki[2].Value.get());
    EXPECT_EQ(h.HyoukaGakki, 2);
    EXPECT_EQ(d.Grid2.TextMatrix(1, 2), "0");
  });
}

TEST_F(HyoukaTest, IntraIndividualMarks) {
  // Cleared marks are stored empty; the next building shows the defaults.
  RunDialog([&](Dialog& d) {
    Tab(d, 1);
    d.txtKojin[0].Text = "";
    d.txtKojin[1].Text = "";
    d.cmdKojin.Click();
  });
  EXPECT_EQ(h.KojinKigou[0], "");
  EXPECT_EQ(h.KojinKigou[1], "");
  // A weakest mark without a strongest one installs nothing.
  h.KojinKigou[0] = "×";
  // The strongest mark is still empty from the showing before. The defaults come only when both
  // marks are empty, so a single mark set on purpose is not overwritten.
  RunDialog([&](Dialog& d) {
    Tab(d, 1);
    EXPECT_EQ(d.txtKojin[0].Text.get(), "×");
    EXPECT_EQ(d.txtKojin[1].Text.get(), "");
  });
}

// --- the grid editor

TEST_F(HyoukaTest, ClickingAZeroCellEditsItEmptyAndEnterSums) {
  h.HtHouhou = 1;
  RunDialog([&](Dialog& d) {
    ClickCell(d, 1, 1, 2);
    EXPECT_EQ(focus.current, DialogFocus::Input1);
    EXPECT_EQ(d.EditMode, 2);
    // A zero is offered as an empty line, so typing 20 does not have to remove a leading 0 first.
    EXPECT_EQ(d.txtInput.Text.get(), "");
    EXPECT_TRUE(d.GText1.Visible.get());
    // The overlay is laid exactly over the cell: the grid's own position, a fixed inset, then the
    // widths of columns 0 and 1 and the height of the heading row.
    EXPECT_EQ(d.GText1.Left.get(), d.Grid1.Left() + 40 + 460 + 860);
    EXPECT_EQ(d.GText1.Top.get(), d.Grid1.Top() + 20 + d.Grid1.RowHeight(0));
    EXPECT_EQ(d.GText1.Width.get(), d.Grid1.ColWidth(2));
    d.txtInput.Text = "20";
    int key = 50;
    d.txtInput_KeyUp(key, 0);
    // The overlay only mirrors the input line, and it catches up when a key is released.
    EXPECT_EQ(d.GText1.Text.get(), "20");
    InputKey(d.txtInput, 13);
    EXPECT_EQ(focus.current, DialogFocus::Grid1);
    EXPECT_EQ(d.Grid1.TextMatrix(1, 2), "20");
    EXPECT_EQ(d.Grid1.TextMatrix(6, 2), "20");
    EXPECT_EQ(d.Grid1.Row(), 2);
    EXPECT_FALSE(d.GText1.Visible.get());
    EXPECT_EQ(d.txtInput.Text.get(), "");
    EXPECT_EQ(d.EditMode, 0);
    EXPECT_EQ(d.EditKey, 0);
  });
}

TEST_F(HyoukaTest, EnterAndTabMoveByTheEndingKey) {
  h.HtHouhou = 1;
  RunDialog([&](Dialog& d) {
    ui::Grid& g = d.Grid1;
    Edit(d, 1, 5, 2, "5");  // the lowest stage: no move onto the total row
    EXPECT_EQ(g.Row(), 5);
    // With shift mask 1 Enter goes up instead of down, from row 3 to 2.
    Edit(d, 1, 3, 2, "5", 13, 1);
    EXPECT_EQ(g.Row(), 2);
    Edit(d, 1, 3, 2, "5", 13, 2);  // other masks write without moving
    EXPECT_EQ(g.TextMatrix(3, 2), "5");
    EXPECT_EQ(g.Row(), 3);
    Edit(d, 1, 2, 2, "5", 9, 1);
    EXPECT_EQ(g.Col(), 1);
    // Shift with Tab stops at column 1, since column 0 holds the stage labels and is not for
    // editing. Forward, Tab stops at the last column.
    Edit(d, 1, 2, 1, "Ｓ", 9, 1);
    EXPECT_EQ(g.Col(), 1);
    Edit(d, 1, 2, 2, "5", 9);
    EXPECT_EQ(g.Col(), 2);
    Edit(d, 1, 2, 2, "5", 108);  // the keypad separator is Enter
    EXPECT_EQ(g.Row(), 3);
  });
  // The bounds method has no total row, so row 5 is both the last stage and the last row, and
  // Enter stays there.
  h.HtHouhou = 0;
  RunDialog([&](Dialog& d) {
    Edit(d, 1, 4, 2, "5");
    EXPECT_EQ(d.Grid1.Row(), 5);
    Edit(d, 1, 5, 2, "5");
    EXPECT_EQ(d.Grid1.Row(), 5);
  });
}

TEST_F(HyoukaTest, TypingStartsAnEditThatTheOverlaySeedsAnewFromItsFirstCharacter) {
  RunDialog([&](Dialog& d) {
    focus.Move(DialogFocus::Grid1);
    d.Grid1.Select(2, 1, 2, 1);
    std::string a = "a";
    // A typed character only starts the edit; releasing the key hands it to the input line.
    // EditMode is 1 for an edit begun by typing and 2 for one that opens the cell's present text.
    d.Grid1.events->KeyPress(a);
    int up = 65;
    d.Grid1.events->KeyUp(up, 0);
    EXPECT_EQ(d.EditMode, 1);
    EXPECT_EQ(focus.current, DialogFocus::Input1);
    EXPECT_EQ(d.txtInput.Text.get(), "a");
    EXPECT_EQ(d.GText1.Text.get(), "a");
    d.txtInput.Text = "abc";
    focus.Move(DialogFocus::Overlay1);
    d.GText1_Click();
    // Giving the overlay the focus starts the edit over from the character that began it, so the
    // "bc" added since is dropped.
    EXPECT_EQ(d.txtInput.Text.get(), "a");
    InputKey(d.txtInput, 27);  // Esc discards
    EXPECT_EQ(d.Grid1.TextMatrix(2, 1), "４");

    // The space bar seeds a space; the symbol is written as typed.
    std::string space = " ";
    d.Grid1.events->KeyPress(space);
    up = 32;
    d.Grid1.events->KeyUp(up, 0);
    EXPECT_EQ(d.txtInput.Text.get(), " ");
    d.txtInput.Text = " Ｓ ";
    InputKey(d.txtInput, 13);
    EXPECT_EQ(d.Grid1.TextMatrix(2, 1), " Ｓ ");
    d.cmdHt.Click();
  });
  // The cell keeps the spaces as typed, and storing the page trims them from the symbol.
  EXPECT_EQ(h.HtKigou[2], "Ｓ");
}

TEST_F(HyoukaTest, AKeyPressedBeforeThePreviousOneIsReleasedIsNotLost) {
  RunDialog([&](Dialog& d) {
    focus.Move(DialogFocus::Grid1);
    d.Grid1.Select(1, 2, 1, 2);
    // Both characters arrive before any release, as in fast typing. They must be gathered, since
    // seeding the input line with just one would turn 80 into 8 or 0.
    for (const char* ch : {"8", "0"}) {
      std::string t = ch;
      d.Grid1.events->KeyPress(t);
    }
    int up = 56;
    d.Grid1.events->KeyUp(up, 0);
    EXPECT_EQ(d.txtInput.Text.get(), "80");
    InputKey(d.txtInput, 13);
    EXPECT_EQ(d.Grid1.TextMatrix(1, 2), "80");
  });
}

// An input method composing on a grid keeps the focus there: the overlay
// shows what it has committed and its pre-edit, the releases of the keys it
// composes with start nothing, and the first key it leaves to the program
// ends the edit (Enter, Tab, Esc) or carries the text into the input line.
TEST_F(HyoukaTest, AConversionOnTheGridStaysThereUntilAKeyEndsOrCarriesIt) {
  auto release = [](ui::Grid& g, int code) { g.events->KeyUp(code, 0); };
  auto press = [](ui::Grid& g, int code) {
    g.events->KeyDown(code, 0);
    // The handler takes the key by reference and sets it to 0 when it has dealt with it; an
    // unchanged code means the key is passed on.
    return code;
  };
  h.HtValue[0][2] = 60;
  RunDialog([&](Dialog& d) {
    ui::Grid& g = d.Grid1;
    focus.Move(DialogFocus::Grid1);
    g.Select(2, 1, 2, 1);
    g.events->Composition("", "");  // the input method switched on
    EXPECT_EQ(d.EditMode, 0);
    // The first argument is the committed text and the second the text still being composed. The
    // overlay shows it at once, but the focus must stay on the grid or the conversion would be cut
    // off.
    g.events->Composition("", "ｙ");
    release(g, 'Y');
    g.events->Composition("", "ゆう");
    release(g, 'U');
    EXPECT_EQ(focus.current, DialogFocus::Grid1);
    EXPECT_EQ(d.EditMode, 1);
    EXPECT_TRUE(d.GText1.Visible.get());
    EXPECT_EQ(d.GText1.Text.get(), "ゆう");
    g.events->Composition("優", "");
    release(g, 13);  // the Enter that confirmed the conversion
    EXPECT_EQ(d.GText1.Text.get(), "優");
    // Confirming the conversion commits text to the edit, not to the cell; it takes one more Enter
    // to write it.
    EXPECT_EQ(g.TextMatrix(2, 1), "４");
    EXPECT_EQ(press(g, 13), 0);
    EXPECT_EQ(g.TextMatrix(2, 1), "優");
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(d.EditMode, 0);
    EXPECT_FALSE(d.GText1.Visible.get());

    // Esc after a conversion writes nothing.
    g.events->Composition("甲", "");
    EXPECT_EQ(press(g, 27), 0);
    EXPECT_EQ(g.TextMatrix(3, 1), "３");
    EXPECT_FALSE(d.GText1.Visible.get());

    // A composition given up before anything was committed leaves no edit.
    g.events->Composition("", "か");
    g.events->Composition("", "");
    EXPECT_EQ(d.EditMode, 0);
    EXPECT_FALSE(d.GText1.Visible.get());

    // Any other key carries the text into the input line, where it goes on.
    g.events->Composition("乙", "");
    EXPECT_EQ(press(g, 8), 8);
    EXPECT_EQ(focus.current, DialogFocus::Input1);
    EXPECT_EQ(d.txtInput.Text.get(), "乙");
    EXPECT_EQ(d.GText1.Text.get(), "乙");
    InputKey(d.txtInput, 13);
    EXPECT_EQ(g.TextMatrix(3, 1), "乙");

    // A value cell refuses a text without a number and keeps it in an edit.
    focus.Move(DialogFocus::Grid1);
    // Row 2 holds the 60 seeded above, so a refused text can be told from a written one.
    g.Select(2, 2, 2, 2);
    g.events->Composition("ろく", "");
    EXPECT_EQ(press(g, 13), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "数値で入力してください。");
    EXPECT_EQ(focus.current, DialogFocus::Input1);
    EXPECT_EQ(d.txtInput.Text.get(), "ろく");
    EXPECT_EQ(g.TextMatrix(2, 2), "60");
    // The refused text went on as an ordinary edit in the input line, where it can be corrected
    // and entered as usual.
    d.txtInput.Text = "６５";
    InputKey(d.txtInput, 13);
    EXPECT_EQ(g.TextMatrix(2, 2), "６５");
  });
}

// A click on the grid ends what the input method composes there as Enter
// would, with what the input method hands over (fcitx5 commits its
// pre-edit), then edits the cell clicked. With nothing handed over the cell
// keeps what was confirmed, or its text; a value cell that refuses the text
// keeps it in an edit, and the click is not taken.
TEST_F(HyoukaTest, AClickDuringAConversionOnTheGridCommitsIt) {
  struct Case {
    const char* name;
    int col;
    const char* confirmed;  // committed on the grid before the click
    const char* handedOver;
    const char* cell;  // the cell composed into, after
    bool taken;
  };
  const Case cases[] = {
      {"symbol", 1, "甲", "乙", "甲乙", true},       {"symbol, kept back", 1, "甲", "", "甲", true},
      {"nothing at all", 1, "", "", "４", true},     {"value", 2, "", "６５", "６５", true},
      {"refused value", 2, "", "ろく", "60", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    h.HtKigou[2] = "４";
    h.HtValue[0][2] = 60;
    RunDialog([&](Dialog& d) {
      ui::Grid& g = d.Grid1;
      focus.Move(DialogFocus::Grid1);
      g.Select(2, c.col, 2, c.col);
      if (*c.confirmed) g.events->Composition(c.confirmed, "");
      g.events->Composition("", "かな");
      host.onFinishComposition = [&] { g.events->Composition(c.handedOver, ""); };
      ClickCell(d, 1, 3, c.col);
      host.onFinishComposition = nullptr;
      EXPECT_GT(host.compositionsFinished, 0);
      EXPECT_EQ(focus.current, DialogFocus::Input1);
      if (c.taken) {
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(g.TextMatrix(2, c.col), c.cell);
        EXPECT_EQ(g.Row(), 3);
        EXPECT_EQ(d.txtInput.Text.get(), c.col == 1 ? "３" : "");
        InputKey(d.txtInput, 27);
      } else {
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"数値で入力してください。"});
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(d.txtInput.Text.get(), c.handedOver);
        EXPECT_TRUE(d.GText1.Visible.get());
        EXPECT_EQ(d.GText1.Text.get(), c.handedOver);
        InputKey(d.txtInput, 27);
      }
      EXPECT_EQ(g.TextMatrix(2, c.col), c.cell);
      EXPECT_EQ(g.TextMatrix(3, c.col), c.col == 1 ? "３" : "0");
      d.cmdClose.Click();
    });
  }
}

// A click on another cell ends the edit as Enter would, then edits the cell
// clicked; a value the cell refuses keeps the edit open and the click is
// not taken. Esc still discards.
TEST_F(HyoukaTest, AClickOnAnotherCellCommitsTheEditFirst) {
  struct Case {
    const char* typed;
    bool taken;
  };
  const Case cases[] = {{"99", true}, {"約12", false}};
  h.HtHouhou = 1;  // a percentage: the "合計" row sums
  for (const Case& c : cases) {
    host.messages.clear();
    RunDialog([&](Dialog& d) {
      ui::Grid& g = d.Grid1;
      const std::string before = g.TextMatrix(1, 2), total = g.TextMatrix(h.HtDankai + 1, 2);
      ClickCell(d, 1, 1, 2);
      d.txtInput.Text = c.typed;
      ClickCell(d, 1, 3, 2);
      EXPECT_EQ(focus.current, DialogFocus::Input1) << c.typed;
      if (c.taken) {
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(g.TextMatrix(1, 2), c.typed);
        EXPECT_NE(g.TextMatrix(h.HtDankai + 1, 2), total);
        EXPECT_EQ(g.Row(), 3);
        EXPECT_EQ(d.txtInput.Text.get(), g.TextMatrix(3, 2) == "0" ? "" : g.TextMatrix(3, 2));
      } else {
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"数値で入力してください。"});
        EXPECT_EQ(g.TextMatrix(1, 2), before);
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(d.txtInput.Text.get(), c.typed);
        EXPECT_TRUE(d.GText1.Visible.get());
        EXPECT_EQ(d.GText1.Text.get(), c.typed);
      }
      InputKey(d.txtInput, 27);
      EXPECT_EQ(g.TextMatrix(1, 2), c.taken ? c.typed : before);
      d.cmdClose.Click();
    });
  }
}

TEST_F(HyoukaTest, GridKeysOutsideAnEdit) {
  h.HtHouhou = 1;
  RunDialog([&](Dialog& d) {
    ui::Grid& g = d.Grid1;
    focus.Move(DialogFocus::Grid1);
    g.Select(5, 2, 5, 2);
    int key = 13;
    g.events->KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(g.Row(), 6);  // Enter reaches the total row outside an edit
    key = 46;
    g.events->KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(g.TextMatrix(6, 2), "0");
    key = 9;
    // Tab with shift mask 2 leaves the column alone, while mask 1 below moves left from 2 to 1.
    g.events->KeyDown(key, 2);
    EXPECT_EQ(g.Col(), 2);
    key = 9;
    g.events->KeyDown(key, 1);
    EXPECT_EQ(g.Col(), 1);
    key = 38;  // arrows are the grid's own
    g.events->KeyDown(key, 0);
    EXPECT_EQ(key, 38);
    g.Select(1, 1, 1, 1);
    key = 113;
    g.events->KeyDown(key, 0);
    EXPECT_EQ(d.EditMode, 2);
    EXPECT_EQ(d.txtInput.Text.get(), "５");
    // A total typed into the total row shows until the next re-summing and is never stored.
    InputKey(d.txtInput, 27);
    // The total row can be edited like any other cell, but the next edit of a stage sums it again:
    // the other stages are 0, so 40 replaces 999.
    Edit(d, 1, 6, 2, "999");
    EXPECT_EQ(g.TextMatrix(6, 2), "999");
    Edit(d, 1, 1, 2, "40");
    EXPECT_EQ(g.TextMatrix(6, 2), "40");
  });
}

// Repeats the basic edits on the second grid, where a mix-up of the two editors would put the
// focus or the text on the wrong page. With three stages the total is in row 4, here 3 + 4 = 7.
TEST_F(HyoukaTest, ViewpointGridEditsWithItsOwnInputLine) {
  h.KtHouhou = 2;
  RunDialog([&](Dialog& d) {
    Tab(d, 2);
    Edit(d, 2, 1, 2, "3");
    Edit(d, 2, 2, 2, "4");
    EXPECT_EQ(focus.current, DialogFocus::Grid2);
    EXPECT_EQ(d.Grid2.TextMatrix(4, 2), "7");
    EXPECT_EQ(d.Grid2.Row(), 3);
    d.cmdKanten.Click();
  });
  // Head counts for the year end: stages 1 and 2 lie in slots 6 and 7, at index 1.
  EXPECT_EQ(h.KtValue[2][6][1], 3.0f);
  EXPECT_EQ(h.KtValue[2][7][1], 4.0f);
}

}  // namespace
}  // namespace krv::test
