#include "qt/font_names.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRawFont>
#include <unordered_map>

namespace krv::qt {

namespace {

quint16 U16(const QByteArray& b, qsizetype at) {
  return static_cast<quint16>((static_cast<quint8>(b[at]) << 8) | static_cast<quint8>(b[at + 1]));
}

// A name record's text: UTF-16BE on the Unicode and Windows platforms, Mac
// Roman (read as Latin-1, which agrees on the ASCII that such names use) for
// the Roman script of the Macintosh one; other encodings are skipped.
QString RecordText(const QByteArray& table, quint16 platform, quint16 encoding, qsizetype at, int length) {
  if (platform == 0 || platform == 3) {
    QString text;
    for (int i = 0; i + 1 < length; i += 2) text += QChar(U16(table, at + i));
    return text;
  }
  if (platform == 1 && encoding == 0) return QString::fromLatin1(table.constData() + at, length);
  return {};
}

}  // namespace

QStringList FamilyNamesInTable(const QByteArray& table) {
  QStringList names;
  if (table.size() < 6) return names;
  const int count = U16(table, 2);
  const qsizetype strings = U16(table, 4);
  for (int i = 0; i < count; ++i) {
    const qsizetype record = 6 + 12 * qsizetype(i);
    if (record + 12 > table.size()) break;
    const quint16 nameId = U16(table, record + 6);
    if (nameId != 1 && nameId != 16) continue;
    const int length = U16(table, record + 8);
    const qsizetype at = strings + U16(table, record + 10);
    if (at + length > table.size()) continue;
    const QString text = RecordText(table, U16(table, record), U16(table, record + 2), at, length);
    if (!text.isEmpty() && !names.contains(text)) names.append(text);
  }
  return names;
}

// A name the toolkit lists is found at once. Any other is given to the font
// matcher, which may answer with its own substitute ("MS Gothic" becomes IPA
// Gothic on a Japanese desktop): the family it matched counts only when the
// name is one of the matched face's own.
QString InstalledFamily(const QString& name) {
  static std::unordered_map<std::u16string, QString> cache;
  const QString key = name.trimmed().toCaseFolded();
  if (key.isEmpty()) return {};
  if (auto it = cache.find(key.toStdU16String()); it != cache.end()) return it->second;
  static const QHash<QString, QString> listed = [] {
    QHash<QString, QString> byName;
    for (const QString& f : QFontDatabase::families()) byName.insert(f.toCaseFolded(), f);
    return byName;
  }();
  QString found = listed.value(key);
  if (found.isEmpty()) {
    const QString matched = listed.value(QFontInfo(QFont(name.trimmed())).family().toCaseFolded());
    if (!matched.isEmpty()) {
      const QRawFont raw = QRawFont::fromFont(QFont(matched));
      for (const QString& other : FamilyNamesInTable(raw.fontTable("name")))
        if (other.toCaseFolded() == key) found = matched;
    }
  }
  return cache.emplace(key.toStdU16String(), found).first->second;
}

}  // namespace krv::qt
