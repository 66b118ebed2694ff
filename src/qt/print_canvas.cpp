/*
 * Measures and draws page text and boxes for two targets: a printer and the image the preview
 * shows. Callers work in page units and each canvas converts to device pixels, by a fixed
 * twips-per-pixel factor on the printer and by the ratio of image size to scale in the preview.
 * Font faces come from a ShapedTexts store, so measuring and drawing share one face. The preview
 * needs SetScale first, since that creates its image and its store; a printed document must finish
 * with EndDoc.
 */
#include "qt/print_canvas.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "qt/fonts.h"
#include "qt/units.h"
#include "qt/widget_binding.h"

namespace krv::qt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr double kDefaultPoints = 10.0;

// At least one pixel wide, because Qt reads a width of 0 as a cosmetic pen; the miter join keeps
// box corners square.
QPen boxPen(int pixels) {
  QPen pen(Qt::black);
  pen.setWidth(std::max(1, pixels));
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

}  // namespace

QFont PageFont(const ui::Font& font) {
  QFont f(PrintFamily(Q(font.name)));
  // Qt rejects a point size of zero or less, so such a font gets the default.
  f.setPointSizeF(font.size > 0 ? font.size : kDefaultPoints);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

// --- the printer

PrinterCanvas::PrinterCanvas(QPrinter& printer) : printer_(printer), texts_(printer) {
  // The full rectangle is the paper, the paint rectangle its printable part. A 210 mm wide sheet
  // gives 210 * 1440 / 25.4, about 11906 twips.
  const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
  const QRectF page = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  paperWidth_ = paper.width() * kTwipsPerMm;
  paperHeight_ = paper.height() * kTwipsPerMm;
  scaleWidth_ = page.width() * kTwipsPerMm;
  scaleHeight_ = page.height() * kTwipsPerMm;
  const int dpiX = std::max(1, printer.logicalDpiX()), dpiY = std::max(1, printer.logicalDpiY());
  // At 600 dpi this is 2.4, so x = 1440 twips lands on pixel 600.
  perPixelX_ = kTwipsPerInch / dpiX;
  perPixelY_ = kTwipsPerInch / dpiY;
  ok_ = painter_.begin(&printer);
  if (ok_) painter_.setRenderHint(QPainter::TextAntialiasing);
}

PrinterCanvas::~PrinterCanvas() {
  if (ok_ && !ended_) {
    // Abort comes before end, as ending the painter first would complete the document.
    printer_.abort();
    painter_.end();
  }
}

void PrinterCanvas::SetFont(const ui::Font& font) {
  // An empty font_ equals no font, so the first call always gets through.
  if (!ok_ || font_ == font) return;
  font_ = font;
  face_ = &texts_.Use(painter_, font, [](const ui::Font& f) { return PageFont(f); });
}

void PrinterCanvas::SetForeColor(ui::Color color) { color_ = ToQColor(color); }

const QFontMetricsF& PrinterCanvas::metrics() {
  if (face_) return face_->metrics;
  if (!metrics_) metrics_.emplace(painter_.font(), &printer_);
  return *metrics_;
}

double PrinterCanvas::TextWidth(const std::string& text) {
  const qreal w = face_ ? texts_.Width(*face_, text) : metrics().horizontalAdvance(Q(text));
  return w * perPixelX_;
}

double PrinterCanvas::TextHeight(const std::string& /*text*/) { return metrics().height() * perPixelY_; }

void PrinterCanvas::DrawText(double x, double y, const std::string& text) {
  if (!ok_) return;
  // Text takes only the pen's colour: in the colour of the boxes' pen it
  // keeps that pen, and the document does not switch pens cell by cell.
  const QPen box = boxPen(drawWidth_);
  if (box.color() == color_)
    painter_.setPen(box);
  else
    painter_.setPen(color_);
  // y is the top of the text, while Qt draws from the baseline, hence the added ascent.
  const QPointF baseline = px(x, y) + QPointF(0, metrics().ascent());
  if (face_)
    texts_.Draw(painter_, *face_, baseline, text);
  else
    painter_.drawText(baseline, Q(text));
}

void PrinterCanvas::Box(double x1, double y1, double x2, double y2) {
  if (!ok_) return;
  painter_.setPen(boxPen(drawWidth_));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(px(x1, y1), px(x2, y2)));
}

