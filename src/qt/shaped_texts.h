// The texts of one printed document laid out once per font: a full class
// prints the same few hundred texts (marks, class numbers, symbols) thousands
// of times, and laying out a text (shaping it into glyphs) is most of what
// printing it costs. Each font of the document keeps its metrics, the widths
// measured and the glyphs laid out, for the paint device it was made for.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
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
    std::unordered_map<std::string, qreal> widths;
    struct Laid {
      QList<QGlyphRun> runs;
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
    faces_.push_back(
        std::make_unique<Face>(Face{key, painter.font(), QFontMetricsF(painter.font(), &device_), {}, {}}));
    return *faces_.back();
  }

  // The advance of `text` in pixels of the device.
  static qreal Width(Face& face, const std::string& text);
  // Draws `text` in the face's font (the painter's) with its baseline's left
  // end at `baseline`.
  void Draw(QPainter& painter, Face& face, const QPointF& baseline, const std::string& text);

 private:
  QPaintDevice& device_;
  std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace krv::qt
