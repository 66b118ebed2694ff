/*
 * Gives the host a factory that builds a SetteiView; its cast requires the form to be a FrmSettei.
 */
#include "qt/settings_views.h"

#include "qt/qt_host.h"
#include "qt/settei_view.h"
#include "settings/frm_settei.h"

namespace krv::qt {

void RegisterSettingsViews(QtHost& host) {
  host.RegisterView<FrmSettei>(
      [](ui::Form& form, QWidget* parent) { return new SetteiView(static_cast<FrmSettei&>(form), parent); });
}

}  // namespace krv::qt
