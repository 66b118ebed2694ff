/*
 * Builds the frameless splash window, with the logo at the left and the texts beside and below it.
 * MirrorLabel ties each label to its model in the form. The form drives the window through two
 * callbacks, one to close it and one to paint it at once.
 */
#include "qt/splash_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "app/splash.h"
#include "qt/app_logo.h"
#include "qt/label_mirror.h"

namespace krv::qt {

namespace {

// A point size of 0 keeps the default size of the label's font.
QLabel* label(QWidget* parent, int pointSize, bool bold, Qt::Alignment align = Qt::AlignLeft) {
  auto* l = new QLabel(parent);
  QFont f = l->font();
  if (pointSize > 0) f.setPointSize(pointSize);
  f.setBold(bold);
  l->setFont(f);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

}  // namespace

SplashView::SplashView(FrmSplash& form, QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("KRV"));
  auto* frame = new QFrame(this);  // fraMainFrame
  frame->setFrameShape(QFrame::Box);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);

  auto* logo = new QLabel(frame);  // picLogo
  logo->setPixmap(AppLogo(96));
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(18, 18, 18, 18);
  grid->setHorizontalSpacing(18);
  grid->addWidget(logo, 0, 0, 4, 1, Qt::AlignTop);

  QLabel* licenseTo = label(frame, 0, false, Qt::AlignRight);
  QLabel* companyProduct = label(frame, 12, true);
  QLabel* productName = label(frame, 24, true);
  QLabel* platform = label(frame, 0, false);
  QLabel* version = label(frame, 0, false, Qt::AlignRight);
  QLabel* company = label(frame, 0, false);
  QLabel* copyright = label(frame, 0, false);
  QLabel* warning = label(frame, 0, false);
  warning->setWordWrap(true);
  grid->addWidget(licenseTo, 0, 1);
  grid->addWidget(companyProduct, 1, 1);
  grid->addWidget(productName, 2, 1);
  grid->addWidget(platform, 3, 1);
  grid->addWidget(version, 4, 1);
  grid->addWidget(company, 5, 1);
  grid->addWidget(copyright, 6, 1);
  grid->addWidget(warning, 7, 0, 1, 2);

  MirrorLabel(form.lblLicenseTo, *licenseTo);
  MirrorLabel(form.lblCompanyProduct, *companyProduct);
  MirrorLabel(form.lblProductName, *productName);
  MirrorLabel(form.lblPlatform, *platform);
  MirrorLabel(form.lblVersion, *version);
  MirrorLabel(form.lblCompany, *company);
  MirrorLabel(form.lblCopyright, *copyright);
  MirrorLabel(form.lblWarning, *warning);

  // The callbacks stay in the form and may be called after the window is gone. The guarded pointer
  // then reads as null and they do nothing.
  QPointer<SplashView> self(this);
  form.onClose = [self] {
    if (self) self->close();
  };
  // Painted at once, before the main window's load keeps the program busy.
  form.onRepaint = [self] {
    if (!self) return;
    // Pending window system events are handled first, then repaint draws immediately instead of
    // waiting for the event loop.
    QGuiApplication::sync();
    self->repaint();
  };

  // The size must be set before the move, which uses it for centring. On a free area of 1920 by
  // 1040 at the origin, the centre (959, 519) less (229, 119) puts the window at (730, 400).
  setFixedSize(460, 240);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

}  // namespace krv::qt