void PrinterCanvas::NewPage() {
  if (ok_) printer_.newPage();
}

bool PrinterCanvas::EndDoc() {
  if (!ok_ || ended_) return false;
  // Set even if ending fails, so the destructor does not abort afterwards and a second call
  // returns false.
  ended_ = true;
  return painter_.end() && printer_.printerState() != QPrinter::Error;
}

// --- the preview's picture

PreviewCanvas::PreviewCanvas(QWidget& surface) : surface_(&surface) {}

double PreviewCanvas::TwipsPerPixelX() const { return kTwipsPerInch / DpiOf(surface_); }

double PreviewCanvas::TwipsPerPixelY() const {
  return kTwipsPerInch / (surface_ ? std::max(1, surface_->logicalDpiY()) : 96);
}

void PreviewCanvas::SetScale(double width, double height) {
  // sx() and sy() divide by these, so they must stay above zero.
  scaleWidth_ = width > 0 ? width : 1;
  scaleHeight_ = height > 0 ? height : 1;
  const QSize size = surface_ ? surface_->size() : QSize(1, 1);
  if (image_.size() != size) {
    // The painter must let go of the image before it is replaced.
    endPainting();
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Points on the picture are the screen's points.
    const double dpi = DpiOf(surface_);
    // Makes point sizes resolve at screen density: 96 dpi gives 3780 dots per metre.
    image_.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    // The face belongs to the store replaced on the next line, so the pointer must not outlive it.
    face_ = nullptr;
    texts_.emplace(image_);
  }
  Cls();
}

const QImage& PreviewCanvas::Image() const {
  endPainting();
  return image_;
}

QPainter& PreviewCanvas::painter() {
  if (!painter_) painter_.emplace(&image_);
  return *painter_;
}

void PreviewCanvas::endPainting() const { painter_.reset(); }

void PreviewCanvas::Cls() {
  endPainting();
  image_.fill(Qt::white);
  if (surface_) surface_->update();
}

void PreviewCanvas::SetFont(const ui::Font& font) {
  if (font_ == font) return;
  font_ = font;
  face_ = nullptr;
}

ShapedTexts::Face& PreviewCanvas::face() {
  // Looked up on first use after a font change or a new image. Callers check texts_ beforehand.
  if (!face_) face_ = &texts_->Use(painter(), font_, [](const ui::Font& f) { return PageFont(f); });
  return *face_;
}

void PreviewCanvas::SetForeColor(ui::Color color) { color_ = ToQColor(color); }

double PreviewCanvas::TextWidth(const std::string& text) {
  if (!texts_) return 0;
  // Pixels back to page units: with 800 pixels for 12000 units, 100 pixels measure 1500.
  return texts_->Width(face(), text) / sx();
}

double PreviewCanvas::TextHeight(const std::string& /*text*/) {
  if (!texts_) return 0;
  return face().metrics.height() / sy();
}

void PreviewCanvas::DrawText(double x, double y, const std::string& text) {
  if (!texts_) return;
  ShapedTexts::Face& f = face();
  QPainter& p = painter();
  p.setRenderHint(QPainter::TextAntialiasing);
  // Font and pen are set on each call, since painter() may have just begun a fresh painter with
  // default state.
  p.setFont(f.font);
  p.setPen(color_);
  texts_->Draw(p, f, QPointF(x * sx(), y * sy() + f.metrics.ascent()), text);
  if (surface_) surface_->update();
}

void PreviewCanvas::Box(double x1, double y1, double x2, double y2) {
  if (image_.isNull()) return;
  QPainter& p = painter();
  p.setPen(boxPen(drawWidth_));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(QPointF(x1 * sx(), y1 * sy()), QPointF(x2 * sx(), y2 * sy())));
  if (surface_) surface_->update();
}

}  // namespace krv::qt
