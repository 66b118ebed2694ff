/*
 * Measures and draws texts through the caches in each Face, so a repeated text is neither measured
 * nor shaped again. Width and Draw fill separate maps, and measuring a text does not lay it out.
 */
#include "qt/shaped_texts.h"

#include <QTextLayout>
#include <QTextOption>

#include "qt/widget_binding.h"

namespace krv::qt {

qreal ShapedTexts::Width(Face& face, const std::string& text) {
  const auto it = face.widths.find(text);
  if (it != face.widths.end()) return it->second;
  const qreal w = face.metrics.horizontalAdvance(Q(text));
  face.widths.emplace(text, w);
  return w;
}

void ShapedTexts::Draw(QPainter& painter, Face& face, const QPointF& baseline, const std::string& text) {
  auto it = face.laid.find(text);
  if (it == face.laid.end()) {
    // One line, laid out as drawing the text at a point lays it out.
    QTextLayout layout(Q(text), face.font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Face::Laid laid;
    if (line.isValid()) {
      laid.runs = layout.glyphRuns();
      laid.ascent = line.ascent();
    }
    it = face.laid.emplace(text, std::move(laid)).first;
  }
  // Glyph positions count from the top of the line, so the origin lies above the baseline:
  // baseline 100 with ascent 12 gives 88.
  const QPointF origin = baseline - QPointF(0, it->second.ascent);
  for (const QGlyphRun& run : it->second.runs) painter.drawGlyphRun(origin, run);
}

}  // namespace krv::qt
