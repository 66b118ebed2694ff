#include "ui/text.h"

#include <algorithm>

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace ui {
namespace {

// ---------------------------------------------------------------------------
// UTF-8 helpers

// Length in bytes of the UTF-8 sequence at the start of `s` and whether it is
// well formed. A broken sequence covers its lead byte and the continuation
// bytes that follow it (up to the length the lead byte announces), so that one
// broken character gives one replacement, not several.
struct Utf8Seq {
  std::size_t length;
  char32_t code;  // valid only when `ok`
  bool ok;
};

Utf8Seq DecodeUtf8(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead, true};
  std::size_t need;
  char32_t code;
  char32_t min;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 2, code = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 3, code = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return {1, 0, false};
  }
  std::size_t i = 1;
  for (; i < need && i < s.size() && (byte(i) & 0xC0) == 0x80; ++i) {
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool ok = i == need && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  return {i, code, ok};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// ---------------------------------------------------------------------------
// iconv

// One iconv descriptor per direction and thread, opened on first use and kept
// for the life of the thread: opening a descriptor costs far more than
// converting a short name. "CP932" (not "SHIFT_JIS") keeps the Windows
// characters such as ～ － ① Ⅰ and reads 0x5C as a backslash.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != Invalid(); }

  // Converts `in` into `out`, replacing each run of bytes iconv rejects by
  // `replacement` and skipping `skip(rest)` bytes of it.
  template <typename Skip>
  void Run(std::string_view in, std::string& out, std::size_t capacity, std::string_view replacement, Skip skip) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    out.resize(capacity);
    // iconv's interface is not const-correct; it only reads the input.
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    std::size_t used = 0;
    while (src_left > 0) {
      char* dst = out.data() + used;
      std::size_t dst_left = out.size() - used;
      const std::size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
      const int error = errno;
      used = out.size() - dst_left;
      if (rc != static_cast<std::size_t>(-1)) break;
      if (error == E2BIG) {
        out.resize(out.size() * 2 + 16);
        continue;
      }
      // EILSEQ (not convertible) or EINVAL (cut short at the end).
      if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + 16);
      std::copy(replacement.begin(), replacement.end(), out.begin() + static_cast<std::ptrdiff_t>(used));
      used += replacement.size();
      const std::size_t n = skip(std::string_view(src, src_left));
      src += n;
      src_left -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
  }

 private:
  static iconv_t Invalid() { return reinterpret_cast<iconv_t>(static_cast<intptr_t>(-1)); }
  iconv_t cd_;
};

Converter& ToCp932Converter() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& FromCp932Converter() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

// ---------------------------------------------------------------------------
// Numbers

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

int DigitValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

// Rounds to the nearest integer, ties to the even one, whatever the current
// floating-point rounding mode. `v` must be finite.
double RoundHalfEven(double v) {
  const double down = std::floor(v);
  const double diff = v - down;  // exact: both lie in the same binade or v is whole
  if (diff < 0.5) return down;
  if (diff > 0.5) return down + 1;
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

template <typename Int>
std::optional<Int> RoundTo(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = RoundHalfEven(value);
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(r);
}

// A float rounded to seven significant digits: value = 0.d1d2... with the
// first digit at 10^exponent (so 72.5 is digits "725", exponent 1).
struct Digits {
  bool negative;
  std::string digits;  // 1..7 digits, no trailing zeros; "0" for zero
  int exponent;
};

Digits SevenDigits(float value) {
  Digits d{std::signbit(value), "0", 0};
  if (value == 0) {
    d.negative = false;
    return d;
  }
  char buf[32];
  // "-d.dddddde+XX": the float widened to double, so 0.1f reads 0.1.
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 6);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  if (s.front() == '-') s.remove_prefix(1);
  const std::size_t e = s.find('e');
  d.digits.assign(1, s[0]);
  d.digits.append(s.substr(2, e - 2));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  int exponent = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  d.exponent = exponent;
  return d;
}

