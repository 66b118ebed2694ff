// The main window's printing commands.
#pragma once

namespace krv {

struct App;

// Binds File/ﾌﾟﾘﾝﾀ設定(&U)..., 印刷ﾌﾟﾚﾋﾞｭｰ(&V) and 印刷(&P)...
void BindPrintingCommands(App& app);

// ﾌﾟﾘﾝﾀ設定(&U)...: the printer setup dialog.
void mnuFilePageSetup_Click(App& app);
// 印刷(&P)... (and the toolbar's "Print"): shows the print dialog.
void mnuFilePrint_Click(App& app);
// 印刷ﾌﾟﾚﾋﾞｭｰ(&V) (and the toolbar's "Preview"): with at least one student
// row, stores the grid into the records and the header rows into the column
// attributes, then shows the preview.
void mnuFilePrintPreview_Click(App& app);

}  // namespace krv
