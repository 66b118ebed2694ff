// Builds data files of the earlier version ("KRV100") byte by byte from the
// layout of that format, with the offset where each block begins, so that a
// test can cut a file inside any block.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text.h"

namespace krv::test {

// Builds a complete data file of the earlier version in memory from plain fields that a test
// changes first. V1File holds the settings of blocks 1 to 8 and a list of V1Student records. Bytes
// writes them in file order through small private writers that share one output string, and notes
// in blockStart where each block and student begins. Set the fields, call Bytes, then read
// blockStart, which describes that last image only. The counts in the fields are written as they
// stand, so a test can also produce a header that disagrees with its records.
struct V1Student {
  int16_t InUse = 1;
  float RowHeight = 300;
  int16_t Kumi = 1, Seibetu = 1, Bangou = 1;
  std::string Simei;
  std::vector<float> Score = std::vector<float>(204, 0.0f);  // (t, v, i) at t + 3v + 12i
  float Total[4] = {0, 0, 0, 0};
  std::vector<float> EvalValue = std::vector<float>(32, 0.0f);  // (e, v) at e + 8v
  std::vector<std::string> EvalText = std::vector<std::string>(32);
  std::string Hyoutei[3];
  std::string Memo;

  // Term runs fastest, then viewpoint, then item: t 0..2, v 0..3, i 0..16. The last mark (2, 3,
  // 16) is at 2 + 9 + 192 = 203, the end of the 204 values. There is no range check.
  float& score(int t, int v, int i) { return Score[t + 3 * v + 12 * i]; }
  // Eight rows for each viewpoint, e 0..7 and v 0..3; (7, 3) is at 7 + 24 = 31, the last entry.
  float& evalValue(int e, int v) { return EvalValue[e + 8 * v]; }
  std::string& evalText(int e, int v) { return EvalText[e + 8 * v]; }
};

// An earlier sheet with sane defaults: four viewpoints of five items, no
// students, no protection.
struct V1File {
  // block 1
  std::string DataVer = "KRV100";
  std::string Title = "旧版の成績";
  int16_t MKantenNum = 4;
  std::string Kanten[4] = {"関心", "思考", "技能", "知識"};
  // AddStudent keeps this in step with Students. A test that sets it directly gets a header count
  // without matching records.
  int16_t StudentNum = 0;
  int16_t BindFlag = 0;
  std::string BindName;
  int16_t Protect = 0;
  int16_t ViewNumFix = 0, ViewNum = 0;
  // blocks 2, 3: the count is the number of characters unless given; a count
  // below 1 writes no codes
  std::string UserName;
  std::string Password;
  // A given count replaces only the number written in front. If it is 1 or more, the codes of the
  // whole text still follow, however many there are.
  std::optional<int16_t> userCount, passwordCount;
  // block 4
  float HeaderRowHeight[2] = {250, 480};
  std::vector<int16_t> ViewCheck = std::vector<int16_t>(36, 0);  // (a, b) at a + 6b
  std::vector<int16_t> KantenNum = std::vector<int16_t>(12, 5);  // (t, v) at t + 3v
  std::vector<std::string> ColName = std::vector<std::string>(257);
  std::vector<float> ColWeight = std::vector<float>(257, 1.0f);
  std::vector<int16_t> ColAlign = std::vector<int16_t>(257, 9);
  std::vector<int16_t> ColNumFmt = std::vector<int16_t>(257, 0);
  std::vector<int32_t> ColWid = std::vector<int32_t>(257, 600);
  std::vector<int16_t> ColLocked = std::vector<int16_t>(257, 0);
  // block 5
  std::string TitleFontName = "ＭＳ ゴシック";
  float TitleFontSize = 16;
  int16_t TitleFontStyle[3] = {1, 0, 0};
  std::string DefFontName = "ＭＳ 明朝";
  float DefFontSize = 11;
  int16_t DefFontStyle[3] = {0, 0, 0};
  std::vector<std::string> ColFontName = std::vector<std::string>(257, "ＭＳ 明朝");
  std::vector<float> ColFontSize = std::vector<float>(257, 11.0f);
  std::vector<int16_t> ColFontBold = std::vector<int16_t>(257, 0);
  std::vector<int16_t> ColFontItalic = std::vector<int16_t>(257, 0);
  std::vector<int16_t> ColFontUnderline = std::vector<int16_t>(257, 0);
  // block 6
  uint32_t FixedBackColor = 0x8000000F, FixedForeColor = 0x80000012;
  std::vector<uint32_t> ColForeColor = std::vector<uint32_t>(257, 0);
  std::vector<uint32_t> ColBackColor = std::vector<uint32_t>(257, 0);
  uint32_t ColorPairA[2] = {0x80000005, 0x80000012}, ColorPairB[2] = {0x80000005, 0x80000012};
  // block 7
  int16_t PrintMargin[4] = {15, 16, 17, 18};
  int16_t PrintCopies = 2;
  int16_t PrintOpt[7] = {1, 0, 1, 0, 1, 0, 1};
  int16_t PrintByKumi = 1;
  // block 8
  int16_t HyoukaTab = 1, HyoukaGakki = 2, HtDankai = 5, HtHouhou = 1;
  std::vector<std::string> HtKigou = std::vector<std::string>(11);
  std::vector<float> HtValue = std::vector<float>(33, 0.0f);  // (m, s) at m + 3s
  int16_t KojinHouhou = 1;
  std::string KojinKigou[2] = {"△", "○"};
  int16_t KtDankai = 3, KtHouhou = 0;
  std::vector<std::string> KtKigou = std::vector<std::string>(11);
  std::vector<float> KtValue = std::vector<float>(132, 0.0f);  // (t, s, v) at t + 3s + 33v
  // block 9
  std::vector<V1Student> Students;

