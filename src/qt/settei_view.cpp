#include "qt/settei_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "qt/bind.h"
#include "qt/fonts.h"
#include "qt/keys.h"
#include "qt/units.h"
#include "settings/frm_settei.h"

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

QLabel* label(ui::Label& model, QWidget* parent) {
  auto* w = new QLabel(Q(model.Caption), parent);
  BindGeometry(model, *w);
  QPointer<QLabel> guard(w);
  listen(model, [&model, guard] {
    if (guard) guard->setText(Q(model.Caption));
  });
  return w;
}

QPushButton* button(ui::CommandButton& model, QWidget* parent) {
  auto* w = new QPushButton(Q(model.Caption), parent);
  w->setAutoDefault(false);
  BindGeometry(model, *w);
  QObject::connect(w, &QPushButton::clicked, w, [&model] {
    if (model.Click) model.Click();
  });
  return w;
}

QCheckBox* checkBox(ui::CheckBox& model, QWidget* parent) {
  auto* w = new QCheckBox(Q(model.Caption), parent);
  BindGeometry(model, *w);
  QPointer<QCheckBox> guard(w);
  auto sync = [&model, guard] {
    if (guard) guard->setChecked(model.Value != 0);
  };
  sync();
  listen(model, sync);
  QObject::connect(w, &QCheckBox::clicked, w, [&model](bool checked) {
    model.Value = checked ? 1 : 0;
    if (model.Click) model.Click();
  });
  return w;
}

// The model keeps the two buttons of a frame exclusive.
QRadioButton* optionButton(ui::OptionButton& model, QWidget* parent) {
  auto* w = new QRadioButton(Q(model.Caption), parent);
  w->setAutoExclusive(false);
  BindGeometry(model, *w);
  QPointer<QRadioButton> guard(w);
  auto sync = [&model, guard] {
    if (guard) guard->setChecked(model.Value);
  };
  sync();
  listen(model, sync);
  QObject::connect(w, &QRadioButton::clicked, w, [&model, guard] {
    if (model.Click) model.Click();
    if (guard) guard->setChecked(model.Value);
  });
  return w;
}

// A spin bar: an up and a down arrow; up raises the value by 1 within its range.
QWidget* spinButton(ui::SpinButton& model, QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* box = new QVBoxLayout(w);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  auto step = [&model](int delta) {
    const int v = model.Value + delta;
    if (v < model.Min || v > model.Max) return;
    model.Value = v;
    if (model.Change) model.Change();
  };
  for (int delta : {1, -1}) {
    auto* arrow = new QToolButton(w);
    arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setFixedSize(16, 11);
    QObject::connect(arrow, &QToolButton::clicked, arrow, [step, delta] { step(delta); });
    box->addWidget(arrow);
  }
  BindGeometry(model, *w);
  return w;
}

QGroupBox* frame(ui::Frame& model, QWidget* parent) {
  auto* w = new QGroupBox(Q(model.Caption), parent);
  BindGeometry(model, *w);
  return w;
}

}  // namespace

SetteiView::SetteiView(FrmSettei& form, QWidget* parent) : QDialog(parent), form_(form) {
  // The form outlives its views; each opening's view takes its hooks over.
  // (The last view may still be waiting for deletion, its hooks guarded.)
  for (ui::Control* c : form_.Controls()) c->onChange = nullptr;
  form_.onChange = nullptr;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  auto* tabs = new QTabWidget(this);
  tabs->addTab(filePage(), Q(form.SSTab1.TabCaption.at(0)));
  tabs->addTab(kantenPage(), Q(form.SSTab1.TabCaption.at(1)));
  tabs->addTab(otherPage(), Q(form.SSTab1.TabCaption.at(2)));
  QPointer<QTabWidget> tabGuard(tabs);
  auto syncTab = [this, tabGuard] {
    if (tabGuard && tabGuard->currentIndex() != form_.SSTab1.Tab) tabGuard->setCurrentIndex(form_.SSTab1.Tab);
  };
  syncTab();
  listen(form.SSTab1, syncTab);
  connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
    const int previous = form_.SSTab1.Tab;
    if (previous == index) return;
    form_.SSTab1.Tab = index;
    if (form_.SSTab1.Click) form_.SSTab1.Click(previous);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(button(form.cmdOK, this));
  buttons->addWidget(button(form.cmdCancel, this));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  bindForm();
}

