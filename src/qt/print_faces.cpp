/*
 * Warms up the print fonts by shaping and drawing a short sample in each family on a throwaway
 * image.
 */
#include "qt/print_faces.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "qt/fonts.h"

namespace krv::qt {

void PreparePrintFaces() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  // Only the side effect on Qt's font caches matters; the picture is dropped on return.
  QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&picture);
  for (const QString& family : JapanesePrintFamilies()) {
    QFont font(family);
    font.setPointSizeF(10);
    painter.setFont(font);
    // Digits, kana and ideographs, as a page prints them.
    QTextLayout layout(QString::fromUtf8("0123456789 生徒あア"), painter.font(), &picture);
    layout.beginLayout();
    // The layout has no glyph runs until a line is created.
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun(QPointF(0, 0), run);
  }
}

}  // namespace krv::qt
