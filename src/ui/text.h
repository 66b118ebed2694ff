// Text and number helpers shared by every subsystem.
//
// Text lives in memory as UTF-8. It becomes code page 932 (Shift-JIS with the
// Windows extensions) only where bytes cross a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// UTF-8 -> CP932 bytes. A character that CP932 cannot hold becomes '?'.
std::string ToCp932(std::string_view utf8);
// CP932 bytes -> UTF-8. A byte sequence that is not CP932 becomes U+FFFD.
std::string FromCp932(std::string_view bytes);
// The CP932 code of the first character of a UTF-8 text: one byte (0x00..0xFF)
// or two bytes as lead * 256 + trail (0x82A0 for "あ"); -1 for an empty text or
// a character CP932 cannot hold.
int Cp932Code(std::string_view utf8);
// Whether a CP932 byte is the first byte of a double-byte character.
bool IsCp932Lead(unsigned char b);
// Number of CP932 bytes the text takes in a file.
std::size_t Cp932Length(std::string_view utf8);
// Number of characters (code points) of a UTF-8 text.
std::size_t CodePoints(std::string_view utf8);
// Where the n-th character of a UTF-8 text begins (counted from 0, as
// CodePoints counts); the text's size for n past its end.
std::size_t CodePointOffset(std::string_view utf8, std::size_t n);

// The leading number of a text: blanks, tabs and line feeds skipped, "&H" hex
// and "&O" octal, an optional sign, digits with one decimal point; reading
// stops at the first other character, an exponent's letter too, except in the
// form the program itself shows large and small numbers in (a capital E, a
// sign, digits), so that a shown value reads back as itself. "12点" 12,
// "1,234" 1, "1e3" 1, "1E3" 1, "1E+07" 10000000, "abc" 0. Never fails; more digits than a double holds
// give +-infinity, which callers range-check.
double Val(std::string_view text);

// The number a dialog's number box holds: its whole text (full-width digits
// and signs taken as half-width ones, blanks around it ignored) read as a
// decimal number: an optional sign, digits and at most one point; nullopt for
// a text that is not one ("", "12点", "60abc", "6e1").
std::optional<double> BoxNumber(std::string_view text);
// The same when it is a whole number from min to max; nullopt otherwise.
std::optional<int> BoxWholeNumber(std::string_view text, int min, int max);

// Rounds half to even into a 16-bit integer; nullopt outside -32768..32767 or
// for a NaN.
std::optional<int16_t> ToInt16(double value);
// Rounds half to even into a 32-bit integer; nullopt outside its range.
std::optional<int32_t> ToInt32(double value);

// Decimal text of an integer with one leading blank when it is not negative:
// " 5", "-5", " 0".
std::string IntText(long value);

// General text of a float: printf "%.7G" in the C locale ("1E+07",
// "1.234568E+07", "0.3333333", "72.5").
std::string GeneralText(float value);

// Decimal text of a float with at most seven significant digits, no trailing
// zeros or point, no zero before the point of a fraction, exponent form where
// fixed notation would need more digits, and one blank before a value that is
// not negative: " 72.5", " .5", "-.25", " 1E+30", "-1E+30".
std::string FloatText(float value);
// The same without the blank and with the zero before the point: "0.5".
std::string PlainNumberText(float value);

// Full-width digits, Latin letters, signs and the ideographic space become
// their half-width forms, full-width katakana become half-width katakana
// (with separate voiced marks). Everything else (①, Ⅰ, ㈱, kanji) is kept.
std::string ToHalfWidth(std::string_view utf8);

// A text shown in a menu caption as typed: every "&" doubled, so that none
// becomes an access key ("/t/x&y.KRV" gives "/t/x&&y.KRV").
std::string MenuCaptionText(std::string_view text);
// The typed text of such a caption: "&&" back to "&".
std::string TextOfMenuCaption(std::string_view caption);

// Removes the blanks (U+0020 only) at both ends.
std::string Trim(std::string_view text);
// The same part of `text`, without copying it.
std::string_view TrimView(std::string_view text);

}  // namespace ui
