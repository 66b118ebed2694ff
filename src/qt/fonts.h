// The grid's fonts and colours in Qt terms: the Windows font names a sheet
// carries become an installed Japanese font, and Windows colour values (with
// the system colours) become QColor.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "ui/grid.h"

namespace krv::qt {

// The QFont for a cell font, cached: the same ui::Font always gives the same
// object, so painting can compare addresses. Windows Japanese names
// ("ＭＳ 明朝", "MS PGothic", "メイリオ", ...) that are not installed become an
// installed Japanese font, Mincho faces a serif one, the others a sans one.
const QFont& ToQFont(const ui::Font& font);

// The installed family, by the name the toolkit lists it under, that stands
// for a font name of a sheet, whichever of its names the sheet gives.
QString SubstituteFamily(const QString& name);

// Whether a family gives a CJK radical (U+2E80..U+2FDF) the very glyph of a
// unified ideograph. A PDF names each glyph's text by the lowest code point
// that maps to it, so text printed in such a face reads back as radicals
// ("⼀" for "一") and cannot be searched.
bool SharesRadicalGlyphs(const QString& family);

// The installed family that prints a font name of a sheet: the one the
// screen shows, unless it shares radical glyphs; then the first Japanese face
// of the same kind (Gothic or Mincho) that does not, when one is installed.
QString PrintFamily(const QString& name);

// The families a Gothic and a Mincho font name print in when the installed
// Japanese faces stand in for them (PrintFamily of each).
QStringList JapanesePrintFamilies();

// A Windows colour 0x00BBGGRR, or 0x80000000 + n for system colour n (5 window,
// 8 window text, 13 highlight, 14 highlight text, 15 button face, 18 button
// text, ...), taken from the application palette.
QColor ToQColor(ui::Color color);

}  // namespace krv::qt