void SetteiView::bindForm() {
  QPointer<SetteiView> self(this);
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

QWidget* SetteiView::filePage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(label(form_.lblTitle, page), 0, 0, Qt::AlignTop);
  grid->addWidget(titleEdit(), 0, 1);
  grid->addWidget(button(form_.cmdTitleFont, page), 1, 1, Qt::AlignLeft);
  grid->addWidget(label(form_.lblUser, page), 2, 0);
  grid->addWidget(lineEdit(form_.txtUser, 24), 2, 1);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* SetteiView::kantenPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* count = new QHBoxLayout;
  count->addWidget(label(form_.lblMKantenNum, page));
  count->addWidget(lineEdit(form_.txtMKantenNum, 2));
  count->addWidget(spinButton(form_.spbMKantenNum, page));
  count->addStretch(1);
  grid->addLayout(count, 0, 0, 1, 9);
  grid->addWidget(label(form_.lblKoumoku, page), 1, 3, 1, 6, Qt::AlignHCenter);
  // The heading names the name column and the three term columns, its parts
  // set apart by ideographic spaces: each part goes above its column.
  const QStringList parts = Q(form_.lblKantenHead.Caption).split(QChar(0x3000), Qt::SkipEmptyParts);
  if (parts.size() == 4) {
    grid->addWidget(new QLabel(parts[0], page), 2, 1);
    for (int t = 0; t < 3; ++t) grid->addWidget(new QLabel(parts[t + 1], page), 2, 3 + 2 * t, 1, 2, Qt::AlignHCenter);
  } else {
    grid->addWidget(label(form_.lblKantenHead, page), 2, 1, 1, 8);
  }
  for (int v = 0; v < 5; ++v) {
    grid->addWidget(label(form_.lblKanten[v], page), 3 + v, 0);
    grid->addWidget(lineEdit(form_.txtKanten[v], 12), 3 + v, 1);
    grid->addWidget(button(form_.cmdKouho[v], page), 3 + v, 2);
    for (int t = 0; t < 3; ++t) {
      grid->addWidget(lineEdit(form_.txtKantenNum[5 * t + v], 2), 3 + v, 3 + 2 * t);
      grid->addWidget(spinButton(form_.spbKantenNum[5 * t + v], page), 3 + v, 4 + 2 * t);
    }
  }
  grid->setRowStretch(8, 1);
  return page;
}

QWidget* SetteiView::otherPage() {
  auto* page = new QWidget;
  auto* box = new QVBoxLayout(page);
  auto* columns = new QHBoxLayout;
  columns->addWidget(checkBox(form_.chkViewCol[0], page));
  columns->addWidget(checkBox(form_.chkViewCol[1], page));
  columns->addStretch(1);
  box->addLayout(columns);

  auto* rows = new QHBoxLayout;
  rows->addWidget(checkBox(form_.chkViewNum, page));
  rows->addWidget(lineEdit(form_.txtViewNum, 3));
  rows->addWidget(spinButton(form_.spbViewNum, page));
  rows->addWidget(label(form_.lblViewNumNote, page));
  rows->addStretch(1);
  box->addLayout(rows);

  auto* frames = new QHBoxLayout;
  QGroupBox* mode = frame(form_.Frame8, page);
  auto* modeBox = new QVBoxLayout(mode);
  for (auto& opt : form_.optGHyouka) modeBox->addWidget(optionButton(opt, mode));
  QGroupBox* options = frame(form_.Frame1, page);
  auto* optionBox = new QVBoxLayout(options);
  optionBox->addWidget(checkBox(form_.chk3G, options));
  optionBox->addWidget(checkBox(form_.chk12G, options));
  frames->addWidget(mode);
  frames->addWidget(options);
  box->addLayout(frames);

  auto* commands = new QHBoxLayout;
  commands->addWidget(button(form_.cmdColPpt, page));
  commands->addWidget(button(form_.cmdCnct, page));
  commands->addStretch(1);
  box->addLayout(commands);
  box->addStretch(1);
  return page;
}

