/*
 * Builds the print dialog from the form's control models and keeps the two in step while it is
 * open. The constructor lays out four frames, the button row and the status bar, and the frame
 * helpers wrap each model in a widget parented to its group box. Presses and edits go to the form;
 * status text, refresh requests and the pointer come back from it through callbacks, which are
 * guarded because the form can outlive the window.
 */
#include "qt/print_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "printing/frm_print.h"
#include "qt/widget_binding.h"
#include "ui/host.h"

namespace krv::qt {

PrintView::PrintView(FrmPrint& form, QWidget* parent) : FormDialog(form, parent), form_(form) {
  // Drops a callback left by an earlier window; the one for this window is set below, once its
  // status bar exists.
  form_.StatusBar1.onRefresh = nullptr;
  // The customize hint turns off the default title bar buttons, so just those listed appear, and
  // there is no maximize button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* left = new QVBoxLayout;
  left->addWidget(marginFrame());
  left->addWidget(copiesFrame());
  auto* right = new QVBoxLayout;
  right->addWidget(methodFrame());
  right->addWidget(optionFrame());
  auto* frames = new QHBoxLayout;
  frames->addLayout(left);
  frames->addLayout(right);

  auto* buttons = new QHBoxLayout;
  for (ui::CommandButton* b : {&form.cmdPrint, &form.cmdPreview, &form.cmdPrinterSet, &form.cmdCancel}) {
    QPushButton* w = button(*b, this);
    buttons->addWidget(w);
    if (b == &form.cmdPrint) {
      // The run lets the event loop in between copies: it starts from the
      // loop rather than inside the button's own click.
      disconnect(w, &QPushButton::clicked, nullptr, nullptr);
      // The queued call belongs to the application and captures the form alone, so it can still
      // arrive after this window has gone; the form is therefore asked again whether it is loaded.
      connect(w, &QPushButton::clicked, this, [&form] {
        QMetaObject::invokeMethod(
            qApp,
            [&form] {
              if (form.IsLoaded() && form.cmdPrint.Click) form.cmdPrint.Click();
            },
            Qt::QueuedConnection);
      });
    }
  }

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  auto* statusText = new QLabel(status);
  status->addWidget(statusText, 1);
  BindLabel(form.StatusPanel1, *statusText);
  QPointer<QStatusBar> statusGuard(status);
  // Repaints at once rather than scheduling an update, so that new text shows even while the
  // form's code keeps the event loop waiting.
  form.StatusBar1.onRefresh = [statusGuard] {
    if (statusGuard) statusGuard->repaint();
  };

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  layout->addWidget(status);
  // Holds the dialog at its layout's preferred size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  followForm();
  // The pointer over the dialog follows the form's.
  QPointer<PrintView> self(this);
  listen(this, form_, [this, self] {
    if (!self) return;
    if (form_.MousePointer == ui::kPointerHourglass)
      setCursor(Qt::WaitCursor);
    else
      unsetCursor();
  });
}

ui::CommandButton* PrintView::cancelButton() { return &form_.cmdCancel; }

void PrintView::changeEvent(QEvent* event) {
  FormDialog::changeEvent(event);
  // Tells the form's code whether its window is minimized; every other state is reported as
  // normal.
  if (event->type() == QEvent::WindowStateChange)
    form_.WindowState = isMinimized() ? ui::Form::kMinimized : ui::Form::kNormal;
}

// Made in its frame, so that it is never a window of its own.
QWidget* PrintView::numberBox(ui::TextBox& model, QWidget* frame) {
  QLineEdit* edit = lineEdit(model, frame);
  // Room for four digits in the box's own font, plus 14 pixels for the edges.
  edit->setFixedWidth(QFontMetrics(edit->font()).horizontalAdvance("0000") + 14);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

QWidget* PrintView::marginFrame() {
  QGroupBox* box = frame(form_.fraMargin, this);
  auto* grid = new QGridLayout(box);
  for (int i = 0; i < 4; ++i) {
    // Two margins to a row, each taking three columns for label, box and spin button: i = 3 gives
    // row 1 and columns 3 to 5.
    const int row = i / 2, col = (i % 2) * 3;
    grid->addWidget(label(form_.lblMargin[i], box), row, col);
    grid->addWidget(numberBox(form_.txtMargin[i], box), row, col + 1);
    grid->addWidget(spinButton(form_.spbMargin[i], box), row, col + 2);
  }
  return box;
}

QWidget* PrintView::copiesFrame() {
  QGroupBox* box = frame(form_.fraCopies, this);
  auto* row = new QHBoxLayout(box);
  row->addWidget(numberBox(form_.txtCopies, box));
  row->addWidget(spinButton(form_.spbCopies, box));
  // The stretch takes up the spare width, keeping the box and its spin button together at the
  // left.
  row->addStretch(1);
  return box;
}

QWidget* PrintView::methodFrame() {
  QGroupBox* box = frame(form_.fraMethod, this);
  auto* column = new QVBoxLayout(box);
  for (auto& o : form_.optPrint) column->addWidget(optionButton(o, box));
  return box;
}

QWidget* PrintView::optionFrame() {
  QGroupBox* box = frame(form_.fraOption, this);
  auto* grid = new QGridLayout(box);
  // Filled column by column: 0 to 2 go down the left and 3 to 5 down the right, so j = 4 sits at
  // row 1, column 1.
  for (int j = 0; j < 6; ++j) grid->addWidget(checkBox(form_.chkPrint[j], box), j % 3, j / 3);
  return box;
}

}  // namespace krv::qt
