/*
 * Connects three menu items of the main window to free functions that open the printer setup, the
 * print dialog and the preview, each working on the App it is given.
 */
#include "printing/printing_commands.h"

#include "printing/frm_preview.h"
#include "printing/frm_print.h"
#include "printing/printer_setup.h"
#include "sheet/app.h"
#include "sheet/sync.h"

namespace krv {

void BindPrintingCommands(App& app) {
  FrmMain& m = app.frmMain;
  // The handlers capture app by reference, so it must stay alive and in place for as long as they
  // can run.
  m.mnuFilePageSetup.Click = [&app] { mnuFilePageSetup_Click(app); };
  m.mnuFilePrint.Click = [&app] { mnuFilePrint_Click(app); };
  m.mnuFilePrintPreview.Click = [&app] { mnuFilePrintPreview_Click(app); };
}

void mnuFilePageSetup_Click(App& app) { ShowPrinterDialog(app, &app.frmMain, kPrintSetupFlags); }

void mnuFilePrint_Click(App& app) {
  app.host.ShowModeless(app.Dialog<FrmPrint>(), &app.frmMain);
  app.frmMain.Refresh();
}

void mnuFilePrintPreview_Click(App& app) {
  if (app.s.RowIdx[0] < 1) return;
  // Both stores come before the dialog is shown, so the stored data matches the grid by the time
  // the preview opens.
  Grid2KRV(app, ReadMode::RosterColumns);
  GridT2KRV(app);
  app.host.ShowModeless(app.Dialog<FrmPreview>(), &app.frmMain);
  app.frmMain.Refresh();
}

}  // namespace krv
