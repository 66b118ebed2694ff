// The two page canvases: a printed document on a QPrinter, and the preview's
// picture, an image the preview window shows.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <optional>

#include "qt/shaped_texts.h"
#include "ui/page_canvas.h"

class QPrinter;
class QWidget;

namespace krv::qt {

// One document on a printer, in twips of its printable area. Destroying it
// before EndDoc abandons the document.
class PrinterCanvas : public ui::PageCanvas {
 public:
  explicit PrinterCanvas(QPrinter& printer);
  ~PrinterCanvas() override;
  // Whether the printer began the document.
  bool Ok() const { return ok_; }

  double PaperWidth() const override { return paperWidth_; }
  double PaperHeight() const override { return paperHeight_; }
  double ScaleWidth() const override { return scaleWidth_; }
  double ScaleHeight() const override { return scaleHeight_; }
  double TwipsPerPixelX() const override { return perPixelX_; }
  double TwipsPerPixelY() const override { return perPixelY_; }
  void SetFont(const ui::Font& font) override;
  void SetForeColor(ui::Color color) override;
  void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void Box(double x1, double y1, double x2, double y2) override;
  void NewPage() override;
  bool EndDoc() override;

 protected:
  void DrawText(double x, double y, const std::string& text) override;

 private:
  QPointF px(double x, double y) const { return {x / perPixelX_, y / perPixelY_}; }
  const QFontMetricsF& metrics();

  QPrinter& printer_;
  QPainter painter_;
  std::optional<ui::Font> font_;
  std::optional<QFontMetricsF> metrics_;  // before any font was set
  ShapedTexts texts_;
  ShapedTexts::Face* face_ = nullptr;  // the current font's
  bool ok_ = false;
  bool ended_ = false;
  double paperWidth_ = 0, paperHeight_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
  double perPixelX_ = 1, perPixelY_ = 1;
  int drawWidth_ = 1;
  QColor color_ = Qt::black;
};

// The preview's picture: an image as large as the widget that shows it,
// whose coordinate system its window sets. The image stays when the window
// is covered; the widget paints it.
class PreviewCanvas : public ui::PictureCanvas {
 public:
  explicit PreviewCanvas(QWidget& surface);
  // The picture; what is being drawn on it is finished first.
  const QImage& Image() const;

  double PaperWidth() const override { return scaleWidth_; }
  double PaperHeight() const override { return scaleHeight_; }
  double ScaleWidth() const override { return scaleWidth_; }
  double ScaleHeight() const override { return scaleHeight_; }
  // The screen's twips per pixel.
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
  void SetFont(const ui::Font& font) override;
  void SetForeColor(ui::Color color) override;
  void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void Box(double x1, double y1, double x2, double y2) override;
  void SetScale(double width, double height) override;
  void Cls() override;

 protected:
  void DrawText(double x, double y, const std::string& text) override;

 private:
  double sx() const { return image_.width() / scaleWidth_; }
  double sy() const { return image_.height() / scaleHeight_; }
  // The current font's face: its metrics and its texts, each shaped once
  // from its measuring to its drawing.
  ShapedTexts::Face& face();
  // One painter draws a whole page on the picture: begun at the first text
  // or box, ended when the picture is shown, cleared or resized.
  QPainter& painter();
  void endPainting() const;

  QPointer<QWidget> surface_;
  QImage image_;
  ui::Font font_;
  // The texts shaped for the picture, made anew with it: the page's fonts
  // are scaled to its size.
  std::optional<ShapedTexts> texts_;
  ShapedTexts::Face* face_ = nullptr;  // the current font's, once asked for
  double scaleWidth_ = 1, scaleHeight_ = 1;
  int drawWidth_ = 1;
  QColor color_ = Qt::black;
  mutable std::optional<QPainter> painter_;  // ends before the image goes
};

// The printed or previewed QFont of a sheet font, sized in points, in a face
// whose text a PDF reader can search (PrintFamily).
QFont PageFont(const ui::Font& font);

}  // namespace krv::qt
