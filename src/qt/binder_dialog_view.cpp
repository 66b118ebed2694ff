#include "qt/binder_dialog_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "files/frm_bind.h"
#include "qt/units.h"
#include "qt/widget_binding.h"

namespace krv::qt {

namespace {

// A label at its place, wide enough for its caption in the font on screen.
QLabel* wideLabel(ui::Label& model, QWidget* parent) {
  QLabel* w = FormDialog::label(model, parent);
  w->resize(std::max(w->width(), w->sizeHint().width()), std::max(w->height(), w->sizeHint().height()));
  return w;
}

// A button showing its tip.
QPushButton* tipButton(ui::CommandButton& model, QWidget* parent) {
  QPushButton* w = FormDialog::button(model, parent);
  w->setToolTip(Q(model.ToolTipText));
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
  FormDialog::listen(w, model, sync);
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

BinderDialogView::BinderDialogView(FrmBind& form, QWidget* parent) : FormDialog(form, parent), form_(form) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  wideLabel(form.Label1, this);
  // Leaving the binder name box goes to the model.
  QWidget* name = lineEdit(form.txtBinderFileName, this);
  QWidget* browse = tipButton(form.cmdBinderOpen, this);
  wideLabel(form.Label2, this);
  QWidget* list = listBox(form.lstBinder, form, this);
  QWidget* open = tipButton(form.cmdOpen, this);
  QWidget* create = tipButton(form.cmdNew, this);
  QWidget* set = tipButton(form.cmdSet, this);
  QWidget* remove = tipButton(form.cmdRemove, this);
  QWidget* close = tipButton(form.cmdCancel, this);

  // The model's tab order: 開く, 作成, 解放, 登録, the name, 参照, the list, 閉じる.
  QWidget* const order[] = {open, create, remove, set, name, browse, list, close};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  open->setFocus();
  const double dpi = DpiOf(this);
  setFixedSize(ToPixels(form_.Width, dpi), ToPixels(form_.Height, dpi));
  followForm();
}

void BinderDialogView::escape() { form_.Unload(); }

}  // namespace krv::qt
