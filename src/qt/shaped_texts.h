// The texts of one printed document, or of the preview's picture, laid out
// once per font: a full class prints the same few hundred texts (marks, class
// numbers, symbols) thousands of times, and laying out a text (shaping it
// into glyphs) is most of what printing it costs. Each font keeps its metrics
// and its texts, each shaped once for the paint device it was made for:
// measuring a text and then drawing it shape it once.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/grid.h"

class QPaintDevice;

namespace krv::qt {

class ShapedTexts {
 public:
  // One font of the document as the painter uses it.
  struct Face {
    ui::Font key;
    QFont font;  // the font as the painter resolved it for the device
    QFontMetricsF metrics;
    // A text shaped once, for its width and for drawing it.
    struct Laid {
      std::unique_ptr<QTextLayout> layout;  // until its glyphs are taken
      QList<QGlyphRun> runs;
      qreal width = 0;
      qreal ascent = 0;  // the line's, from its top to the baseline
    };
    std::unordered_map<std::string, Laid> laid;
  };

  explicit ShapedTexts(QPaintDevice& device) : device_(device) {}

  // The face of `key`, whose font the painter is given (the first time as
  // `make` gives it); the painter keeps the font until the next call.
  template <class MakeFont>
  Face& Use(QPainter& painter, const ui::Font& key, MakeFont make) {
    for (const auto& face : faces_) {
      if (face->key == key) {
        painter.setFont(face->font);
        return *face;
      }
    }
    painter.setFont(make(key));
    faces_.push_back(std::make_unique<Face>(Face{key, painter.font(), QFontMetricsF(painter.font(), &device_), {}}));
    return *faces_.back();
  }

  // The advance of `text` in pixels of the device.
  qreal Width(Face& face, const std::string& text) { return laidOut(face, text).width; }
  // Draws `text` in the face's font (the painter's) with its baseline's left
  // end at `baseline`.
  void Draw(QPainter& painter, Face& face, const QPointF& baseline, const std::string& text);

 private:
  Face::Laid& laidOut(Face& face, const std::string& text);

  QPaintDevice& device_;
  std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace krv::qt