// BASIC's Str$ rule for a Single: fixed notation when the seven-digit value
// can be written with at most seven digit positions (1234567, .0000001),
// otherwise the exponent form (1E+07, 1.5E-07, 1.234568E-04).
std::string NumberText(float value, bool blank, bool leading_zero) {
  std::string out;
  if (!std::isfinite(value)) {
    out = GeneralText(value);
    if (blank && out.front() != '-') out.insert(out.begin(), ' ');
    return out;
  }
  const Digits d = SevenDigits(value);
  const int n = static_cast<int>(d.digits.size());
  const int x = d.exponent;
  if (d.negative) {
    out += '-';
  } else if (blank) {
    out += ' ';
  }
  const bool fixed = x >= 0 ? x <= 6 : (-x - 1 + n) <= 7;
  if (fixed && x >= 0) {
    // Integer part, padded with zeros; fraction from the remaining digits.
    for (int i = 0; i <= x; ++i) out += i < n ? d.digits[static_cast<std::size_t>(i)] : '0';
    if (n > x + 1) {
      out += '.';
      out.append(d.digits, static_cast<std::size_t>(x + 1));
    }
  } else if (fixed) {
    if (leading_zero) out += '0';
    out += '.';
    out.append(static_cast<std::size_t>(-x - 1), '0');
    out += d.digits;
  } else {
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    out += x < 0 ? "E-" : "E+";
    const int ax = x < 0 ? -x : x;
    if (ax < 10) out += '0';
    out += std::to_string(ax);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Half-width forms

// Full-width katakana U+30A1..U+30FA as half-width katakana: the base
// character (offset from U+FF00) and the separate voiced mark (0, U+FF9E ﾞ or
// U+FF9F ﾟ). 0 base: no half-width form (ヰ ヱ ヸ ヹ), kept unchanged.
struct HalfKana {
  unsigned char base;
  unsigned char mark;  // 0, 0x9E or 0x9F
};

constexpr unsigned char V = 0x9E;  // ﾞ
constexpr unsigned char P = 0x9F;  // ﾟ

constexpr HalfKana kKatakana[] = {
    {0x67, 0}, {0x71, 0}, {0x68, 0}, {0x72, 0}, {0x69, 0},  // ァアィイゥ
    {0x73, 0}, {0x6A, 0}, {0x74, 0}, {0x6B, 0}, {0x75, 0},  // ウェエォオ
    {0x76, 0}, {0x76, V}, {0x77, 0}, {0x77, V}, {0x78, 0},  // カガキギク
    {0x78, V}, {0x79, 0}, {0x79, V}, {0x7A, 0}, {0x7A, V},  // グケゲコゴ
    {0x7B, 0}, {0x7B, V}, {0x7C, 0}, {0x7C, V}, {0x7D, 0},  // サザシジス
    {0x7D, V}, {0x7E, 0}, {0x7E, V}, {0x7F, 0}, {0x7F, V},  // ズセゼソゾ
    {0x80, 0}, {0x80, V}, {0x81, 0}, {0x81, V}, {0x6F, 0},  // タダチヂッ
    {0x82, 0}, {0x82, V}, {0x83, 0}, {0x83, V}, {0x84, 0},  // ツヅテデト
    {0x84, V}, {0x85, 0}, {0x86, 0}, {0x87, 0}, {0x88, 0},  // ドナニヌネ
    {0x89, 0}, {0x8A, 0}, {0x8A, V}, {0x8A, P}, {0x8B, 0},  // ノハバパヒ
    {0x8B, V}, {0x8B, P}, {0x8C, 0}, {0x8C, V}, {0x8C, P},  // ビピフブプ
    {0x8D, 0}, {0x8D, V}, {0x8D, P}, {0x8E, 0}, {0x8E, V},  // ヘベペホボ
    {0x8E, P}, {0x8F, 0}, {0x90, 0}, {0x91, 0}, {0x92, 0},  // ポマミムメ
    {0x93, 0}, {0x6C, 0}, {0x94, 0}, {0x6D, 0}, {0x95, 0},  // モャヤュユ
    {0x6E, 0}, {0x96, 0}, {0x97, 0}, {0x98, 0}, {0x99, 0},  // ョヨラリル
    {0x9A, 0}, {0x9B, 0}, {0x9C, 0}, {0x9C, 0}, {0, 0},     // レロヮワヰ
    {0, 0},    {0x66, 0}, {0x9D, 0}, {0x73, V}, {0x76, 0},  // ヱヲンヴヵ
    {0x79, 0}, {0x9C, V}, {0, 0},    {0, 0},    {0x66, V},  // ヶヷヸヹヺ
};
static_assert(sizeof kKatakana / sizeof kKatakana[0] == 0x30FA - 0x30A1 + 1);

// The half-width form of `c` appended to `out`; false when `c` has none.
bool AppendHalfWidth(std::string& out, char32_t c) {
  auto half = [&](unsigned char offset) { AppendUtf8(out, 0xFF00 + offset); };
  if (c >= 0xFF01 && c <= 0xFF5E) {  // ！..～ -> ! .. ~
    out += static_cast<char>(c - 0xFF01 + 0x21);
    return true;
  }
  if (c >= 0x30A1 && c <= 0x30FA) {
    const HalfKana k = kKatakana[c - 0x30A1];
    if (k.base == 0) return false;
    half(k.base);
    if (k.mark != 0) half(k.mark);
    return true;
  }
  switch (c) {
    case 0x3000: out += ' '; return true;  // ideographic space
    case 0x2212: out += '-'; return true;  // minus sign
    case 0x3002: half(0x61); return true;  // 。
    case 0x300C: half(0x62); return true;  // 「
    case 0x300D: half(0x63); return true;  // 」
    case 0x3001: half(0x64); return true;  // 、
    case 0x30FB: half(0x65); return true;  // ・
    case 0x30FC: half(0x70); return true;  // ー
    case 0x3099:                           // combining voiced mark
    case 0x309B: half(V); return true;     // ゛
    case 0x309A:                           // combining semi-voiced mark
    case 0x309C: half(P); return true;     // ゜
    default: return false;
  }
}

}  // namespace

bool IsCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// ---------------------------------------------------------------------------

std::string ToCp932(std::string_view utf8) {
  std::string out;
  Converter& cv = ToCp932Converter();
  if (!cv.ok()) {  // no CP932 tables on this system: keep ASCII only
    for (std::size_t i = 0; i < utf8.size();) {
      const Utf8Seq seq = DecodeUtf8(utf8.substr(i));
      out += seq.ok && seq.code < 0x80 ? static_cast<char>(seq.code) : '?';
      i += seq.length;
    }
    return out;
  }
  // CP932 never takes more bytes than UTF-8 for the same text.
  cv.Run(utf8, out, utf8.size(), "?", [](std::string_view rest) { return DecodeUtf8(rest).length; });
  return out;
}

std::string FromCp932(std::string_view bytes) {
  std::string out;
  Converter& cv = FromCp932Converter();
  if (!cv.ok()) {
    for (const char c : bytes) {
      if (static_cast<unsigned char>(c) < 0x80) {
        out += c;
      } else {
        out += kReplacement;
      }
    }
    return out;
  }
  // A rejected lead byte takes its trail byte with it unless that is ASCII,
  // which is then read on its own (as Windows and browsers do).
  const auto skip = [](std::string_view rest) -> std::size_t {
    if (rest.size() >= 2 && IsCp932Lead(static_cast<unsigned char>(rest[0])) &&
        static_cast<unsigned char>(rest[1]) >= 0x80) {
      return 2;
    }
    return 1;
  };
  // Each byte gives at most three UTF-8 bytes (half-width katakana, U+FFFD).
  cv.Run(bytes, out, bytes.size() * 3, kReplacement, skip);
  return out;
}

int Cp932Code(std::string_view utf8) {
  if (utf8.empty()) return -1;
  const Utf8Seq seq = DecodeUtf8(utf8);
  if (!seq.ok) return -1;
  if (seq.code == '?') return '?';
  // Any other character that comes back as "?" is one CP932 cannot hold.
  const std::string bytes = ToCp932(utf8.substr(0, seq.length));
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes == "?") return -1;
  if (bytes.size() == 1) return b(0);
  if (bytes.size() == 2) return b(0) * 256 + b(1);
  return -1;
}

