/*
 * Runs the column formatting commands by menu index against a sheet and its grid, and checks the
 * length conversions between twips and millimetres. The command tests share one path: settings are
 * written to the sheet's arrays, SetItem brings them to the grid, SelectData picks the columns,
 * and the handler runs. Results are then read in both places, since the arrays go by data column
 * and the grid by GridCol of it. Replies to a message box or colour dialog are put in the host
 * before the command that asks. Undo is checked by the text of the newest record and by what
 * UndoOnce puts back.
 */
#include <gtest/gtest.h>

#include "format_fixture.h"
#include "settings/format_commands.h"
#include "settings/format_menu.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

using FormatCommandsTest = FormatTest;

TEST_F(FormatCommandsTest, AlignmentIndexGivesItsCodeToEverySelectedColumn) {
  const struct {
    int index;
    int16_t code;
  } cases[] = {{0, 1}, {1, 7}, {2, 4}, {3, 9}};
  for (const auto& k : cases) {
    // Set again in each round, so the selection starts from a known code in its middle column
    // whatever the round before left there.
    s.Disp.ColAlign[10] = 4;
    SetItem(*app);
    SelectData(9, 11);
    mnuColAlign_Click(*app, k.index);
    for (int d = 9; d <= 11; ++d) {
      EXPECT_EQ(s.Disp.ColAlign[d], k.code) << k.index;
      EXPECT_EQ(grid.ColAlignment(GridCol(d)), k.code) << k.index;
    }
    // The column just right of the selection keeps its general alignment, 9.
    EXPECT_EQ(s.Disp.ColAlign[12], 9);
  }
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(FormatCommandsTest, AlignmentRecordsTheOldCodesAndUndoPutsThemBack) {
  // The sheet must get the full 14 back from the undo, while the grid gets 4.
  s.Disp.ColAlign[10] = 14;  // a code whose units digit alone reaches the grid
  SetItem(*app);
  SelectData(9, 10);
  mnuColAlign_Click(*app, 0);
  // The record counts columns from 0: data columns 9 and 10 stand as 8 and 9. The old codes
  // follow, each after a space, with a tab between them and a line end after the last.
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoAlign, 0, 0, 8, 9, " 9\t 14\r\n"));
  EXPECT_TRUE(m.ToolBar1.Button("Left")->Value.get());
  UndoOnce();
  EXPECT_EQ(s.Disp.ColAlign[9], 9);
  EXPECT_EQ(s.Disp.ColAlign[10], 14);
  EXPECT_EQ(grid.ColAlignment(GridCol(10)), 4);
}

TEST_F(FormatCommandsTest, AllGeneralAsksFirstAndRecordsNothing) {
  s.Disp.ColAlign[9] = 1;
  s.Disp.ColAlign[200] = 7;  // not shown
  // A record pushed by hand, with the lock then cleared to match. It shows below that the command
  // neither adds a record nor disturbs an older one.
  SetUndo(*app, UndoColLock, 0, 0, 8, 8, " 1\r\n");
  s.Disp.ColLocked[9] = 0;

  host.answers = {ui::Answer::No};
  mnuColAlign_Click(*app, 4);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "この操作は取り消しできません。\n実行しますか？");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(host.messages[0].title, "KRV");
  EXPECT_EQ(s.Disp.ColAlign[9], 1);
  EXPECT_EQ(s.Modified, 0);

  host.answers = {ui::Answer::Yes};
  mnuColAlign_Click(*app, 4);
  // Column 200 is not on screen, so the loop goes over the ids and not over the grid's columns.
  for (int d = 0; d < kColumnIds; ++d) ASSERT_EQ(s.Disp.ColAlign[d], 9) << d;
  EXPECT_EQ(grid.ColAlignment(GridCol(9)), 9);
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(UndoCount(), 1);
  UndoOnce();  // the record pushed before
  EXPECT_EQ(s.Disp.ColLocked[9], 1);
}

TEST_F(FormatCommandsTest, CancelledColourDialogChangesNothing) {
  SelectData(9, 10);
  // An empty answer is a cancelled dialog, one for the text colour (1) and one for the back colour
  // (2).
  host.colorAnswers = {std::nullopt, std::nullopt};
  mnuColor_Click(*app, 1);
  mnuColor_Click(*app, 2);
  // A cell without a colour of its own offers the grid's colours.
  EXPECT_EQ(host.colorPresets, (std::vector<uint32_t>{grid.ForeColor, grid.BackColor}));
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(s.Modified, 0);
}

