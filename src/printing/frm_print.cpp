// The print dialog: opening from and closing into PrintSet, the text boxes
// and their spin buttons, the roster options, and the buttons other than
// 印刷 (print_job.cpp).
#include "printing/frm_print.h"

#include <climits>
#include <cmath>
#include <string>

#include "printing/frm_preview.h"
#include "printing/printer_setup.h"
#include "sheet/app.h"
#include "sheet/dialog_position.h"
#include "sheet/message.h"
#include "sheet/open_entry.h"
#include "ui/text.h"

namespace krv {

namespace {

// A whole number, halves to the even neighbour; a number beyond the int
// range becomes its nearest end (converting it as it stands is undefined).
int whole(double v) {
  // Both tests are negated so that a value that is not a number, for which every comparison is
  // false, ends as INT_MIN and never reaches the cast. With halves going to even, 2.5 gives 2 and
  // 3.5 gives 4.
  const double r = std::nearbyint(v);
  if (!(r > INT_MIN)) return INT_MIN;
  if (!(r < INT_MAX)) return INT_MAX;
  return static_cast<int>(r);
}

}  // namespace

// The handlers capture this and, for the arrays, the index, so the form has to stay at one address
// for as long as its controls can call them.
FrmPrint::FrmPrint(App& app) : ui::Form("frmPrint"), app_(app) {
  Caption = "印刷";
  fraMargin.Caption = "余白";
  const char* sides[4] = {"上(mm)", "下(mm)", "左(mm)", "右(mm)"};
  for (int i = 0; i < 4; ++i) {
    lblMargin[i].Name = ui::IndexedName("lblMargin", i);
    lblMargin[i].Caption = sides[i];
    txtMargin[i].Name = ui::IndexedName("txtMargin", i);
    txtMargin[i].AccessibleName = fraMargin.Caption.get() + " " + sides[i];
    spbMargin[i].Name = ui::IndexedName("spbMargin", i);
    spbMargin[i].Min = 0;
    spbMargin[i].Max = static_cast<int>(kMaxMarginMm);
    txtMargin[i].Change = [this, i] { txtMargin_Change(i); };
    spbMargin[i].Change = [this, i] { spbMargin_Change(i); };
  }
  fraCopies.Caption = "印刷部数";
  txtCopies.AccessibleName = fraCopies.Caption;
  spbCopies.Min = 1;
  spbCopies.Max = kMaxCopies;
  txtCopies.Change = [this] { txtCopies_Change(); };
  spbCopies.Change = [this] { spbCopies_Change(); };
  fraMethod.Caption = "印刷方法";
  const char* methods[2] = {"連続印刷", "学級別印刷"};
  for (int i = 0; i < 2; ++i) {
    optPrint[i].Name = ui::IndexedName("optPrint", i);
    optPrint[i].Caption = methods[i];
    // The two buttons exclude each other here: 1 - i is the other one, and clicking the chosen
    // button again leaves it chosen.
    optPrint[i].Click = [this, i] {
      optPrint[i].Value = true;
      optPrint[1 - i].Value = false;
    };
  }
  fraOption.Caption = "印刷オプション";
  const char* options[6] = {"タイトル", "ページ番号", "項目行をページ毎", "行番号", "組", "性別"};
  for (int j = 0; j < 6; ++j) {
    chkPrint[j].Name = ui::IndexedName("chkPrint", j);
    chkPrint[j].Caption = options[j];
    chkPrint[j].Click = [this, j] { chkPrint_Click(j); };
  }
  cmdPrint.Caption = "印　刷";
  cmdPreview.Caption = "印刷ﾌﾟﾚﾋﾞｭｰ";
  cmdPrinterSet.Caption = "ﾌﾟﾘﾝﾀ設定";
  cmdCancel.Caption = "ｷｬﾝｾﾙ";
  cmdCancel.Cancel = true;
  // Printing and previewing read the sheet: an entry still open in the main
  // window is committed first.
  cmdPrint.Click = SheetCommand(app, [this] { cmdPrint_Click(); });
  cmdPreview.Click = SheetCommand(app, [this] { cmdPreview_Click(); });
  cmdPrinterSet.Click = [this] { cmdPrinterSet_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  StatusBar1.Panels = {&StatusPanel1};
}

std::vector<ui::Control*> FrmPrint::Controls() {
  std::vector<ui::Control*> all{&fraMargin, &fraCopies,  &txtCopies,     &spbCopies, &fraMethod,  &fraOption,
                                &cmdPrint,  &cmdPreview, &cmdPrinterSet, &cmdCancel, &StatusBar1, &StatusPanel1};
  for (int i = 0; i < 4; ++i) all.insert(all.end(), {&lblMargin[i], &txtMargin[i], &spbMargin[i]});
  for (auto& o : optPrint) all.push_back(&o);
  for (auto& c : chkPrint) all.push_back(&c);
  return all;
}

// Clears what an earlier opening left behind. The kept margins and copies must be at their
// defaults before Form_Load fills the boxes, since a stored value out of range leaves them
// untouched and the default is then shown.
void FrmPrint::resetControls() {
  for (int i = 0; i < 4; ++i) {
    txtMargin[i].Text = std::string();
    spbMargin[i].Value = 0;
    margin_[i] = kDefaultMarginMm;
  }
  txtCopies.Text = std::string();
  spbCopies.Value = 1;
  copies_ = 1;
  for (auto& o : optPrint) o.Value = false;
  for (auto& c : chkPrint) c.Value = 0;
  StatusPanel1.Text = std::string();
  MousePointer = ui::kPointerDefault;
  WindowState = kNormal;
}

// After each assignment the matching handler is called directly, so the kept values follow the
// boxes. A stored margin of -5 is turned down by txtMargin_Change, margin_ keeps the default, and
// restoreMargin puts that into the box.
void FrmPrint::Form_Load() {
  const PrintSet& p = app_.s.Print;
  ++opening_;
  resetControls();
  LoadDialogPosition(app_.host, *this, "PrintLeft", "PrintTop");
  PrintIdle = -1;
  PrintCancel = -1;
  for (int i = 0; i < 4; ++i) {
    txtMargin[i].Text = std::to_string(p.PrintMargin[i]);
    txtMargin_Change(i);
    restoreMargin(i);  // a stored value out of range shows the default
  }
  txtCopies.Text = std::to_string(p.PrintCopies);
  txtCopies_Change();
  restoreCopies();
  optPrint[p.PrintByKumi != 0 ? 1 : 0].Value = true;
  // Runs from the right because each roster option clears those to its left. With 行番号, 組 and 性別
  // all stored, 性別 is set first, then 組, then 行番号, and all three stay; the other direction would
  // leave only 性別.
  for (int j = 5; j >= 0; --j) {
    const int v = p.PrintOpt[j] != 0 ? 1 : 0;
    if (chkPrint[j].Value == v) continue;
    chkPrint[j].Value = v;
    chkPrint_Click(j);
  }
}

// This is where the dialog's values reach PrintSet, whichever button closed it. Margins are stored
// as whole millimetres, so a kept 10.5 is stored as 10.
void FrmPrint::Form_Unload(bool& /*cancel*/) {
  // Closing during a run stops it before its next copy.
  if (PrintIdle == 0) PrintCancel = -1;
  SaveDialogPosition(app_.host, *this, "PrintLeft", "PrintTop");
  PrintSet& p = app_.s.Print;
  for (int i = 0; i < 4; ++i) p.PrintMargin[i] = static_cast<int16_t>(whole(margin_[i]));
  p.PrintCopies = static_cast<int16_t>(copies_);
  p.PrintByKumi = optPrint[0].Value ? 0 : 1;
  for (int j = 0; j < 6; ++j) p.PrintOpt[j] = chkPrint[j].Value == 1 ? 1 : 0;
}

// Takes the margins unrounded, so a fraction typed into a box counts here although PrintSet would
// hold a whole number.
PrintOptions FrmPrint::Options() const {
  PrintOptions o;
  o.marginMm = margin_;
  for (int j = 0; j < 6; ++j) o.option[j] = chkPrint[j].Value == 1;
  return o;
}

// The clearing follows the click, not the new state: unticking 組 clears 行番号 too. An option cleared
// this way can be ticked again afterwards, which is how several come to be set together.
void FrmPrint::chkPrint_Click(int index) {
  // The roster options narrow from the left: 組 clears 行番号, 性別 clears both.
  if (index == kOptKumi) {
    chkPrint[kOptRowNumber].Value = 0;
  } else if (index == kOptSeibetu) {
    chkPrint[kOptRowNumber].Value = 0;
    if (chkPrint[kOptKumi].Value != 0) {
      chkPrint[kOptKumi].Value = 0;
      chkPrint_Click(kOptKumi);
    }
  }
}

void FrmPrint::txtMargin_Change(int index) {
  const auto v = ui::BoxNumber(txtMargin[index].Text.get());
  if (!v || *v < 0 || *v > kMaxMarginMm) return;  // the margin stays as it was
  margin_[index] = *v;
  if (spbMargin[index].Value != whole(*v)) {
    spbMargin[index].Value = whole(*v);
    spbMargin_Change(index);
  }
}

// The text comparison ends the calls between the two handlers. A spin from 5 to 6 writes "6",
// txtMargin_Change keeps 6, finds the spin already there and stops.
void FrmPrint::spbMargin_Change(int index) {
  const std::string text = std::to_string(spbMargin[index].Value.get());
  if (txtMargin[index].Text.get() == text) return;
  txtMargin[index].Text = text;
  txtMargin_Change(index);
}

// The number is rounded before the range test, so 0.6 counts as 1 copy. The box and its spin
// button then settle as the margin pair does.
void FrmPrint::txtCopies_Change() {
  const auto v = ui::BoxNumber(txtCopies.Text.get());
  if (!v || whole(*v) < 1 || whole(*v) > kMaxCopies) return;  // the copies stay as they were
  copies_ = whole(*v);
  if (spbCopies.Value != copies_) {
    spbCopies.Value = copies_;
    spbCopies_Change();
  }
}

void FrmPrint::spbCopies_Change() {
  const std::string text = std::to_string(spbCopies.Value.get());
  if (txtCopies.Text.get() == text) return;
  txtCopies.Text = text;
  txtCopies_Change();
}

// Compares numbers and not texts, so a box that already stands for the kept margin is not
// rewritten.
void FrmPrint::restoreMargin(int index) {
  const auto v = ui::BoxNumber(txtMargin[index].Text.get());
  if (!v || *v != margin_[index]) txtMargin[index].Text = ui::PlainNumberText(static_cast<float>(margin_[index]));
}

void FrmPrint::restoreCopies() {
  const auto v = ui::BoxNumber(txtCopies.Text.get());
  if (!v || whole(*v) != copies_) txtCopies.Text = std::to_string(copies_);
}

void FrmPrint::refuse(const std::string& text) { Tell(app_, text); }

// Tests the same range as txtMargin_Change, so a box that passes holds a number that handler would
// also have kept. A refused box gets margin_ back, which needs no further update.
bool FrmPrint::acceptMargin(int index) {
  const auto v = ui::BoxNumber(txtMargin[index].Text.get());
  if (v && *v >= 0 && *v <= kMaxMarginMm) return true;
  refuse(MillimetreRangeText("余白", std::to_string(static_cast<int>(kMaxMarginMm))));
  txtMargin[index].Text = ui::PlainNumberText(static_cast<float>(margin_[index]));
  return false;
}

bool FrmPrint::acceptCopies() {
  if (ui::BoxWholeNumber(txtCopies.Text.get(), 1, kMaxCopies)) return true;
  refuse(WholeNumberRangeText("印刷部数", 1, kMaxCopies));
  txtCopies.Text = std::to_string(copies_);
  return false;
}

// Stops at the first refusal, so one attempt shows one message at most; the margins come before
// the copies.
bool FrmPrint::BoxesAccepted() {
  for (int i = 0; i < 4; ++i)
    if (!acceptMargin(i)) {
      txtMargin[i].SetFocusSelectingAll();
      return false;
    }
  if (acceptCopies()) return true;
  txtCopies.SetFocusSelectingAll();
  return false;
}

// During a run the boxes are not tested, so a bad number cannot keep the close box from stopping
// the run.
void FrmPrint::Form_QueryUnload(bool& cancel, int /*unloadMode*/) {
  if (PrintIdle != 0 && !BoxesAccepted()) cancel = true;
}

// Outside a run this closes the dialog but does not discard anything: unloading stores the current
// values, which is why the boxes must pass first. During a run it only sets the flag and leaves
// the dialog open.
void FrmPrint::cmdCancel_Click() {
  if (PrintIdle == 0) {
    PrintCancel = -1;  // the run stops before its next copy
    return;
  }
  if (!BoxesAccepted()) return;
  Unload();
  app_.host.ShowModeless(app_.frmMain, nullptr);
}

// Unload has to come first: it writes the dialog's values into PrintSet, and the preview reads its
// settings from there.
void FrmPrint::cmdPreview_Click() {
  if (PrintIdle == 0 || !BoxesAccepted()) return;
  Unload();
  app_.host.ShowModeless(app_.Dialog<FrmPreview>(), &app_.frmMain);
}

void FrmPrint::cmdPrinterSet_Click() {
  // The printer setup stays closed during a run, so it cannot be changed from here between two
  // copies.
  if (PrintIdle == 0) return;
  ShowPrinterDialog(app_, this, kPrintSetupFlags);
}

}  // namespace krv