std::size_t Cp932Length(std::string_view utf8) { return ToCp932(utf8).size(); }

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i += DecodeUtf8(utf8.substr(i)).length) ++count;
  return count;
}

std::size_t CodePointOffset(std::string_view utf8, std::size_t n) {
  std::size_t i = 0;
  for (; i < utf8.size() && n > 0; --n) i += DecodeUtf8(utf8.substr(i)).length;
  return std::min(i, utf8.size());
}

// Reads as BASIC's Val does, without the exponents a teacher might type:
// blanks, tabs, line feeds and carriage returns are ignored everywhere, so
// "1 2" reads 12 and "- 3" reads -3; a letter ends the number ("1e3" reads 1)
// except the exponent of the program's own number text ("1E+07"). "&H" and "&O"
// numbers that fit in 16 bits are read as a 16-bit signed value ("&HFFFF" is
// -1), those that fit in 32 bits as a 32-bit signed value ("&HFFFFFFFF" is -1),
// and longer ones as their plain unsigned value.
namespace {

// The exponent of the program's own general text of a number ("1E+07",
// "1.5E-05": a capital E, its sign, digits), which must read back as the value
// shown. Anything else ("1e3", "1E3", "6e1") is no exponent: the number ends
// at its letter. Moves `i` past the exponent it takes; 0 when it takes none.
template <class Peek>
std::int64_t ShownExponent(std::string_view text, std::size_t& i, const Peek& peek) {
  const std::size_t at = i;
  if (peek() != 'E') return 0;
  ++i;
  const int sign = peek() == '-' ? -1 : peek() == '+' ? 1 : 0;
  if (sign != 0) ++i;
  if (sign == 0 || !IsDigit(peek())) {
    i = at;
    return 0;
  }
  std::int64_t e = 0;
  for (; IsDigit(peek()); ++i) {
    if (e < 1'000'000) e = e * 10 + (text[i] - '0');  // far beyond any double
  }
  return sign * e;
}

}  // namespace

