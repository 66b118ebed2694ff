#include "qt/icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <map>

namespace krv::qt {

namespace {

struct Glyph {
  const char* text;
  QColor color;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

QIcon textIcon(const Glyph& g) {
  QPixmap pm(36, 36);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f = QApplication::font();
  const QString text = QString::fromUtf8(g.text);
  f.setPixelSize(text.size() > 1 ? 15 : 24);
  f.setBold(g.bold);
  f.setItalic(g.italic);
  f.setUnderline(g.underline);
  p.setFont(f);
  p.setPen(g.color);
  p.drawText(pm.rect(), Qt::AlignCenter, text);
  return QIcon(pm);
}

const std::map<std::string, Glyph>& glyphs() {
  static const std::map<std::string, Glyph> table = {
      {"Undo", {"↶", QColor(40, 40, 40)}},        {"Cut", {"✂", QColor(40, 40, 40)}},
      {"Copy", {"写", QColor(40, 40, 40)}},        {"Paste", {"貼", QColor(40, 40, 40)}},
      {"Delete", {"✕", QColor(170, 30, 30)}},     {"Bold", {"B", Qt::black, true}},
      {"Italic", {"I", Qt::black, false, true}},  {"Underline", {"U", Qt::black, false, false, true}},
      {"Paint", {"A", QColor(200, 0, 0), true}},  {"Left", {"≡←", Qt::black}},
      {"Center", {"≡", Qt::black}},              {"Right", {"→≡", Qt::black}},
      {"SDec", {".0←", Qt::black}},              {"SInc", {".00", Qt::black}},
      {"Lock", {"鍵", QColor(120, 80, 0)}},        {"Hyouka", {"評", QColor(0, 90, 160), true}},
      {"SortMB", {"名", QColor(0, 110, 0)}},       {"SortO", {"↓大", QColor(0, 110, 0)}},
      {"SortT", {"↑小", QColor(0, 110, 0)}},       {"ViewMemo", {"メ", QColor(90, 60, 0)}},
  };
  return table;
}

// The data toolbar: term buttons show the term, sub-buttons the viewpoint or result.
QIcon viewIcon(const std::string& key) {
  static const char* terms[] = {"１", "２", "３"};
  const int term = key[4] - '1';
  if (key.size() == 5) return textIcon({terms[term], QColor(0, 70, 150), true});
  static const std::map<char, Glyph> subs = {
      {'i', {"①", QColor(60, 60, 60)}}, {'s', {"②", QColor(60, 60, 60)}}, {'g', {"③", QColor(60, 60, 60)}},
      {'t', {"④", QColor(60, 60, 60)}}, {'5', {"⑤", QColor(60, 60, 60)}}, {'k', {"個", QColor(0, 120, 120)}},
      {'b', {"観", QColor(160, 80, 0)}},
  };
  auto it = subs.find(key[5]);
  return it == subs.end() ? QIcon() : textIcon(it->second);
}

}  // namespace

QIcon ToolIcon(const std::string& key) {
  QStyle* st = QApplication::style();
  if (key == "New") return st->standardIcon(QStyle::SP_FileIcon);
  if (key == "Open") return st->standardIcon(QStyle::SP_DialogOpenButton);
  if (key == "Save") return st->standardIcon(QStyle::SP_DialogSaveButton);
  if (key == "Print") return textIcon({"印", QColor(40, 40, 40)});
  if (key == "Preview") return textIcon({"覧", QColor(40, 40, 40)});
  if (key.rfind("View", 0) == 0 && key != "ViewMemo" && key.size() >= 5) return viewIcon(key);
  auto it = glyphs().find(key);
  return it == glyphs().end() ? QIcon() : textIcon(it->second);
}

}  // namespace krv::qt
