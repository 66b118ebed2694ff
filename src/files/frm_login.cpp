/*
 * Asks for a password in one of two modes, which the caller picks with LoginMode before showing
 * the form. Mode 0 checks the entry against the sheet's password; any other mode takes a new user
 * name and a password typed twice. The outcome is left in LoginOK, and the typed text is wiped
 * when the form unloads.
 */
#include "files/frm_login.h"

#include <sodium.h>

#include "files/password.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "ui/text.h"

namespace krv {

namespace {

// Overwrites a text box's text in place before it is emptied, so that no
// copy of a password stays behind in the model.
void WipeBox(ui::TextBox& box) {
  // The property gives read access only, so the cast reaches its own buffer. sodium_memzero is
  // used because a compiler may drop a plain memset.
  auto& text = const_cast<std::string&>(box.Text.get());
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  box.Text = std::string();  // tells the view, which empties its box too
}

}  // namespace

FrmLogin::FrmLogin(App& app) : ui::Form("frmLogin"), app_(app) {
  Caption = "KRV";
  lblLabels[0].Name = "lblLabels(0)";
  lblLabels[0].Caption = "ユーザー名";
  lblLabels[1].Name = "lblLabels(1)";
  lblLabels[1].Caption = "パスワード";
  txtUserName.AccessibleName = lblLabels[0].Caption;
  txtPassword.AccessibleName = lblLabels[1].Caption;
  cmdOK.Caption = "OK";
  cmdOK.Default = true;
  cmdCancel.Caption = "ｷｬﾝｾﾙ";
  cmdCancel.Cancel = true;
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  txtPassword.GotFocus = [this] { txtPassword_GotFocus(); };
}

void FrmLogin::Form_Load() {
  txtUserName.Text = app_.s.UserName;
  WipeBox(txtPassword);
  WipeText(FirstPassword);
  // Cleared here and set to -1 only on success, so cancelling reads as a failure.
  app_.s.LoginOK = 0;
  ConfirmStage = 0;
  txtPassword_GotFocus();  // the mask of the mode, before the box is first focused
}

void FrmLogin::Form_Activate() {
  if (!txtUserName.Text.get().empty())
    txtPassword.SetFocus();
  else
    txtUserName.SetFocus();
}

void FrmLogin::Form_Unload(bool& /*cancel*/) { wipe(); }

void FrmLogin::txtPassword_GotFocus() {
  txtPassword.PasswordChar = std::string();
  // In the setting mode the first entry is readable and only the confirmation is masked.
  if (app_.s.LoginMode == 0 || ConfirmStage == 1) txtPassword.PasswordChar = "*";
}

void FrmLogin::cmdOK_Click() {
  if (app_.s.LoginMode == 0)
    checkOK();
  else
    setOK();
}

void FrmLogin::cmdCancel_Click() { Unload(); }

void FrmLogin::checkOK() {
  if (CheckPassword(app_.s.Password, txtPassword.Text.get())) {
    app_.s.LoginOK = -1;
    Unload();
    return;
  }
  retry("パスワードが正しくありません。もう一度入力してください !");
}

void FrmLogin::setOK() {
  // A reference to the box's own text, so it must be copied to FirstPassword before WipeBox
  // empties it.
  const std::string& typed = txtPassword.Text.get();
  if (typed.empty() || txtUserName.Text.get().empty()) return retry("正しく入力してください !");
  if (ConfirmStage == 0) {
    FirstPassword = typed;
    ConfirmStage = 1;
    WipeBox(txtPassword);
    txtPassword.PasswordChar = "*";
    Tell(app_, "パスワードの確認を行います。もう一度入力してください。\nなおパスワードの表示をしません。");
    txtPassword.SetFocus();
    return;
  }
  // A mismatch keeps FirstPassword and the stage, so only the confirmation is typed again.
  if (typed != FirstPassword) return retry("正しく入力してください !");
  // Hashed before the sheet is touched, so a failure leaves the old name and password in force.
  std::optional<PasswordRec> hashed = HashPassword(typed);
  if (!hashed) return retry("正しく入力してください !");
  app_.s.UserName = txtUserName.Text;
  WipePassword(app_.s.Password);
  app_.s.Password = std::move(*hashed);
  app_.s.LoginOK = -1;
  Unload();
}

void FrmLogin::retry(const char* message) {
  Tell(app_, message);
  txtPassword.SetFocus();
  txtPassword.SelStart = 0;
  // Selects the whole entry, counted in characters and not bytes: "é" is two bytes in UTF-8 but
  // one code point.
  txtPassword.SelLength = static_cast<int>(ui::CodePoints(txtPassword.Text.get()));
}

void FrmLogin::wipe() {
  WipeBox(txtPassword);
  WipeText(FirstPassword);
  ConfirmStage = 0;
}

}  // namespace krv