QWidget* SetteiView::lineEdit(ui::TextBox& model, int widthChars) {
  auto* edit = new QLineEdit;
  BindLineEdit(model, *edit);
  const QFontMetrics metrics(edit->font());
  edit->setFixedWidth(metrics.horizontalAdvance(QString(widthChars + 1, QChar(u'０'))) / 2 * 2 + 12);
  edit->installEventFilter(this);
  edit->setProperty("krvBox", QVariant::fromValue(static_cast<void*>(&model)));
  return edit;
}

// The title box: several lines, shown in the title font. The model holds its
// line ends as CR LF.
QWidget* SetteiView::titleEdit() {
  auto* edit = new QPlainTextEdit;
  ui::TextBox& model = form_.txtTitle;
  edit->setFixedSize(360, 80);
  QPointer<QPlainTextEdit> guard(edit);
  auto writing = std::make_shared<bool>(false);
  auto sync = [&model, guard, writing] {
    if (!guard) return;
    QString text = Q(model.Text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (guard->toPlainText() != text) {
      *writing = true;
      guard->setPlainText(text);
      *writing = false;
    }
    guard->setFont(ToQFont(model.TextFont));
  };
  sync();
  listen(model, sync);
  BindGeometry(model, *edit);
  connect(edit, &QPlainTextEdit::textChanged, edit, [&model, guard, writing] {
    if (!guard || *writing) return;
    QString text = guard->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    model.Text = S(text);
    if (model.Change) model.Change();
  });
  edit->installEventFilter(this);
  edit->setProperty("krvBox", QVariant::fromValue(static_cast<void*>(&model)));
  return edit;
}

bool SetteiView::eventFilter(QObject* watched, QEvent* event) {
  auto* model = static_cast<ui::TextBox*>(watched->property("krvBox").value<void*>());
  if (!model || !form_.IsLoaded()) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      if (model->GotFocus) model->GotFocus();
      // After the box's own focus handling, which may select its text.
      if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        QPointer<QLineEdit> guard(edit);
        QTimer::singleShot(0, edit, [guard, model] {
          if (!guard || !guard->hasFocus()) return;
          if (model->SelLength > 0)
            guard->setSelection(model->SelStart, model->SelLength);
          else
            guard->setCursorPosition(model->SelStart);
        });
      }
      break;
    case QEvent::FocusOut:
      if (model->LostFocus) model->LostFocus();
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      int code = ToVirtualKey(*key);
      if (code != 0 && model->KeyDown) {
        model->KeyDown(code, ShiftMask(key->modifiers()));
        if (code == 0) return true;  // taken by the handler
      }
      break;
    }
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void SetteiView::reject() {
  if (!form_.IsLoaded()) {
    QDialog::reject();
    return;
  }
  if (form_.cmdCancel.Cancel && form_.cmdCancel.Enabled && form_.cmdCancel.Click) form_.cmdCancel.Click();
}

void SetteiView::closeEvent(QCloseEvent* event) {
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

void SetteiView::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!isVisible()) return;
  const double dpi = DpiOf(this);
  placing_ = true;
  form_.Left = ToTwips(pos().x(), dpi);
  form_.Top = ToTwips(pos().y(), dpi);
  placing_ = false;
}

void SetteiView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A stored position off every screen (another monitor set-up) would leave
  // the dialog out of reach: centre it over its owner instead.
  if (!QGuiApplication::screenAt(frameGeometry().topLeft() + QPoint(40, 10))) {
    const QWidget* owner = parentWidget();
    const QRect area = owner ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

}  // namespace krv::qt
