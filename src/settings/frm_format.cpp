/*
 * Lets the user choose the decimals and the thousands separator of the selected columns.
 * mnuFormat_Click splits the last column's code into the sheet's Fmt fields, shows the dialog, and
 * rebuilds the codes from those fields unless FmtCancel is set afterwards. Inside the dialog, the
 * text box and the spin bar follow each other through their Change handlers.
 */
#include "settings/frm_format.h"

#include <cmath>
#include <string>

#include "settings/format_commands.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

FrmFormat::FrmFormat(App& app) : ui::Form("frmFormat"), app_(app) {
  Caption = "数値書式";
  chkSyousuuKeta.Caption = "小数点以下の桁を指定する";
  Label1.Caption = "小数点以下の桁数";
  txtSyousuu.AccessibleName = Label1.Caption;
  spbSyousuu.Min = 0;
  spbSyousuu.Max = 5;
  chkKonma.Caption = "桁区切り（，）を使用する";
  cmdOK.Caption = "OK";
  cmdOK.Default = true;
  cmdCancel.Caption = "ｷｬﾝｾﾙ";
  cmdCancel.Cancel = true;
  chkSyousuuKeta.Click = [this] { chkSyousuuKeta_Click(); };
  txtSyousuu.Change = [this] { txtSyousuu_Change(); };
  spbSyousuu.Change = [this] { spbSyousuu_Change(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void FrmFormat::Form_Load() {
  Sheet& s = app_.s;
  s.FmtCancel = 0;
  // Loaded afresh: nothing of an earlier opening stays.
  spbSyousuu.Value = 0;
  // The stored code is one more than the number of places, which leaves 0 for no format: code 3
  // shows as 2.
  const bool fixed = s.FmtSyousuu >= 1;
  chkSyousuuKeta.Value = fixed ? 1 : 0;
  txtSyousuu.Enabled = fixed;
  spbSyousuu.Enabled = fixed;
  txtSyousuu.Text = fixed ? std::to_string(s.FmtSyousuu - 1) : std::string();
  // Assigning Text raises no event, so the handler is called here to bring the spin bar to the
  // shown number.
  txtSyousuu_Change();
  chkKonma.Value = s.FmtKonma == 1 ? 1 : 0;
}

void FrmFormat::Form_QueryUnload(bool& /*cancel*/, int unloadMode) {
  // Closing the window by its frame changes nothing, as Cancel.
  if (unloadMode == 0) app_.s.FmtCancel = 1;
}

void FrmFormat::chkSyousuuKeta_Click() {
  const bool on = chkSyousuuKeta.Value != 0;
  txtSyousuu.Enabled = on;
  spbSyousuu.Enabled = on;
}

void FrmFormat::txtSyousuu_Change() {
  // A typed number moves the spin bar without rewriting what was typed.
  const double v = ui::Val(txtSyousuu.Text.get());
  if (v >= spbSyousuu.Min && v <= spbSyousuu.Max) spbSyousuu.Value = static_cast<int>(std::nearbyint(v));
}

void FrmFormat::spbSyousuu_Change() { txtSyousuu.Text = std::to_string(spbSyousuu.Value.get()); }

void FrmFormat::cmdOK_Click() {
  Sheet& s = app_.s;
  int16_t code = 0;
  if (chkSyousuuKeta.Value != 0) {
    // Adding 1 turns places into the code: "2" gives 3, while "7" gives 8 and is refused. A
    // refusal leaves the dialog open with nothing written to the sheet.
    const double d = std::nearbyint(ui::Val(txtSyousuu.Text.get()) + 1);
    if (!(d >= 1 && d <= 6)) {
      Tell(app_, "小数点以下の桁数は 0 から 5 までの数値で入力してください。");
      txtSyousuu.SetFocusSelectingAll();
      return;
    }
    code = static_cast<int16_t>(d);
  }
  s.FmtSyousuu = code;
  s.FmtKonma = chkKonma.Value != 0 ? 1 : 0;
  Unload();
}

void FrmFormat::cmdCancel_Click() {
  app_.s.FmtCancel = 1;
  Unload();
}

void mnuFormat_Click(App& app) {
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  Sheet& s = app.s;
  const int primed = s.Disp.ColNumFmt[s.ColMap[span->last]];
  // In a code the thousands digit is the separator flag, the digits between hold the decimals
  // code, and the units digit is separate: 1034 gives FmtKonma 1 and FmtSyousuu 3.
  s.FmtSyousuu = static_cast<int16_t>((primed % 1000) / 10);
  s.FmtKonma = static_cast<int16_t>(primed / 1000);
  // Form_Load clears it: a dialog that could not be shown changes nothing.
  s.FmtCancel = 1;
  app.host.ShowModal(app.Dialog<FrmFormat>(), &app.frmMain);
  if (s.FmtCancel != 0) return;
  const int konma = s.FmtKonma, syousuu = s.FmtSyousuu;
  SetUndo(app, UndoNumFormat, 0, 0, static_cast<int16_t>(span->first), static_cast<int16_t>(span->last),
          ColumnValuesLine(app, *span, [&s](int d) { return s.Disp.ColNumFmt[d]; }));
  for (int c = span->first; c <= span->last; ++c) {
    int16_t& code = s.Disp.ColNumFmt[s.ColMap[c]];
    // With konma 0 and syousuu 2, an old code of 1034 becomes 24: the 4 is each column's own and
    // is carried over.
    code = static_cast<int16_t>(konma * 1000 + syousuu * 10 + code % 10);
  }
  Toolbar1View(app);
  DispData(app, DispMode::AfterRoster);
  s.Modified = 1;
}

}  // namespace krv
