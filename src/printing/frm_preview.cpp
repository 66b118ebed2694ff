// The preview window: its place over the main window, the page state, the
// fitting of the paper into the window and the buttons.
#include "printing/frm_preview.h"

#include <algorithm>
#include <cmath>

#include "printing/printer_setup.h"
#include "printing/printing_commands.h"
#include "sheet/app.h"
#include "sheet/open_entry.h"

namespace krv {

namespace {

// The step is 15 less than the width, so neighbouring buttons overlap by that much: the first ends
// at 1035 and the second starts at 1020.
constexpr int32_t kButtonWidth = 1035, kButtonHeight = 315, kButtonStep = 1020;
// The room left around the paper picture.
constexpr double kPaperMargin = 400;
// A4, for a machine without a printer.
constexpr double kA4Width = 11906, kA4Height = 16838;
// kNoKumi lies just past the last class, so the range test in cmdNext_Click turns it away like any
// other number outside 1 to 20.
constexpr int kFirstKumi = 1, kLastKumi = 20, kNoKumi = 21;

int32_t twips(double v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

FrmPreview::FrmPreview(App& app) : ui::Form("frmPreview"), app_(app) {
  Caption = "KRV - 印刷プレビュー";
  cmdNext.Caption = "次頁";
  cmdBack.Caption = "先頭";
  cmdPrint.Caption = "印刷...";
  cmdPrinter.Caption = "ﾌﾟﾘﾝﾀ設定";
  cmdClose.Caption = "閉じる";
  cmdClose.Cancel = true;
  ui::CommandButton* row[] = {&cmdNext, &cmdBack, &cmdPrint, &cmdPrinter, &cmdClose};
  for (int i = 0; i < 5; ++i) {
    row[i]->Left = i * kButtonStep;
    row[i]->Top = 0;
    row[i]->Width = kButtonWidth;
    row[i]->Height = kButtonHeight;
  }
  // The buttons that draw or print the sheet commit an entry still open in
  // the main window first.
  cmdNext.Click = SheetCommand(app, [this] { cmdNext_Click(); });
  cmdBack.Click = SheetCommand(app, [this] { cmdBack_Click(); });
  cmdPrint.Click = SheetCommand(app, [this] { cmdPrint_Click(); });
  cmdPrinter.Click = SheetCommand(app, [this] { cmdPrinter_Click(); });
  cmdClose.Click = [this] { cmdClose_Click(); };
}

std::vector<ui::Control*> FrmPreview::Controls() {
  return {&cmdNext, &cmdBack, &cmdPrint, &cmdPrinter, &cmdClose, &pctPaper};
}

bool FrmPreview::ByKumi() const { return app_.s.Print.PrintByKumi != 0; }

// The krv:: is needed: inside the class the bare name would find this member instead of the free
// function that takes the options.
int FrmPreview::FirstCol() const { return krv::FirstCol(OptionsFromPrintSet(app_.s.Print)); }

// A printer reporting a width or height below 1 is passed over as well, so Form_Resize, which
// divides by both after rounding, gets no zero from here.
ui::PrinterSettings FrmPreview::PaperOf() const {
  if (auto p = app_.host.CurrentPrinter(); p && p->paperWidth >= 1 && p->paperHeight >= 1) return *p;
  ui::PrinterSettings a4;
  a4.paperWidth = a4.printableWidth = kA4Width;
  a4.paperHeight = a4.printableHeight = kA4Height;
  return a4;
}

int16_t FrmPreview::firstKumi() const {
  for (int k = kFirstKumi; k <= kLastKumi; ++k)
    if (KumiCount[k] > 0) return static_cast<int16_t>(k);
  return kNoKumi;
}

// A main window that is not maximized, a minimized one included, gives a normal preview. The paper
// stays hidden until Form_Resize has given it a size.
void FrmPreview::Form_Load() {
  const FrmMain& m = app_.frmMain;
  Left = m.Left.get();
  Top = m.Top.get();
  Width = m.Width.get();
  Height = m.Height.get();
  WindowState = m.WindowState == kMaximized ? kMaximized : kNormal;
  pctPaper.Visible = false;
  activate();
}

// Resets everything the page buttons build on. When CountKumi fails it leaves counts of only part
// of the roster; clearing PrintByKumi keeps the class paths from using them.
void FrmPreview::activate() {
  PageNo = 1;
  PrevKumi = 0;
  RowStart = 0;
  RowEnd = 0;
  ColEnd = 0;
  PageLabel.clear();
  if (ByKumi()) {
    // A class the class pages cannot show makes the preview, and the
    // sheet's print setting, continuous.
    if (CountKumi(app_, KumiCount))
      PrevKumi = firstKumi();
    else
      app_.s.Print.PrintByKumi = 0;
  }
  ColStart = static_cast<int16_t>(FirstCol());
}

// The smaller of the two ratios, window to paper, decides the fit. With A4 in an area 11906 wide
// and 8734 high under buttons of 315, o is 1 and q is 8419 / 16838 = 0.5, so the height decides:
// Zoom is 0.5, h is 8419 - 400 = 8019, w is 5953 - 400 = 5553, and Top is 200 + 315 = 515.
void FrmPreview::Form_Resize() {
  const ui::PrinterSettings p = PaperOf();
  const double pw = std::nearbyint(p.paperWidth), ph = std::nearbyint(p.paperHeight);
  const double bh = cmdBack.Height, sw = ScaleWidth, sh = ScaleHeight;
  const double o = sw / pw, q = (sh - bh) / ph;
  double w = 0, h = 0;
  if (q > o) {
    w = sw - kPaperMargin;
    h = sw * ph / pw - kPaperMargin;
    Zoom = static_cast<float>(o);
  } else {
    w = (sh - bh) * pw / ph - kPaperMargin;
    h = (sh - bh) - kPaperMargin;
    Zoom = static_cast<float>(q);
  }
  // A window too small for any paper shows none.
  if (w < 1 || h < 1) {
    pctPaper.Visible = false;
    return;
  }
  pctPaper.Width = twips(w);
  pctPaper.Height = twips(h);
  pctPaper.Top = twips((sh - h - bh) / 2 + bh);
  pctPaper.Left = twips((sw - w) / 2);
  pctPaper.Visible = true;
  // The position and Zoom are set even before the view has given a picture; only the drawing has
  // to wait for it.
  if (!Paper) return;
  Paper->SetScale(pw, ph);
  draw();
}

void FrmPreview::draw() {
  if (!ByKumi())
    PreviewAll();
  else if (PrevKumi > 0)
    PreviewKumi();
}

// Pages run across the columns first and then down the rows, starting from where the page on show
// ended. Grid rows 0 and 1 are headers, so the last of n students stands on row n + 1: with 30
// students a RowEnd of 31 is the end.
void FrmPreview::cmdNext_Click() {
  const int cols = app_.s.ColCount;
  const int n = app_.s.RosterCount();
  if (!ByKumi()) {
    if (ColEnd < cols - 1) {
      ColStart = static_cast<int16_t>(ColEnd + 1);
      ++PageNo;
    } else if (RowEnd >= n + 1) {
      return;  // the last page
    } else {
      RowStart = static_cast<int16_t>(RowEnd + 1);
      ++PageNo;
      ColStart = static_cast<int16_t>(FirstCol());
    }
    PreviewAll();
    return;
  }
  if (PrevKumi < kFirstKumi || PrevKumi > kLastKumi) return;  // no class to show
  if (ColEnd < cols - 1) {
    ColStart = static_cast<int16_t>(ColEnd + 1);
    ++PageNo;
    PreviewKumi();
    return;
  }
  for (int k = PrevKumi + 1; k <= kLastKumi; ++k) {
    if (KumiCount[k] <= 0) continue;
    PrevKumi = static_cast<int16_t>(k);
    RowStart = 0;
    ++PageNo;
    ColStart = static_cast<int16_t>(FirstCol());
    PreviewKumi();
    return;
  }
}

void FrmPreview::cmdBack_Click() {
  PageNo = 1;
  RowStart = 0;
  ColStart = static_cast<int16_t>(FirstCol());
  if (!ByKumi()) {
    PreviewAll();
    return;
  }
  PrevKumi = firstKumi();
  PreviewKumi();
}

// The form object must outlive Unload, because app_ is still read afterwards.
void FrmPreview::cmdPrint_Click() {
  Unload();
  mnuFilePrint_Click(app_);
}

void FrmPreview::cmdPrinter_Click() {
  // The dialog may have changed the paper, so the fit is worked out again; RowStart and ColStart
  // are not reset by it.
  ShowPrinterDialog(app_, this, kPrintSetupFlags);
  Form_Resize();
}

void FrmPreview::cmdClose_Click() {
  Unload();
  app_.host.ShowModeless(app_.frmMain, nullptr);
  app_.frmMain.Refresh();
}

}  // namespace krv
