/*
 * Builds the settings dialog from the form's control models: three tab pages above a row with the
 * OK and cancel buttons. Each page method creates its widgets through helpers that take a model
 * and a parent, and places them in layouts. The title box is wired by hand, because its text has
 * to be converted between the model's line ends and the widget's in both directions.
 */
#include "qt/settei_view.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "qt/fonts.h"
#include "qt/widget_binding.h"
#include "settings/frm_settei.h"

namespace krv::qt {

SetteiView::SetteiView(FrmSettei& form, QWidget* parent) : FormDialog(form, parent), form_(form) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  QTabWidget* tabs = tabControl(form.SSTab1, {filePage(), kantenPage(), otherPage()});

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(button(form.cmdOK, this));
  buttons->addWidget(button(form.cmdCancel, this));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);
  // The dialog is held at the layout's preferred size, so it follows its contents and cannot be
  // resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Comes last, when all the controls and layouts are in place.
  followForm();
}

ui::CommandButton* SetteiView::cancelButton() { return &form_.cmdCancel; }

QWidget* SetteiView::filePage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(label(form_.lblTitle, page), 0, 0, Qt::AlignTop);
  grid->addWidget(titleEdit(page), 0, 1);
  grid->addWidget(button(form_.cmdTitleFont, page), 1, 1, Qt::AlignLeft);
  grid->addWidget(label(form_.lblUser, page), 2, 0);
  grid->addWidget(lineEdit(form_.txtUser, 24, page), 2, 1);
  grid->setRowStretch(3, 1);
  return page;
}

// The grid has nine columns: the label, the name box and the candidate button in 0 to 2, then a
// number box and its spin button for each of the three terms in 3-4, 5-6 and 7-8. The five item
// rows are 3 to 7.
QWidget* SetteiView::kantenPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* count = new QHBoxLayout;
  count->addWidget(label(form_.lblMKantenNum, page));
  count->addWidget(lineEdit(form_.txtMKantenNum, 2, page));
  count->addWidget(spinButton(form_.spbMKantenNum, page));
  count->addStretch(1);
  grid->addLayout(count, 0, 0, 1, 9);
  grid->addWidget(label(form_.lblKoumoku, page), 1, 3, 1, 6, Qt::AlignHCenter);
  // The heading names the name column and the three term columns, its parts
  // set apart by ideographic spaces: each part goes above its column.
  const QStringList parts = Q(form_.lblKantenHead.Caption).split(QChar(0x3000), Qt::SkipEmptyParts);
  // The split works only with exactly four parts, one for the names and three for the terms. Any
  // other caption is shown whole across columns 1 to 8.
  if (parts.size() == 4) {
    grid->addWidget(new QLabel(parts[0], page), 2, 1);
    // Each term heading spans its box and spin button: t = 0, 1, 2 start at columns 3, 5 and 7.
    for (int t = 0; t < 3; ++t) grid->addWidget(new QLabel(parts[t + 1], page), 2, 3 + 2 * t, 1, 2, Qt::AlignHCenter);
  } else {
    grid->addWidget(label(form_.lblKantenHead, page), 2, 1, 1, 8);
  }
  for (int v = 0; v < 5; ++v) {
    grid->addWidget(label(form_.lblKanten[v], page), 3 + v, 0);
    grid->addWidget(lineEdit(form_.txtKanten[v], 12, page), 3 + v, 1);
    grid->addWidget(button(form_.cmdKouho[v], page), 3 + v, 2);
    // The number arrays run term by term, five items to a term. For t = 1 and v = 2 the index is
    // 7, and the pair lands in row 5, columns 5 and 6.
    for (int t = 0; t < 3; ++t) {
      grid->addWidget(lineEdit(form_.txtKantenNum[5 * t + v], 2, page), 3 + v, 3 + 2 * t);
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
  rows->addWidget(lineEdit(form_.txtViewNum, 3, page));
  rows->addWidget(spinButton(form_.spbViewNum, page));
  rows->addWidget(label(form_.lblViewNumNote, page));
  rows->addStretch(1);
  box->addLayout(rows);

  auto* frames = new QHBoxLayout;
  QGroupBox* mode = frame(form_.Frame8, page);
  auto* modeBox = new QVBoxLayout(mode);
  // The options share the frame as their parent, because Qt makes radio buttons exclusive among
  // those with the same parent.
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

// The box is made in its page: one shown before it has a parent would be a
// window of its own on the screen until the layout takes it.
QWidget* SetteiView::lineEdit(ui::TextBox& model, int widthChars, QWidget* page) {
  QLineEdit* edit = FormDialog::lineEdit(model, page);
  const QFontMetrics metrics(edit->font());
  // Makes room for one full-width digit more than asked, rounds down to an even number and adds 12
  // pixels. With 2 characters and digits 13 pixels wide, 39 becomes 38 and the box is 50 wide.
  edit->setFixedWidth(metrics.horizontalAdvance(QString(widthChars + 1, QChar(u'０'))) / 2 * 2 + 12);
  return edit;
}

// The title box: several lines, shown in the title font. The model holds its
// line ends as CR LF.
QWidget* SetteiView::titleEdit(QWidget* page) {
  auto* edit = new QPlainTextEdit(page);
  ui::TextBox& model = form_.txtTitle;
  edit->setFixedSize(360, 80);
  edit->setTabChangesFocus(true);  // Tab and Shift+Tab go on to the other controls, as in every box
  QPointer<QPlainTextEdit> guard(edit);
  // Set while sync writes to the box, so that the textChanged handler can tell this from typing.
  // It is shared because both lambdas outlive this method.
  auto writing = std::make_shared<bool>(false);
  // Copies the model to the box. The text is replaced just when it differs, since setPlainText
  // would move the cursor to the start and clear the undo history. The CR LF pairs are converted
  // first, because toPlainText gives plain LF and the comparison would otherwise fail for every
  // text of several lines.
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
  // Runs before textChanged is connected, so the first fill does not reach the model's Change
  // handler.
  sync();
  listen(edit, model, sync);
  BindGeometry(model, *edit);
  // Copies typing back to the model: "A", LF, "B" is stored with CR LF between the letters. Text
  // is assigned before Change is called, so the handler sees the new value.
  connect(edit, &QPlainTextEdit::textChanged, edit, [&model, guard, writing] {
    if (!guard || *writing) return;
    QString text = guard->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    model.Text = S(text);
    if (model.Change) model.Change();
  });
  watchTextBox(*edit, model);
  return edit;
}

}  // namespace krv::qt
