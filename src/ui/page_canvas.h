// A surface that pages are drawn on: the printer, or the preview's picture.
// Positions and sizes are twips of paper with the origin at the top left
// corner of the area drawn on; fonts are sized in points.
#pragma once

#include <string>

#include "ui/grid.h"

namespace ui {

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;

  // The whole sheet of paper.
  virtual double PaperWidth() const = 0;
  virtual double PaperHeight() const = 0;
  // The area drawn on (the printer's printable area, the picture's
  // coordinate system).
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Twips per device pixel (the preview: per screen pixel).
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // The font of the texts printed and measured from now on.
  virtual void SetFont(const Font& font) = 0;
  // The colour of the texts printed from now on (0x00BBGGRR).
  virtual void SetForeColor(Color color) = 0;
  // The width in device pixels of the lines drawn from now on.
  virtual void SetDrawWidth(int pixels) = 0;

  // The print position: where the top left corner of the next text goes.
  double CurrentX = 0;
  double CurrentY = 0;
  // Prints a text at the print position; the position then moves to the
  // start of the next line.
  void Print(const std::string& text) {
    if (!text.empty()) DrawText(CurrentX, CurrentY, text);
    CurrentX = 0;
    CurrentY += TextHeight(text.empty() ? std::string(" ") : text);
  }
  // The printed width and height of a text in the current font.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;

  // The outline of the rectangle from (x1, y1) to (x2, y2) in black.
  virtual void Box(double x1, double y1, double x2, double y2) = 0;

  // Ends the page and begins the next one (printer only).
  virtual void NewPage() {}
  // Ends the document and hands it to the printer; false when it could not
  // be finished.
  virtual bool EndDoc() { return true; }

 protected:
  virtual void DrawText(double x, double y, const std::string& text) = 0;
};

// The preview's picture: its window gives it a coordinate system and clears it.
class PictureCanvas : public PageCanvas {
 public:
  // The picture becomes `width` units wide and `height` units high.
  virtual void SetScale(double width, double height) = 0;
  // Clears the picture.
  virtual void Cls() = 0;
};

}  // namespace ui
