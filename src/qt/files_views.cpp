/*
 * Ties FrmLogin to LoginView through a factory whose downcast relies on the host passing a
 * FrmLogin.
 */
#include "qt/files_views.h"

#include "files/frm_login.h"
#include "qt/login_view.h"
#include "qt/qt_host.h"

namespace krv::qt {

void RegisterFilesViews(QtHost& host) {
  host.RegisterView<FrmLogin>(
      [](ui::Form& form, QWidget* parent) { return new LoginView(static_cast<FrmLogin&>(form), parent); });
}

}  // namespace krv::qt
