/*
 * Drives the print preview form with its paper replaced by a recording canvas and checks which
 * page each button leaves on it. A test fills the roster and s.Print first and then opens the
 * form, since the preview takes its settings from s.Print and not from the fixture's options. Next
 * walks through the column strips of a block and then on to the next block or class, while Back
 * returns to page 1. Other tests cover the scaling of the paper, the printer setup, and the ways
 * in from the menu and out to the print dialog.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/frm_preview.h"
#include "printing/frm_print.h"
#include "printing/printing_commands.h"
#include "sheet/sync.h"

namespace krv::test {
namespace {

using Strings = std::vector<std::string>;

// A paper 5000 x 1600 twips (printable 4000 x 1500) shown at scale 1 in a
// window 5000 twips wide: the rows fit the paper's 1600, the columns the
// printable 4000 (row number to A, then B).
class PreviewTest : public PrintTest {
 protected:
  // The base SetUp has to run first, as it starts up the sheet adjusted here. Two header rows and
  // three students end at 1500, below the paper's 1600 but exactly at the printable 1500, so the
  // tests can tell which height the preview used.
  void SetUp() override {
    PrintTest::SetUp();
    host.printer->paperWidth = 5000;
    host.printer->paperHeight = 1600;
    host.printer->printableWidth = 4000;
    host.printer->printableHeight = 1500;
    s.Print.PrintMargin = {0, 0, 0, 0};
    s.Print.PrintOpt = {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    s.Print.PrintByKumi = 0;
  }
  // The default height leaves 3200 below the 315 of the buttons, twice the paper's 1600, but the
  // width ratio is 5000 / 5000, and the smaller ratio gives zoom 1.
  FrmPreview& Open(int32_t width = 5000, int32_t height = 315 + 3200) {
    FrmPreview& p = app->Dialog<FrmPreview>();
    p.Paper = &paper;
    host.ShowModeless(p, &m);
    p.ScaleWidth = width;
    p.ScaleHeight = height;
    p.Form_Resize();
    return p;
  }
  // Both helpers read page 0 because the canvas holds just the page shown last; after Next the
  // names of the strip before are gone.
  std::vector<std::string> Shown() const { return Names(*paper.drawing, 0); }
  bool Shows(const std::string& text) const { return Has(*paper.drawing, 0, text); }

  RecordingCanvas paper;
};

TEST_F(PreviewTest, StepsThroughTheStripsOfEachBlockThenStops) {
  AddStudents(5);
  FrmPreview& p = Open();
  EXPECT_EQ(p.Zoom, 1.0f);
  // The paper's height holds a third row, which the printed page does not.
  EXPECT_EQ(Shown(), (Strings{"生徒1", "生徒2", "生徒3"}));
  EXPECT_TRUE(Shows("A"));
  EXPECT_FALSE(Shows("B"));
  p.cmdNext_Click();
  EXPECT_EQ(p.PageNo, 2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Shows("B"));
  // Column B was the last strip, so Next returns to the first column and moves on to row 5: rows 0
  // and 1 are headers, rows 2 to 4 were the first three students.
  p.cmdNext_Click();
  EXPECT_EQ(p.PageNo, 3);
  EXPECT_EQ(Shown(), (Strings{"生徒4", "生徒5"}));
  EXPECT_TRUE(Shows("重み"));
  p.cmdNext_Click();
  EXPECT_EQ(p.PageNo, 4);
  const size_t drawn = paper.drawing->items.size();
  p.cmdNext_Click();  // the last page
  EXPECT_EQ(p.PageNo, 4);
  EXPECT_EQ(paper.drawing->items.size(), drawn);
  // Back goes from page 4 straight to page 1, not to page 3.
  p.cmdBack_Click();
  EXPECT_EQ(p.PageNo, 1);
  EXPECT_EQ(Shown(), (Strings{"生徒1", "生徒2", "生徒3"}));
}

// Next shows both strips of a class's first block and then jumps to the next class that has
// students. So 生徒6, the fourth of class 1, appears on no page, and the empty class 2 uses up no
// page number.
TEST_F(PreviewTest, ClassModeShowsTheFirstBlockOfEachClassInTurn) {
  for (int kumi : {3, 1, 3, 1, 1, 1}) AddStudents(1, kumi);
  s.Print.PrintByKumi = 1;
  FrmPreview& p = Open();
  EXPECT_EQ(p.PrevKumi, 1);
  // Class 1 has four students; its first page holds three.
  EXPECT_EQ(Shown(), (Strings{"生徒2", "生徒4", "生徒5"}));
  p.cmdNext_Click();
  EXPECT_TRUE(Shows("B"));
  p.cmdNext_Click();
  EXPECT_EQ(p.PrevKumi, 3);
  EXPECT_EQ(p.PageNo, 3);
  EXPECT_EQ(Shown(), (Strings{"生徒1", "生徒3"}));
  p.cmdNext_Click();
  p.cmdNext_Click();  // past the last class's last strip: nothing
  EXPECT_EQ(p.PageNo, 4);
  EXPECT_EQ(p.PrevKumi, 3);
  p.cmdBack_Click();
  EXPECT_EQ(p.PrevKumi, 1);
  EXPECT_EQ(p.PageNo, 1);
}

TEST_F(PreviewTest, AClassWithoutAPageMakesThePreviewContinuous) {
  AddStudents(1, 1);
  AddStudents(1, 25);
  s.Print.PrintByKumi = 1;
  FrmPreview& p = Open();
  EXPECT_EQ(s.Print.PrintByKumi, 0);
  EXPECT_EQ(Shown(), (Strings{"生徒1", "生徒2"}));
  EXPECT_EQ(p.ColStart, 0);
}

TEST_F(PreviewTest, ClassModeWithoutStudentsShowsAnEmptyPaper) {
  s.Print.PrintByKumi = 1;
  FrmPreview& p = Open();
  // The search for a class with students has run one past the last class, 20; both buttons have to
  // cope with that value.
  EXPECT_EQ(p.PrevKumi, 21);
  p.cmdNext_Click();
  p.cmdBack_Click();
  EXPECT_TRUE(paper.drawing->Pages().back().empty());
}

TEST_F(PreviewTest, ThePaperIsCentredAndScaledToTheWindow) {
  AddStudents(1);
  // Wider than the paper: the height limits, the paper centred across.
  FrmPreview& p = Open(20000, 3515);
  // The height gives (3515 - 315) / 1600 = 2. The paper is drawn 200 twips smaller on each side:
  // 5000 * 2 - 400 = 9600 wide, 1600 * 2 - 400 = 2800 high.
  EXPECT_EQ(p.Zoom, 2.0f);
  EXPECT_EQ(p.pctPaper.Width, 9600);
  EXPECT_EQ(p.pctPaper.Height, 2800);
  EXPECT_EQ(p.pctPaper.Left, 5200);
  EXPECT_EQ(p.pctPaper.Top, 515);
  EXPECT_EQ(paper.scaleWidth, 5000);
  EXPECT_EQ(paper.scaleHeight, 1600);
  EXPECT_EQ(paper.drawing->Find(0, "生徒1")->font.size, 20.0f);
  // Taller: the width limits, the paper centred below the buttons.
  p.ScaleWidth = 5000;
  p.ScaleHeight = 10000;
  p.Form_Resize();
  EXPECT_EQ(p.pctPaper.Width, 4600);
  // At zoom 1 the height is 1600 - 400. The top is 315 + (10000 - 315 - 1200) / 2 = 4557.5,
  // rounded to 4558.
  EXPECT_EQ(p.pctPaper.Height, 1200);
  EXPECT_EQ(p.pctPaper.Left, 200);
  EXPECT_EQ(p.pctPaper.Top, 4558);
  // Too small for any paper: none is shown.
  p.ScaleWidth = 300;
  p.Form_Resize();
  EXPECT_FALSE(p.pctPaper.Visible);
}

// Turning the paper swaps its sides, so the columns are fitted again from the same ColStart and
// only the end of the strip moves.
TEST_F(PreviewTest, PrinterSetupRedrawsTheSamePageOnTheNewPaper) {
  AddStudents(5);
  FrmPreview& p = Open();
  p.cmdNext_Click();
  p.cmdNext_Click();
  ui::PrinterSettings landscape = *host.printer;
  landscape.orientation = 2;
  host.printerDialogAnswers.push_back(landscape);
  const int colEnd = p.ColEnd;
  p.cmdPrinter_Click();
  EXPECT_EQ(p.PageNo, 3);
  EXPECT_EQ(p.RowStart, 5);
  EXPECT_EQ(p.ColStart, 0);
  EXPECT_NE(p.ColEnd, colEnd);
  EXPECT_EQ(paper.scaleWidth, 1600);
  EXPECT_EQ(s.PrtOrientation, 2);
}

TEST_F(PreviewTest, TheLabelAndTheButtons) {
  s.Print.PrintOpt[kOptPageNumber] = 1;
  AddStudents(1);
  FrmPreview& p = Open();
  EXPECT_EQ(p.PageLabel, "-  1  -");
  EXPECT_EQ(p.Caption.get(), "KRV - 印刷プレビュー");
  p.cmdPrint_Click();
  EXPECT_FALSE(p.IsLoaded());
  EXPECT_TRUE(app->Dialog<FrmPrint>().IsLoaded());
  FrmPreview& again = Open();
  again.cmdClose_Click();
  EXPECT_FALSE(again.IsLoaded());
}

TEST_F(PreviewTest, TheMenuCommandStoresTheGridAndPreviewsTheSavedSettings) {
  mnuFilePrintPreview_Click(*app);  // an empty roster: nothing
  EXPECT_FALSE(app->Dialog<FrmPreview>().IsLoaded());

  SetItem(*app);
  AddStudents(1);
  DispData(*app, DispMode::AllColumns);
  // The name goes into the grid alone, so the student record can hold it later only if the command
  // stores the grid first.
  m.Grid1.SetTextMatrix(2, ShownColumn(s, 4), "山田");
  // The print dialog's boxes, not yet stored, do not count.
  mnuFilePrint_Click(*app);
  FrmPrint& dialog = app->Dialog<FrmPrint>();
  // Index 2 is the left margin. If these 30 mm counted, the first box would start at 1701 twips
  // instead of 0.
  dialog.txtMargin[2].Text = "30";
  dialog.txtMargin[2].Change();
  FrmPreview& p = app->Dialog<FrmPreview>();
  p.Paper = &paper;
  mnuFilePrintPreview_Click(*app);
  ASSERT_TRUE(p.IsLoaded());
  EXPECT_EQ(s.Student[s.RowIdx[1]].Simei, "山田");
  p.ScaleWidth = 5000;
  p.ScaleHeight = 3515;
  p.Form_Resize();
  EXPECT_EQ(paper.drawing->Boxes(0).front().x, 0);
}

}  // namespace
}  // namespace krv::test
