#include "qt/shaped_texts.h"

#include <QTextOption>

#include "qt/widget_binding.h"

namespace krv::qt {

ShapedTexts::Face::Laid& ShapedTexts::laidOut(Face& face, const std::string& text) {
  auto it = face.laid.find(text);
  if (it != face.laid.end()) return it->second;
  // One line, laid out as drawing the text at a point lays it out; its
  // advance is the font metrics' advance of the text.
  Face::Laid laid;
  laid.layout = std::make_unique<QTextLayout>(Q(text), face.font, &device_);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  laid.layout->setTextOption(option);
  laid.layout->beginLayout();
  const QTextLine line = laid.layout->createLine();
  laid.layout->endLayout();
  if (line.isValid()) {
    laid.width = line.horizontalAdvance();
    laid.ascent = line.ascent();
  } else {
    laid.layout.reset();
  }
  return face.laid.emplace(text, std::move(laid)).first->second;
}

void ShapedTexts::Draw(QPainter& painter, Face& face, const QPointF& baseline, const std::string& text) {
  Face::Laid& laid = laidOut(face, text);
  if (laid.layout) {
    laid.runs = laid.layout->glyphRuns();
    laid.layout.reset();
  }
  const QPointF origin = baseline - QPointF(0, laid.ascent);
  for (const QGlyphRun& run : laid.runs) painter.drawGlyphRun(origin, run);
}

}  // namespace krv::qt