  // Entry (t 0, s 0, v 0) of KtValue. It selects where the evaluation rows of terms one and two go
  // on import.
  float& gHyouka() { return KtValue[0]; }
  // Entry (t 0, s 0, v 1), at 0 + 0 + 33 * 1 = 33.
  float& gOption() { return KtValue[33]; }
  // The reference points into the Students vector, so a further AddStudent may invalidate it.
  // Finish one student before adding the next.
  V1Student& AddStudent(std::string name) {
    Students.emplace_back();
    Students.back().Simei = std::move(name);
    StudentNum = static_cast<int16_t>(Students.size());
    return Students.back();
  }

  // Where each block begins in the last image built: [1]..[9] for blocks 1..9
  // ([9] the first student), then one entry per further student; last = size.
  std::vector<std::size_t> blockStart;

  // Can be called again after the fields change, because the output and the offsets are both
  // started afresh. The order of the writes is the file format itself: moving one line shifts all
  // that follows it.
  std::string Bytes() {
    out_.clear();
    // Ten entries, so that [1] to [9] can be assigned by block number; [0] is unused. Entries for
    // further students and the final size are appended.
    blockStart.assign(10, 0);
    blockStart[1] = out_.size();
    Str(DataVer);
    Str(Title);
    I16(MKantenNum);
    for (const auto& k : Kanten) Str(k);
    I16(StudentNum);
    I16(BindFlag);
    Str(BindName);
    I16(Protect);
    I16(ViewNumFix);
    I16(ViewNum);
    blockStart[2] = out_.size();
    Inverted(UserName, userCount);
    blockStart[3] = out_.size();
    Inverted(Password, passwordCount);
    blockStart[4] = out_.size();
    for (float h : HeaderRowHeight) F32(h);
    for (auto x : ViewCheck) I16(x);
    for (auto x : KantenNum) I16(x);
    for (const auto& x : ColName) Str(x);
    for (auto x : ColWeight) F32(x);
    for (auto x : ColAlign) I16(x);
    for (auto x : ColNumFmt) I16(x);
    // The cast keeps the bit pattern, so a negative width such as -2 is written as FE FF FF FF.
    for (auto x : ColWid) U32(static_cast<uint32_t>(x));
    for (auto x : ColLocked) I16(x);
    blockStart[5] = out_.size();
    Str(TitleFontName);
    F32(TitleFontSize);
    for (auto x : TitleFontStyle) I16(x);
    Str(DefFontName);
    F32(DefFontSize);
    for (auto x : DefFontStyle) I16(x);
    for (const auto& x : ColFontName) Str(x);
    for (auto x : ColFontSize) F32(x);
    for (auto x : ColFontBold) I16(x);
    for (auto x : ColFontItalic) I16(x);
    for (auto x : ColFontUnderline) I16(x);
    blockStart[6] = out_.size();
    U32(FixedBackColor);
    U32(FixedForeColor);
    for (auto x : ColForeColor) U32(x);
    for (auto x : ColBackColor) U32(x);
    for (auto x : ColorPairA) U32(x);
    for (auto x : ColorPairB) U32(x);
    blockStart[7] = out_.size();
    for (auto x : PrintMargin) I16(x);
    I16(PrintCopies);
    for (auto x : PrintOpt) I16(x);
    I16(PrintByKumi);
    blockStart[8] = out_.size();
    I16(HyoukaTab);
    I16(HyoukaGakki);
    I16(HtDankai);
    I16(HtHouhou);
    for (const auto& x : HtKigou) Str(x);
    for (auto x : HtValue) F32(x);
    I16(KojinHouhou);
    for (const auto& x : KojinKigou) Str(x);
    I16(KtDankai);
    I16(KtHouhou);
    for (const auto& x : KtKigou) Str(x);
    for (auto x : KtValue) F32(x);
    blockStart[9] = out_.size();
    for (std::size_t n = 0; n < Students.size(); ++n) {
      // The first student already has its offset in [9]. With two students, [10] is the second and
      // [11] the size; with none, [9] and [10] both equal the size.
      if (n > 0) blockStart.push_back(out_.size());
      Student(Students[n]);
    }
    blockStart.push_back(out_.size());
    return out_;
  }

