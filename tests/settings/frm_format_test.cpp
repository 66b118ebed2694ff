/*
 * Checks the number format dialog that mnuFormat_Click opens for the selected columns, from the
 * values it opens with to the codes, the undo record and the grid text that OK leaves. Format puts
 * a script into host.onModal, which works the open dialog before the command returns. In the
 * expected codes the tens digit is the number of decimal places plus one, 1000 is added when
 * chkKonma is ticked, and the units digit stays as the column had it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "format_fixture.h"
#include "settings/frm_format.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

class FrmFormatTest : public FormatTest {
 protected:
  // Runs the command; `script` works the dialog while it is open.
  void Format(const std::function<void(FrmFormat&)>& script) {
    // The cast is unchecked, so the command run here must open a FrmFormat and no other form.
    host.onModal = [script](ui::Form& f) { script(static_cast<FrmFormat&>(f)); };
    mnuFormat_Click(*app);
    // Cleared so that a form opened later doesn't run this script, which may hold references to
    // locals of its caller.
    host.onModal = nullptr;
  }
};

TEST_F(FrmFormatTest, OpensWithTheLastColumnsFormatAndOkGivesItToEveryColumn) {
  s.Disp.ColNumFmt[9] = 5;  // units digit 5, unformatted
  s.Disp.ColNumFmt[10] = 1030;
  // Column 10 is the last one selected and fills the dialog: 1030 is 1000 + (2 + 1) * 10 + 0, so
  // two places with chkKonma ticked.
  SelectData(9, 10);
  Format([](FrmFormat& d) {
    EXPECT_EQ(d.Caption.get(), "数値書式");
    EXPECT_EQ(d.chkSyousuuKeta.Value.get(), 1);
    EXPECT_TRUE(d.txtSyousuu.Enabled.get());
    EXPECT_EQ(d.txtSyousuu.Text.get(), "2");
    EXPECT_EQ(d.spbSyousuu.Value.get(), 2);
    EXPECT_EQ(d.chkKonma.Value.get(), 1);
    d.cmdOK.Click();
  });
  // 1000 + 30 from the dialog plus the column's own units digit 5.
  EXPECT_EQ(s.Disp.ColNumFmt[9], 1035);
  EXPECT_EQ(s.Disp.ColNumFmt[10], 1030);
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoNumFormat, 0, 0, 8, 9, " 5\t 1030\r\n"));
  EXPECT_EQ(grid.TextMatrix(2, GridCol(9)), "70.25");
  EXPECT_EQ(s.Modified, 1);

  UndoOnce();
  EXPECT_EQ(s.Disp.ColNumFmt[9], 5);
  EXPECT_EQ(s.Disp.ColNumFmt[10], 1030);
}

TEST_F(FrmFormatTest, CheckingTheBoxWithoutTypingGivesWholeNumbers) {
  SelectData(9, 9);
  Format([](FrmFormat& d) {
    EXPECT_EQ(d.chkSyousuuKeta.Value.get(), 0);
    EXPECT_FALSE(d.txtSyousuu.Enabled.get());
    EXPECT_FALSE(d.spbSyousuu.Enabled.get());
    EXPECT_EQ(d.txtSyousuu.Text.get(), "");
    EXPECT_EQ(d.chkKonma.Value.get(), 0);
    d.chkSyousuuKeta.Value = 1;
    d.chkSyousuuKeta.Click();
    EXPECT_TRUE(d.txtSyousuu.Enabled.get());
    EXPECT_TRUE(d.spbSyousuu.Enabled.get());
    d.cmdOK.Click();
  });
  // The empty box counts as zero places: (0 + 1) * 10 = 10, so 70.25 shows as 70.
  EXPECT_EQ(s.Disp.ColNumFmt[9], 10);
  EXPECT_EQ(grid.TextMatrix(2, GridCol(9)), "70");
}

TEST_F(FrmFormatTest, ClearedBoxGivesNoFormatWhateverTheText) {
  s.Disp.ColNumFmt[9] = 40;
  SelectData(9, 9);
  Format([](FrmFormat& d) {
    d.chkSyousuuKeta.Value = 0;
    d.chkSyousuuKeta.Click();
    Type(d.txtSyousuu, "4");
    d.chkKonma.Value = 1;
    d.cmdOK.Click();
  });
  // With chkSyousuuKeta off, the typed 4 and the old 40 both drop out, and the 1000 for chkKonma
  // is left.
  EXPECT_EQ(s.Disp.ColNumFmt[9], 1000);
}

TEST_F(FrmFormatTest, SpinFollowsTypedPlacesWithinItsRangeAndWritesItsValue) {
  SelectData(9, 9);
  Format([](FrmFormat& d) {
    d.chkSyousuuKeta.Value = 1;
    d.chkSyousuuKeta.Click();
    Type(d.txtSyousuu, "3");
    EXPECT_EQ(d.spbSyousuu.Value.get(), 3);
    Type(d.txtSyousuu, "9");
    // 9 is out of range, so the spin keeps its last good value while the box keeps the typed text.
    EXPECT_EQ(d.spbSyousuu.Value.get(), 3);
    EXPECT_EQ(d.txtSyousuu.Text.get(), "9");
    d.spbSyousuu.Value = 4;
    // The handler is called by hand after the value is set, as a click on the spin would run it.
    d.spbSyousuu.Change();
    EXPECT_EQ(d.txtSyousuu.Text.get(), "4");
    d.cmdOK.Click();
  });
  // Four places give (4 + 1) * 10.
  EXPECT_EQ(s.Disp.ColNumFmt[9], 50);
}

TEST_F(FrmFormatTest, PlacesOutsideZeroToFiveAreRefusedAndTheDialogStays) {
  SelectData(9, 9);
  Format([this](FrmFormat& d) {
    d.chkSyousuuKeta.Value = 1;
    d.chkSyousuuKeta.Click();
    // One above the range, one below it, and one too large for a 16-bit integer.
    for (const char* text : {"6", "-1", "40000"}) {
      Type(d.txtSyousuu, text);
      d.cmdOK.Click();
      EXPECT_TRUE(d.IsLoaded()) << text;
      EXPECT_EQ(d.txtSyousuu.SelStart.get(), 0) << text;  // selected whole: typing replaces it
      EXPECT_EQ(d.txtSyousuu.SelLength.get(), static_cast<int>(std::string(text).size())) << text;
    }
    EXPECT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0].title, "KRV");
    Type(d.txtSyousuu, "5");
    d.cmdOK.Click();
    EXPECT_FALSE(d.IsLoaded());
  });
  // The refused texts leave no trace: five places give (5 + 1) * 10.
  EXPECT_EQ(s.Disp.ColNumFmt[9], 60);
}

TEST_F(FrmFormatTest, CancelOrTheWindowFrameChangesNothing) {
  s.Disp.ColNumFmt[9] = 0;
  s.Disp.ColNumFmt[10] = 1030;
  SelectData(9, 10);
  Format([](FrmFormat& d) { d.cmdCancel.Click(); });
  Format([](FrmFormat&) {});  // closed by the frame
  EXPECT_EQ(s.Disp.ColNumFmt[9], 0);
  // Neither way out pushes an undo record or marks the sheet as changed.
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(s.Modified, 0);
  EXPECT_EQ(host.shownForms, (std::vector<std::string>{"frmFormat", "frmFormat"}));
}

TEST_F(FrmFormatTest, EachOpeningStartsAfresh) {
  SelectData(9, 9);
  Format([](FrmFormat& d) {
    d.chkSyousuuKeta.Value = 1;
    d.chkSyousuuKeta.Click();
    Type(d.txtSyousuu, "4");
    d.cmdCancel.Click();
  });
  Format([](FrmFormat& d) {
    // The 4 typed before the cancel is gone, and the box is disabled again because column 9 still
    // has no format.
    EXPECT_EQ(d.txtSyousuu.Text.get(), "");
    EXPECT_EQ(d.spbSyousuu.Value.get(), 0);
    EXPECT_FALSE(d.txtSyousuu.Enabled.get());
    d.cmdCancel.Click();
  });
}

}  // namespace
}  // namespace krv::test
