/*
 * Turns drawing calls into a flat list of items, with page breaks, clears and the document's end
 * kept as marks in the same list. Nothing is sorted into pages while drawing; the Drawing queries
 * do that each time they are asked, by walking the list in order.
 */
#include "support/recording_canvas.h"

#include "ui/text.h"

namespace krv::test {

namespace {
DrawnItem mark(DrawnItem::Kind kind) {
  DrawnItem item;
  item.kind = kind;
  return item;
}
}  // namespace

std::vector<std::vector<DrawnItem>> Drawing::Pages() const {
  // Starts with one page, so an empty drawing still has page 0. Text, NewPage, Text, Clear, Box
  // gives two pages, the second holding just the box: a clear empties the current page and leaves
  // earlier ones alone.
  std::vector<std::vector<DrawnItem>> pages(1);
  for (const DrawnItem& item : items) {
    if (item.kind == DrawnItem::NewPage) {
      pages.emplace_back();
    } else if (item.kind == DrawnItem::Clear) {
      pages.back().clear();
    } else if (item.kind != DrawnItem::EndDoc) {
      pages.back().push_back(item);
    }
  }
  return pages;
}

std::vector<std::string> Drawing::Texts(size_t page) const {
  std::vector<std::string> out;
  const auto pages = Pages();
  // A page that was never begun gives an empty list, not an error.
  if (page >= pages.size()) return out;
  for (const DrawnItem& item : pages[page])
    if (item.kind == DrawnItem::Text) out.push_back(item.text);
  return out;
}

std::vector<DrawnItem> Drawing::Boxes(size_t page) const {
  std::vector<DrawnItem> out;
  const auto pages = Pages();
  if (page >= pages.size()) return out;
  for (const DrawnItem& item : pages[page])
    if (item.kind == DrawnItem::Box) out.push_back(item);
  return out;
}

// Walks the list itself instead of Pages(), whose copies would be gone on return. The pointer aims
// into items, so drawing more may invalidate it.
const DrawnItem* Drawing::Find(size_t page, const std::string& text) const {
  size_t p = 0;
  for (const DrawnItem& item : items) {
    if (item.kind == DrawnItem::NewPage) ++p;
    if (p == page && item.kind == DrawnItem::Text && item.text == text) return &item;
  }
  return nullptr;
}

// The drawing must not be null, since each recording call writes through it.
RecordingCanvas::RecordingCanvas(CanvasGeometry g, std::shared_ptr<Drawing> d) : drawing(std::move(d)), geometry(g) {}

double RecordingCanvas::TextWidth(const std::string& text) {
  return static_cast<double>(ui::CodePoints(text)) * font.size * 10.0;
}

double RecordingCanvas::TextHeight(const std::string& /*text*/) { return font.size * 20.0; }

void RecordingCanvas::DrawText(double x, double y, const std::string& text) {
  DrawnItem item;
  item.kind = DrawnItem::Text;
  item.x = x;
  item.y = y;
  item.text = text;
  // Font and colour are copied into the item, so later changes to the canvas leave recorded texts
  // as they were.
  item.font = font;
  item.color = color;
  drawing->items.push_back(item);
}

void RecordingCanvas::Box(double x1, double y1, double x2, double y2) {
  DrawnItem item;
  item.kind = DrawnItem::Box;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  item.drawWidth = drawWidth;
  drawing->items.push_back(item);
}

void RecordingCanvas::NewPage() { drawing->items.push_back(mark(DrawnItem::NewPage)); }

bool RecordingCanvas::EndDoc() {
  drawing->items.push_back(mark(DrawnItem::EndDoc));
  drawing->ended = true;
  return true;
}

void RecordingCanvas::Cls() { drawing->items.push_back(mark(DrawnItem::Clear)); }

}  // namespace krv::test