 private:
  // Low byte first. Going through the unsigned type makes the shift bring in zeros for negative
  // values as well: -5 is written as FB FF.
  void I16(int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    out_ += static_cast<char>(u & 0xFF);
    out_ += static_cast<char>(u >> 8);
  }
  void U32(uint32_t u) {
    for (int shift = 0; shift < 32; shift += 8) out_ += static_cast<char>((u >> shift) & 0xFF);
  }
  // Writes the bits of the float unchanged, so NaN, infinity and -0 reach the file as such.
  void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
  // The length in front counts CP932 bytes, not characters: "末" is written as 02 00 and two bytes.
  // An empty string is the two count bytes alone.
  void Str(std::string_view utf8) {
    const std::string b = ui::ToCp932(utf8);
    I16(static_cast<int16_t>(b.size()));
    out_ += b;
  }
  // Tells the first byte of a two-byte CP932 character. Half-width kana lie between the two ranges
  // (0xB1 for "ｱ") and are single bytes.
  static bool Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
  // Writes a count of characters, then one 16-bit code for each, complemented. A two-byte
  // character gives one code with its first byte high, so "あA" gives 82A0 and 0041 and the count
  // 2.
  void Inverted(std::string_view utf8, std::optional<int16_t> count) {
    const std::string b = ui::ToCp932(utf8);
    std::vector<uint16_t> codes;
    for (std::size_t i = 0; i < b.size(); ++i) {
      const auto c = static_cast<unsigned char>(b[i]);
      // The inner ++i consumes the second byte. A lead byte at the very end has no partner and is
      // written as a single code.
      if (Lead(c) && i + 1 < b.size())
        codes.push_back(static_cast<uint16_t>(c << 8 | static_cast<unsigned char>(b[++i])));
      else
        codes.push_back(c);
    }
    const int16_t n = count.value_or(static_cast<int16_t>(codes.size()));
    I16(n);
    if (n >= 1)
      for (uint16_t c : codes) I16(static_cast<int16_t>(~c));
  }
  // The fixed part takes 1046 bytes, the count in front of each string included; the bytes of the
  // strings come on top.
  void Student(const V1Student& s) {
    I16(s.InUse);
    F32(s.RowHeight);
    I16(s.Kumi);
    I16(s.Seibetu);
    I16(s.Bangou);
    Str(s.Simei);
    for (float x : s.Score) F32(x);
    for (float x : s.Total) F32(x);
    for (float x : s.EvalValue) F32(x);
    for (const auto& x : s.EvalText) Str(x);
    for (const auto& x : s.Hyoutei) Str(x);
    Str(s.Memo);
  }

  std::string out_;
};

}  // namespace krv::test
