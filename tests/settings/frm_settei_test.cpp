/*
 * Drives the settings dialog with scripts and checks what it shows, what it writes to the sheet
 * state and what it leaves behind when it closes. A test first fills s, the grid, the stored
 * settings or the host's queued font answers, because the dialog reads them while it opens or
 * while the script runs. RunDialog then hands the open dialog to the script, which works the
 * controls and normally ends with OK or Cancel. The item-count boxes form one flat array for three
 * terms of five rows, so term t and row v share index 5 * t + v in the boxes, the spins and the
 * expected values.
 */
#include <string>
#include <vector>

#include "settings/frm_settei.h"
#include "settings_fixture.h"

namespace krv::test {
namespace {

using FrmSetteiTest = SettingsTest;

// Reads the name boxes in row order, hidden rows included, so a test can also see what a row keeps
// or loses while it is not shown.
std::vector<std::string> Names(FrmSettei& d) {
  std::vector<std::string> names;
  for (auto& box : d.txtKanten) names.push_back(box.Text);
  return names;
}

// Takes the name box as the measure of whether a row is shown and expects the candidate button and
// the three terms' count boxes and spins to agree with it. Row v = 2, for example, covers count
// boxes 2, 7 and 12. A row shown only in part fails here, whatever the caller compares the result
// with.
std::vector<bool> RowsShown(FrmSettei& d) {
  std::vector<bool> shown;
  for (int v = 0; v < 5; ++v) {
    const bool row = d.txtKanten[v].Visible;
    EXPECT_EQ(d.cmdKouho[v].Visible.get(), row);
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(d.txtKantenNum[5 * t + v].Visible.get(), row);
      EXPECT_EQ(d.spbKantenNum[5 * t + v].Visible.get(), row);
    }
    shown.push_back(row);
  }
  return shown;
}

TEST_F(FrmSetteiTest, LoadShowsTheSettings) {
  s.Head.Title = "  一学年　数学  ";
  s.Fonts.TitleFont = TitleFontRec{" ＭＳ ゴシック ", 12, 1, 0, 1};
  s.UserName = " 山田 ";
  s.Head.MKantenNum = 5;
  s.Head.Kanten = {" 関心 ", "思考", "技能", "知識", " 言語"};
  // Gives the fifteen counts different values from 1 to 15, so a mixed-up term or row shows. Term
  // 1, row 2 gets 1 + 5 + 2 = 8 and must appear in box 7.
  for (int t = 0; t < 3; ++t)
    for (int v = 0; v < 5; ++v) s.Disp.KantenNum[t][v] = static_cast<int16_t>(1 + t * 5 + v);
  for (int i = 0; i < 3; ++i) AddStudent("生徒" + std::to_string(i));
  s.Head.ViewNumFix = 1;
  // Differs on purpose from the three students added above, to tell the two possible sources of
  // the row box apart.
  s.Head.ViewNum = 99;
  s.GHyouka() = 1.0f;
  s.GOption() = 2.0f;
  // Column 1 has a width and column 2 has none, which is how the dialog decides the two column
  // ticks.
  grid.SetColWidth(1, 700);
  grid.SetColWidth(2, 0);
  s.Disp.ViewCheck[5][1] = 450;

  // The expectations sit inside the script and would be skipped without a failure if the dialog
  // did not open; the flag is asserted afterwards.
  bool ran = false;
  RunDialog([&](FrmSettei& d) {
    ran = true;
    EXPECT_EQ(d.SSTab1.Tab.get(), 1);
    EXPECT_EQ(d.Left.get(), 1500);
    EXPECT_EQ(d.Top.get(), 1500);
    // The outer blanks are cut from the title at load, while the full-width space inside it stays.
    EXPECT_EQ(d.txtTitle.Text.get(), "一学年　数学");
    EXPECT_EQ(d.txtTitle.TextFont.get(), (ui::Font{"ＭＳ ゴシック", 12, true, false, true}));
    // Unlike the title, the user name is shown with its blanks; they are cut when OK stores it.
    EXPECT_EQ(d.txtUser.Text.get(), " 山田 ");
    EXPECT_EQ(d.txtMKantenNum.Text.get(), "5");
    EXPECT_EQ(d.spbMKantenNum.Value.get(), 5);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"関心", "思考", "技能", "知識", "言語"}));
    EXPECT_EQ(RowsShown(d), std::vector<bool>(5, true));
    for (int j = 0; j < 15; ++j) {
      EXPECT_EQ(d.txtKantenNum[j].Text.get(), std::to_string(j + 1));
      EXPECT_EQ(d.spbKantenNum[j].Value.get(), j + 1);
    }
    EXPECT_EQ(d.chkViewCol[0].Value.get(), 1);
    EXPECT_EQ(d.chkViewCol[1].Value.get(), 0);
    EXPECT_EQ(d.chkViewNum.Value.get(), 1);
    EXPECT_TRUE(d.txtViewNum.Enabled.get());
    EXPECT_TRUE(d.spbViewNum.Enabled.get());
    EXPECT_EQ(d.txtViewNum.Text.get(), "3");  // the rows, not ViewNum
    EXPECT_EQ(d.spbViewNum.Value.get(), 3);
    // The row count cannot be set below the number of students, so the lower end of the bar moves
    // with the roster.
    EXPECT_EQ(d.spbViewNum.Min, 3);
    EXPECT_EQ(d.spbViewNum.Max, 600);
    EXPECT_TRUE(d.optGHyouka[1].Value.get());
    EXPECT_FALSE(d.optGHyouka[0].Value.get());
    EXPECT_EQ(d.SelGHyouka, 1);
    // Option value 2 ticks chk3G, 1 ticks chk12G and 0 ticks neither.
    EXPECT_EQ(d.chk3G.Value.get(), 1);
    EXPECT_EQ(d.chk12G.Value.get(), 0);
    d.cmdCancel_Click();
  });
  ASSERT_TRUE(ran);
  // The widths of shown columns are kept at load; a hidden one keeps its value.
  EXPECT_EQ(s.Disp.ViewCheck[5][0], 700);
  EXPECT_EQ(s.Disp.ViewCheck[5][1], 450);
}

