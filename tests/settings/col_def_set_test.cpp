/*
 * Checks the two ways of giving the columns their set colours, alignment and bold: the menu
 * command mnuColDefSet_Click and the button cmdColPpt in the settings dialog. ExpectSharedStyle
 * holds what both leave behind, and the tests then check where they differ, at ColTotal12 and at
 * the bold of the term 2 total. Terms and viewpoints count from 0 in the column functions, so term
 * 2 is index 1.
 */
#include "settings/col_def_set.h"
#include "settings/frm_settei.h"
#include "settings_fixture.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

// Colours are written 0xBBGGRR with red in the lowest byte: 0x0040C0 has red C0, green 40 and no
// blue.
constexpr ui::Color kRed = 0x0000FF, kBlue = 0xFF0000, kTeal = 0x808000, kOrangeBrown = 0x0040C0;

using ColDefSetTest = SettingsTest;

// The attributes both commands set, for every term and all five viewpoints.
void ExpectSharedStyle(const Sheet& s) {
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(s.Disp.ColAlign[ColHyoutei(t)], ui::kAlignCenter);
    EXPECT_EQ(s.Fonts.ColFontBold[ColHyoutei(t)], 1);
    EXPECT_EQ(s.Colors.ColForeColor[ColTermTotal(t)], kRed);
    for (int v = 0; v < 5; ++v) {
      EXPECT_EQ(s.Colors.ColForeColor[ColSubtotal(t, v)], kBlue);
      EXPECT_EQ(s.Colors.ColForeColor[ColKojinValue(t, v)], kTeal);
      EXPECT_EQ(s.Colors.ColForeColor[ColKojinText(t, v)], kTeal);
      EXPECT_EQ(s.Disp.ColAlign[ColKojinText(t, v)], ui::kAlignCenter);
      EXPECT_EQ(s.Fonts.ColFontBold[ColKojinText(t, v)], 1);
      EXPECT_EQ(s.Colors.ColForeColor[ColKantenValue(t, v)], kOrangeBrown);
      EXPECT_EQ(s.Colors.ColForeColor[ColKantenText(t, v)], kOrangeBrown);
      EXPECT_EQ(s.Disp.ColAlign[ColKantenText(t, v)], ui::kAlignCenter);
      EXPECT_EQ(s.Fonts.ColFontBold[ColKantenText(t, v)], 1);
    }
  }
  EXPECT_EQ(s.Colors.ColForeColor[ColGrandTotal], kRed);
  EXPECT_EQ(s.Fonts.ColFontBold[ColGrandTotal], 1);
  // The term 2 total is left out here, because its bold depends on the command and on GOption.
  EXPECT_EQ(s.Fonts.ColFontBold[ColTermTotal(0)], 1);
  EXPECT_EQ(s.Fonts.ColFontBold[ColTermTotal(2)], 0);  // the term 3 total ends not bold
}

TEST_F(ColDefSetTest, MenuCommandStylesTheColumnsAndLaysThemOut) {
  s.Head.MKantenNum = 3;  // viewpoints 4 and 5 are styled all the same
  // These three values must outlast the command, though it sets other attributes of the same
  // columns.
  s.Fonts.ColFontItalic[ColTermTotal(0)] = 1;
  s.Colors.ColBackColor[ColTermTotal(0)] = 0x00FFFF;
  s.Disp.ColAlign[ColSubtotal(0, 0)] = ui::kAlignLeft;
  m.mnuView1.Checked = true;
  m.mnuView1i.Checked = true;
  AddStudent("a");
  // The flag is cleared after the set-up, so a 1 seen later comes from the command.
  s.Modified = 0;
  const auto undo = s.UndoBuf;
  mnuColDefSet_Click(*app);

  ExpectSharedStyle(s);
  EXPECT_EQ(s.Colors.ColForeColor[ColTotal12], kRed);
  EXPECT_EQ(s.Fonts.ColFontBold[ColTotal12], 1);
  EXPECT_EQ(s.Fonts.ColFontBold[ColTermTotal(1)], 1);  // GOption is not 1.0
  // Nothing else changes.
  EXPECT_EQ(s.Fonts.ColFontItalic[ColTermTotal(0)], 1);
  EXPECT_EQ(s.Colors.ColBackColor[ColTermTotal(0)], 0x00FFFFu);
  EXPECT_EQ(s.Disp.ColAlign[ColSubtotal(0, 0)], ui::kAlignLeft);
  EXPECT_EQ(s.Colors.ColForeColor[ColItem(0, 0, 1)], 0u);
  EXPECT_EQ(s.Modified, 1) << "the attributes are saved with the sheet";
  // The command pushes no undo record and leaves the earlier ones where they were.
  EXPECT_EQ(s.UndoBuf, undo);
  // Run again, it changes nothing and leaves the flag as it was.
  s.Modified = 0;
  mnuColDefSet_Click(*app);
  EXPECT_EQ(s.Modified, 0);
  // The grid has its columns anew: the term total's cells are red and bold.
  int col = -1;
  for (int c = 0; c < s.ColCount; ++c)
    if (s.ColMap[c] == ColTermTotal(0)) col = c;
  // ColMap gives the data column behind each grid column. A col of -1 means that the term total is
  // not shown, and the style checks would have no cell to look at.
  ASSERT_GE(col, 0);
  EXPECT_EQ(grid.Style(2, col).fore, kRed);
  EXPECT_TRUE(grid.CellFont(2, col).bold);
}

TEST_F(ColDefSetTest, MenuCommandUnderTheTwoTermTotalLeavesTermTwoTotalNotBold) {
  s.GOption() = 1.0f;
  mnuColDefSet_Click(*app);
  EXPECT_EQ(s.Colors.ColForeColor[ColTermTotal(1)], kRed);
  // GOption 1.0 changes the bold here but not the colour, which is red either way.
  EXPECT_EQ(s.Fonts.ColFontBold[ColTermTotal(1)], 0);
  EXPECT_EQ(s.Fonts.ColFontBold[ColTotal12], 1);
}

TEST_F(ColDefSetTest, DialogButtonLeavesTheTwoTermTotalAndStaysAfterCancel) {
  s.GOption() = 1.0f;
  // Neither command gives this colour, so a write to the column by the button would show.
  s.Colors.ColForeColor[ColTotal12] = 0x123456;
  s.Fonts.ColFontBold[ColTotal12] = 0;
  s.Modified = 0;
  RunDialog([](FrmSettei& d) {
    d.cmdColPpt.Click();
    d.cmdCancel_Click();
  });
  EXPECT_EQ(s.SetteiCancel, 1);
  ExpectSharedStyle(s);
  EXPECT_EQ(s.Colors.ColForeColor[ColTotal12], 0x123456u);
  EXPECT_EQ(s.Fonts.ColFontBold[ColTotal12], 0);
  // The button makes this total bold even under GOption 1.0, where the menu command leaves it
  // plain.
  EXPECT_EQ(s.Fonts.ColFontBold[ColTermTotal(1)], 1);
  EXPECT_EQ(s.Modified, 1) << "the attributes stay, so closing asks first";
}

}  // namespace
}  // namespace krv::test
