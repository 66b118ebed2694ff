// The byte layout of a data file, field by field where it matters.
#include <gtest/gtest.h>

#include <memory>

#include "data_file_fixture.h"
#include "files/byte_io.h"
#include "files/data_file_format.h"

namespace krv::test {
namespace {

// BuildDataFileImage gets one height for each roster row. The list is brought to that length, with
// 300 for rows the caller gave no height: an empty list and two roster rows give {300, 300}.
std::string Image(const Sheet& s, std::vector<float> heights = {}) {
  heights.resize(static_cast<std::size_t>(s.RowIdx[0]), 300.0f);
  return BuildDataFileImage(s, heights);
}

// Writes two digits for each byte with a space between, so n bytes give 3n - 1 characters. The
// loop variable is unsigned because a negative char would index outside the digit table.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::unique_ptr<Sheet> EmptySheet() {
  auto s = std::make_unique<Sheet>();
  EmptyAllTexts(*s);
  return s;
}

TEST(DataFileFormat, EmptySheetIs13200BytesAndEachEmptyStudentAdds1238) {
  auto s = EmptySheet();
  EXPECT_EQ(Image(*s).size(), 13200u);
  EXPECT_EQ(kEmptySheetBytes, 13200u);
  // Slot 7 for the first row shows that RowIdx maps a row to any slot. Both rows add 1238 bytes,
  // giving 15676 in all.
  s->Student[7].InUse = 1;
  s->RowIdx[0] = 2;
  s->RowIdx[1] = 7;
  s->RowIdx[2] = 0;  // a roster row without a record writes the empty record
  EXPECT_EQ(Image(*s).size(), 13200u + 2 * 1238u);
}

TEST(DataFileFormat, StringsCountBytesNotCharacters) {
  auto s = EmptySheet();
  const std::string version = Image(*s).substr(0, 8);
  // A string is a two-byte count, low byte first, and then its bytes: 6, then KRV200. These 8
  // bytes put the title's count at offset 8.
  EXPECT_EQ(Hex(version), "06 00 4B 52 56 32 30 30");
  s->Head.Title = "abc";
  EXPECT_EQ(Hex(Image(*s).substr(8, 5)), "03 00 61 62 63");
  s->Head.Title = "組";
  // The one character 組 takes two bytes in code page 932, 91 67, and the count says 2.
  EXPECT_EQ(Hex(Image(*s).substr(8, 4)), "02 00 91 67");
}

// Each character becomes one 16-bit word: its code page 932 code, inverted, low byte first. For あ,
// 82A0 inverts to 7D5F and is stored as 5F 7D; for A, 0041 gives FFBE, stored as BE FF. The count
// is in characters, so "Aあ" has 2.
TEST(DataFileFormat, UserNameIsStoredAsComplementedCodes) {
  struct Case {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"あ", "01 00 5F 7D"},        {"A", "01 00 BE FF"}, {"", "00 00"},
      {"ｱ", "01 00 4E FF"},  // half-width katakana: the single byte 0xB1
      {"Aあ", "02 00 BE FF 5F 7D"},
  };
  for (const auto& c : cases) {
    auto s = EmptySheet();
    s->UserName = c.name;
    const std::string image = Image(*s);
    const std::string expected = c.bytes;
    // Turns the length of the expected text back into a byte count: "01 00 5F 7D" has 11
    // characters, and (11 + 1) / 3 is 4.
    EXPECT_EQ(Hex(image.substr(kEmptyHead, (expected.size() + 1) / 3)), expected) << c.name;
  }
}

TEST(DataFileFormat, UnprotectedSheetWritesAnEmptyPasswordBlock) {
  auto s = EmptySheet();
  s->UserName = "";
  s->Password.form = PasswordRec::kStored;
  s->Password.stored = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$ZGlnZXN0";
  // With protection off the stored form must not reach the file, although it is still in the
  // sheet.
  s->Head.Protect = 0;
  const std::string image = Image(*s);
  EXPECT_EQ(Hex(image.substr(kEmptyHead + kEmptyUser, 2)), "00 00");
  EXPECT_EQ(image.size(), 13200u);

  s->Head.Protect = 1;
  const std::string protectedImage = Image(*s);
  const std::size_t at = kEmptyHead + kEmptyUser;
  // A negative count marks the stored form and gives its length in two-byte units: -64 means 128
  // bytes. The text is followed by a zero byte, and the block adds 128 to the image, since the
  // count itself is already part of the 13200.
  EXPECT_EQ(GetI16(protectedImage, at), -64);
  EXPECT_EQ(protectedImage.substr(at + 2, s->Password.stored.size()), s->Password.stored);
  EXPECT_EQ(protectedImage[at + 2 + s->Password.stored.size()], '\0');
  EXPECT_EQ(protectedImage.size(), 13200u + 128u);
}