TEST_F(FormatCommandsTest, TextColourPaintsTheColumnsFromRowTwoDownAndUndoes) {
  s.Fonts.ColFontBold[10] = 1;
  s.Colors.ColForeColor[10] = 0x00FF00;
  SetItem(*app);
  SelectData(9, 10);
  host.colorAnswers = {0x0000FF};
  mnuColor_Click(*app, 1);

  // The old colours are written in decimal with a tab after each: 0 for column 9, which had none
  // of its own, and 65280 for 0x00FF00.
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoColor, 1, 0, 8, 9, "0\t65280\t"));
  EXPECT_EQ(s.Colors.ColForeColor[9], 0x0000FFu);
  EXPECT_EQ(s.Colors.ColForeColor[10], 0x0000FFu);
  for (int r : {2, 300, 601}) {
    EXPECT_EQ(grid.Style(r, GridCol(9)).fore, 0x0000FFu) << r;
    EXPECT_EQ(grid.Style(r, GridCol(10)).fore, 0x0000FFu) << r;
    EXPECT_TRUE(grid.CellFont(r, GridCol(10)).bold) << r;  // the font stays
  }
  EXPECT_EQ(grid.Style(1, GridCol(9)).fore, 0u);  // header rows are not painted
  EXPECT_EQ(grid.Style(2, GridCol(11)).fore, 0u);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.ColSel(), GridCol(10));
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);

  UndoOnce();
  EXPECT_EQ(s.Colors.ColForeColor[9], 0u);
  EXPECT_EQ(s.Colors.ColForeColor[10], 0x00FF00u);
  EXPECT_EQ(grid.Style(300, GridCol(9)).fore, 0u);
  EXPECT_EQ(grid.Style(300, GridCol(10)).fore, 0x00FF00u);
}

TEST_F(FormatCommandsTest, BackColourStartsFromTheCurrentCellsColour) {
  s.Colors.ColBackColor[9] = 0xC0C0FF;
  SetItem(*app);
  SelectData(9, 9);
  host.colorAnswers = {0xFFFFFF};
  mnuColor_Click(*app, 2);
  EXPECT_EQ(host.colorPresets, (std::vector<uint32_t>{0xC0C0FF}));
  EXPECT_EQ(s.Colors.ColBackColor[9], 0xFFFFFFu);
  EXPECT_EQ(grid.Style(5, GridCol(9)).back, 0xFFFFFFu);
  UndoOnce();
  EXPECT_EQ(s.Colors.ColBackColor[9], 0xC0C0FFu);
}

TEST_F(FormatCommandsTest, DefaultColoursResetEveryColumnAndUndoRestoresThem) {
  s.Colors.ColForeColor[9] = 0x0000FF;
  s.Colors.ColBackColor[200] = 0x123456;  // not shown, not selected
  s.Colors.ColForeColor[333] = ui::kSysHighlight;
  s.Colors.FixedBackColor = 0x00FFFF;
  s.Colors.ColorPairA = {1, 2};
  SetItem(*app);
  // The selection must not matter here: index 0 resets columns outside it too, and opens no colour
  // dialog.
  SelectData(11, 11);
  mnuColor_Click(*app, 0);

  EXPECT_TRUE(host.colorPresets.empty());
  for (int d = 0; d < kColumnIds; ++d) {
    ASSERT_EQ(s.Colors.ColForeColor[d], 0u) << d;
    ASSERT_EQ(s.Colors.ColBackColor[d], 0u) << d;
  }
  EXPECT_EQ(s.Colors.FixedBackColor, ui::kSysButtonFace);
  EXPECT_EQ(s.Colors.FixedForeColor, ui::kSysButtonText);
  EXPECT_EQ(s.Colors.ColorPairA, (Arr<uint32_t, 2>{ui::kSysWindow, ui::kSysButtonText}));
  EXPECT_EQ(s.Colors.ColorPairB, (Arr<uint32_t, 2>{ui::kSysWindow, ui::kSysButtonText}));
  EXPECT_EQ(grid.Style(3, GridCol(9)).fore, 0u);
  UndoRecord rec;
  ASSERT_TRUE(ParseUndoRecord(TopRecord(), rec));
  EXPECT_EQ(rec.kind, UndoColor);
  EXPECT_EQ(rec.a[1], 0);
  // Each value ends in a tab, so 666 tabs are a text and a back colour for each of 333 columns.
  // Column 333 coming back below shows that the last of them is covered.
  EXPECT_EQ(std::count(rec.payload.begin(), rec.payload.end(), '\t'), 2 * 333);
  EXPECT_EQ(s.Modified, 1);

  UndoOnce();
  EXPECT_EQ(s.Colors.ColForeColor[9], 0x0000FFu);
  EXPECT_EQ(s.Colors.ColBackColor[200], 0x123456u);
  EXPECT_EQ(s.Colors.ColForeColor[333], ui::kSysHighlight);
  EXPECT_EQ(s.Colors.FixedBackColor, ui::kSysButtonFace);  // not part of the record
  EXPECT_EQ(grid.Style(3, GridCol(9)).fore, 0x0000FFu);
}