TEST_F(FrmSetteiTest, OkCopiesTheControls) {
  AddStudent("a");
  // Queued before the dialog opens, since cmdTitleFont_Click takes its answer from this list. The
  // blanks around the name must be gone once OK has stored it.
  host.fontAnswers.push_back(ui::Font{" IPAゴシック ", 16, true, true, false});
  RunDialog([&](FrmSettei& d) {
    EXPECT_EQ(d.optGHyouka[0].Value.get(), true);
    d.txtTitle.Text = "  期末  ";
    d.txtUser.Text = "  佐藤  ";
    d.cmdTitleFont_Click();
    Type(d.txtMKantenNum, "5");
    for (int v = 0; v < 5; ++v) d.txtKanten[v].Text = "  名" + std::to_string(v) + " ";
    // Runs from 16 down to 2, so the values stay inside the allowed 1 to 16 and differ from one
    // another. Box 7 gets 9, which is term 1, row 2 in the stored table.
    for (int j = 0; j < 15; ++j) Type(d.txtKantenNum[j], std::to_string(16 - j));
    Click(d.chkViewCol[1]);  // sex column off
    Click(d.chkViewNum);
    // Typed after the tick, which enables the box; 40 lies between the one student row and the
    // limit of 600.
    Type(d.txtViewNum, "40");
    d.optGHyouka[1].Click();
    Click(d.chk12G);
    d.Left = 2222;
    d.Top = 3333;
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.SetteiCancel, 0);
  EXPECT_EQ(s.Head.Title, "期末");
  EXPECT_EQ(s.UserName, "佐藤");
  EXPECT_EQ(s.Fonts.TitleFont.Name, "IPAゴシック");
  EXPECT_EQ(s.Fonts.TitleFont.Size, 16.0f);
  EXPECT_EQ(s.Fonts.TitleFont.Bold, 1);
  EXPECT_EQ(s.Fonts.TitleFont.Italic, 1);
  EXPECT_EQ(s.Fonts.TitleFont.Underline, 0);
  EXPECT_EQ(s.Head.MKantenNum, 5);
  for (int v = 0; v < 5; ++v) EXPECT_EQ(s.Head.Kanten[v], "名" + std::to_string(v));
  for (int t = 0; t < 3; ++t)
    for (int v = 0; v < 5; ++v) EXPECT_EQ(s.Disp.KantenNum[t][v], 16 - (5 * t + v)) << t << "," << v;
  EXPECT_EQ(s.Disp.ColWid[1], 500);  // the width kept for the class column
  EXPECT_EQ(s.Disp.ColWid[2], 0);
  EXPECT_EQ(s.Head.ViewNumFix, 1);
  EXPECT_EQ(s.Head.ViewNum, 40);
  EXPECT_EQ(s.GHyouka(), 1.0f);
  EXPECT_EQ(s.GOption(), 1.0f);
  // The window position goes to the stored settings when the dialog closes, not to the sheet.
  EXPECT_EQ(host.GetSetting("KRV", "Settings", "SetteiLeft", ""), "2222");
  EXPECT_EQ(host.GetSetting("KRV", "Settings", "SetteiTop", ""), "3333");
}

// Characters the file lacks in the title, the user and the viewpoint names
// are named once at OK, and the sheet holds them as the file keeps them.
TEST_F(FrmSetteiTest, OkNamesTheCharactersTheFileLacks) {
  RunDialog([&](FrmSettei& d) {
    // The character that cannot be kept stands here and again in the second viewpoint name, yet
    // the message lists it once, in the order of first appearance. It takes four bytes in UTF-8
    // but is replaced by a single question mark.
    d.txtTitle.Text = "𠮷野の組";
    // This variant character can be kept by the file, so it must pass unchanged and stay out of
    // the message.
    d.txtUser.Text = "髙橋";
    d.txtKanten[0].Text = "関心🙂";
    d.txtKanten[1].Text = "𠮷";
    d.cmdOK_Click();
  });
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"「𠮷🙂」はデータファイルに保存できない文字のため、「?"
                                     "」に置き換えます。"});
  EXPECT_EQ(s.Head.Title, "?野の組");
  EXPECT_EQ(s.UserName, "髙橋");
  EXPECT_EQ(s.Head.Kanten[0], "関心?");
  EXPECT_EQ(s.Head.Kanten[1], "?");
}

