/*
 * Checks text conversion between UTF-8 and CP932, the reading, rounding and printing of numbers,
 * and a few small helpers for text. Nearly all tests walk a table of inputs and expected results,
 * and most stream the input so that a failing row can be told from the others. Some functions are
 * held to each other: what ToCp932 writes FromCp932 must read back, a menu caption must return to
 * its text, and Val must understand the exponent form that the number printers produce. The tests
 * share nothing but one constant and can run in any order.
 */
#include "ui/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string kFffd = "\xEF\xBF\xBD";

// ---------------------------------------------------------------------------
// CP932

TEST(Cp932Test, RoundTripsWindowsCharactersAndBackslash) {
  struct Case {
    std::string utf8;
    std::string cp932;
  };
  // Some literals are split because a hex escape swallows every hex digit after it: "\x67abc"
  // would be one escape. The row with a zero byte gives its length, since a plain literal would
  // end at that byte.
  const Case cases[] = {
      {"～－①Ⅰ髙㈱", "\x81\x60\x81\x7C\x87\x40\x87\x54\xFB\xFC\x87\x8A"},
      {"\\", "\x5C"},
      {"~", "\x7E"},
      {"組abc",
       "\x91\x67"
       "abc"},
      {"ｱｲｳﾞ", "\xB1\xB2\xB3\xDE"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToCp932(c.utf8), c.cp932) << c.utf8;
    // Going both ways only works if ToCp932 picks the expected code where CP932 has two for one
    // character, as for Ⅰ.
    EXPECT_EQ(FromCp932(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Cp932Test, UnrepresentableCharacterBecomesQuestionMark) {
  struct Case {
    std::string utf8;
    std::string cp932;
  };
  // A broken sequence gives one question mark as a whole, not one per byte: the cut-off E3 81 and
  // the three-byte surrogate each become a single "?". Nothing is approximated either, so é does
  // not turn into e.
  const Case cases[] = {
      {"a😀b", "a?b"},
      {"é€", "??"},
      {"a\xE3\x81", "a?"},  // cut-off sequence at the end
      {"\xFF"
       "a",
       "?a"},                   // byte that never starts UTF-8
      {"\xED\xA0\x80x", "?x"},  // encoded surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(ToCp932(c.utf8), c.cp932) << c.utf8;
}

TEST(Cp932Test, InvalidBytesBecomeReplacementCharacter) {
  struct Case {
    std::string cp932;
    std::string utf8;
  };
  // Only what cannot be read is replaced. In 85 40 the lead byte becomes U+FFFD and 40 is read
  // again as "@"; likewise the blank after 81 survives and the pair behind it is still decoded in
  // step.
  const Case cases[] = {
      {"\x80"
       "A",
       kFffd + "A"},
      {"\xA0\xFD\xFF", kFffd + kFffd + kFffd},
      {"A\x82", "A" + kFffd},  // lead byte cut off at the end
      {"\x85\x40"
       "B",
       kFffd + "@B"},                       // unassigned pair, ASCII trail kept
      {"\x81\x20\x82\xA0", kFffd + " あ"},  // bad trail, then a good character
  };
  for (const Case& c : cases) EXPECT_EQ(FromCp932(c.cp932), c.utf8);
}

TEST(Cp932Test, CodeLengthAndCodePoints) {
  struct Case {
    std::string utf8;
    int code;
    std::size_t length;
    std::size_t points;
  };
  // The code is that of the first character, with -1 for an empty text or a character outside
  // CP932, so a real "?" (3F) stays distinguishable. The length is in CP932 bytes: "組abc" is 2 + 3
  // = 5 for 4 code points, and an unrepresentable character counts 1, as its question mark would.
  const Case cases[] = {
      {"あ", 0x82A0, 2, 1}, {"A", 0x41, 1, 1}, {"組abc", 0x9167, 5, 4}, {"ｱ", 0xB1, 1, 1},    {"?x", 0x3F, 2, 2},
      {"😀", -1, 1, 1},      {"é", -1, 1, 1},   {"", -1, 0, 0},          {"①Ⅰ", 0x8740, 4, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp932Code(c.utf8), c.code) << c.utf8;
    EXPECT_EQ(Cp932Length(c.utf8), c.length) << c.utf8;
    EXPECT_EQ(CodePoints(c.utf8), c.points) << c.utf8;
  }
}

TEST(Cp932Test, ConvertsManyShortNamesQuickly) {
  std::vector<std::string> names;
  for (int i = 0; i < 600; ++i) names.push_back("山田 太郎" + std::to_string(i));
  // Whatever a first conversion has to set up is done before the clock starts.
  ToCp932("warm up");
  const auto start = std::chrono::steady_clock::now();
  std::size_t total = 0;
  for (const std::string& n : names) total += FromCp932(ToCp932(n)).size();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GT(total, 0u);
  // Generous bound so sanitizer builds pass; opening iconv per call is far slower.
  EXPECT_LT(elapsed, std::chrono::milliseconds(20));
}

// ---------------------------------------------------------------------------
// Numbers

TEST(ValTest, ReadsLeadingNumber) {
  struct Case {
    std::string text;
    double value;
  };
  // Blanks, tabs and line breaks are skipped even between digits, so "1 2" is 12, and reading
  // stops at the first character that does not fit. An exponent needs a capital E, a sign and a
  // digit: "1E+07" counts, "1E3" and "1e3" are 1. Hex values from 8000 to FFFF are taken as signed
  // 16-bit numbers, so &HFFFF is -1 while &H10000 is 65536; &HFFFFFFFF is -1 in the same way at 32
  // bits.
  const Case cases[] = {
      {"12点", 12},
      {"1,234", 1},
      {"1e3", 1},
      {"abc", 0},
      {"", 0},
      {" -3.5", -3.5},
      {".5", 0.5},
      {"1e", 1},
      {"1e+", 1},
      {"1e-", 1},
      {"&H10", 16},
      {"１２", 0},
      {"1 2", 12},
      {"\t\r\n 4 . 5", 4.5},
      {"- 3", -3},
      {"+7", 7},
      {"1D2", 1},
      {"2.5e-1", 2.5},
      {"1 e 3", 1},
      {"3.5.2", 3.5},
      {"1e3e4", 1},
      {"-", 0},
      {".", 0},
      {"+-3", 0},
      {"0012", 12},
      {"0.05", 0.05},
      {"000", 0},
      {"1e-400", 1},
      // The program's own text of a large or small number reads back as the
      // value shown; any other exponent form ends the number at its letter.
      {"-2E+5", -200000},
      {"1.234568E+07", 12345680},
      {" 1E-05", 0.00001},
      {"1 E + 0 7", 10000000},
      {"1E3", 1},
      {"1E+", 1},
      {"6e+1", 6},
      {"&h1f", 31},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H100000000", 4294967296.0},
      {"&O17", 15},
      {"&o8", 0},
      {"&H", 0},
      {"&HG", 0},
      {"&12", 0},
      {"-&H10", 0},
      {"& H 1 0", 16},
  };
  // Doubles are compared exactly here, so the parsed value must be the very one the compiler makes
  // of the literal.
  for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// A number box holds a number only when its whole text is one.
TEST(BoxNumberTest, TakesOnlyAWholeNumber) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // An empty optional means "no number" and is not the same as 0. Full-width digits, signs and
  // points count, and blanks of either width may surround the number but not split it. Where Val
  // reads 12 from "12点", this gives nothing.
  const Case cases[] = {
      {"60", 60},         {" 60 ", 60},  {"６０", 60}, {"-0.5", -0.5}, {"+5", 5},     {"＋５", 5},
      {"－１．５", -1.5}, {".5", 0.5},   {"1e3", {}},  {"6e1", {}},    {"6E1", {}},   {"1.5.0", {}},
      {"　７　", 7},      {"", {}},      {" ", {}},    {"60abc", {}},  {"12点", {}},  {"約12", {}},
      {"abc", {}},        {"1 2", {}},   {"+-3", {}},  {"++3", {}},    {"-", {}},     {"+", {}},
      {".", {}},          {"1e999", {}}, {"inf", {}},  {"nan", {}},    {"1,234", {}}, {"&H10", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ValTest, OverflowGivesInfinityAndStopsAtViewEnd) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Val("1e400"), 1) << "no exponent";
  // Four hundred digits exceed the largest double, about 1.8E+308; the tiny fraction below falls
  // under the smallest one and becomes 0.
  EXPECT_EQ(Val(std::string(400, '9')), inf);
  EXPECT_EQ(Val("-" + std::string(400, '9')), -inf);
  EXPECT_EQ(Val("0." + std::string(500, '0') + "1"), 0);

  // A view into a longer buffer must not read the bytes after it.
  const std::string buffer = "12345";
  // A reader that looked for a terminating zero would run on into "345" and return 12345.
  EXPECT_EQ(Val(std::string_view(buffer).substr(0, 2)), 12);
  EXPECT_EQ(Val(std::string_view(buffer.data(), 0)), 0);
  const std::string hex = "&H1F";
  // The view ends after "&H1", so the F must not be read, which would give 31.
  EXPECT_EQ(Val(std::string_view(hex).substr(0, 3)), 1);
  EXPECT_EQ(Val(std::string_view(hex).substr(0, 1)), 0);
}

TEST(RoundTest, RoundsHalfToEvenWithinRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case16 {
    double value;
    std::optional<int16_t> expected;
  };
  // The range is checked after rounding. 32767.5 goes to the even 32768 and does not fit, while
  // -32768.5 goes to the even -32768 and does. The value just below 0.5 catches rounding by adding
  // 0.5 and cutting off, because that sum already comes out as 1.
  const Case16 cases16[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.49999999999999994, 0},
      {1.5000001, 2},
      {-0.4, 0},
      {32767.4, 32767},
      {32767.5, std::nullopt},
      {-32768.4, -32768},
      {-32768.5, -32768},
      {-32768.6, std::nullopt},
      {1e10, std::nullopt},
      {nan, std::nullopt},
      {inf, std::nullopt},
      {-inf, std::nullopt},
  };
  for (const Case16& c : cases16) EXPECT_EQ(ToInt16(c.value), c.expected) << c.value;

  struct Case32 {
    double value;
    std::optional<int32_t> expected;
  };
  // The lowest value is written as a difference because 2147483648 is no int literal, and the
  // minus sign would only be applied afterwards.
  const Case32 cases32[] = {
      {2147483646.5, 2147483646},
      {2147483647.5, std::nullopt},
      {-2147483648.5, -2147483647 - 1},
      {-2147483649.0, std::nullopt},
      {40000.5, 40000},
      {nan, std::nullopt},
      {1e300, std::nullopt},
  };
  for (const Case32& c : cases32) EXPECT_EQ(ToInt32(c.value), c.expected) << c.value;
}

// A number that is not negative carries a blank in the place of the sign.
TEST(NumberTextTest, IntText) {
  EXPECT_EQ(IntText(5), " 5");
  EXPECT_EQ(IntText(-5), "-5");
  EXPECT_EQ(IntText(0), " 0");
  EXPECT_EQ(IntText(-2147483647L - 1), "-2147483648");
}

TEST(NumberTextTest, GeneralText) {
  struct Case {
    float value;
    const char* text;
  };
  // Seven significant digits are kept, so 12345678 is rounded to 1.234568E+07. The exponent form
  // starts at 1E+07 upwards and is already used for 0.00001, while 0.0001 is still written out.
  const Case cases[] = {
      {1e7f, "1E+07"},
      {12345678.f, "1.234568E+07"},
      {1 / 3.f, "0.3333333"},
      {72.5f, "72.5"},
      {0.f, "0"},
      {-1e30f, "-1E+30"},
      {100.f, "100"},
      {0.1f, "0.1"},
      {1234567.f, "1234567"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {-2.5f, "-2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneralText(c.value), c.text) << c.text;
}

TEST(NumberTextTest, FloatTextAndPlainNumberText) {
  struct Case {
    float value;
    const char* basic;
    const char* plain;
  };
  // The basic form keeps a place for the sign and drops the zero before the point; the plain form
  // does neither. Small values are written out as long as seven decimals are enough: 1e-7 becomes
  // .0000001, but 1.5e-7 would need eight and takes an exponent. Negative zero prints as 0.
  const Case cases[] = {
      {72.5f, " 72.5", "72.5"},
      {0.5f, " .5", "0.5"},
      {-0.25f, "-.25", "-0.25"},
      {0.f, " 0", "0"},
      {-0.f, " 0", "0"},
      {1e30f, " 1E+30", "1E+30"},
      {-1e30f, "-1E+30", "-1E+30"},
      {1e7f, " 1E+07", "1E+07"},
      {1234567.f, " 1234567", "1234567"},
      {9999999.f, " 9999999", "9999999"},
      {12345678.f, " 1.234568E+07", "1.234568E+07"},
      {0.01f, " .01", "0.01"},
      {0.1f, " .1", "0.1"},
      {1 / 3.f, " .3333333", "0.3333333"},
      {1e-7f, " .0000001", "0.0000001"},
      {1.5e-7f, " 1.5E-07", "1.5E-07"},
      {1e-8f, " 1E-08", "1E-08"},
      {0.0001234567f, " 1.234567E-04", "1.234567E-04"},
      {100.f, " 100", "100"},
      {-1000000.f, "-1000000", "-1000000"},
      {123.4567f, " 123.4567", "123.4567"},
      {99.99999f, " 99.99999", "99.99999"},
      {1.99999988f, " 2", "2"},  // the seventh digit carries
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatText(c.value), c.basic) << c.plain;
    EXPECT_EQ(PlainNumberText(c.value), c.plain) << c.plain;
  }
}

// ---------------------------------------------------------------------------
// Text

TEST(ToHalfWidthTest, ConvertsByTable) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A voiced kana becomes two half-width characters, as ガ turns into ｶﾞ. The small ヮ, ヵ and ヶ have
  // no small half-width form and take the large one; ヰ and ヱ have none at all and stay. Two
  // different minus characters both give "-", and an invalid byte passes through unchanged.
  const Case cases[] = {
      {"８５", "85"},
      {"ＡＢＣ１２３", "ABC123"},
      {"ａｚ！～＼", "az!~\\"},
      {"１　２", "1 2"},
      {"－５", "-5"},
      {"−５", "-5"},
      {"カタカナ", "ｶﾀｶﾅ"},
      {"ガパヴ", "ｶﾞﾊﾟｳﾞ"},
      {"ァッャヮヵヶヲン", "ｧｯｬﾜｶｹｦﾝ"},
      {"「コーヒー・ミルク」、。", "｢ｺｰﾋｰ･ﾐﾙｸ｣､｡"},
      {"ヰヱ", "ヰヱ"},
      {"①Ⅰ㈱漢字", "①Ⅰ㈱漢字"},
      {"ひらがな¥ｱ", "ひらがな¥ｱ"},
      {"a\xFF"
       "Ａ",
       "a\xFF"
       "A"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHalfWidth(c.in), c.out) << c.in;
}

// In a menu caption a single ampersand marks the access key, so a literal one must be doubled to
// be shown.
TEST(MenuCaptionTest, AmpersandsAreDoubledAndComeBack) {
  EXPECT_EQ(ui::MenuCaptionText("/t/x&y.KRV"), "/t/x&&y.KRV");
  EXPECT_EQ(ui::MenuCaptionText("&&&"), "&&&&&&");
  EXPECT_EQ(ui::MenuCaptionText("国語"), "国語");
  for (const char* text : {"/t/x&y.KRV", "&", "a&&b", "", "R&D&"})
    EXPECT_EQ(ui::TextOfMenuCaption(ui::MenuCaptionText(text)), text) << text;
}

TEST(TrimTest, RemovesOnlyBlanksAtEnds) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Only the ordinary blank is trimmed; tabs and the full-width blank stay, as do blanks inside
  // the text.
  const Case cases[] = {
      {"  a b  ", "a b"}, {"   ", ""}, {"", ""}, {"\ta\t", "\ta\t"}, {"　a　", "　a　"}, {"x", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Trim(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace ui
