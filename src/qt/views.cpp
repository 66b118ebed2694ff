#include "qt/views.h"

#include "app/about.h"
#include "app/splash.h"
#include "evaluation/frm_hyouka.h"
#include "files/frm_bind.h"
#include "files/frm_login.h"
#include "printing/frm_preview.h"
#include "printing/frm_print.h"
#include "qt/about_view.h"
#include "qt/binder_dialog_view.h"
#include "qt/format_view.h"
#include "qt/hyouka_view.h"
#include "qt/login_view.h"
#include "qt/preview_view.h"
#include "qt/print_view.h"
#include "qt/qt_host.h"
#include "qt/settei_view.h"
#include "qt/splash_view.h"
#include "settings/frm_format.h"
#include "settings/frm_settei.h"

namespace krv::qt {

namespace {

// Shows a window of model type FormT in a new view of type ViewT.
template <class FormT, class ViewT>
void Register(QtHost& host) {
  host.RegisterView<FormT>(
      [](ui::Form& form, QWidget* parent) -> QWidget* { return new ViewT(static_cast<FormT&>(form), parent); });
}

// Every window and its view. The main window is made by the start-up itself.
constexpr void (*kViews[])(QtHost&) = {
    Register<FrmSplash, SplashView>,      // the splash
    Register<FrmAbout, AboutView>,        // the about box
    Register<FrmLogin, LoginView>,        // the password dialog
    Register<FrmBind, BinderDialogView>,  // the binder dialog
    Register<FrmSettei, SetteiView>,      // the settings dialog
    Register<FrmFormat, FormatView>,      // the number-format dialog
    Register<FrmPrint, PrintView>,        // the print dialog
    Register<FrmPreview, PreviewView>,    // the print preview
    Register<FrmHyouka, HyoukaView>,      // the evaluation dialog
};

}  // namespace

void RegisterViews(QtHost& host) {
  for (auto registerView : kViews) registerView(host);
}

}  // namespace krv::qt
