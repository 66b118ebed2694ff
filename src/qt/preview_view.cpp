#include "qt/preview_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "printing/frm_preview.h"
#include "qt/placement.h"
#include "qt/print_canvas.h"
#include "qt/units.h"
#include "qt/widget_binding.h"
#include "sheet/app.h"

namespace krv::qt {

namespace {

// The paper: it paints the picture the canvas keeps.
class PaperWidget : public QWidget {
 public:
  // Qt does not clear the background of an opaque widget, so paintEvent fills it white itself when
  // there is no picture.
  explicit PaperWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  PreviewCanvas* canvas = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (canvas && !canvas->Image().isNull())
      p.drawImage(QPoint(0, 0), canvas->Image());
    else
      p.fillRect(rect(), Qt::white);
    p.setPen(Qt::darkGray);
    // A one-pixel outline falls one pixel beyond the rectangle's width and height, so both shrink
    // by 1 to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

PreviewView::PreviewView(FrmPreview& form, QWidget* parent) : QWidget(parent, Qt::Window), form_(form) {
  setWindowTitle(Q(form.Caption));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(pal);

  for (ui::CommandButton* b : {&form.cmdNext, &form.cmdBack, &form.cmdPrint, &form.cmdPrinter, &form.cmdClose}) {
    auto* w = new QPushButton(Q(b->Caption), this);
    w->setAutoDefault(false);
    // Tab reaches the buttons, but a mouse click does not move the focus to them.
    w->setFocusPolicy(Qt::TabFocus);
    BindGeometry(*b, *w);
    connect(w, &QPushButton::clicked, this, [b] {
      if (b->Click) b->Click();
    });
  }
  auto* paper = new PaperWidget(this);
  paper_ = paper;
  canvas_ = std::make_unique<PreviewCanvas>(*paper);
  paper->canvas = canvas_.get();
  BindGeometry(form.pctPaper, *paper);
  form.Paper = canvas_.get();

  // Refresh the main window's placement, which the preview takes over.
  if (parent) ReadPlacement(*parent->window(), form.app().frmMain);

  // The callbacks stay in the form and may outlast this window; the guarded pointer then turns
  // null and they do nothing.
  QPointer<PreviewView> self(this);
  form.onClose = [self] {
    if (self) self->close();
  };
  form.onRepaint = [self] {
    if (self) self->repaint();
  };
  Listen(this, form, [self, &form](ui::Control&, const ui::Notice&) {
    if (!self) return;
    self->setWindowTitle(Q(form.Caption));
    if (form.MousePointer == ui::kPointerHourglass)
      self->setCursor(Qt::WaitCursor);
    else
      self->unsetCursor();
  });
}

PreviewView::~PreviewView() {
  // Clears the pointer only while it is still this view's canvas, so another canvas set since then
  // stays.
  if (form_.Paper == canvas_.get()) form_.Paper = nullptr;
}

void PreviewView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  ApplyPlacement(*this, form_);
  // Once the window has gone to the window manager to be mapped (the show
  // ends first), lay it exactly over the main window's client area (the
  // frame offsets the window manager adds are not known before), and lay the
  // page out once, for the size the window shows at, while the window
  // manager maps it. Should the window manager give the window another size,
  // the page is laid out for that one as the window is first exposed; the
  // sizes it passes through before are never laid out.
  QPointer<PreviewView> self(this);
  QTimer::singleShot(0, this, [self] {
    if (!self) return;
    self->layOverMainWindow();
    self->layOut(self->sizeToShow());
  });
}

void PreviewView::layOverMainWindow() {
  if (isMaximized() || isMinimized() || !parentWidget()) return;
  const QWidget* main = parentWidget()->window();
  if (main->isVisible() && main->windowState() == Qt::WindowNoState) setGeometry(main->geometry());
}

QSize PreviewView::sizeToShow() const {
  if (isMinimized()) return {};
  if (!isMaximized()) return size();
  // Maximised over the main window, which is maximised too: the same room
  // of the same screen.
  const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  return main && main->isVisible() && main->isMaximized() ? main->size() : QSize();
}

void PreviewView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (placed_ && windowHandle() && windowHandle()->isExposed()) layOut(size());
}

bool PreviewView::eventFilter(QObject* watched, QEvent* event) {
  // Before the window paints what it was exposed for.
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) layOut(size());
  return QWidget::eventFilter(watched, event);
}

void PreviewView::layOut(QSize size) {
  if (!form_.IsLoaded() || size.isEmpty() || size == laidOut_) return;
  laidOut_ = size;
  const double dpi = DpiOf(this);
  form_.ScaleWidth = ToTwips(size.width(), dpi);
  form_.ScaleHeight = ToTwips(size.height(), dpi);
  form_.Form_Resize();
}

void PreviewView::closeEvent(QCloseEvent* event) {
  // A form already unloaded is not asked again; the window just closes.
  if (form_.IsLoaded()) {
    bool cancel = false;
    form_.Form_QueryUnload(cancel, 0);
    if (cancel) {
      event->ignore();
      return;
    }
    form_.Unload();
  }
  form_.Paper = nullptr;
  event->accept();
}

void PreviewView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && form_.cmdClose.Click) {
    form_.cmdClose.Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace krv::qt
