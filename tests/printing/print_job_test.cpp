/*
 * Runs the print dialog against a recording host and checks how many documents come out and what
 * state a run leaves behind. A test opens the dialog through the menu command, calls its click
 * handlers as button presses, then reads host.printJobs. Clicks during a run are played through
 * host.onDoEvents, which fires ahead of a copy, so it has to be set before cmdPrint_Click. A
 * finished or cancelled run unloads the dialog, while a missing printer, margins without room or a
 * job that cannot begin leave it loaded for another try.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/frm_print.h"
#include "printing/printing_commands.h"

namespace krv::test {
namespace {

using Strings = std::vector<std::string>;

class PrintJobTest : public PrintTest {
 protected:
  void SetUp() override {
    // The base call has to come first, because it starts up the sheet that the settings and
    // students below go into.
    PrintTest::SetUp();
    // Millimetres; indexes 2 and 3 are the left and right margins.
    s.Print.PrintMargin = {10, 10, 10, 10};
    s.Print.PrintCopies = 1;
    s.Print.PrintOpt = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    s.Print.PrintByKumi = 0;
    AddStudents(3);
  }
  // The copy count goes into the settings before the menu command, so that the dialog opens with
  // it. The returned reference stays readable after the form unloads, which lets tests check
  // PrintIdle at the end.
  FrmPrint& Open(int copies) {
    s.Print.PrintCopies = static_cast<int16_t>(copies);
    mnuFilePrint_Click(*app);
    return app->Dialog<FrmPrint>();
  }
};

TEST_F(PrintJobTest, EachCopyIsOneDocumentAndTheDialogClosesAfterwards) {
  FrmPrint& f = Open(3);
  // Set to a known value after opening, so the last printer property written can be matched
  // against it below.
  s.PrtOrientation = 2;
  f.cmdPrint_Click();
  ASSERT_EQ(host.printJobs.size(), 3u);
  for (const auto& job : host.printJobs) {
    EXPECT_TRUE(job->ended);
    EXPECT_EQ(Names(*job, 0), (Strings{"生徒1", "生徒2", "生徒3"}));
  }
  EXPECT_EQ(host.doEventsCalls, 3);
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_EQ(f.PrintIdle, -1);
  EXPECT_EQ(f.StatusPanel1.Text.get(), "印刷中 ･･･ Page 1");
  // The orientation goes back to the remembered one; the current cell to row 1, column 2.
  ASSERT_FALSE(host.printerPropertiesSet.empty());
  EXPECT_EQ(host.printerPropertiesSet.back(), std::make_pair(ui::PrinterProperty::Orientation, 2));
  EXPECT_EQ(m.Grid1.Row(), 1);
  EXPECT_EQ(m.Grid1.Col(), 2);
}

TEST_F(PrintJobTest, CancelDuringACopyStopsTheRunBeforeTheNext) {
  // A completed run moves the current cell to row 1, so starting on row 3 shows that a cancelled
  // run leaves it alone.
  m.Grid1.SetRow(3);
  FrmPrint& f = Open(3);
  // The click on ｷｬﾝｾﾙ is let in before the third copy, while the second printed.
  host.onDoEvents = [&] {
    if (host.doEventsCalls == 3) f.cmdCancel_Click();
  };
  f.cmdPrint_Click();
  EXPECT_EQ(host.printJobs.size(), 2u);
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_EQ(f.PrintIdle, -1);
  EXPECT_EQ(m.Grid1.Row(), 3);
}

TEST_F(PrintJobTest, ClosingTheDialogDuringARunStopsIt) {
  FrmPrint& f = Open(3);
  host.onDoEvents = [&] {
    // The second call comes between copies 1 and 2, so one job has been printed when the form goes
    // away.
    if (host.doEventsCalls == 2) f.Unload();
  };
  f.cmdPrint_Click();
  EXPECT_EQ(host.printJobs.size(), 1u);
  EXPECT_FALSE(f.IsLoaded());
}

TEST_F(PrintJobTest, ButtonsPressedBetweenCopiesDoNotStartAnotherRun) {
  FrmPrint& f = Open(2);
  // This handler runs inside the outer cmdPrint_Click, so the three presses arrive while a run is
  // in progress. Exactly two jobs means that the nested print and preview added none.
  host.onDoEvents = [&] {
    f.cmdPrint_Click();
    f.cmdPreview_Click();
    f.cmdPrinterSet_Click();
  };
  f.cmdPrint_Click();
  EXPECT_EQ(host.printJobs.size(), 2u);
  EXPECT_TRUE(host.printerDialogPresets.empty());
}

TEST_F(PrintJobTest, CancelWithoutARunClosesTheDialog) {
  FrmPrint& f = Open(1);
  f.cmdCancel_Click();
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_TRUE(host.printJobs.empty());
}

TEST_F(PrintJobTest, AClassOutOfRangeFallsBackToContinuousPrinting) {
  // Class 25 cannot be printed class by class. The run then puts all 3 + 1 students on one page
  // per copy and resets the PrintByKumi setting to 0.
  AddStudents(1, 25);
  s.Print.PrintByKumi = 1;
  FrmPrint& f = Open(2);
  f.cmdPrint_Click();
  ASSERT_EQ(host.printJobs.size(), 2u);
  EXPECT_EQ(Names(*host.printJobs[0], 0).size(), 4u);
  EXPECT_EQ(s.Print.PrintByKumi, 0);
}

TEST_F(PrintJobTest, ClassByClassPrintsTheClassesAndNothingWithoutStudents) {
  s.Print.PrintByKumi = 1;
  // Moving the second of three students to class 2 gives one document with two pages: students 1
  // and 3, then student 2.
  s.Student[s.RowIdx[2]].Kumi = 2;
  FrmPrint& f = Open(1);
  f.cmdPrint_Click();
  ASSERT_EQ(host.printJobs.size(), 1u);
  EXPECT_EQ(Names(*host.printJobs[0], 0), (Strings{"生徒1", "生徒3"}));
  EXPECT_EQ(Names(*host.printJobs[0], 1), (Strings{"生徒2"}));

  // RowIdx[0] holds the number of student rows, so 0 empties the sheet. The job count below stays
  // at the 1 left by the first run.
  s.RowIdx[0] = 0;
  s.Print.PrintByKumi = 1;
  FrmPrint& again = Open(2);
  again.cmdPrint_Click();
  EXPECT_EQ(host.printJobs.size(), 1u);  // no document begun
  EXPECT_FALSE(again.IsLoaded());
}

TEST_F(PrintJobTest, NoPrinterSaysSoAndKeepsTheDialog) {
  host.printer.reset();
  FrmPrint& f = Open(1);
  f.cmdPrint_Click();
  EXPECT_TRUE(host.printJobs.empty());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("プリンタが見つかりません。"), std::string::npos);
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_EQ(f.PrintIdle, -1);
}

TEST_F(PrintJobTest, MarginsLeavingNoRoomGiveAMessageAndNoJob) {
  // 100 mm is 5670 twips, so the two side margins exceed the 11000 available by 340.
  host.printer->printableWidth = 11000;  // left and right 100 mm = 11340 twips
  s.Print.PrintMargin = {10, 10, 100, 100};
  FrmPrint& f = Open(1);
  f.cmdPrint_Click();
  EXPECT_TRUE(host.printJobs.empty());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("余白"), std::string::npos);
  EXPECT_TRUE(f.IsLoaded());
}

TEST_F(PrintJobTest, AJobThatCannotBeginEndsTheRunAndKeepsTheDialog) {
  host.failPrintJobs = true;
  FrmPrint& f = Open(2);
  f.cmdPrint_Click();
  // Titles are recorded for attempts, jobs only for those that begin. One title for two requested
  // copies shows that the run stopped at the first failure.
  EXPECT_EQ(host.printJobTitles.size(), 1u);
  EXPECT_EQ(host.printJobFolders, std::vector<std::string>{""}) << "a sheet without a file proposes no folder";
  EXPECT_TRUE(f.IsLoaded());

  // A data file's print proposes the data file's folder.
  app->s.DataFileName = "1組.KRV";
  app->s.DataDir = "/srv/組/";
  f.cmdPrint_Click();
  EXPECT_EQ(host.printJobTitles.back(), "1組.KRV");
  EXPECT_EQ(host.printJobFolders.back(), "/srv/組/");
  EXPECT_EQ(f.PrintIdle, -1);
  EXPECT_EQ(f.MousePointer, ui::kPointerDefault);
}

// Cancelling the PDF file dialog of a copy is the teacher's cancel: the run
// ends and the dialog closes, as ｷｬﾝｾﾙ during a run does.
TEST_F(PrintJobTest, CancellingWhereACopyGoesEndsTheRunAndClosesTheDialog) {
  // The index counts from 0: cancelling at 1 leaves two titles but one job. The lists are cleared
  // on each pass to keep these counts independent.
  for (int at : {0, 1}) {
    host.printJobs.clear();
    host.printJobTitles.clear();
    host.cancelPrintJobAt = at;
    FrmPrint& f = Open(3);
    f.cmdPrint_Click();
    EXPECT_EQ(host.printJobTitles.size(), static_cast<size_t>(at + 1));
    EXPECT_EQ(host.printJobs.size(), static_cast<size_t>(at));
    EXPECT_FALSE(f.IsLoaded()) << at;
    EXPECT_EQ(f.PrintIdle, -1);
    EXPECT_EQ(f.MousePointer, ui::kPointerDefault);
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST_F(PrintJobTest, TheJobUsesTheDialogsBoxesNotTheSavedSettings) {
  FrmPrint& f = Open(1);
  f.chkPrint[kOptPageNumber].Value = 0;
  // The saved left margin is 10 mm, so a first box at x = 0 can only come from the text typed
  // here.
  f.txtMargin[2].Text = "0";
  f.txtMargin[2].Change();
  f.cmdPrint_Click();
  ASSERT_EQ(host.printJobs.size(), 1u);
  const Drawing& d = *host.printJobs[0];
  EXPECT_FALSE(Has(d, 0, "-  1  -"));
  EXPECT_EQ(d.Boxes(0).front().x, 0);
}

}  // namespace
}  // namespace krv::test
