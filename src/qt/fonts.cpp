#include "qt/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <unordered_map>

#include "qt/font_names.h"

namespace krv::qt {

namespace {

// The Japanese names of the Windows faces and their English names; either may
// be the one installed.
const std::pair<const char*, const char*> kAliases[] = {
    {"ＭＳ ゴシック", "MS Gothic"}, {"ＭＳ Ｐゴシック", "MS PGothic"},
    {"ＭＳ 明朝", "MS Mincho"},     {"ＭＳ Ｐ明朝", "MS PMincho"},
    {"メイリオ", "Meiryo"},         {"游ゴシック", "Yu Gothic"},
    {"游明朝", "Yu Mincho"},        {"ＭＳ ＵＩ ゴシック", "MS UI Gothic"},
};

// Japanese faces that free systems ship, best first.
const char* const kSansFaces[] = {"Noto Sans CJK JP", "Source Han Sans JP", "Source Han Sans", "IPAexGothic",
                                  "IPAGothic",        "IPAPGothic",         "TakaoGothic",     "TakaoPGothic",
                                  "VL Gothic",        "Yu Gothic",          "Meiryo",          "MS Gothic"};
const char* const kSerifFaces[] = {
    "Noto Serif CJK JP", "Source Han Serif JP", "Source Han Serif", "IPAexMincho", "IPAMincho",
    "IPAPMincho",        "TakaoMincho",         "TakaoPMincho",     "Yu Mincho",   "MS Mincho"};

bool IsSerifName(const QString& name) {
  static const char* const kSerifWords[] = {"明朝", "mincho", "serif", "教科書", "times", "century"};
  const QString n = name.toCaseFolded();
  for (const char* w : kSerifWords)
    if (n.contains(QString::fromUtf8(w))) return true;
  return false;
}

// Any installed font that writes Japanese, preferring one made for Japan and,
// for a serif request, a Mincho face.
QString AnyJapaneseFamily(bool serif) {
  const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
  QString best;
  int bestScore = -1;
  for (const QString& f : families) {
    const bool jp = f.contains(QLatin1String("JP")) || f.contains(QLatin1String("Japan"));
    const int score = (jp ? 2 : 0) + (IsSerifName(f) == serif ? 1 : 0);
    if (score > bestScore) {
      best = f;
      bestScore = score;
    }
  }
  return best;
}

QString JapaneseFamily(bool serif) {
  static const QString sans = [] {
    for (const char* f : kSansFaces)
      if (QString found = InstalledFamily(QString::fromUtf8(f)); !found.isEmpty()) return found;
    return AnyJapaneseFamily(false);
  }();
  static const QString mincho = [] {
    for (const char* f : kSerifFaces)
      if (QString found = InstalledFamily(QString::fromUtf8(f)); !found.isEmpty()) return found;
    return sans.isEmpty() ? AnyJapaneseFamily(true) : sans;
  }();
  return serif ? mincho : sans;
}

struct FontHash {
  size_t operator()(const ui::Font& f) const {
    size_t h = std::hash<std::string>()(f.name);
    h = h * 31 + std::hash<float>()(f.size);
    return h * 8 + (f.bold ? 1 : 0) + (f.italic ? 2 : 0) + (f.underline ? 4 : 0);
  }
};

// What `find` answers for a family name, worked out once per name: the
// installed fonts do not change while the program runs, and the answers are
// asked for every painted or printed cell.
template <class T, class Find>
T Remembered(std::unordered_map<std::u16string, T>& cache, const QString& name, Find find) {
  const std::u16string key = name.toStdU16String();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  return cache.emplace(key, find()).first->second;
}

}  // namespace

QString SubstituteFamily(const QString& name) {
  static std::unordered_map<std::u16string, QString> cache;
  return Remembered(cache, name, [&name] {
    const QString trimmed = name.trimmed();
    QString family = InstalledFamily(trimmed);
    for (const auto& [ja, en] : kAliases) {
      if (!family.isEmpty()) break;
      const QString jaName = QString::fromUtf8(ja), enName = QString::fromUtf8(en);
      if (trimmed.compare(jaName, Qt::CaseInsensitive) == 0) family = InstalledFamily(enName);
      if (trimmed.compare(enName, Qt::CaseInsensitive) == 0) family = InstalledFamily(jaName);
    }
    if (family.isEmpty()) family = JapaneseFamily(IsSerifName(trimmed));
    return family;
  });
}

bool SharesRadicalGlyphs(const QString& family) {
  static std::unordered_map<std::u16string, bool> cache;
  return Remembered(cache, family, [&family] {
    auto glyphsOf = [raw = QRawFont::fromFont(QFont(family))](char32_t from, char32_t to) {
      QString text;
      for (char32_t c = from; c <= to; ++c) text += QChar(static_cast<char16_t>(c));
      QSet<quint32> glyphs;
      for (quint32 g : raw.glyphIndexesForString(text))
        if (g != 0) glyphs.insert(g);
      return glyphs;
    };
    return glyphsOf(0x2E80, 0x2FDF).intersects(glyphsOf(0x4E00, 0x9FFF));
  });
}

QString PrintFamily(const QString& name) {
  static std::unordered_map<std::u16string, QString> cache;
  return Remembered(cache, name, [&name] {
    QString chosen = SubstituteFamily(name);
    if (SharesRadicalGlyphs(chosen)) {
      const bool serif = IsSerifName(name) || IsSerifName(chosen);
      const auto faces = serif ? std::span<const char* const>(kSerifFaces) : std::span<const char* const>(kSansFaces);
      for (const char* face : faces) {
        const QString f = InstalledFamily(QString::fromUtf8(face));
        if (!f.isEmpty() && !SharesRadicalGlyphs(f)) {
          chosen = f;
          break;
        }
      }
    }
    return chosen;
  });
}

QStringList JapanesePrintFamilies() {
  QStringList families;
  for (const bool serif : {false, true})
    if (const QString f = JapaneseFamily(serif); !f.isEmpty()) families.append(PrintFamily(f));
  return families;
}

const QFont& ToQFont(const ui::Font& font) {
  // Nodes of an unordered_map keep their address, so the reference stays good.
  static std::unordered_map<ui::Font, QFont, FontHash> cache;
  // A size read from a damaged file must not make a font the painter cannot
  // draw (nor a NaN key that never finds itself).
  ui::Font key = font;
  if (!std::isfinite(key.size) || key.size <= 0) key.size = 9.0f;
  key.size = std::clamp(key.size, 1.0f, 400.0f);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  QFont f;
  const QString name = QString::fromStdString(key.name);
  const QString family = SubstituteFamily(name);
  if (!family.isEmpty()) f.setFamily(family);
  f.setStyleHint(IsSerifName(name) ? QFont::Serif : QFont::SansSerif);
  f.setPointSizeF(key.size);
  f.setBold(key.bold);
  f.setItalic(key.italic);
  f.setUnderline(key.underline);
  return cache.emplace(key, f).first->second;
}

QColor ToQColor(ui::Color color) {
  if ((color & 0x80000000u) == 0) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  const QPalette pal = QGuiApplication::palette();
  auto role = [&](QPalette::ColorRole r) { return pal.color(QPalette::Active, r); };
  switch (color & 0xFF) {
    case 0: return role(QPalette::Button);           // scroll bar
    case 1: return role(QPalette::Dark);             // desktop
    case 2: return role(QPalette::Highlight);        // active caption
    case 3: return role(QPalette::Mid);              // inactive caption
    case 4: return role(QPalette::Window);           // menu
    case 5: return role(QPalette::Base);             // window
    case 6: return role(QPalette::Shadow);           // window frame
    case 7: return role(QPalette::WindowText);       // menu text
    case 8: return role(QPalette::Text);             // window text
    case 9: return role(QPalette::HighlightedText);  // caption text
    case 10:
    case 11: return role(QPalette::Window);  // borders
    case 12: return role(QPalette::Dark);    // application workspace
    case 13: return role(QPalette::Highlight);
    case 14: return role(QPalette::HighlightedText);
    case 15: return role(QPalette::Button);                         // button face
    case 16: return role(QPalette::Dark);                           // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return role(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Disabled, QPalette::WindowText);  // inactive caption text
    case 20: return role(QPalette::Light);                                // button highlight
    case 21: return role(QPalette::Shadow);                               // 3D dark shadow
    case 22: return role(QPalette::Midlight);                             // 3D light
    case 23: return role(QPalette::ToolTipText);
    case 24: return role(QPalette::ToolTipBase);
    case 26: return role(QPalette::Link);       // hot-track
    case 27: return role(QPalette::Highlight);  // gradient active caption
    case 28: return role(QPalette::Mid);        // gradient inactive caption
    case 29: return role(QPalette::Highlight);  // menu highlight
    case 30: return role(QPalette::Window);     // menu bar
    default: return role(QPalette::Window);
  }
}

}  // namespace krv::qt