// Values placed where the block tables say, read back at those offsets.
TEST(DataFileFormat, FieldsLieAtTheOffsetsOfTheLayout) {
  auto s = EmptySheet();
  s->Disp.ViewCheck[2][3] = 77;  // cell (a, b) at a + 6b
  s->Disp.KantenNum[2][1] = 9;   // (t, v) at t + 3v
  s->Disp.ColLocked[333] = 5;    // last Integer of the block
  s->Colors.FixedForeColor = 0x12345678;
  s->Print.PrintByKumi = 1;
  s->Hyouka.HtDankai = 4;
  s->GOption() = 2.0f;  // KtValue(0, 0, 1): the 34th value of item 8
  ResetStudent(s->Student[1]);
  s->Student[1].InUse = 1;
  s->Student[1].Score[2][1][3] = 42;  // (t, v, i) at t + 3v + 15i
  s->RowIdx[0] = 1;
  s->RowIdx[1] = 1;
  const std::string image = Image(*s);

  const std::size_t disp = kEmptyHead + kEmptyUser + kEmptyPassword;
  // Cell (2, 3) is number 2 + 6 * 3 = 20, so it lies 40 bytes after the start of its table.
  EXPECT_EQ(GetI16(image, disp + 8 + 2 * (2 + 6 * 3)), 77);
  EXPECT_EQ(GetI16(image, disp + 140 + 2 * (2 + 3 * 1)), 9);
  EXPECT_EQ(GetI16(image, disp + kEmptyDisp - 2), 5);
  const std::size_t colors = disp + kEmptyDisp + kEmptyFonts;
  EXPECT_EQ(Hex(image.substr(colors + 4, 4)), "78 56 34 12");
  const std::size_t print = colors + kColors;
  EXPECT_EQ(GetI16(image, print + 32), 1);
  const std::size_t hyouka = print + kPrint;
  EXPECT_EQ(GetI16(image, hyouka + 4), 4);
  // Found from the end of the block: the last 660 bytes are 165 four-byte values, and index 33 is
  // the 34th.
  const std::size_t ktValue = hyouka + kEmptyHyouka - 660;
  float option;
  std::memcpy(&option, image.data() + ktValue + 4 * 33, 4);
  EXPECT_EQ(option, 2.0f);
  const std::size_t student = hyouka + kEmptyHyouka;
  const std::size_t scores = student + 2 + 4 + 6 + 2;
  float score;
  // Score (2, 1, 3) is number 2 + 3 + 45 = 50, 200 bytes into the scores. The value is copied out
  // because its offset need not be aligned for a float.
  std::memcpy(&score, image.data() + scores + 4 * (2 + 3 * 1 + 15 * 3), 4);
  EXPECT_EQ(score, 42.0f);
  // An empty score is NoScore: CA F2 49 F1.
  EXPECT_EQ(Hex(image.substr(scores, 4)), "CA F2 49 F1");
}

TEST(DataFileFormat, NegativeUserNameCountReadsAsEmptyWithNothingAfterIt) {
  auto s = EmptySheet();
  std::string image = Image(*s);
  // Overwrites the count in place, so the image keeps its length. In the password block a negative
  // count has bytes after it; here it must consume none, which the final position proves.
  PutI16(image, kEmptyHead, -3);
  MemorySource src(image);
  ByteReader r(src);
  DataFileFront front;
  ASSERT_TRUE(ReadDataVer(r, front.head.DataVer));
  ASSERT_EQ(ReadFrontAfterVersion(r, front), kStepOk);
  EXPECT_EQ(front.userName, "");
  EXPECT_EQ(front.password.form, PasswordRec::kNone);
  EXPECT_EQ(r.Position(), kEmptyHead + kEmptyUser + kEmptyPassword);
}

TEST(DataFileFormat, PasswordBlockKindsByCount) {
  auto s = EmptySheet();
  const std::string base = Image(*s);
  const std::size_t at = kEmptyHead + kEmptyUser;
  // Puts the given block in place of the empty one, which is just a two-byte count, and reads the
  // front part again. The blocks are built with explicit lengths because they contain zero bytes.
  const auto front = [&](const std::string& block3) {
    std::string image = base.substr(0, at) + block3 + base.substr(at + 2);
    MemorySource src(image);
    ByteReader r(src);
    DataFileFront f;
    ReadDataVer(r, f.head.DataVer);
    EXPECT_EQ(ReadFrontAfterVersion(r, f), kStepOk);
    return f.password;
  };
  EXPECT_EQ(front(std::string("\0\0", 2)).form, PasswordRec::kNone);
  // The complemented form: "Ab" as two inverted codes.
  const PasswordRec earlier = front(std::string("\x02\x00\xBE\xFF\x9D\xFF", 6));
  // A positive count of 2, then 0041 and 0062 inverted: BE FF and 9D FF.
  EXPECT_EQ(earlier.form, PasswordRec::kEarlier);
  EXPECT_EQ(earlier.earlier, "Ab");
  // -2: four bytes of stored form.
  const PasswordRec hashed =
      front(std::string("\xFE\xFF"
                        "abc\0",
                        6));
  // The literal is split after FF because the letters a, b and c would otherwise be read as more
  // hex digits. The fourth byte, a zero, ends the text.
  EXPECT_EQ(hashed.form, PasswordRec::kStored);
  EXPECT_EQ(hashed.stored, "abc");
}

TEST(DataFileFormat, LongTextIsCutAtAWholeCharacter) {
  ByteWriter w;
  std::string text = "a";
  for (int i = 0; i < 20000; ++i) text += "組";  // 40001 bytes in code page 932
  w.Str(text);
  const std::string& image = w.Image();
  const int16_t count = GetI16(image, 0);
  // The count is a signed 16-bit number, at most 32767. One byte for "a" and 16383 characters of
  // two bytes come to exactly that, so the cut falls between characters.
  EXPECT_EQ(count, 32767);
  EXPECT_EQ(image.size(), 2u + 32767u);
  MemorySource src(image);
  ByteReader r(src);
  std::string back;
  ASSERT_TRUE(r.Str(back));
  EXPECT_EQ(back.substr(0, 4), "a組");
  // EF BF BD is the UTF-8 form of the replacement character, which a half character at the cut
  // could turn into.
  EXPECT_EQ(back.find("\xEF\xBF\xBD"), std::string::npos);  // no broken character
}

}  // namespace
}  // namespace krv::test
