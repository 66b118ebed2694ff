#include "qt/hyouka_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "evaluation/frm_hyouka.h"
#include "qt/bind.h"
#include "qt/grid_widget.h"
#include "qt/keys.h"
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

QLabel* label(ui::Label& model, QWidget* parent) {
  auto* w = new QLabel(Q(model.Caption), parent);
  w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

// The model keeps the buttons of a frame exclusive and relabels them.
QRadioButton* optionButton(ui::OptionButton& model, QWidget* parent) {
  auto* w = new QRadioButton(Q(model.Caption), parent);
  w->setAutoExclusive(false);
  BindGeometry(model, *w);
  QPointer<QRadioButton> guard(w);
  auto sync = [&model, guard] {
    if (!guard) return;
    guard->setChecked(model.Value);
    guard->setText(Q(model.Caption));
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
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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

// A settings grid at its model's place within its page.
GridWidget* gridWidget(ui::Grid& grid, QWidget* page) {
  auto* w = new GridWidget(grid, page);
  const double dpi = DpiOf(page);
  w->setGeometry(ToPixels(grid.Left(), dpi), ToPixels(grid.Top(), dpi), ToPixels(grid.Width(), dpi),
                 ToPixels(grid.Height(), dpi));
  return w;
}

}  // namespace

HyoukaView::HyoukaView(FrmHyouka& form, QWidget* parent) : QDialog(parent), form_(form) {
  // The form outlives its views; each showing's view takes its hooks over.
  for (ui::Control* c : form_.Controls()) c->onChange = nullptr;
  form_.onChange = nullptr;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  const double dpi = DpiOf(this);
  setFixedSize(ToPixels(form.Width, dpi), ToPixels(form.Height, dpi));

  auto* tabs = new QTabWidget(this);
  tabs->addTab(htPage(), Q(form.SSTab1.TabCaption.at(0)));
  tabs->addTab(kojinPage(), Q(form.SSTab1.TabCaption.at(1)));
  tabs->addTab(ktPage(), Q(form.SSTab1.TabCaption.at(2)));
  BindGeometry(form.SSTab1, *tabs);
  QPointer<QTabWidget> tabGuard(tabs);
  auto syncTab = [this, tabGuard] {
    if (tabGuard && tabGuard->currentIndex() != form_.SSTab1.Tab) tabGuard->setCurrentIndex(form_.SSTab1.Tab);
  };
  syncTab();
  listen(form.SSTab1, syncTab);
  connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
    const int previous = form_.SSTab1.Tab;
    if (previous == index || !form_.IsLoaded()) return;
    form_.SSTab1.Tab = index;
    if (form_.SSTab1.Click) form_.SSTab1.Click(previous);
  });

  QGroupBox* terms = frame(form.Frame1, this);
  for (auto& o : form.optGakki) optionButton(o, terms);
  QGroupBox* mode = frame(form.Frame8, this);
  for (auto& o : form.optGHyouka) optionButton(o, mode);
  QGroupBox* options = frame(form.Frame5, this);
  checkBox(form.chk12G, options);
  checkBox(form.chk3G, options);
  button(form.cmdClose, this);
  bindForm();
}

QWidget* HyoukaView::htPage() {
  auto* page = new QWidget;
  QGroupBox* method = frame(form_.Frame2, page);
  for (auto& o : form_.optHT) optionButton(o, method);
  QGroupBox* stages = frame(form_.Frame3, page);
  lineEdit(form_.txtHtDankai, stages);
  spinButton(form_.spbHtDankai, stages);
  gridWidget(form_.Grid1, page);
  lineEdit(form_.txtInput, page,
           {nullptr, [this](int& k, int sh) { form_.txtInput_KeyUp(k, sh); }, [this] { form_.txtInput_Click(); }});
  lineEdit(form_.GText1, page, {nullptr, nullptr, [this] { form_.GText1_Click(); }})->setFrame(false);
  button(form_.cmdHt, page);
  return page;
}

