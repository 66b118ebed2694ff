// The splash window shown while the program starts.
#pragma once

#include "ui/controls.h"

namespace krv {

struct App;

class FrmSplash : public ui::Form {
 public:
  explicit FrmSplash(App& app);

  ui::Frame fraMainFrame{"fraMainFrame"};
  ui::Control picLogo{"picLogo"};
  ui::Label lblProductName{"lblProductName"};
  ui::Label lblCompanyProduct{"lblCompanyProduct"};
  ui::Label lblPlatform{"lblPlatform"};
  ui::Label lblVersion{"lblVersion"};
  ui::Label lblLicenseTo{"lblLicenseTo"};
  ui::Label lblCompany{"lblCompany"};
  ui::Label lblWarning{"lblWarning"};
  ui::Label lblCopyright{"lblCopyright"};

  // Fills the labels.
  void Form_Load() override;
  // Waits, sleeping through the host and handling no events, until more than
  // two seconds have passed on the monotonic clock, so the splash stays up
  // that long after the main window has loaded.
  void Form_Unload(bool& cancel) override;

  static constexpr int64_t kPauseMs = 2000;

 private:
  App& app_;
};

}  // namespace krv