TEST_F(FrmSetteiTest, OkClearsTheTicksOfTheHiddenEvaluationViews) {
  // Ticks both families of views, so that the test can see which ones OK clears and which it
  // leaves alone.
  for (auto* item : {&m.mnuView1k, &m.mnuView2k, &m.mnuView1b, &m.mnuView2b, &m.mnuView3K, &m.mnuView3b})
    item->Checked = true;
  // Starts from the other choice, so that the first dialog makes a real change.
  s.GHyouka() = 1.0f;
  RunDialog([](FrmSettei& d) {
    d.optGHyouka[0].Click();
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.GHyouka(), 0.0f);
  // Choice 0 clears the 1b and 2b views and choice 1 clears the 1k and 2k views. The two mnuView3
  // items stay ticked under both.
  EXPECT_FALSE(m.mnuView1b.Checked.get());
  EXPECT_FALSE(m.mnuView2b.Checked.get());
  EXPECT_TRUE(m.mnuView1k.Checked.get());
  EXPECT_TRUE(m.mnuView3b.Checked.get());

  RunDialog([](FrmSettei& d) {
    d.optGHyouka[1].Click();
    d.cmdOK_Click();
  });
  EXPECT_FALSE(m.mnuView1k.Checked.get());
  EXPECT_FALSE(m.mnuView2k.Checked.get());
  EXPECT_TRUE(m.mnuView3K.Checked.get());
}

TEST_F(FrmSetteiTest, EvaluationOptionsExcludeEachOther) {
  s.GOption() = 1.0f;
  RunDialog([](FrmSettei& d) {
    EXPECT_EQ(d.chk12G.Value.get(), 1);
    // Ticking one box must untick the other, because a single number stores the option and cannot
    // hold both.
    Click(d.chk3G);
    EXPECT_EQ(d.chk12G.Value.get(), 0);
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.GOption(), 2.0f);
  RunDialog([](FrmSettei& d) {
    // The dialog opens with chk3G ticked from the stored 2, so this click unticks it and the
    // option becomes 0.
    Click(d.chk3G);  // neither
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.GOption(), 0.0f);
}

// A count box never stores another number than the one typed: OK refuses a
// text that is not a whole number of the box's range, names the range, shows
// the bar's value again, selected whole in the box, and stays open.
TEST_F(FrmSetteiTest, OkRefusesCountsOutOfRangeAndTheBoxShowsWhatIsKept) {
  // Two students make 2 the lower end of the row count's range, which the second message below
  // names.
  AddStudent("a");
  AddStudent("b");
  const std::string kItems = "項目数は 1 から 16 までの整数で入力してください。";
  RunDialog([&](FrmSettei& d) {
    // Sets the bar to 9 first. The refused texts below leave the bar alone, and so 9 is what the
    // box returns to.
    Type(d.txtKantenNum[0], "9");
    // Covers numbers above the range, one too large for a 32-bit integer, zero, a negative number,
    // a fraction, plain text, an empty box and a number with a character after it. The fraction is
    // not rounded to 9, nor is the last text read as 9.
    for (const char* text : {"99", "99999999999", "20", "0", "-1", "9.4", "abc", "", "9点"}) {
      // Drops the message of the previous round, so the check before OK sees only what leaving the
      // box caused.
      host.messages.clear();
      Type(d.txtKantenNum[0], text);
      Leave(d.txtKantenNum[0]);
      EXPECT_TRUE(host.messages.empty()) << text;  // leaving the box says nothing yet
      d.cmdOK_Click();
      EXPECT_TRUE(d.IsLoaded()) << text;
      EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{kItems})) << text;
      EXPECT_EQ(d.txtKantenNum[0].Text.get(), "9") << text;
      EXPECT_EQ(d.txtKantenNum[0].SelStart.get(), 0) << text;  // selected whole: typing replaces it
      EXPECT_EQ(d.txtKantenNum[0].SelLength.get(), 1) << text;
    }
    Type(d.txtKantenNum[1], "１２");  // full-width digits from the input method
    // Blanks around a number are accepted, as are full-width digits; both are stored as plain
    // numbers.
    Type(d.txtKantenNum[2], " 16 ");
    Click(d.chkViewNum);
    host.messages.clear();
    Type(d.txtViewNum, "900");
    d.cmdOK_Click();
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"表示行数は 2 から 600 までの整数で入力してください。"}));
    EXPECT_EQ(d.txtViewNum.Text.get(), "2");
    EXPECT_EQ(d.txtViewNum.SelLength.get(), 1);
    // The dialog opens on tab 1 and the script does not switch tabs itself, so the refusal has
    // brought this one forward.
    EXPECT_EQ(d.SSTab1.Tab.get(), 2);
    Type(d.txtViewNum, "5");
    d.cmdOK_Click();
    // With the last count corrected OK goes through, so a refusal does not block a later try.
    EXPECT_FALSE(d.IsLoaded());
  });
  EXPECT_EQ(s.Disp.KantenNum[0][0], 9);
  EXPECT_EQ(s.Disp.KantenNum[0][1], 12);
  EXPECT_EQ(s.Disp.KantenNum[0][2], 16);
  EXPECT_EQ(s.Head.ViewNum, 5);
}

