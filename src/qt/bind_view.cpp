#include "qt/bind_view.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "files/frm_bind.h"
#include "qt/bind.h"
#include "qt/units.h"

namespace krv::qt {

namespace {

// Adds a listener to a model, keeping the ones already there.
void listen(ui::Control& model, std::function<void()> fn) {
  auto prev = std::move(model.onChange);
  model.onChange = [prev = std::move(prev), fn = std::move(fn)](ui::Control& c, ui::Control::Notice n) {
    if (prev) prev(c, n);
    if (n == ui::Control::kProperty) fn();
  };
}

// A label at its place, wide enough for its caption in the font on screen.
QLabel* label(ui::Label& model, QWidget* parent) {
  auto* w = new QLabel(Q(model.Caption), parent);
  BindGeometry(model, *w);
  w->resize(std::max(w->width(), w->sizeHint().width()), std::max(w->height(), w->sizeHint().height()));
  return w;
}

QPushButton* button(ui::CommandButton& model, QWidget* parent) {
  auto* w = new QPushButton(Q(model.Caption), parent);
  w->setAutoDefault(false);
  w->setToolTip(Q(model.ToolTipText));
  BindGeometry(model, *w);
  QObject::connect(w, &QPushButton::clicked, w, [&model] {
    if (model.Click) model.Click();
  });
  return w;
}

// The list box: its items and selection from the model; a click selects, a
// double click runs the model's handler.
QListWidget* listBox(ui::ListBox& model, FrmBind& form, QWidget* parent) {
  auto* w = new QListWidget(parent);
  QPointer<QListWidget> guard(w);
  auto sync = [&model, guard] {
    if (!guard) return;
    const QSignalBlocker block(guard.data());
    QStringList items;
    for (const auto& s : model.List()) items << Q(s);
    QStringList current;
    for (int i = 0; i < guard->count(); ++i) current << guard->item(i)->text();
    if (current != items) {
      guard->clear();
      guard->addItems(items);
    }
    guard->setCurrentRow(model.ListIndex);
  };
  sync();
  listen(model, sync);
  BindGeometry(model, *w);
  QObject::connect(w, &QListWidget::currentRowChanged, w, [&model](int row) { model.ListIndex = row; });
  QObject::connect(w, &QListWidget::itemDoubleClicked, w, [&model, &form, guard](QListWidgetItem* item) {
    if (!guard || !form.IsLoaded()) return;
    model.ListIndex = guard->row(item);
    form.lstBinder_DblClick();
  });
  return w;
}

}  // namespace

BindView::BindView(FrmBind& form, QWidget* parent) : QDialog(parent), form_(form) {
  // The form outlives its views; each opening's view takes its hooks over.
  for (ui::Control* c : form_.TabOrder()) c->onChange = nullptr;
  form_.Label1.onChange = nullptr;
  form_.Label2.onChange = nullptr;
  form_.onChange = nullptr;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  label(form.Label1, this);
  auto* name = new QLineEdit(this);
  BindLineEdit(form.txtBinderFileName, *name);
  name->installEventFilter(this);
  nameBox_ = name;
  QWidget* browse = button(form.cmdBinderOpen, this);
  label(form.Label2, this);
  QWidget* list = listBox(form.lstBinder, form, this);
  QWidget* open = button(form.cmdOpen, this);
  QWidget* create = button(form.cmdNew, this);
  QWidget* set = button(form.cmdSet, this);
  QWidget* remove = button(form.cmdRemove, this);
  QWidget* close = button(form.cmdCancel, this);

  // The model's tab order: 開く, 作成, 解放, 登録, the name, 参照, the list, 閉じる.
  QWidget* const order[] = {open, create, remove, set, name, browse, list, close};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  open->setFocus();
  bindForm();
}

void BindView::bindForm() {
  const double dpi = DpiOf(this);
  setFixedSize(ToPixels(form_.Width, dpi), ToPixels(form_.Height, dpi));
  QPointer<BindView> self(this);
  auto sync = [this, self] {
    if (!self) return;
    setWindowTitle(Q(form_.Caption));
    if (placing_) return;
    const double dpi = DpiOf(this);
    const QPoint pos(ToPixels(form_.Left, dpi), ToPixels(form_.Top, dpi));
    if (pos != this->pos()) move(pos);
  };
  sync();
  listen(form_, sync);
  form_.onClose = [self] {
    if (self) self->done(QDialog::Rejected);
  };
  form_.onRepaint = [self] {
    if (self) self->repaint();
  };
}

void BindView::reject() {
  if (form_.IsLoaded())
    form_.Unload();
  else
    QDialog::reject();
}

void BindView::closeEvent(QCloseEvent* event) {
  if (form_.IsLoaded()) {
    bool cancel = false;
    form_.Form_QueryUnload(cancel, 0);
    if (cancel) {
      event->ignore();
      return;
    }
    form_.Unload();
  }
  event->accept();
}

void BindView::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!isVisible()) return;
  const double dpi = DpiOf(this);
  placing_ = true;
  form_.Left = ToTwips(pos().x(), dpi);
  form_.Top = ToTwips(pos().y(), dpi);
  placing_ = false;
}

void BindView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A stored position off every screen (another monitor set-up) would leave
  // the dialog out of reach: centre it over its owner instead.
  if (!QGuiApplication::screenAt(frameGeometry().topLeft() + QPoint(40, 10))) {
    const QWidget* owner = parentWidget();
    const QRect area = owner ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

bool BindView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nameBox_ && event->type() == QEvent::FocusOut && form_.IsLoaded()) {
    // Only a move of the focus within the dialog leaves the box; a message
    // box or another window taking the focus does not.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && form_.txtBinderFileName.LostFocus)
      form_.txtBinderFileName.LostFocus();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace krv::qt