double Val(std::string_view text) {
  std::size_t i = 0;
  const auto peek = [&]() -> int {
    while (i < text.size() && IsValBlank(text[i])) ++i;
    return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
  };

  if (peek() == '&') {
    ++i;
    const int prefix = peek();
    int base;
    if (prefix == 'H' || prefix == 'h') {
      base = 16;
    } else if (prefix == 'O' || prefix == 'o') {
      base = 8;
    } else {
      return 0;
    }
    ++i;
    double value = 0;
    bool any = false;
    for (int d; (d = DigitValue(peek())) < base; ++i) {
      value = value * base + d;
      any = true;
    }
    if (!any) return 0;
    if (value <= 0xFFFF) return value >= 0x8000 ? value - 65536.0 : value;
    if (value <= 0xFFFFFFFF) return value >= 0x80000000 ? value - 4294967296.0 : value;
    return value;
  }

  bool negative = false;
  if (peek() == '-' || peek() == '+') {
    negative = text[i] == '-';
    ++i;
  }
  std::string digits;  // mantissa digits without the point
  std::int64_t exponent = 0;
  bool any = false;
  for (; IsDigit(peek()); ++i) {
    if (!(digits.empty() && text[i] == '0')) digits += text[i];
    any = true;
  }
  if (peek() == '.') {
    ++i;
    for (; IsDigit(peek()); ++i) {
      if (!(digits.empty() && text[i] == '0')) digits += text[i];
      --exponent;  // each fraction digit scales the mantissa by 1/10
      any = true;
    }
  }
  if (!any) return 0;
  exponent += ShownExponent(text, i, peek);

  if (digits.empty()) return 0;  // all zeros
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  // Decimal position of the leading digit: value lies in [10^(m-1), 10^m).
  const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent;
  const double inf = std::numeric_limits<double>::infinity();
  if (magnitude > 400) return negative ? -inf : inf;
  if (magnitude < -400) return 0;

  digits += 'e';
  digits += std::to_string(exponent);
  double value = 0;
  const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    if (magnitude <= 0) return 0;
    value = inf;
  } else if (res.ec != std::errc()) {
    return 0;
  }
  return negative ? -value : value;
}

std::optional<int16_t> ToInt16(double value) { return RoundTo<int16_t>(value); }
std::optional<int32_t> ToInt32(double value) { return RoundTo<int32_t>(value); }

std::string IntText(long value) {
  std::string out = std::to_string(value);
  if (value >= 0) out.insert(out.begin(), ' ');
  return out;
}

std::string GeneralText(float value) {
  // std::to_chars follows printf "%.7g" in the C locale, whatever the
  // program's locale; only the case differs from "%.7G".
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::general, 7);
  std::string out(buf, res.ptr);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string FloatText(float value) { return NumberText(value, true, false); }
std::string PlainNumberText(float value) { return NumberText(value, false, true); }

std::optional<double> BoxNumber(std::string_view text) {
  const std::string t = Trim(ToHalfWidth(text));
  // One sign, then digits with at most one point: from_chars alone would
  // also take an exponent ("6e1") or "inf", and no plus sign.
  std::string_view body = t;
  const bool negative = body.starts_with('-');
  if (negative || body.starts_with('+')) body.remove_prefix(1);
  if (body.find_first_not_of("0123456789.") != std::string_view::npos || std::count(body.begin(), body.end(), '.') > 1)
    return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (body.empty() || ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

std::optional<int> BoxWholeNumber(std::string_view text, int min, int max) {
  const std::optional<double> v = BoxNumber(text);
  if (!v || *v != std::floor(*v) || *v < min || *v > max) return std::nullopt;
  return static_cast<int>(*v);
}

std::string ToHalfWidth(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Seq seq = DecodeUtf8(utf8.substr(i));
    if (!seq.ok || !AppendHalfWidth(out, seq.code)) out.append(utf8.substr(i, seq.length));
    i += seq.length;
  }
  return out;
}

std::string MenuCaptionText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string TextOfMenuCaption(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    out += caption[i];
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
  }
  return out;
}

std::string_view TrimView(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

}  // namespace ui
