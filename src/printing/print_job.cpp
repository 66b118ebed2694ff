// The print run of the print dialog: one printed document per copy, the
// event loop let in once before each copy so that Cancel can stop the run
// between copies.
#include <memory>

#include "printing/frm_print.h"
#include "sheet/app.h"
#include "ui/text.h"

namespace krv {

namespace {

void tell(App& app, const std::string& text) { app.host.MsgBox(text, ui::Buttons::OK, ui::Icon::Exclamation, "KRV"); }

constexpr const char* kNoPrinter = "プリンタが見つかりません。\nプリンタを接続・設定してから印刷してください。";
constexpr const char* kNoRoom = "余白が大きすぎるため印刷できません。\n余白を小さくしてください。";
constexpr const char* kNotFinished = "印刷できませんでした。";

}  // namespace

void FrmPrint::cmdPrint_Click() {
  if (PrintIdle == 0) return;  // a click let in between two copies
  if (!BoxesAccepted()) return;
  PrintCancel = 0;
  PrintIdle = 0;
  const int copies = copies_;
  const unsigned opening = opening_;
  if (!printable()) {
    endRun();
    return;
  }
  for (int copy = 1; copy <= copies; ++copy) {
    app_.host.DoEvents();
    if (opening != opening_) return;  // closed and opened again meanwhile
    if (PrintCancel == -1) {
      stopRun();
      return;
    }
    // A class the class pages cannot show prints the sheet continuously.
    if (ByKumi() && !CountKumi(app_, KumiCount)) {
      optPrint[0].Value = true;
      optPrint[1].Value = false;
    }
    switch (printCopy(ByKumi())) {
      case CopyResult::Printed: break;
      case CopyResult::Cancelled: stopRun(); return;  // as ｷｬﾝｾﾙ stops a run
      case CopyResult::Failed: endRun(); return;
    }
  }
  PrintIdle = -1;
  app_.host.SetPrinterProperty(ui::PrinterProperty::Orientation, app_.s.PrtOrientation);
  ui::Grid& grid = app_.frmMain.Grid1;
  grid.SetRow(1);
  grid.SetCol(2);
  Unload();
}

// A run needs a printer and room between the margins.
bool FrmPrint::printable() {
  const std::optional<ui::PrinterSettings> printer = app_.host.CurrentPrinter();
  if (!printer) {
    tell(app_, kNoPrinter);
    return false;
  }
  const PageFrame frame{printer->printableWidth, printer->printableWidth, printer->printableHeight};
  if (!HasRoom(Options(), frame)) {
    tell(app_, kNoRoom);
    return false;
  }
  return true;
}

FrmPrint::CopyResult FrmPrint::printCopy(bool byKumi) {
  // A class-by-class copy without any class to print is no document.
  if (byKumi && !HasKumiPages(KumiCount)) return CopyResult::Printed;
  const PrintOptions options = Options();
  MousePointer = ui::kPointerHourglass;
  const std::string title = app_.s.DataFileName.empty() ? std::string("KRV") : app_.s.DataFileName;
  bool cancelled = false;
  const std::string folder = app_.s.DataFileName.empty() ? std::string() : app_.s.DataDir;
  std::unique_ptr<ui::PageCanvas> printer = app_.host.BeginPrintJob(title, folder, cancelled);
  if (!printer) return cancelled ? CopyResult::Cancelled : CopyResult::Failed;
  if (!HasRoom(options, PrinterFrame(*printer))) {
    tell(app_, kNoRoom);
    return CopyResult::Failed;
  }
  const auto onPage = [this](int pageNo) {
    StatusPanel1.Text = "印刷中 ･･･ Page" + ui::IntText(pageNo);
    StatusBar1.Refresh();
  };
  const bool done =
      byKumi ? PrintKumi(app_, *printer, options, KumiCount, onPage) : PrintAll(app_, *printer, options, onPage);
  MousePointer = ui::kPointerDefault;
  if (!done) tell(app_, kNotFinished);
  return done ? CopyResult::Printed : CopyResult::Failed;
}

void FrmPrint::endRun() {
  MousePointer = ui::kPointerDefault;
  PrintIdle = -1;
}

void FrmPrint::stopRun() {
  endRun();
  Unload();
}

}  // namespace krv
