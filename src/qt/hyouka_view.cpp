/*
 * Builds the dialog for a FrmHyouka: three tab pages, then the option groups and the close button
 * beneath no page but the dialog itself. The widgets are made from the form's own control models,
 * and clicks and keys on some text boxes are passed to the form's handlers. The view keeps only a
 * reference, so the form must outlive it.
 */
#include "qt/hyouka_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "evaluation/frm_hyouka.h"
#include "qt/grid_widget.h"
#include "qt/units.h"
#include "qt/widget_binding.h"

namespace krv::qt {

namespace {

// Labels here stand at the top left of their place.
QLabel* topLabel(ui::Label& model, QWidget* parent) {
  QLabel* w = FormDialog::label(model, parent);
  w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return w;
}

// A settings grid at its model's place within its page.
GridWidget* gridWidget(ui::Grid& grid, QWidget* page) {
  auto* w = new GridWidget(grid, page);
  const double dpi = DpiOf(page);
  // The position is relative to the page, which is the grid widget's parent.
  w->setGeometry(ToPixels(grid.Left(), dpi), ToPixels(grid.Top(), dpi), ToPixels(grid.Width(), dpi),
                 ToPixels(grid.Height(), dpi));
  return w;
}

}  // namespace

HyoukaView::HyoukaView(FrmHyouka& form, QWidget* parent) : FormDialog(form, parent), form_(form) {
  // CustomizeWindowHint switches off the default title bar buttons, so just the title and the
  // close button named here are asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  const double dpi = DpiOf(this);
  setFixedSize(ToPixels(form.Width, dpi), ToPixels(form.Height, dpi));

  QTabWidget* tabs = tabControl(form.SSTab1, {htPage(), kojinPage(), ktPage()});
  BindGeometry(form.SSTab1, *tabs);

  QGroupBox* terms = frame(form.Frame1, this);
  // Qt's radio buttons exclude one another among siblings, so each option set needs a group box of
  // its own; under one parent the two choices would merge.
  for (auto& o : form.optGakki) optionButton(o, terms);
  QGroupBox* mode = frame(form.Frame8, this);
  for (auto& o : form.optGHyouka) optionButton(o, mode);
  QGroupBox* options = frame(form.Frame5, this);
  checkBox(form.chk12G, options);
  checkBox(form.chk3G, options);
  button(form.cmdClose, this);
  followForm();
}

ui::CommandButton* HyoukaView::cancelButton() { return &form_.cmdClose; }

QWidget* HyoukaView::htPage() {
  auto* page = new QWidget;
  QGroupBox* method = frame(form_.Frame2, page);
  for (auto& o : form_.optHT) optionButton(o, method);
  QGroupBox* stages = frame(form_.Frame3, page);
  lineEdit(form_.txtHtDankai, stages);
  spinButton(form_.spbHtDankai, stages, true);
  // The key code is taken by reference, so txtInput_KeyUp can change it for the caller.
  lineEdit(form_.txtInput, page,
           {[this](int& k, int sh) { form_.txtInput_KeyUp(k, sh); }, [this] { form_.txtInput_Click(); }});
  gridWidget(form_.Grid1, page);
  // Made after the grid on the same page, because Qt stacks later siblings on top; created
  // earlier, it would be hidden where the two overlap.
  lineEdit(form_.GText1, page, {nullptr, [this] { form_.GText1_Click(); }})->setFrame(false);
  button(form_.cmdHt, page);
  return page;
}

QWidget* HyoukaView::kojinPage() {
  auto* page = new QWidget;
  QGroupBox* method = frame(form_.fraKJ1, page);
  for (auto& o : form_.optKojin) optionButton(o, method);
  QGroupBox* marks = frame(form_.fraKJ2, page);
  for (auto& l : form_.lblKJ) topLabel(l, marks);
  for (auto& t : form_.txtKojin) lineEdit(t, marks);
  topLabel(form_.lblKt, page);
  button(form_.cmdKojin, page);
  return page;
}

QWidget* HyoukaView::ktPage() {
  auto* page = new QWidget;
  QGroupBox* method = frame(form_.Frame4, page);
  for (auto& o : form_.optKt) optionButton(o, method);
  QGroupBox* stages = frame(form_.Frame6, page);
  lineEdit(form_.txtKtDankai, stages);
  spinButton(form_.spbKtDankai, stages, true);
  topLabel(form_.lblKagen, page);
  lineEdit(form_.txtKInput, page,
           {[this](int& k, int sh) { form_.txtKInput_KeyUp(k, sh); }, [this] { form_.txtKInput_Click(); }});
  gridWidget(form_.Grid2, page);
  // The same stacking order as for GText1: the text box has to follow Grid2.
  lineEdit(form_.GText2, page, {nullptr, [this] { form_.GText2_Click(); }})->setFrame(false);
  button(form_.cmdKanten, page);
  return page;
}

}  // namespace krv::qt
