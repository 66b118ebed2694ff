/*
 * Pairs FrmHyouka with HyoukaView in the host; the factory's downcast relies on receiving a form
 * of that type.
 */
#include "qt/evaluation_views.h"

#include "evaluation/frm_hyouka.h"
#include "qt/hyouka_view.h"
#include "qt/qt_host.h"

namespace krv::qt {

void RegisterEvaluationViews(QtHost& host) {
  host.RegisterView<FrmHyouka>(
      [](ui::Form& form, QWidget* parent) { return new HyoukaView(static_cast<FrmHyouka&>(form), parent); });
}

}  // namespace krv::qt
