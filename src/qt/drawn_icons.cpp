/*
 * Draws toolbar pictures as vector shapes and packs each into an icon of several sizes. A table
 * maps a button's key to a drawing function, and small helpers supply the shapes that the pictures
 * share. DrawnIcon looks up the key, scales a painter from the 16-unit grid to each pixmap and
 * runs the function once per size. The drawing functions therefore work in grid units and know
 * nothing of the final pixels. Helpers leave their pen and brush set on the painter, so the order
 * of calls within a picture matters.
 */
#include "qt/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace krv::qt {

namespace {

// Each picture is drawn on a 16 x 16 grid and scaled to the pixmap's size.
using Draw = std::function<void(QPainter&)>;

const QColor kInk(50, 50, 50);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 100, 180);
const QColor kRed(200, 40, 40);
const QColor kGreen(30, 130, 60);

// The width is in grid units and grows with the painter's scale: 1.0 is one pixel at size 16 and
// three at 48.
QPen pen(const QColor& c, double w = 1.0) {
  QPen p(c, w);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// Callers pass edges at half units: a one-unit pen centred on 4.5 covers 4 to 5, a whole pixel at
// size 16, and stays sharp under antialiasing.
void sheet(QPainter& p, const QRectF& r) {
  p.setPen(pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(r);
}

// Draws n grey rules from x1 to x2, the first at y and the others each a gap lower; they stand for
// text on a sheet.
void lines(QPainter& p, double x1, double x2, double y, int n, double gap = 2.0) {
  p.setPen(pen(QColor(130, 130, 130)));
  for (int i = 0; i < n; ++i) p.drawLine(QPointF(x1, y + i * gap), QPointF(x2, y + i * gap));
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline, const QColor& color) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setStyleHint(italic ? QFont::Serif : QFont::SansSerif);
  f.setPixelSize(13);
  f.setBold(bold);
  f.setItalic(italic);
  p.setFont(f);
  p.setPen(color);
  // The box ends at 14, which keeps the centred letter clear of the underline at 14.5.
  p.drawText(QRectF(0, -1, 16, 15), Qt::AlignCenter, text);
  if (underline) {
    p.setPen(pen(color, 1.2));
    p.drawLine(QPointF(4, 14.5), QPointF(12, 14.5));
  }
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c) {
  p.setPen(pen(c, 1.4));
  p.drawLine(from, to);
  // d is the arrow's direction at length 3 and n the same vector turned by a right angle. The
  // lower bound of 1.0 avoids dividing by zero when both ends coincide. From (13.5, 1) to (13.5,
  // 8), d is (0, 3) and n is (-3, 0), so the barbs end at (11.1, 5) and (15.9, 5).
  const QPointF d = (to - from) / std::max(1.0, QLineF(from, to).length()) * 3.0;
  const QPointF n(-d.y(), d.x());
  p.drawLine(to, to - d + n * 0.8);
  p.drawLine(to, to - d - n * 0.8);
}

// The decimal-place buttons: a number's decimals over an arrow that points
// left (fewer, direction -1) or right (more, 1).
void decimals(QPainter& p, const QString& digits, int direction) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPixelSize(7);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QRectF(0, 0, 16, 8), Qt::AlignCenter, digits);
  const QPointF left(3, 11.5), right(13, 11.5);
  arrow(p, direction < 0 ? right : left, direction < 0 ? left : right, kBlue);
}

void align(QPainter& p, int where) {  // 0 left, 1 centre, 2 right
  p.setPen(pen(kInk, 1.3));
  const double widths[] = {12, 8, 12, 8};
  for (int i = 0; i < 4; ++i) {
    const double w = widths[i];
    // Lines keep to the span from 2 to 14. A width of 8 starts at 2 for left, 4 for centre and 6
    // for right; a width of 12 starts at 2 in each case.
    const double x = where == 0 ? 2 : where == 1 ? 8 - w / 2 : 14 - w;
    p.drawLine(QPointF(x, 3.5 + 3 * i), QPointF(x + w, 3.5 + 3 * i));
  }
}

void bars(QPainter& p, const double (&heights)[3], const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // Bars stand on y = 15 and grow upwards, since y runs downwards: a height of 13 puts the top at
  // 2. They are 3 wide with a gap of 1.
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(2.5 + 4 * i, 15 - heights[i], 3, heights[i]));
}

