// Reading the blocks of an earlier data file.
#include <gtest/gtest.h>

#include "files/earlier_fixture.h"
#include "files/earlier_format.h"

namespace krv {
namespace {

using test::V1File;

// Checks the block readers directly on images from V1File, without a sheet or a file on disk. Each
// test builds the bytes, wraps them in a MemorySource and a ByteReader, and lets Front read blocks
// 1 to 8 in file order, since a student record can only be reached after them. The block sizes are
// compared with fixed numbers plus the CP932 length of the strings, which TextBytes adds up.
// Names, passwords and student records have tests of their own, the last one cut at every byte.
std::size_t TextBytes(std::initializer_list<std::string_view> texts) {
  std::size_t n = 0;
  for (auto t : texts) n += ui::Cp932Length(t);
  return n;
}

// Reads blocks 1..8 of an image; the reader is left after block 8.
struct Front {
  V1Head head;
  std::string user, password;
  V1DispSet disp;
  V1FontSet fonts;
  V1ColorSet colors;
  V1PrintSet print;
  V1HyoukaSet hyouka;
  // The && chain must keep the order of the file, because each reader starts where the one before
  // stopped. The first failure ends the chain and leaves the later members at their defaults.
  bool Read(ByteReader& r) {
    return ReadV1Head(r, head) && ReadV1InvertedText(r, user) && ReadV1InvertedText(r, password) &&
           ReadV1DispSet(r, disp) && ReadV1FontSet(r, fonts) && ReadV1ColorSet(r, colors) && ReadV1PrintSet(r, print) &&
           ReadV1HyoukaSet(r, hyouka);
  }
};

TEST(EarlierFormat, BlocksHaveTheirSizesAndFieldsComeBackInOrder) {
  V1File f;
  f.ColName[0] = "";
  // The last of the 257 columns, so a loop that is one column short would be noticed.
  f.ColName[256] = "末";
  // Index 2 + 6 * 3 = 20. The two coordinates differ here and in the arrays below, so a reader
  // with swapped axes finds another entry.
  f.ViewCheck[2 + 6 * 3] = -1;
  f.KantenNum[2 + 3 * 1] = 16;
  f.ColWid[100] = 1234;
  f.ColFontSize[7] = 0.5f;
  f.HtValue[1 + 3 * 10] = 42;
  // Index 2 + 21 + 99 = 122 of 132.
  f.KtValue[2 + 3 * 7 + 33 * 3] = 9;
  const std::string bytes = f.Bytes();
  // The fixed sizes of the format, each block's strings on top.
  std::string kanten;
  // Joining the four names is enough for the sum of bytes; their four counts are part of the 26.
  for (const auto& k : f.Kanten) kanten += k;
  // 26 is seven string counts and six numbers of two bytes each: 14 + 12.
  EXPECT_EQ(f.blockStart[2] - f.blockStart[1], 26 + TextBytes({f.DataVer, f.Title, kanten, f.BindName}));
  // Two empty name blocks, each only a count of 0.
  EXPECT_EQ(f.blockStart[4] - f.blockStart[2], 4u);
  // 8 + 72 + 24 bytes for heights, checks and item counts, and 257 * 16 for the columns: 104 +
  // 4112 = 4216.
  EXPECT_EQ(f.blockStart[5] - f.blockStart[4], 4216 + TextBytes({"末"}));
  EXPECT_EQ(f.blockStart[6] - f.blockStart[5],
            3108 + TextBytes({f.TitleFontName, f.DefFontName}) + 257 * TextBytes({"ＭＳ 明朝"}));
  EXPECT_EQ(f.blockStart[7] - f.blockStart[6], 2080u);
  EXPECT_EQ(f.blockStart[8] - f.blockStart[7], 26u);
  // 722 is 8 + 22 + 132 for the first group, 2 + 4 for the second and 4 + 22 + 528 for the third.
  EXPECT_EQ(f.blockStart[9] - f.blockStart[8], 722 + TextBytes({"△", "○"}));

  MemorySource src(bytes);
  ByteReader r(src);
  Front got;
  ASSERT_TRUE(got.Read(r));
  EXPECT_EQ(r.Left(), 0u);  // no students: the file ends after block 8
  EXPECT_EQ(got.head.DataVer, "KRV100");
  EXPECT_EQ(got.head.Title, "旧版の成績");
  EXPECT_EQ(got.head.Kanten[3], "知識");
  EXPECT_EQ(got.disp.HeaderRowHeight[1], 480.0f);
  EXPECT_EQ(got.disp.ViewCheck[V1DispSet::ViewCheckIndex(2, 3)], -1);
  EXPECT_EQ(got.disp.KantenNum[V1DispSet::KantenNumIndex(2, 1)], 16);
  EXPECT_EQ(got.disp.ColName[256], "末");
  EXPECT_EQ(got.disp.ColWid[100], 1234);
  EXPECT_EQ(got.fonts.TitleFontName, "ＭＳ ゴシック");
  EXPECT_EQ(got.fonts.ColFontSize[7], 0.5f);
  EXPECT_EQ(got.colors.ColorPairB[1], 0x80000012u);
  EXPECT_EQ(got.print.PrintByKumi, 1);
  EXPECT_EQ(got.print.PrintOpt[6], 1);
  EXPECT_EQ(got.hyouka.HtValue[V1HyoukaSet::HtValueIndex(1, 10)], 42.0f);
  EXPECT_EQ(got.hyouka.KtValue[V1HyoukaSet::KtValueIndex(2, 7, 3)], 9.0f);
  EXPECT_EQ(got.hyouka.KojinKigou[1], "○");
}

TEST(EarlierFormat, NameBlocksHoldComplementedCodesAndMayBeEmpty) {
  struct Case {
    std::string text;
    std::optional<int16_t> count;
    std::string want;  // CP932 bytes
  };
  // The first expected text is split in two literals because the hex escape would otherwise take
  // in the letter A as a digit.
  const Case cases[] = {
      {"あA", std::nullopt,
       "\x82\xA0"
       "A"},
      {"ｱ", std::nullopt, "\xB1"},
      {"", std::nullopt, ""},
      {"無視", int16_t{0}, ""},   // a count of 0: no values follow
      {"無視", int16_t{-5}, ""},  // below 0 likewise
  };
  for (const auto& c : cases) {
    V1File f;
    f.UserName = c.text;
    f.userCount = c.count;
    f.Password = "pw";
    const std::string bytes = f.Bytes();
    MemorySource src(bytes);
    ByteReader r(src);
    Front got;
    ASSERT_TRUE(got.Read(r)) << c.text;
    // The reader returns CP932 bytes here, not UTF-8, unlike the strings of the other blocks.
    EXPECT_EQ(got.user, c.want) << c.text;
    EXPECT_EQ(got.password, "pw") << c.text;  // the next block follows at once
  }
  // The code of "あ" (0x82A0) is stored complemented: 5F 7D.
  V1File f;
  f.UserName = "あ";
  const std::string bytes = f.Bytes();
  // The count 1 comes first, low byte first. The complement of 0x82A0 is 0x7D5F, hence 5F 7D. The
  // explicit length 4 is needed because the literal contains a zero byte.
  EXPECT_EQ(bytes.substr(f.blockStart[2], 4), std::string("\x01\x00\x5F\x7D", 4));
}

TEST(EarlierFormat, StudentRecordIsReadWholeOrNotAtAll) {
  V1File f;
  auto& s = f.AddStudent("山田 花子");
  // Position 203, the last mark of the record; evalValue(7, 3) below is likewise the last of its
  // 32.
  s.score(2, 3, 16) = 88;
  s.Total[3] = 321;
  s.evalValue(7, 3) = 5;
  s.evalText(3, 2) = "Ａ";
  s.Hyoutei[2] = "５";
  s.Memo = "転入";
  const std::string bytes = f.Bytes();
  const std::size_t start = f.blockStart[9];
  EXPECT_EQ(bytes.size() - start, 1046 + TextBytes({"山田 花子", "Ａ", "５", "転入"}));

  {
    MemorySource src(bytes);
    ByteReader r(src);
    Front front;
    ASSERT_TRUE(front.Read(r));
    V1StudentRec got;
    ASSERT_TRUE(ReadV1Student(r, got));
    EXPECT_EQ(got.Simei, "山田 花子");
    EXPECT_EQ(got.Score[V1StudentRec::ScoreIndex(2, 3, 16)], 88.0f);
    EXPECT_EQ(got.Total[3], 321.0f);
    EXPECT_EQ(got.EvalValue[V1StudentRec::EvalIndex(7, 3)], 5.0f);
    EXPECT_EQ(got.EvalText[V1StudentRec::EvalIndex(3, 2)], "Ａ");
    EXPECT_EQ(got.Memo, "転入");
    EXPECT_EQ(r.Left(), 0u);
  }
  // Cut anywhere inside the record, the read fails and reads nothing beyond.
  for (std::size_t end = start; end < bytes.size(); ++end) {
    // The first cut leaves no byte of the record and the last one lacks a single byte. Blocks 1 to
    // 8 stay whole, so Front must still succeed and only the student may fail.
    const std::string cut = bytes.substr(0, end);
    MemorySource src(cut);
    ByteReader r(src);
    Front front;
    ASSERT_TRUE(front.Read(r));
    V1StudentRec got;
    EXPECT_FALSE(ReadV1Student(r, got)) << "cut at " << end;
  }
}

}  // namespace
}  // namespace krv
