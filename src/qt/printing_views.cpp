/*
 * Ties each printing form's type to a factory that makes its window.
 */
#include "qt/printing_views.h"

#include "printing/frm_preview.h"
#include "printing/frm_print.h"
#include "qt/preview_view.h"
#include "qt/print_view.h"
#include "qt/qt_host.h"

namespace krv::qt {

void RegisterPrintingViews(QtHost& host) {
  // The host looks factories up by the form's exact type, which makes the downcasts valid.
  host.RegisterView<FrmPrint>(
      [](ui::Form& form, QWidget* parent) { return new PrintView(static_cast<FrmPrint&>(form), parent); });
  host.RegisterView<FrmPreview>(
      [](ui::Form& form, QWidget* parent) { return new PreviewView(static_cast<FrmPreview&>(form), parent); });
}

}  // namespace krv::qt
