// 数値書式(&F)...: the number format of the selected columns, chosen in the
// small dialog frmFormat (decimal places, thousands separator).
#pragma once

#include "ui/controls.h"

namespace krv {

struct App;

// The dialog. It reads FmtSyousuu (decimals code: 0 no format, 1 whole
// numbers, 2..6 one to five places) and FmtKonma (thousands flag) when it
// loads and writes them back on OK; Cancel and the window frame set
// FmtCancel.
class FrmFormat : public ui::Form {
 public:
  explicit FrmFormat(App& app);

  ui::CheckBox chkSyousuuKeta{"chkSyousuuKeta"};
  ui::Label Label1{"Label1"};
  ui::TextBox txtSyousuu{"txtSyousuu"};
  ui::SpinButton spbSyousuu{"spbSyousuu"};
  ui::CheckBox chkKonma{"chkKonma"};
  ui::CommandButton cmdOK{"cmdOK"};
  ui::CommandButton cmdCancel{"cmdCancel"};

  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  void chkSyousuuKeta_Click();
  void txtSyousuu_Change();
  void spbSyousuu_Change();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  App& app_;
};

// The command: primes the dialog from the last selected column, and after OK
// writes the chosen thousands flag and decimals into every selected column's
// code, keeping each code's units digit (one undo record).
void mnuFormat_Click(App& app);

}  // namespace krv
