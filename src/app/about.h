// The about box: title, version line and rights line.
#pragma once

#include "ui/controls.h"

namespace krv {

struct App;

class FrmAbout : public ui::Form {
 public:
  explicit FrmAbout(App& app);

  ui::Control picLogo{"picLogo"};
  ui::Control picIcon{"picIcon"};
  ui::Label lblTitle{"lblTitle"};
  ui::Label lblVersion{"lblVersion"};
  ui::Label lblDescription{"lblDescription"};
  ui::Label lblCopyright{"lblCopyright"};
  ui::Label lblDisclaimer{"lblDisclaimer"};
  ui::CommandButton cmdOK{"cmdOK"};

  // The version line ("krv  Version 2.1.2"), the rights line, no description.
  void Form_Load() override;
  void cmdOK_Click();
};

// Help/About: the about box, modal over the main window, then a repaint.
void mnuHelpAbout_Click(App& app);

}  // namespace krv
