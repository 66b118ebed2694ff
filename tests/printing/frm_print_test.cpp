/*
 * Drives the print dialog as a user would, through its boxes, buttons and menu command, and checks
 * what reaches the sheet's print settings and the stored window place. Settings flow from s.Print
 * into the controls on opening and back on closing, so tests change s.Print before Open() and read
 * it after the dialog unloads. In between, Margin() and Copies() give the last accepted values,
 * which can differ from the text in the boxes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "print_fixture.h"
#include "printing/frm_preview.h"
#include "printing/frm_print.h"
#include "printing/printing_commands.h"

namespace krv::test {
namespace {

using Strings = std::vector<std::string>;

class FrmPrintTest : public PrintTest {
 protected:
  // Each value differs from its neighbours or from the default where possible, so a mixed-up index
  // or a fallback shows. The margin in slot 3 is 25, for instance, while its default is 20.
  void SetUp() override {
    PrintTest::SetUp();
    s.Print.PrintMargin = {10, 15, 20, 25};
    s.Print.PrintCopies = 2;
    s.Print.PrintOpt = {1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0};
    s.Print.PrintByKumi = 0;
  }
  FrmPrint& Open() {
    mnuFilePrint_Click(*app);
    return app->Dialog<FrmPrint>();
  }
  // Replaces the whole text and then runs the Change handler by hand. Typing 250 digit by digit
  // therefore takes three calls: "2", "25", "250".
  void Type(ui::TextBox& box, const std::string& text) {
    box.Text = text;
    if (box.Change) box.Change();
  }
  // The value flips before the handler runs, because the handler has to see the new state of the
  // box.
  void Click(ui::CheckBox& box) {
    box.Value = box.Value != 0 ? 0 : 1;
    if (box.Click) box.Click();
  }
};

TEST_F(FrmPrintTest, OpensFromPrintSetAndTheStoredPlace) {
  host.settings["KRV/Settings/PrintLeft"] = "3000";
  FrmPrint& f = Open();
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_EQ(f.Left, 3000);
  // This test stores no PrintTop, so 1500 is the place used when a coordinate has no setting.
  EXPECT_EQ(f.Top, 1500);
  const char* margins[] = {"10", "15", "20", "25"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.txtMargin[i].Text.get(), margins[i]);
    EXPECT_EQ(f.spbMargin[i].Value, std::stoi(margins[i]));
  }
  EXPECT_EQ(f.txtCopies.Text.get(), "2");
  EXPECT_EQ(f.spbCopies.Value, 2);
  EXPECT_TRUE(f.optPrint[0].Value);
  // Loading the roster boxes from the right keeps every stored value.
  const int want[] = {1, 0, 1, 0, 1, 1};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(f.chkPrint[j].Value, want[j]) << j;
  EXPECT_EQ(f.PrintIdle, -1);
  EXPECT_EQ(f.PrintCancel, -1);
}

TEST_F(FrmPrintTest, ClosingStoresTheSettingsAndThePlaceUnlessMinimised) {
  FrmPrint& f = Open();
  Type(f.txtMargin[0], "30");
  Type(f.txtCopies, "5");
  f.optPrint[1].Click();
  Click(f.chkPrint[kOptPageNumber]);
  f.Left = 2000;
  f.Top = 2500;
  // Taken after the edits and compared after closing: storing print settings must not change the
  // sheet's modified state.
  const int16_t modified = s.Modified;
  f.cmdCancel_Click();
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_EQ(s.Print.PrintMargin[0], 30);
  EXPECT_EQ(s.Print.PrintCopies, 5);
  EXPECT_EQ(s.Print.PrintByKumi, 1);
  EXPECT_EQ(s.Print.PrintOpt[kOptPageNumber], 1);
  EXPECT_EQ(s.Modified, modified);
  EXPECT_EQ(host.settings["KRV/Settings/PrintLeft"], "2000");
  EXPECT_EQ(host.settings["KRV/Settings/PrintTop"], "2500");

  // A minimised window's position is not worth keeping, so Left = 100 must not overwrite the 2000
  // stored by the first close.
  FrmPrint& again = Open();
  again.Left = 100;
  again.WindowState = ui::Form::kMinimized;
  again.Unload();
  EXPECT_EQ(host.settings["KRV/Settings/PrintLeft"], "2000");
}

TEST_F(FrmPrintTest, RosterBoxesNarrowFromTheLeft) {
  FrmPrint& f = Open();
  // Set directly, without the Click handlers, so that the boxes do not affect each other while
  // being cleared.
  for (auto& c : f.chkPrint) c.Value = 0;
  Click(f.chkPrint[kOptRowNumber]);
  Click(f.chkPrint[kOptKumi]);  // 組 clears 行番号
  EXPECT_EQ(f.chkPrint[kOptRowNumber].Value, 0);
  Click(f.chkPrint[kOptRowNumber]);  // 行番号 keeps 組
  EXPECT_EQ(f.chkPrint[kOptKumi].Value, 1);
  Click(f.chkPrint[kOptSeibetu]);  // 性別 clears both
  EXPECT_EQ(f.chkPrint[kOptRowNumber].Value, 0);
  EXPECT_EQ(f.chkPrint[kOptKumi].Value, 0);
  // All three: 性別, then 組, then 行番号.
  Click(f.chkPrint[kOptKumi]);
  Click(f.chkPrint[kOptRowNumber]);
  for (int j : {kOptRowNumber, kOptKumi, kOptSeibetu}) EXPECT_EQ(f.chkPrint[j].Value, 1) << j;
}

TEST_F(FrmPrintTest, TypedValuesAreRangeCheckedAndOthersKeepThePreviousOne) {
  FrmPrint& f = Open();
  struct Case {
    const char* text;
    double margin;
  } margins[] = {{"35", 35}, {"abc", 35}, {"", 35}, {"250", 35}, {"-1", 35}, {"２０", 20}, {"12x", 20}, {"0", 0}};
  for (const Case& c : margins) {
    Type(f.txtMargin[2], c.text);
    EXPECT_EQ(f.Margin(2), c.margin) << c.text;
  }
  EXPECT_EQ(f.spbMargin[2].Value, 0);
  // A fraction that moves the spin button is written back whole.
  Type(f.txtMargin[2], "12.6");
  EXPECT_EQ(f.txtMargin[2].Text.get(), "13");
  EXPECT_EQ(f.Margin(2), 13);

  struct CopiesCase {
    const char* text;
    int copies;
  } copies[] = {
      {"3", 3},      {"0", 3},       {"100", 3}, {"99", 99}, {"many", 99}, {"4294967299", 99}, {"-4294967295", 99},
      {"1e300", 99}, {"-1e300", 99}, {"1", 1}};
  for (const CopiesCase& c : copies) {
    Type(f.txtCopies, c.text);
    EXPECT_EQ(f.Copies(), c.copies) << c.text;
  }
  f.Unload();
  EXPECT_EQ(s.Print.PrintMargin[2], 13);
  EXPECT_EQ(s.Print.PrintCopies, 1);
}

// A box holding a number the dialog does not take is refused before the
// dialog prints, previews or closes: the message names the range, the box
// shows the kept value again, gets the focus back with that text selected
// (what is typed next replaces it) and the dialog stays; a third digit typed
// into a margin is never dropped silently.
TEST_F(FrmPrintTest, BoxesOutOfRangeAreRefusedWithTheRangeBeforeAnythingIsDone) {
  AddStudents(1);
  const std::string kMargin = "余白は 0 から 200 までの数値（mm単位）で入力してください。";
  const std::string kCopies = "印刷部数は 1 から 99 までの整数で入力してください。";
  // The ways out of the dialog: print, preview, cancel and closing the window. The last one copies
  // the window's own sequence, where Form_QueryUnload may veto the unload by setting cancel.
  const std::function<void(FrmPrint&)> actions[] = {
      [](FrmPrint& f) { f.cmdPrint_Click(); },
      [](FrmPrint& f) { f.cmdPreview_Click(); },
      [](FrmPrint& f) { f.cmdCancel_Click(); },
      [](FrmPrint& f) {
        bool cancel = false;
        f.Form_QueryUnload(cancel, 0);
        if (!cancel) f.Unload();
      },
  };
  for (const auto& act : actions) {
    host.printJobs.clear();
    FrmPrint& f = Open();
    const ui::Control* focused = nullptr;
    std::vector<ui::Connection> listening;
    for (ui::TextBox* box : {&f.txtMargin[1], &f.txtCopies})
      listening.push_back(box->Changed.Connect([&focused](ui::Control& c, const ui::Notice& n) {
        if (n == ui::Notice::kFocus) focused = &c;
      }));
    const auto expectSelectedWhole = [&focused](const ui::TextBox& box, const std::string& what) {
      EXPECT_EQ(focused, &box) << what;
      EXPECT_EQ(box.SelStart.get(), 0) << what;
      // The text length is in bytes, which matches the selection length here because the restored
      // texts are plain digits.
      EXPECT_EQ(box.SelLength.get(), static_cast<int>(box.Text.get().size())) << what;
    };
    // "2" and "25" are accepted on the way and 250 exceeds 200, so the value to restore is 25, not
    // the 15 the dialog opened with.
    for (const char* typed : {"2", "25", "250"}) Type(f.txtMargin[1], typed);
    EXPECT_EQ(f.txtMargin[1].Text.get(), "250");  // the box keeps what was typed
    host.messages.clear();
    act(f);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(host.MessageTexts(), (Strings{kMargin}));
    EXPECT_EQ(f.txtMargin[1].Text.get(), "25");
    expectSelectedWhole(f.txtMargin[1], "margin");
    EXPECT_TRUE(host.printJobs.empty());

    // 100 and 0 lie just outside the range, 2.4 is not whole and "x" is no number. Every refusal
    // puts the kept count back, so the next round starts from a valid box.
    for (const char* typed : {"100", "0", "2.4", "x"}) {
      Type(f.txtCopies, typed);
      host.messages.clear();
      act(f);
      EXPECT_TRUE(f.IsLoaded()) << typed;
      EXPECT_EQ(host.MessageTexts(), (Strings{kCopies})) << typed;
      EXPECT_EQ(f.txtCopies.Text.get(), std::to_string(f.Copies())) << typed;
      expectSelectedWhole(f.txtCopies, typed);
      // Reset so that the next round passes only if the box receives focus again.
      focused = nullptr;
    }
    host.messages.clear();
    // Both boxes now show their restored values, so the same action must go through without a
    // message.
    act(f);
    EXPECT_TRUE(host.messages.empty());
    // The actions end in different states, so whichever dialog is still open is closed here; the
    // print dialog has then stored its margins before the check below.
    if (f.IsLoaded()) f.Unload();
    if (app->Dialog<FrmPreview>().IsLoaded()) app->Dialog<FrmPreview>().Unload();
    EXPECT_EQ(s.Print.PrintMargin[1], 25);
    // Puts the fixture's margin back, so that in the next pass 25 can only come from typing and
    // not from the stored settings.
    s.Print.PrintMargin[1] = 15;
  }
}

TEST_F(FrmPrintTest, SpinButtonsWriteTheirValueIntoTheBox) {
  FrmPrint& f = Open();
  f.spbMargin[1].Value = 16;
  // Called by hand, since the test stands in for the user pressing the button; both the text and
  // the accepted value must follow.
  f.spbMargin[1].Change();
  EXPECT_EQ(f.txtMargin[1].Text.get(), "16");
  EXPECT_EQ(f.Margin(1), 16);
  f.spbCopies.Value = 4;
  f.spbCopies.Change();
  EXPECT_EQ(f.txtCopies.Text.get(), "4");
  EXPECT_EQ(f.Copies(), 4);
}

TEST_F(FrmPrintTest, StoredValuesOutOfRangeOpenAsTheDefaults) {
  // 5000 is above the 200 limit and 0 copies is below 1. The dialog falls back to 20 and 1, not to
  // the fixture's 25 and 2.
  s.Print.PrintMargin[3] = 5000;
  s.Print.PrintCopies = 0;
  FrmPrint& f = Open();
  EXPECT_EQ(f.txtMargin[3].Text.get(), "20");
  EXPECT_EQ(f.Margin(3), 20);
  EXPECT_EQ(f.txtCopies.Text.get(), "1");
}

TEST_F(FrmPrintTest, PreviewButtonStoresTheSettingsAndOpensThePreview) {
  AddStudents(1);
  FrmPrint& f = Open();
  Type(f.txtMargin[0], "40");
  // The typed 40 has to be in s.Print by the time the print dialog has closed and the preview is
  // up.
  f.cmdPreview_Click();
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_EQ(s.Print.PrintMargin[0], 40);
  EXPECT_TRUE(app->Dialog<FrmPreview>().IsLoaded());
}

}  // namespace
}  // namespace krv::test
