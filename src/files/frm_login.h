// The password dialog: in check mode (LoginMode 0) it asks for the password
// of a protected file being opened; in set mode (1) it takes a user name and
// a new password, entered twice.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/controls.h"

namespace krv {

struct App;

class FrmLogin : public ui::Form {
 public:
  explicit FrmLogin(App& app);

  std::array<ui::Label, 2> lblLabels;  // "ユーザー名", "パスワード"
  ui::TextBox txtUserName{"txtUserName"};
  ui::TextBox txtPassword{"txtPassword"};
  ui::CommandButton cmdOK{"cmdOK"};
  ui::CommandButton cmdCancel{"cmdCancel"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void txtPassword_GotFocus();
  void cmdOK_Click();
  void cmdCancel_Click();

  // Set mode: 0 while the first entry is typed, 1 while it is confirmed.
  int16_t ConfirmStage = 0;

 private:
  void checkOK();
  void setOK();
  // A message, then the password box focused with its whole text selected.
  void retry(const char* message);
  void wipe();

  App& app_;
  std::string FirstPassword;
};

}  // namespace krv
