#include "qt/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <QInputMethodEvent>
#include "app/help.h"
#include "editing/cell_editor.h"
#include "qt/grid_widget.h"
#include "qt/help_window.h"
#include "qt/keys.h"
#include "qt/print_faces.h"
#include "qt/qt_host.h"
#include "qt/units.h"
#include "qt/widget_binding.h"
#include "sheet/app.h"

namespace krv::qt {

MainWindow::MainWindow(App& app, QtHost& host) : app_(app) {
  host.SetWidgetOf(app.frmMain, this);
  auto& m = app.frmMain;
  setWindowTitle(Q(m.Caption));
  BindMenuBar(m.MenuBar, *menuBar());
  InstallMenuHelp(*menuBar(), m.MenuBar, [&app](int topic) { MenuItemHelp(app, topic); });
  buildClient();
  // Paints now what waits to be painted (what a dialog uncovered, what the
  // commands changed): the rest of the window shows what it showed.
  m.onRepaint = [this] {
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &paintNow);
  };
  m.onClose = [this] { close(); };
  listening_.push_back(
      m.Changed.Connect([this, &m](ui::Control&, const ui::Notice&) { setWindowTitle(Q(m.Caption)); }));
  setMinimumSize(ToPixels(FrmMain::kMinWidth, DpiOf(this)), ToPixels(FrmMain::kMinHeight, DpiOf(this)));
  resize(ToPixels(9435, DpiOf(this)), ToPixels(7000, DpiOf(this)));
}

void MainWindow::buildClient() {
  auto& m = app_.frmMain;
  client_ = new QWidget(this);
  setCentralWidget(client_);
  client_->installEventFilter(this);

  toolBar1_ = new QToolBar(client_);
  BindToolbar(m.ToolBar1, *toolBar1_);
  toolBar2_ = new QToolBar(client_);
  BindToolbar(m.Toolbar2, *toolBar2_);
  // A bar shown or hidden moves the bars below it.
  for (ui::Toolbar* bar : {&m.ToolBar1, &m.Toolbar2})
    Listen(this, *bar, [this](ui::Control&, const ui::Notice&) { layoutBars(); });

  txtInput_ = new QLineEdit(client_);
  txtInput_->setObjectName("txtInput");
  BindLineEdit(m.txtInput, *txtInput_);
  cmbBinder_ = new QComboBox(client_);
  BindComboBox(m.cmbBinder, *cmbBinder_);

  grid_ = new GridWidget(m.Grid1, client_);
  listening_.push_back(m.Grid1.Changed.Connect([this](unsigned what) {
    if (what & ui::Grid::kPlacement) placeGrid();
  }));
  context_ = BindPopup(m.mnuEdit, this);
  InstallMenuHelp(*context_, m.mnuEdit.HelpContextID, [this](int topic) { MenuItemHelp(app_, topic); });
  grid_->onContextMenu = [this](QPoint at) { context_->popup(at); };

  // The in-cell overlay lies over the grid.
  gtext_ = new QLineEdit(client_);
  gtext_->setObjectName("GText1");
  gtext_->setFrame(false);
  BindLineEdit(m.GText1, *gtext_);
  gtext_->raise();

  statusBar_ = new QStatusBar(client_);
  status1_ = new QLabel(statusBar_);
  statusBar_->addWidget(status1_, 1);
  BindLabel(m.StatusPanel1, *status1_);
  // The status text shows at once, before the work it announces; a text that
  // is shown already is not painted again.
  m.StatusBar1.onRefresh = [this] {
    if (status1_->text() == refreshedStatus_) return;
    refreshedStatus_ = status1_->text();
    status1_->repaint();
  };
  listening_.push_back(m.StatusBar1.Changed.Connect([this, &m](ui::Control&, const ui::Notice&) {
    statusBar_->setVisible(m.StatusBar1.Visible);
    layoutBars();
  }));

  for (QLineEdit* edit : {txtInput_, gtext_}) {
    edit->installEventFilter(this);
    edit->setFocusPolicy(Qt::ClickFocus);  // Tab stays in the grid
  }
  placeGrid();
  grid_->setFocus();
}

