// A page canvas for tests: it records what is drawn and measures texts by a
// plain rule (a character is as wide as 10 twips per point of font size, a
// line is 20 twips per point high).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/page_canvas.h"

namespace krv::test {

struct DrawnItem {
  enum Kind { Text, Box, NewPage, EndDoc, Clear };
  Kind kind = Text;
  double x = 0, y = 0, x2 = 0, y2 = 0;  // a text's corner; a box's corners
  std::string text;
  ui::Font font;
  ui::Color color = 0;
  int drawWidth = 0;
};

// Everything drawn on one canvas, kept after the canvas is gone.
struct Drawing {
  std::vector<DrawnItem> items;
  bool ended = false;

  // The items of each page (a clear starts the drawing afresh).
  std::vector<std::vector<DrawnItem>> Pages() const;
  // The texts of page `page` (0-based), in drawing order.
  std::vector<std::string> Texts(size_t page) const;
  std::vector<DrawnItem> Boxes(size_t page) const;
  // The first text item equal to `text` on `page`; nullptr for none.
  const DrawnItem* Find(size_t page, const std::string& text) const;
};

struct CanvasGeometry {
  double paperWidth = 11906, paperHeight = 16838;          // A4
  double printableWidth = 11338, printableHeight = 16270;  // 5 mm unprintable at each edge
  double twipsPerPixel = 2.4;                              // 600 dpi
};

class RecordingCanvas : public ui::PictureCanvas {
 public:
  explicit RecordingCanvas(CanvasGeometry g = {}, std::shared_ptr<Drawing> drawing = std::make_shared<Drawing>());

  std::shared_ptr<Drawing> drawing;
  CanvasGeometry geometry;
  ui::Font font;
  ui::Color color = 0;
  int drawWidth = 1;
  // The picture's coordinate system; 0 until SetScale (then the printable size is used).
  double scaleWidth = 0, scaleHeight = 0;

  double PaperWidth() const override { return geometry.paperWidth; }
  double PaperHeight() const override { return geometry.paperHeight; }
  double ScaleWidth() const override { return scaleWidth > 0 ? scaleWidth : geometry.printableWidth; }
  double ScaleHeight() const override { return scaleHeight > 0 ? scaleHeight : geometry.printableHeight; }
  double TwipsPerPixelX() const override { return geometry.twipsPerPixel; }
  double TwipsPerPixelY() const override { return geometry.twipsPerPixel; }
  void SetFont(const ui::Font& f) override { font = f; }
  void SetForeColor(ui::Color c) override { color = c; }
  void SetDrawWidth(int pixels) override { drawWidth = pixels; }
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void Box(double x1, double y1, double x2, double y2) override;
  void NewPage() override;
  bool EndDoc() override;
  void SetScale(double width, double height) override {
    scaleWidth = width;
    scaleHeight = height;
  }
  void Cls() override;

 protected:
  void DrawText(double x, double y, const std::string& text) override;
};

}  // namespace krv::test
