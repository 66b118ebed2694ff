/*
 * Runs the about box: the constructor sets the fixed captions and ties OK to unloading the form,
 * and Form_Load fills in the version and rights lines. OK is both default and cancel button, so
 * one handler serves both roles.
 */
#include "app/about.h"

#include "app/version.h"
#include "sheet/app.h"
#include "sheet/config.h"

namespace krv {

FrmAbout::FrmAbout(App& /*app*/) : ui::Form("frmAbout") {
  Caption = "ﾊﾞｰｼﾞｮﾝ情報 KRV";
  lblTitle.Caption = config::ApplicationTitle;
  cmdOK.Caption = "OK";
  cmdOK.Default = true;
  cmdOK.Cancel = true;
  cmdOK.Click = [this] { cmdOK_Click(); };
}

void FrmAbout::Form_Load() {
  lblVersion.Caption = std::string(config::ExecutableName) + "  Version " + VersionNumberText();
  lblCopyright.Caption = config::RightsText;
  // The program carries no comments entry in its version information.
  lblDescription.Caption = "";
}

void FrmAbout::cmdOK_Click() { Unload(); }

void mnuHelpAbout_Click(App& app) {
  app.host.ShowModal(app.Dialog<FrmAbout>(), &app.frmMain);
  app.frmMain.Refresh();
}

}  // namespace krv
