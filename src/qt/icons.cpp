/*
 * Turns a toolbar button's key into its icon along one of two paths. Keys that go on after the
 * prefix "View" get a short text painted into a pixmap, chosen by the characters that follow.
 * Other keys look up a theme name, and a picture from the style or from DrawnIcon stands in where
 * the theme lacks that name or the key has no entry.
 */
#include "qt/icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <map>

#include "qt/drawn_icons.h"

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
  // The size counts UTF-16 units of the decoded text, not UTF-8 bytes, so "個" counts as one and
  // gets 24 pixels.
  f.setPixelSize(text.size() > 1 ? 15 : 24);
  f.setBold(g.bold);
  f.setItalic(g.italic);
  f.setUnderline(g.underline);
  p.setFont(f);
  p.setPen(g.color);
  p.drawText(pm.rect(), Qt::AlignCenter, text);
  return QIcon(pm);
}

// The main toolbar's buttons by the icon theme's standard names.
const std::map<std::string, const char*>& themeNames() {
  static const std::map<std::string, const char*> table = {
      {"New", "document-new"},
      {"Open", "document-open"},
      {"Save", "document-save"},
      {"Print", "document-print"},
      {"Preview", "document-print-preview"},
      {"Undo", "edit-undo"},
      {"Cut", "edit-cut"},
      {"Copy", "edit-copy"},
      {"Paste", "edit-paste"},
      {"Delete", "edit-delete"},
      {"Bold", "format-text-bold"},
      {"Italic", "format-text-italic"},
      {"Underline", "format-text-underline"},
      {"Paint", "format-text-color"},
      {"Left", "format-justify-left"},
      {"Center", "format-justify-center"},
      {"Right", "format-justify-right"},
      {"SDec", "format-precision-less"},
      {"SInc", "format-precision-more"},
      {"Lock", "object-locked"},
      {"SortO", "view-sort-descending"},
      {"SortT", "view-sort-ascending"},
  };
  return table;
}

// What stands in for a missing theme icon: the style's own file icons, or a
// picture of ours.
QIcon fallbackIcon(const std::string& key) {
  QStyle* st = QApplication::style();
  if (key == "New") return st->standardIcon(QStyle::SP_FileIcon);
  if (key == "Open") return st->standardIcon(QStyle::SP_DialogOpenButton);
  if (key == "Save") return st->standardIcon(QStyle::SP_DialogSaveButton);
  return DrawnIcon(key);
}

// The data toolbar: term buttons show the term, sub-buttons the viewpoint or result.
QIcon viewIcon(const std::string& key) {
  static const char* terms[] = {"１", "２", "３"};
  // The fifth character is the term's digit: "View2" gives index 1 and shows "２". Longer keys
  // leave it unused, so "View1k" and "View2k" look the same.
  const int term = key[4] - '1';
  if (key.size() == 5) return textIcon({terms[term], QColor(0, 70, 150), true});
  static const std::map<char, Glyph> subs = {
      {'i', {"①", QColor(60, 60, 60)}},  {'s', {"②", QColor(60, 60, 60)}}, {'g', {"③", QColor(60, 60, 60)}},
      {'t', {"④", QColor(60, 60, 60)}},  {'5', {"⑤", QColor(60, 60, 60)}}, {'k', {"個", QColor(0, 120, 120)}},
      {'b', {"観", QColor(160, 80, 0)}},
  };
  // The sixth character alone picks the mark; one not in the map gives an empty icon.
  auto it = subs.find(key[5]);
  return it == subs.end() ? QIcon() : textIcon(it->second);
}

}  // namespace

QIcon ToolIcon(const std::string& key) {
  // Must come before the prefix test: viewIcon would take the first "e" of "ViewMemo" as its mark
  // and return an empty icon.
  if (key == "ViewMemo") return textIcon({"メ", QColor(90, 60, 0)});
  if (key.rfind("View", 0) == 0 && key.size() >= 5) return viewIcon(key);
  const auto it = themeNames().find(key);
  const QIcon fallback = fallbackIcon(key);
  return it == themeNames().end() ? fallback : QIcon::fromTheme(QString::fromLatin1(it->second), fallback);
}

}  // namespace krv::qt