// The digits after the first decimal are dropped, not rounded: 600 twips at 56.7 to the millimetre
// are 10.58, which gives 10.5 and not 10.6. A whole number is shown without a decimal point.
TEST_F(FormatCommandsTest, MillimetreProposalIsCutDownToOneDecimal) {
  EXPECT_EQ(ProposedMillimetres(600), "10.5");
  EXPECT_EQ(ProposedMillimetres(500), "8.8");
  EXPECT_EQ(ProposedMillimetres(567), "10");
  EXPECT_EQ(ProposedMillimetres(245), "4.3");
  EXPECT_EQ(ProposedMillimetres(0), "0");
}

// Here the result is rounded to whole twips: 577.9 * 56.7 = 32766.9 gives 32767, the largest
// length taken, and 578 would give 32773 and is refused. Zero is a length, distinct from the empty
// result of a refusal. Blanks around the number and full-width digits are accepted; signs, units,
// exponents and commas are not.
TEST_F(FormatCommandsTest, TypedMillimetresMustBeALengthTheGridHolds) {
  const struct {
    const char* text;
    std::optional<int32_t> twips;
  } cases[] = {
      {"10", 567}, {" 10.5 ", 595}, {"１０", 567}, {"0", 0},      {".5", 28},   {"577.9", 32767},
      {"578", {}}, {"1500", {}},    {"-1", {}},    {"abc", {}},   {"10mm", {}}, {"1e3", {}},
      {"1,5", {}}, {"", {}},        {"-", {}},     {"1.2.3", {}},
  };
  for (const auto& k : cases) EXPECT_EQ(TwipsFromMillimetres(k.text), k.twips) << k.text;
  // The refusal names the largest length the boxes take.
  EXPECT_EQ(LengthRangeMessage("列幅"), "列幅は 0 から 577.9 までの数値（mm単位）で入力してください。");
}

TEST_F(FormatCommandsTest, BindingServesEveryFormattingItem) {
  BindFormattingCommands(*app);
  std::vector<MenuItem*> items = {&m.mnuFormat,        &m.mnuColWidth, &m.mnuColWidthJust, &m.mnuRowHeight,
                                  &m.mnuRowHeightJust, &m.mnuColFix,   &m.mnuRowFix,       &m.mnuAutoFix};
  for (auto& i : m.mnuColAlign) items.push_back(&i);
  for (auto& i : m.mnuColor) items.push_back(&i);
  for (auto& i : m.mnuFont) items.push_back(&i);
  for (auto& i : m.mnuCLock) items.push_back(&i);
  for (auto& i : m.mnuGLock) items.push_back(&i);
  // An item left without a handler is reported by its name, and the loop goes on to the rest.
  for (MenuItem* item : items) EXPECT_TRUE(item->Click) << item->Name;

  SelectData(9, 9);
  // Clicks through the bound items show that each array item passes its own index: item 2 must
  // give code 4, as the direct call does.
  m.mnuColAlign[2].Click();
  EXPECT_EQ(s.Disp.ColAlign[9], 4);
  m.mnuGLock[4].Click();
  m.mnuCLock[0].Click();
  EXPECT_EQ(s.Disp.ColLocked[9], 1);
  // Only the first 16 characters are compared, so the rest of the term lock's record may differ
  // from the empty payload given here.
  EXPECT_EQ(UndoRecordText(UndoTermLock, 0, 0, 1, 0, "").substr(0, 16), s.UndoBuf[1].substr(0, 16));
}

}  // namespace
}  // namespace krv::test