QWidget* HyoukaView::kojinPage() {
  auto* page = new QWidget;
  QGroupBox* method = frame(form_.fraKJ1, page);
  for (auto& o : form_.optKojin) optionButton(o, method);
  QGroupBox* marks = frame(form_.fraKJ2, page);
  for (auto& l : form_.lblKJ) label(l, marks);
  for (auto& t : form_.txtKojin) lineEdit(t, marks);
  label(form_.lblKt, page);
  button(form_.cmdKojin, page);
  return page;
}

QWidget* HyoukaView::ktPage() {
  auto* page = new QWidget;
  QGroupBox* method = frame(form_.Frame4, page);
  for (auto& o : form_.optKt) optionButton(o, method);
  QGroupBox* stages = frame(form_.Frame6, page);
  lineEdit(form_.txtKtDankai, stages);
  spinButton(form_.spbKtDankai, stages);
  label(form_.lblKagen, page);
  gridWidget(form_.Grid2, page);
  lineEdit(form_.txtKInput, page,
           {nullptr, [this](int& k, int sh) { form_.txtKInput_KeyUp(k, sh); }, [this] { form_.txtKInput_Click(); }});
  lineEdit(form_.GText2, page, {nullptr, nullptr, [this] { form_.GText2_Click(); }})->setFrame(false);
  button(form_.cmdKanten, page);
  return page;
}

QLineEdit* HyoukaView::lineEdit(ui::TextBox& model, QWidget* parent) { return lineEdit(model, parent, BoxHooks()); }

QLineEdit* HyoukaView::lineEdit(ui::TextBox& model, QWidget* parent, BoxHooks hooks) {
  auto* edit = new QLineEdit(parent);
  BindLineEdit(model, *edit);
  hooks.model = &model;
  // The grids' input lines and overlays are reached by the grid, not by Tab.
  if (hooks.click) {
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->raise();
  }
  boxes_[edit] = std::move(hooks);
  edit->installEventFilter(this);
  return edit;
}

void HyoukaView::bindForm() {
  QPointer<HyoukaView> self(this);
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

bool HyoukaView::eventFilter(QObject* watched, QEvent* event) {
  auto it = boxes_.find(watched);
  if (it == boxes_.end() || !form_.IsLoaded()) return QDialog::eventFilter(watched, event);
  BoxHooks& hooks = it->second;
  ui::TextBox& model = *hooks.model;
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // A menu or another window taking the keyboard for a moment is no
      // change of control.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      auto& handler = event->type() == QEvent::FocusIn ? model.GotFocus : model.LostFocus;
      if (handler) handler();
      break;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      int code = ToVirtualKey(*key);
      if (code != 0 && model.KeyDown) {
        model.KeyDown(code, ShiftMask(key->modifiers()));
        if (code == 0) return true;  // taken by the handler
      }
      break;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat() || !hooks.keyUp) break;
      // After the line has taken the key's character.
      int code = ToVirtualKey(*key);
      hooks.keyUp(code, ShiftMask(key->modifiers()));
      break;
    }
    case QEvent::InputMethod: {
      // Text an input method hands over comes without key releases; the
      // overlay follows it as it follows a typed key (the IME's key code).
      if (!hooks.keyUp) break;
      auto keyUp = hooks.keyUp;
      QPointer<QObject> guard(watched);
      QTimer::singleShot(0, this, [this, guard, keyUp] {
        if (!guard || !form_.IsLoaded()) return;
        int code = 229;
        keyUp(code, 0);
      });
      break;
    }
    case QEvent::MouseButtonRelease:
      if (hooks.click && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // After the box has taken the focus the press gave it.
        auto click = hooks.click;
        QTimer::singleShot(0, this, [this, click] {
          if (form_.IsLoaded()) click();
        });
      }
      break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void HyoukaView::reject() {
  if (!form_.IsLoaded()) {
    QDialog::reject();
    return;
  }
  if (form_.cmdClose.Cancel && form_.cmdClose.Enabled && form_.cmdClose.Click) form_.cmdClose.Click();
}

void HyoukaView::closeEvent(QCloseEvent* event) {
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

void HyoukaView::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!isVisible()) return;
  const double dpi = DpiOf(this);
  placing_ = true;
  form_.Left = ToTwips(pos().x(), dpi);
  form_.Top = ToTwips(pos().y(), dpi);
  placing_ = false;
}

void HyoukaView::showEvent(QShowEvent* event) {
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