// A count outside 1..16 read from a damaged file shows as the one OK stores.
TEST_F(FrmSetteiTest, ACountOutOfRangeFromTheFileShowsAsTheNearestAllowed) {
  // Fills the table with valid counts, so that the single bad one set below is what the dialog has
  // to handle.
  for (int t = 0; t < 3; ++t)
    for (int v = 0; v < 5; ++v) s.Disp.KantenNum[t][v] = 5;
  s.Disp.KantenNum[1][2] = 40;
  RunDialog([](FrmSettei& d) {
    // Term 1, row 2 is box 5 + 2 = 7, and 40 is pulled down to the upper limit of 16.
    EXPECT_EQ(d.txtKantenNum[7].Text.get(), "16");
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.Disp.KantenNum[1][2], 16);
}

TEST_F(FrmSetteiTest, CancelCopiesNothing) {
  s.Head.Title = "元";
  s.GOption() = 0.0f;
  RunDialog([](FrmSettei& d) {
    d.txtTitle.Text = "新";
    Click(d.chk12G);
    Type(d.txtKantenNum[0], "9");
    d.cmdCancel_Click();
  });
  EXPECT_EQ(s.SetteiCancel, 1);
  EXPECT_EQ(s.Head.Title, "元");
  EXPECT_EQ(s.GOption(), 0.0f);
  EXPECT_EQ(s.Disp.KantenNum[0][0], 5);
  // The position is saved on Cancel too. The query's own default is empty, so 1500 must have been
  // written by the dialog.
  EXPECT_EQ(host.GetSetting("KRV", "Settings", "SetteiLeft", ""), "1500");
}

TEST_F(FrmSetteiTest, TheWindowFrameActsAsCancel) {
  s.Head.Title = "元";
  // The script returns without pressing a button, which leaves the closing to the window frame.
  RunDialog([](FrmSettei& d) { d.txtTitle.Text = "新"; });  // closed by the frame
  EXPECT_EQ(s.SetteiCancel, 1);
  EXPECT_EQ(s.Head.Title, "元");
  EXPECT_FALSE(SetteiDialog(*app).IsLoaded());
  // The next opening starts again with SetteiCancel 0.
  RunDialog([&](FrmSettei& d) {
    EXPECT_EQ(s.SetteiCancel, 0);
    d.cmdOK_Click();
  });
  EXPECT_EQ(s.SetteiCancel, 0);
}

TEST_F(FrmSetteiTest, LeavingTheCountBoxWritesTheCountAtOnce) {
  RunDialog([&](FrmSettei& d) {
    Type(d.txtMKantenNum, "3");
    // Typing the count changes which rows are shown; leaving the box is what stores the number and
    // greys the fourth row.
    Leave(d.txtMKantenNum);
    EXPECT_EQ(s.Head.MKantenNum, 3);
    // Row 4 is greyed with three viewpoints.
    EXPECT_FALSE(d.txtKanten[3].Enabled.get());
    EXPECT_FALSE(d.cmdKouho[3].Enabled.get());
    // The fourth row (v = 3) in the three terms: 3, 5 + 3 and 10 + 3.
    for (int j : {3, 8, 13}) {
      EXPECT_FALSE(d.txtKantenNum[j].Enabled.get());
      EXPECT_FALSE(d.spbKantenNum[j].Enabled.get());
    }
    // The fifth row's box stays enabled; with three viewpoints it is hidden, not greyed.
    EXPECT_TRUE(d.txtKanten[4].Enabled.get());
    d.cmdCancel_Click();
  });
  EXPECT_EQ(s.SetteiCancel, 1);
  EXPECT_EQ(s.Head.MKantenNum, 3);  // the caller restores it
}

// One typed count, the text the box must then hold, and the five names that result. Rows past the
// count have empty names.
struct CountCase {
  std::string typed;
  std::string shown;
  std::vector<std::string> names;
};

TEST_F(FrmSetteiTest, TheCountWritesTheDefaultNamesAndShowsItsRows) {
  // Counts 3, 4 and 5 are taken as typed; 6, 2 and an empty text become 4. Five viewpoints have a
  // name set of their own, which changes rows 2 to 4 and is not just the four names plus one.
  const CountCase cases[] = {
      {"3", "3", {"関心", "思考", "技能", "", ""}},         {"4", "4", {"関心", "思考", "技能", "知識", ""}},
      {"5", "5", {"関心", "話聞", "書く", "読む", "言語"}}, {"6", "4", {"関心", "思考", "技能", "知識", ""}},
      {"", "4", {"関心", "思考", "技能", "知識", ""}},      {"2", "4", {"関心", "思考", "技能", "知識", ""}},
  };
  RunDialog([&](FrmSettei& d) {
    for (const auto& c : cases) {
      Type(d.txtMKantenNum, c.typed == "5" ? "3" : "5");  // start from another count
      // Has to follow the starting count, because typing a count writes the default names. The
      // overwritten text then shows that the next count replaces names the user typed.
      for (auto& box : d.txtKanten) box.Text = "打った名前";
      Type(d.txtMKantenNum, c.typed);
      EXPECT_EQ(d.txtMKantenNum.Text.get(), c.shown) << c.typed;
      EXPECT_EQ(d.spbMKantenNum.Value.get(), std::stoi(c.shown)) << c.typed;
      EXPECT_EQ(Names(d), c.names) << c.typed;
      const int count = std::stoi(c.shown);
      std::vector<bool> shown;
      for (int v = 0; v < 5; ++v) shown.push_back(v < count);
      EXPECT_EQ(RowsShown(d), shown) << c.typed;
    }
    // The spin writes its value into the box, which runs the rule.
    d.spbMKantenNum.Value = 3;
    // The test fires the handler itself after setting the value, as Type does for the boxes.
    d.spbMKantenNum.Change();
    EXPECT_EQ(d.txtMKantenNum.Text.get(), "3");
    EXPECT_FALSE(d.txtKanten[3].Visible.get());
    d.cmdCancel_Click();
  });
}

TEST_F(FrmSetteiTest, AStoredCountOutsideThreeToFiveBecomesFour) {
  for (int stored : {2, 7}) {
    s.Head.MKantenNum = static_cast<int16_t>(stored);
    s.Head.Kanten = {"A", "B", "C", "D", "E"};
    RunDialog([&](FrmSettei& d) {
      // The corrected count is already in the sheet while the dialog is open, before a button is
      // pressed.
      EXPECT_EQ(s.Head.MKantenNum, 4);
      EXPECT_EQ(d.txtMKantenNum.Text.get(), "4");
      // Unlike a typed count, the correction at load keeps the stored names, and the hidden fifth
      // row still holds its own.
      EXPECT_EQ(Names(d), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
      EXPECT_FALSE(d.txtKanten[4].Visible.get());
      d.cmdCancel_Click();
    });
  }
}

TEST_F(FrmSetteiTest, NoStoredItemCountsShowFive) {
  for (auto& term : s.Disp.KantenNum) term.fill(0);
  // A single count in range does not make the table count as stored: box 7 shows 5 like the
  // others, not 9.
  s.Disp.KantenNum[1][2] = 9;
  RunDialog([](FrmSettei& d) {
    for (int j = 0; j < 15; ++j) {
      EXPECT_EQ(d.txtKantenNum[j].Text.get(), "5");
      EXPECT_EQ(d.spbKantenNum[j].Value.get(), 5);
    }
    // Item-count spins and boxes follow each other within 1..16.
    d.spbKantenNum[4].Value = 6;
    d.spbKantenNum[4].Change();
    EXPECT_EQ(d.txtKantenNum[4].Text.get(), "6");
    Type(d.txtKantenNum[4], "0");
    // A number out of range does not move the bar, so the bar keeps the last valid value for OK to
    // return to.
    EXPECT_EQ(d.spbKantenNum[4].Value.get(), 6);
    Type(d.txtKantenNum[4], "16");
    EXPECT_EQ(d.spbKantenNum[4].Value.get(), 16);
    d.cmdCancel_Click();
  });
}

TEST_F(FrmSetteiTest, CandidateButtonsCycleThroughTheirLists) {
  const std::vector<std::vector<std::string>> lists = {
      {"関心", "意欲", "態度"},
      {"表現", "思考", "判断", "工夫", "発想", "構想", "創意", "話す聞く", "見方", "考え方"},
      {"技能", "表現", "処理", "能力", "観察", "実験", "創造", "運動", "理解", "書く"},
      {"知識", "理解", "技能", "鑑賞", "読む"},
      {"知識", "理解", "技能", "言語"},
  };
  s.Head.MKantenNum = 5;
  RunDialog([&](FrmSettei& d) {
    for (int v = 0; v < 5; ++v) {
      std::vector<std::string> got;
      // Two clicks more than the list is long: one reaches the empty entry, the next starts over.
      // Row 1 has three entries, so five clicks give those three, an empty name and the first
      // again, and the following click gives the second.
      for (size_t i = 0; i < lists[v].size() + 2; ++i) {
        d.cmdKouho_Click(v);
        got.push_back(d.txtKanten[v].Text);
      }
      auto want = lists[v];
      want.push_back("");
      want.push_back(lists[v][0]);
      EXPECT_EQ(got, want) << "row " << v + 1;
    }
    d.cmdCancel_Click();
  });
  // The positions survive closing: row 1 goes on with its second entry.
  RunDialog([](FrmSettei& d) {
    d.cmdKouho[0].Click();
    EXPECT_EQ(d.txtKanten[0].Text.get(), "意欲");
    d.cmdCancel_Click();
  });
}

TEST_F(FrmSetteiTest, EnterMovesThroughTheShownBoxes) {
  // Set by the notice listeners below and compared by address only. The cast there relies on the
  // focus going to a text box.
  ui::TextBox* focused = nullptr;
  std::vector<ui::Connection> listening;
  auto watch = [&focused, &listening](FrmSettei& d) {
    for (auto* box : d.Controls())
      listening.push_back(box->Changed.Connect([&focused, box](ui::Control&, const ui::Notice& n) {
        if (n == ui::Notice::kFocus) focused = static_cast<ui::TextBox*>(box);
      }));
  };
  RunDialog([&](FrmSettei& d) {
    watch(d);
    auto enter = [&](ui::TextBox& box, int shift) {
      int key = 13;
      // Finds the box by its address, because the key handler belongs to the array element.
      for (int v = 0; v < 5; ++v)
        if (&box == &d.txtKanten[v]) d.txtKanten[v].KeyDown(key, shift);
      for (int j = 0; j < 15; ++j)
        if (&box == &d.txtKantenNum[j]) d.txtKantenNum[j].KeyDown(key, shift);
      EXPECT_EQ(key, 0);  // the key is taken
      return focused;
    };
    // Four viewpoints.
    EXPECT_EQ(enter(d.txtKanten[0], 0), &d.txtKanten[1]);
    // The order is the shown names first, then the counts term by term. The last shown name, index
    // 3, is followed by the first count.
    EXPECT_EQ(enter(d.txtKanten[3], 0), &d.txtKantenNum[0]);
    // Passes over box 4, which belongs to the hidden fifth row.
    EXPECT_EQ(enter(d.txtKantenNum[3], 0), &d.txtKantenNum[5]);
    // Box 13 is 10 + 3, the last shown count, so Enter wraps to the first name. With Shift the
    // next line goes the same way back.
    EXPECT_EQ(enter(d.txtKantenNum[13], 0), &d.txtKanten[0]);
    EXPECT_EQ(enter(d.txtKanten[0], 1), &d.txtKantenNum[13]);
    EXPECT_EQ(enter(d.txtKantenNum[5], 1), &d.txtKantenNum[3]);
    // Three viewpoints with row 4 greyed: it is passed over too.
    Type(d.txtMKantenNum, "3");
    Leave(d.txtMKantenNum);
    EXPECT_EQ(enter(d.txtKanten[2], 0), &d.txtKantenNum[0]);
    // With three viewpoints the last count is 10 + 2 = 12, and boxes 13 and 14 are skipped.
    EXPECT_EQ(enter(d.txtKantenNum[12], 0), &d.txtKanten[0]);
    // Other keys are left to the box.
    int key = 65;
    d.txtKanten[0].KeyDown(key, 0);
    EXPECT_EQ(key, 65);
    d.cmdCancel_Click();
  });
}

TEST_F(FrmSetteiTest, BoxesPutTheCaretAtTheEndOnFocus) {
  RunDialog([](FrmSettei& d) {
    d.txtKanten[1].Text = "思考力";
    d.txtKanten[1].GotFocus();
    // The position counts characters: three here, although the text takes nine bytes in UTF-8.
    EXPECT_EQ(d.txtKanten[1].SelStart.get(), 3);
    Type(d.txtKantenNum[2], "12");
    d.txtKantenNum[2].GotFocus();
    EXPECT_EQ(d.txtKantenNum[2].SelStart.get(), 2);
    d.cmdCancel_Click();
  });
}

TEST_F(FrmSetteiTest, TitleLosesOneTrailingLineEnd) {
  RunDialog([](FrmSettei& d) {
    // Two line ends, of which one may go; a title without one must come through unchanged.
    d.txtTitle.Text = "題\r\n\r\n";
    d.txtTitle_LostFocus();
    EXPECT_EQ(d.txtTitle.Text.get(), "題\r\n");
    d.txtTitle.Text = "題";
    d.txtTitle_LostFocus();
    EXPECT_EQ(d.txtTitle.Text.get(), "題");
    d.cmdCancel_Click();
  });
}

TEST_F(FrmSetteiTest, TheTitleFontChangesOnlyWhenChosenAndStoresOnlyAtOk) {
  s.Fonts.TitleFont = TitleFontRec{"ＭＳ Ｐゴシック", 14, 0, 1, 0};
  // One answer for each press of the font button, in order: the first cancels, the second picks a
  // font.
  host.fontAnswers = {std::nullopt, ui::Font{"Noto Sans CJK JP", 20, true, false, true}};
  RunDialog([&](FrmSettei& d) {
    d.cmdTitleFont_Click();  // cancelled
    EXPECT_EQ(d.txtTitle.TextFont.get(), (ui::Font{"ＭＳ Ｐゴシック", 14, false, true, false}));
    d.cmdTitleFont_Click();
    EXPECT_EQ(d.txtTitle.TextFont.get(), (ui::Font{"Noto Sans CJK JP", 20, true, false, true}));
    EXPECT_EQ(s.Fonts.TitleFont.Name, "ＭＳ Ｐゴシック");
    d.cmdCancel_Click();
  });
  // Both presses opened the font dialog, and the first was offered the title font as the sheet
  // holds it.
  ASSERT_EQ(host.fontPresets.size(), 2u);
  EXPECT_EQ(host.fontPresets[0], (ui::Font{"ＭＳ Ｐゴシック", 14, false, true, false}));
  EXPECT_EQ(s.Fonts.TitleFont.Name, "ＭＳ Ｐゴシック");
}

TEST_F(FrmSetteiTest, HiddenClassColumnCanBeShownAgain) {
  grid.SetColWidth(1, 0);
  RunDialog([](FrmSettei& d) {
    EXPECT_EQ(d.chkViewCol[0].Value.get(), 0);
    Click(d.chkViewCol[0]);
    d.cmdOK_Click();
  });
  // The column had no width when the dialog loaded, so the width remembered for it was left alone
  // and comes back with the tick.
  EXPECT_EQ(s.Disp.ColWid[1], 500);
}

TEST_F(FrmSetteiTest, RowCountBoxFollowsTheCheckBox) {
  RunDialog([](FrmSettei& d) {
    EXPECT_EQ(d.txtViewNum.Text.get(), "0");  // no student rows
    EXPECT_FALSE(d.txtViewNum.Enabled.get());
    EXPECT_FALSE(d.spbViewNum.Enabled.get());
    Click(d.chkViewNum);
    EXPECT_TRUE(d.txtViewNum.Enabled.get());
    EXPECT_TRUE(d.spbViewNum.Enabled.get());
    Type(d.txtViewNum, "30");
    EXPECT_EQ(d.spbViewNum.Value.get(), 30);
    Type(d.txtViewNum, "601");
    // 601 is one above the limit, so the bar stays at 30.
    EXPECT_EQ(d.spbViewNum.Value.get(), 30);
    d.cmdCancel_Click();
  });
}

TEST_F(FrmSetteiTest, StoredPositionIsUsedWhenItIsANumber) {
  host.SaveSetting("KRV", "Settings", "SetteiLeft", "2400");
  host.SaveSetting("KRV", "Settings", "SetteiTop", "abc");
  RunDialog([](FrmSettei& d) {
    EXPECT_EQ(d.Left.get(), 2400);
    // The two coordinates are judged separately: the unreadable top falls back to 1500 while the
    // stored left is used.
    EXPECT_EQ(d.Top.get(), 1500);
    d.WindowState = ui::Form::kMinimized;
    // A value that would be easy to spot in the settings if closing a minimised window saved it.
    d.Left = 1;
    d.cmdCancel_Click();
  });
  // Not written back while minimised.
  EXPECT_EQ(host.GetSetting("KRV", "Settings", "SetteiLeft", ""), "2400");
}

TEST_F(FrmSetteiTest, EachOpeningBuildsTheControlsAfresh) {
  RunDialog([](FrmSettei& d) {
    d.SSTab1.Tab = 2;
    // Hides rows 4 and 5 and leaves the dialog on another tab; none of this may carry over to the
    // next opening.
    Type(d.txtMKantenNum, "3");
    d.cmdCancel_Click();
  });
  s.Head.MKantenNum = 5;
  RunDialog([](FrmSettei& d) {
    EXPECT_EQ(d.SSTab1.Tab.get(), 1);
    EXPECT_TRUE(d.txtKanten[3].Visible.get());
    EXPECT_TRUE(d.txtKanten[4].Visible.get());
    d.cmdCancel_Click();
  });
}

}  // namespace
}  // namespace krv::test
