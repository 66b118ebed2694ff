/*
 * Fills the splash labels from the program's configuration and holds the window open for a fixed
 * pause when it is unloaded.
 */
#include "app/splash.h"

#include "app/version.h"
#include "sheet/app.h"
#include "sheet/config.h"

namespace krv {

FrmSplash::FrmSplash(App& app) : ui::Form("frmSplash"), app_(app) {}

void FrmSplash::Form_Load() {
  lblLicenseTo.Caption = "";
  lblCompany.Caption = "";
  lblWarning.Caption = "";
  lblCompanyProduct.Caption = config::ApplicationTitle;
  lblProductName.Caption = "KRV";
  lblPlatform.Caption = "for Windows95/98 SE/Me/2000/XP";
  lblVersion.Caption = "Version " + VersionNumberText();
  lblCopyright.Caption = config::RightsText;
}

void FrmSplash::Form_Unload(bool& /*cancel*/) {
  // Time counts from the start of the unload, so a slow load does not shorten the pause.
  const int64_t start = app_.host.MonotonicMs();
  while (app_.host.MonotonicMs() - start <= kPauseMs) app_.host.Sleep(10);
}

}  // namespace krv