void MainWindow::layoutBars() {
  if (!statusBar_) return;  // still being built
  auto& m = app_.frmMain;
  const double dpi = DpiOf(this);
  const int w = client_->width();
  // The bars keep their own height; the layout logic reads it in twips.
  const int h1 = toolBar1_->sizeHint().height(), h2 = toolBar2_->sizeHint().height();
  const int hs = statusBar_->sizeHint().height();
  m.ToolBar1.Height = ToTwips(h1, dpi);
  m.Toolbar2.Height = ToTwips(h2, dpi);
  m.StatusBar1.Height = ToTwips(hs, dpi);
  int top = 0;
  toolBar1_->setGeometry(0, top, w, h1);
  if (m.ToolBar1.Visible) top += h1;
  toolBar2_->setGeometry(0, top, w, h2);
  statusBar_->setGeometry(0, client_->height() - hs, w, hs);
}

void MainWindow::placeGrid() {
  const auto& g = app_.frmMain.Grid1;
  const double dpi = DpiOf(this);
  if (g.Width() > 0 && g.Height() > 0)
    grid_->setGeometry(ToPixels(g.Left(), dpi), ToPixels(g.Top(), dpi), ToPixels(g.Width(), dpi),
                       ToPixels(g.Height(), dpi));
}

bool MainWindow::event(QEvent* e) {
  // Once the window has first painted, the print faces are made ready while
  // the teacher looks at it: the first preview then waits for its page only.
  if (e->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, &PreparePrintFaces);
  }
  return QMainWindow::event(e);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  auto& m = app_.frmMain;
  const double dpi = DpiOf(this);
  m.ScaleWidth = ToTwips(client_->width(), dpi);
  m.ScaleHeight = ToTwips(client_->height(), dpi);
  layoutBars();
  if (onResize) onResize();
  placeGrid();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (onCloseRequest && !onCloseRequest()) {
    e->ignore();
    return;
  }
  e->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == client_ && e->type() == QEvent::Resize) {
    layoutBars();
    return false;
  }
  // The line edits hand their keys to the editing logic first.
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return false;
  ui::TextBox& model = edit == txtInput_ ? app_.frmMain.txtInput : app_.frmMain.GText1;
  switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // A menu or another window taking the keyboard for a moment is no
      // change of control. The input line is told of every arrival, though:
      // it tells a return from a first arrival itself, and the focus an edit
      // asked for while the window was not active arrives only with the
      // window.
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      const bool arrival = edit == txtInput_ && e->type() == QEvent::FocusIn;
      if (!arrival && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)) break;
      auto& handler = e->type() == QEvent::FocusIn ? model.GotFocus : model.LostFocus;
      if (handler) handler();
      break;
    }
    case QEvent::InputMethod:
      // The overlay shows what the input method composes in the line.
      if (model.Composition) model.Composition(S(static_cast<QInputMethodEvent*>(e)->preeditString()));
      break;
    case QEvent::KeyPress: {
      // The editing logic takes the keys that end an edit; the line edits
      // the text with all others, as any text box does.
      auto* ke = static_cast<QKeyEvent*>(e);
      int code = ToVirtualKey(*ke);
      if (model.KeyDown && code != 0) {
        model.KeyDown(code, ShiftMask(ke->modifiers()));
        if (code == 0) return true;
      }
      break;
    }
    case QEvent::ContextMenu: return contextMenu(*edit, *static_cast<QContextMenuEvent*>(e));
    default: break;
  }
  return false;
}

// The input line's own menu (undo, cut, copy, paste, delete, select all)
// edits the text of an open edit, also when it is asked for on the overlay,
// which only shows a copy of that text. Outside an edit neither box has one.
bool MainWindow::contextMenu(QLineEdit& edit, QContextMenuEvent& e) {
  if (&edit == txtInput_ && txtInput_->hasFocus()) return false;
  CellEditor* editor = Editor(app_);
  if (editor && editor->IsEditing() && txtInput_->hasFocus()) {
    LineEditMenu(*txtInput_, app_.frmMain.txtInput)->popup(e.globalPos());
  }
  return true;
}

}  // namespace krv::qt
