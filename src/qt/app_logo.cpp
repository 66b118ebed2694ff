/*
 * Paints the picture with QPainter instead of loading an image, deriving corners and lettering
 * from the requested size so that the proportions hold.
 */
#include "qt/app_logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace krv::qt {

QPixmap AppLogo(int size) {
  QPixmap pix(size, size);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, size);
  fill.setColorAt(0, QColor(0x3a, 0x6e, 0xa5));
  fill.setColorAt(1, QColor(0x1f, 0x40, 0x68));
  p.setBrush(fill);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
  QFont font;
  font.setBold(true);
  // Integer arithmetic: a size of 48 gives 18-pixel letters, beside corner radii of 6.
  font.setPixelSize(size * 3 / 8);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("KRV"));
  return pix;
}

}  // namespace krv::qt
