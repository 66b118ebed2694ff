/*
 * Pairs FrmFormat with FormatView in the host's registry; the downcast in the factory relies on
 * that pairing.
 */
#include "qt/formatting_views.h"

#include "qt/format_view.h"
#include "qt/qt_host.h"
#include "settings/frm_format.h"

namespace krv::qt {

void RegisterFormattingViews(QtHost& host) {
  host.RegisterView<FrmFormat>(
      [](ui::Form& form, QWidget* parent) { return new FormatView(static_cast<FrmFormat&>(form), parent); });
}

}  // namespace krv::qt
