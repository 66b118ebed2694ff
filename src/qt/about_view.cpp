/*
 * Builds the about box's widgets in code and connects them to the form that holds its texts and
 * its OK action. The constructor creates the widgets, arranges them in a two-column grid and then
 * pairs each text label with its model label through MirrorLabel. The OK button runs the form's
 * cmdOK.Click handler, while Esc calls cmdOK_Click directly.
 */
#include "qt/about_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/about.h"
#include "qt/app_logo.h"
#include "qt/label_mirror.h"

namespace krv::qt {

AboutView::AboutView(FrmAbout& form, QWidget* parent) : FormDialog(form, parent), form_(form) {
  setWindowTitle(QString::fromStdString(form.Caption));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* icon = new QLabel(this);  // picIcon
  icon->setPixmap(AppLogo(48));
  auto* title = new QLabel(this);
  QFont big = title->font();
  // Sized from the label's own font, so the title stays four points above the default text.
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  title->setFont(big);
  auto* version = new QLabel(this);
  auto* description = new QLabel(this);
  description->setWordWrap(true);
  auto* line = new QFrame(this);  // the etched separator
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* copyright = new QLabel(this);
  auto* disclaimer = new QLabel(this);
  disclaimer->setWordWrap(true);
  auto* ok = new QPushButton(QString::fromStdString(form.cmdOK.Caption), this);
  ok->setDefault(form.cmdOK.Default);
  ok->setAutoDefault(true);

  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(16);
  // The icon spans the title, version and description rows and keeps to their top when the
  // description wraps.
  grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(title, 0, 1);
  grid->addWidget(version, 1, 1);
  grid->addWidget(description, 2, 1);
  grid->addWidget(line, 3, 0, 1, 2);
  grid->addWidget(copyright, 4, 0, 1, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(disclaimer, 1);
  bottom->addWidget(ok, 0, Qt::AlignBottom);
  grid->addLayout(bottom, 5, 0, 1, 2);
  setMinimumWidth(420);

  MirrorLabel(form.lblTitle, *title);
  MirrorLabel(form.lblVersion, *version);
  MirrorLabel(form.lblDescription, *description);
  MirrorLabel(form.lblCopyright, *copyright);
  MirrorLabel(form.lblDisclaimer, *disclaimer);

  connect(ok, &QPushButton::clicked, this, [this] {
    // The handler is looked up at each click; while none is set, the click does nothing.
    if (form_.cmdOK.Click) form_.cmdOK.Click();
  });
  bindClose(QDialog::Accepted);
}

void AboutView::escape() { form_.cmdOK_Click(); }

}  // namespace krv::qt
