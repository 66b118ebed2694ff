/*
 * Ties FrmBind to its view; the cast relies on the host passing this factory a FrmBind.
 */
#include "qt/binder_views.h"

#include "files/frm_bind.h"
#include "qt/binder_dialog_view.h"
#include "qt/qt_host.h"

namespace krv::qt {

void RegisterBinderViews(QtHost& host) {
  host.RegisterView<FrmBind>(
      [](ui::Form& form, QWidget* parent) { return new BinderDialogView(static_cast<FrmBind&>(form), parent); });
}

}  // namespace krv::qt
