/*
 * Switches protection on or off, taking the menu item's caption as the current state.
 */
#include "files/protect.h"

#include "files/frm_login.h"
#include "sheet/app.h"

namespace krv {

void mnuProtect_Click(App& app) {
  Sheet& s = app.s;
  auto& item = app.frmMain.mnuProtect;
  if (item.Caption.get() != kProtectCaption) {
    s.Head.Protect = 0;
    item.Caption = kProtectCaption;
  } else {
    s.LoginMode = 1;
    // Cleared before the dialog, so an acceptance left from an earlier login cannot count.
    s.LoginOK = 0;
    app.host.ShowModal(app.Dialog<FrmLogin>(), &app.frmMain);
    app.frmMain.Refresh();
    if (s.LoginOK != 0) {
      s.Head.Protect = 1;
      item.Caption = kUnprotectCaption;
    } else {
      s.Head.Protect = 0;
    }
  }
  s.Modified = 1;
}

}  // namespace krv