// Built on the first call and kept for the rest of the run, so references and iterators into the
// table stay valid.
const std::map<std::string, Draw>& pictures() {
  static const std::map<std::string, Draw> table = {
      {"Print",
       [](QPainter& p) {
         sheet(p, QRectF(4.5, 1.5, 7, 5));
         p.setPen(pen(kInk));
         p.setBrush(QColor(170, 170, 170));
         p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
         // Drawn after the printer's body so that the printed page covers its lower edge.
         sheet(p, QRectF(4.5, 10.5, 7, 4));
         lines(p, 6, 10, 12.5, 1);
       }},
      {"Preview",
       [](QPainter& p) {
         sheet(p, QRectF(1.5, 1.5, 9, 12));
         lines(p, 3, 9, 4, 3);
         p.setPen(pen(kBlue, 1.4));
         // Slightly transparent, so the page shows faintly through the lens.
         p.setBrush(QColor(220, 235, 255, 220));
         p.drawEllipse(QPointF(10, 10), 3.3, 3.3);
         p.drawLine(QPointF(12.4, 12.4), QPointF(15, 15));
       }},
      {"Undo",
       [](QPainter& p) {
         QPainterPath path;
         path.moveTo(4, 6);
         path.cubicTo(8, 2.5, 14, 4, 13.5, 9);
         path.cubicTo(13, 12.5, 9, 13.5, 6.5, 13);
         p.setPen(pen(kBlue, 1.6));
         p.setBrush(Qt::NoBrush);
         p.drawPath(path);
         p.setPen(Qt::NoPen);
         p.setBrush(kBlue);
         p.drawPolygon(QPolygonF({QPointF(1.5, 3), QPointF(7, 4.5), QPointF(3, 9)}));
       }},
      {"Cut",
       [](QPainter& p) {
         p.setPen(pen(kInk, 1.3));
         p.drawLine(QPointF(5.5, 10), QPointF(11.5, 1.5));
         p.drawLine(QPointF(10.5, 10), QPointF(4.5, 1.5));
         p.setPen(pen(kRed, 1.4));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(4.5, 12.3), 2.3, 2.3);
         p.drawEllipse(QPointF(11.5, 12.3), 2.3, 2.3);
       }},
      {"Copy",
       [](QPainter& p) {
         sheet(p, QRectF(1.5, 1.5, 8, 10));
         lines(p, 3, 8, 4, 3);
         // The second sheet's paper brush hides the part of the first one it overlaps, so it has
         // to come later.
         sheet(p, QRectF(6.5, 4.5, 8, 10));
         lines(p, 8, 13, 7, 3);
       }},
      {"Paste",
       [](QPainter& p) {
         p.setPen(pen(QColor(110, 70, 20)));
         p.setBrush(QColor(200, 150, 80));
         p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
         p.setBrush(QColor(160, 160, 160));
         p.drawRect(QRectF(5.5, 1, 5, 3));
         sheet(p, QRectF(5.5, 6.5, 7, 7.5));
         lines(p, 7, 11, 8.5, 3);
       }},
      {"Delete",
       [](QPainter& p) {
         p.setPen(pen(kRed, 2.2));
         p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
         p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
       }},
      {"Bold", [](QPainter& p) { letter(p, QStringLiteral("B"), true, false, false, kInk); }},
      {"Italic", [](QPainter& p) { letter(p, QStringLiteral("I"), false, true, false, kInk); }},
      {"Underline", [](QPainter& p) { letter(p, QStringLiteral("U"), false, false, true, kInk); }},
      {"Paint",
       [](QPainter& p) {
         letter(p, QStringLiteral("A"), true, false, false, kInk);
         p.setPen(Qt::NoPen);
         p.setBrush(kRed);
         // Covers the foot of the letter with a colour bar, which is why the letter is drawn
         // without an underline.
         p.drawRect(QRectF(2, 13, 12, 2.5));
       }},
      {"Left", [](QPainter& p) { align(p, 0); }},
      {"Center", [](QPainter& p) { align(p, 1); }},
      {"Right", [](QPainter& p) { align(p, 2); }},
      {"SDec", [](QPainter& p) { decimals(p, QStringLiteral(".00"), -1); }},
      {"SInc", [](QPainter& p) { decimals(p, QStringLiteral(".0"), 1); }},
      {"Lock",
       [](QPainter& p) {
         p.setPen(pen(kInk, 1.6));
         p.setBrush(Qt::NoBrush);
         // drawArc counts in sixteenths of a degree, so this is the upper half of the ellipse. It
         // ends at y = 6, where the two straight legs take over down to the body at 7.5.
         p.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
         p.drawLine(QPointF(4.5, 6), QPointF(4.5, 7.5));
         p.drawLine(QPointF(11.5, 6), QPointF(11.5, 7.5));
         p.setPen(pen(QColor(120, 80, 0)));
         p.setBrush(QColor(230, 180, 40));
         p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7), 1, 1);
         p.setPen(pen(kInk, 1.4));
         p.drawLine(QPointF(8, 10), QPointF(8, 12));
       }},
      {"Hyouka",
       [](QPainter& p) {
         bars(p, {6, 10, 13}, kBlue);
         p.setPen(pen(kInk));
         p.drawLine(QPointF(1, 15.5), QPointF(15, 15.5));
       }},
      {"SortMB",
       [](QPainter& p) {
         QFont f(QStringLiteral("Sans Serif"));
         f.setPixelSize(5);
         p.setFont(f);
         p.setPen(kGreen);
         for (int i = 0; i < 3; ++i) p.drawText(QRectF(0, 1 + 5 * i, 5, 5), Qt::AlignCenter, QString::number(i + 1));
         // The gap of 5 matches the digits: their boxes are centred on 3.5, 8.5 and 13.5, exactly
         // where the rules run.
         lines(p, 6.5, 14, 3.5, 3, 5);
       }},
      {"SortO",
       [](QPainter& p) {
         bars(p, {13, 9, 5}, kGreen);
         arrow(p, QPointF(13.5, 1), QPointF(13.5, 8), kInk);
       }},
      {"SortT",
       [](QPainter& p) {
         bars(p, {5, 9, 13}, kGreen);
         arrow(p, QPointF(2.5, 8), QPointF(2.5, 1), kInk);
       }},
  };
  return table;
}

}  // namespace

QIcon DrawnIcon(const std::string& key) {
  const auto it = pictures().find(key);
  if (it == pictures().end()) return {};
  QIcon icon;
  // Each size is drawn afresh, not resampled; size 24, for example, uses a scale of 1.5.
  for (int size : {16, 24, 32, 48}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 16.0, size / 16.0);
    it->second(p);
    // Painting is finished before the pixmap is handed to the icon, so the painter no longer holds
    // it.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace krv::qt
