// Number formats: the text of a value under a column's number-format code.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sheet/cells.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace cells {
namespace {

// Values written as plain whole numbers: every digit of a float below ten
// million is significant, so its seven-digit form is the number itself.
bool IsSmallWhole(float value) { return std::fabs(value) < 1e7f && value == std::trunc(value); }

// Where a number's text goes: the cell buffer, and the view of what was written.
struct Sink {
  CellBuffer& buf;
  std::string_view& out;
  void set(const char* first, const char* last) { out = std::string_view(first, static_cast<size_t>(last - first)); }
  // Copies a text made elsewhere into the buffer.
  void copy(const std::string& text) {
    const size_t n = std::min(text.size(), sizeof buf.digits);
    std::copy_n(text.data(), n, buf.digits);
    set(buf.digits, buf.digits + n);
  }
  void integer(long value) {
    const auto res = std::to_chars(buf.digits, buf.digits + sizeof buf.digits, value);
    set(buf.digits, res.ptr);
  }
};

constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The seven-significant-digit decimal form of |value| as m / 10^n, for
// 0.01 <= |value| < 1e7. There |value| * 10^n is exact in a double, so m is
// rounded (half to even) exactly as the general text rounds. False outside
// that range.
bool SevenDigitDecimal(float value, uint64_t& m, int& n) {
  const double a = std::fabs(static_cast<double>(value));
  if (!(a >= 0.01 && a < 1e7)) return false;
  int k = a >= 0.1 ? 0 : -1;  // integer digits
  if (a >= 1) {
    k = 1;
    while (k < 7 && a >= static_cast<double>(kPow10[k])) ++k;
  }
  n = 7 - k;
  const double x = a * static_cast<double>(kPow10[n]);
  m = static_cast<uint64_t>(x);
  const double diff = x - static_cast<double>(m);
  if (diff > 0.5 || (diff == 0.5 && (m & 1) != 0)) ++m;
  return true;
}

// Writes the digits of `value` (at least `width` of them, zero-padded) to the
// left of `end`; returns the new start.
char* PutDigits(char* end, uint64_t value, int width) {
  for (int i = 0; value != 0 || i < width; ++i) {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return end;
}

// The text of scaled / 10^places: "#" integer places (no digit for a zero
// integer part, "," every three digits when `group`), then the decimals.
void PutFixed(bool negative, uint64_t scaled, int places, bool group, Sink out) {
  char* const end = out.buf.digits + sizeof out.buf.digits;
  char* p = end;
  uint64_t whole = scaled;
  if (places > 0) {
    for (int i = 0; i < places; ++i) {
      *--p = static_cast<char>('0' + whole % 10);
      whole /= 10;
    }
    *--p = '.';
  }
  for (int i = 0; whole != 0; ++i) {
    if (group && i > 0 && i % 3 == 0) *--p = ',';
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  if (negative && scaled != 0) *--p = '-';
  out.set(p, end);
}

// The general text: seven significant digits, exponent form for numbers of
// more than seven integer digits.
void GeneralNumber(float value, Sink out) {
  uint64_t m = 0;
  int n = 0;
  if (value == 0) {
    out.integer(0);  // also for -0
  } else if (IsSmallWhole(value)) {
    out.integer(static_cast<long>(value));
  } else if (SevenDigitDecimal(value, m, n) && !(n == 0 && m >= kPow10[7])) {
    // Fixed notation without trailing zeros, a zero before the point.
    while (n > 0 && m % 10 == 0) {
      m /= 10;
      --n;
    }
    char* const end = out.buf.digits + sizeof out.buf.digits;
    char* p = end;
    if (n > 0) {
      p = PutDigits(p, m % kPow10[n], n);
      *--p = '.';
    }
    p = PutDigits(p, m / kPow10[n], 1);
    if (value < 0) *--p = '-';
    out.set(p, end);
  } else {
    out.copy(ui::GeneralText(value));
  }
}

// Seven-digit decimal text of a value beyond the fast range, split into
// integer and fraction digits (a float's magnitude stays below 10^39), rounded
// half away from zero at `places` decimals.
void PictureNumberWide(float value, int places, bool group, Sink out) {
  char intDigits[48];
  char fracDigits[48];
  int nInt = 0, nFrac = 0;
  char sci[32];  // "d.dddddde+XX"
  const auto res =
      std::to_chars(sci, sci + sizeof sci, std::fabs(static_cast<double>(value)), std::chars_format::scientific, 6);
  const char mant[7] = {sci[0], sci[2], sci[3], sci[4], sci[5], sci[6], sci[7]};
  int exponent = 0;
  const char* e = sci + 9;  // after "d.dddddde"
  if (*e == '+') ++e;
  std::from_chars(e, res.ptr, exponent);
  if (exponent >= 0) {
    for (int i = 0; i <= exponent; ++i) intDigits[nInt++] = i < 7 ? mant[i] : '0';
    for (int i = exponent + 1; i < 7; ++i) fracDigits[nFrac++] = mant[i];
  } else {
    for (int i = 0; i < -exponent - 1 && nFrac < 40; ++i) fracDigits[nFrac++] = '0';
    for (int i = 0; i < 7 && nFrac < 47; ++i) fracDigits[nFrac++] = mant[i];
  }
  // The next digit decides; ties go away from zero.
  if (nFrac > places) {
    const bool up = fracDigits[places] >= '5';
    nFrac = places;
    if (up) {
      int i = nFrac - 1;
      for (; i >= 0 && fracDigits[i] == '9'; --i) fracDigits[i] = '0';
      if (i >= 0) {
        ++fracDigits[i];
      } else {
        int j = nInt - 1;
        for (; j >= 0 && intDigits[j] == '9'; --j) intDigits[j] = '0';
        if (j >= 0) {
          ++intDigits[j];
        } else {
          for (int k = nInt; k > 0; --k) intDigits[k] = intDigits[k - 1];
          intDigits[0] = '1';
          ++nInt;
        }
      }
    }
  }
  while (nFrac < places) fracDigits[nFrac++] = '0';
  int first = 0;  // "#" places show no leading zeros
  while (first < nInt && intDigits[first] == '0') ++first;
  bool zero = first == nInt;
  for (int i = 0; i < nFrac && zero; ++i) zero = fracDigits[i] == '0';

  char* p = out.buf.digits;
  if (std::signbit(value) && !zero) *p++ = '-';
  for (int i = first; i < nInt; ++i) {
    if (group && i > first && (nInt - i) % 3 == 0) *p++ = ',';
    *p++ = intDigits[i];
  }
  if (places > 0) {
    *p++ = '.';
    p = std::copy_n(fracDigits, nFrac, p);
  }
  out.set(out.buf.digits, p);
}

// A picture pattern of "#" integer places (grouped by "," when `group`) and
// `places` fixed decimals. The value is rounded half away from zero on its
// seven-significant-digit decimal form, the number the teacher typed.
void PictureNumber(float value, int places, bool group, Sink out) {
  if (!std::isfinite(value)) {
    out.copy(ui::GeneralText(value));
    return;
  }
  const bool negative = std::signbit(value);
  uint64_t m = 0;
  int n = 0;
  if (IsSmallWhole(value)) {
    PutFixed(negative, static_cast<uint64_t>(std::fabs(value)) * kPow10[places], places, group, out);
  } else if (SevenDigitDecimal(value, m, n)) {
    // m / 10^n to `places` decimals: the first digit dropped decides, ties
    // away from zero.
    uint64_t scaled = m;
    unsigned dropped = 0;
    for (int i = places; i < n; ++i) {
      dropped = static_cast<unsigned>(scaled % 10);
      scaled /= 10;
    }
    if (dropped >= 5) ++scaled;
    for (int i = n; i < places; ++i) scaled *= 10;
    PutFixed(negative, scaled, places, group, out);
  } else {
    PictureNumberWide(value, places, group, out);
  }
}

}  // namespace

bool FormatNumber(float value, int16_t code, CellBuffer& buf, std::string_view& out) {
  const int d = DecimalsCode(code);
  const bool thousands = ThousandsFlag(code) != 0;
  if (d > 6 || (!thousands && d < 0)) return false;
  if (d == 0 && !thousands) {
    GeneralNumber(value, Sink{buf, out});
  } else {
    PictureNumber(value, d <= 1 ? 0 : d - 1, thousands, Sink{buf, out});
  }
  return true;
}

}  // namespace cells

std::optional<std::string> FormatNumCell(float value, int16_t code) {
  cells::CellBuffer buf;
  std::string_view text;
  if (!cells::FormatNumber(value, code, buf, text)) return std::nullopt;
  return std::string(text);
}

}  // namespace krv
