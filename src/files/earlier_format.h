// Data files of the earlier version ("KRV100"): the images of their blocks
// and the reading of each block from a file or a byte buffer.
//
// The file is untrusted: every count and length is checked against the bytes
// that are left before it is used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/byte_io.h"

namespace krv {

inline constexpr int kV1Columns = 257;  // earlier column ids 0..256
inline constexpr int kV1Viewpoints = 4;

// Block 1.
struct V1Head {
  std::string DataVer;
  std::string Title;
  int16_t MKantenNum = 0;
  std::array<std::string, kV1Viewpoints> Kanten;
  int16_t StudentNum = 0;
  int16_t BindFlag = 0;
  std::string BindName;
  int16_t Protect = 0;
  int16_t ViewNumFix = 0;
  int16_t ViewNum = 0;
};

// Block 4. Arrays keep the file's element order; the helpers give the index.
struct V1DispSet {
  std::array<float, 2> HeaderRowHeight{};
  std::array<int16_t, 36> ViewCheck{};  // (a, b), a, b = 0..5
  std::array<int16_t, 12> KantenNum{};  // (term 0..2, viewpoint 0..3)
  std::array<std::string, kV1Columns> ColName;
  std::array<float, kV1Columns> ColWeight{};
  std::array<int16_t, kV1Columns> ColAlign{};
  std::array<int16_t, kV1Columns> ColNumFmt{};
  std::array<int32_t, kV1Columns> ColWid{};
  std::array<int16_t, kV1Columns> ColLocked{};

  static constexpr int ViewCheckIndex(int a, int b) { return a + 6 * b; }
  static constexpr int KantenNumIndex(int t, int v) { return t + 3 * v; }
};

// Block 5.
struct V1FontSet {
  std::string TitleFontName;
  float TitleFontSize = 0;
  int16_t TitleFontBold = 0, TitleFontItalic = 0, TitleFontUnderline = 0;
  std::string DefFontName;
  float DefFontSize = 0;
  int16_t DefFontBold = 0, DefFontItalic = 0, DefFontUnderline = 0;
  std::array<std::string, kV1Columns> ColFontName;
  std::array<float, kV1Columns> ColFontSize{};
  std::array<int16_t, kV1Columns> ColFontBold{};
  std::array<int16_t, kV1Columns> ColFontItalic{};
  std::array<int16_t, kV1Columns> ColFontUnderline{};
};

// Block 6.
struct V1ColorSet {
  uint32_t FixedBackColor = 0;
  uint32_t FixedForeColor = 0;
  std::array<uint32_t, kV1Columns> ColForeColor{};
  std::array<uint32_t, kV1Columns> ColBackColor{};
  std::array<uint32_t, 2> ColorPairA{};
  std::array<uint32_t, 2> ColorPairB{};
};

// Block 7.
struct V1PrintSet {
  std::array<int16_t, 4> PrintMargin{};
  int16_t PrintCopies = 0;
  std::array<int16_t, 7> PrintOpt{};
  int16_t PrintByKumi = 0;
};

// Block 8.
struct V1HyoukaSet {
  int16_t HyoukaTab = 0, HyoukaGakki = 0, HtDankai = 0, HtHouhou = 0;
  std::array<std::string, 11> HtKigou;
  std::array<float, 33> HtValue{};  // (method 0..2, stage 0..10)
  int16_t KojinHouhou = 0;
  std::array<std::string, 2> KojinKigou;
  int16_t KtDankai = 0, KtHouhou = 0;
  std::array<std::string, 11> KtKigou;
  std::array<float, 132> KtValue{};  // (term 0..2, slot 0..10, viewpoint 0..3)

  static constexpr int HtValueIndex(int m, int s) { return m + 3 * s; }
  static constexpr int KtValueIndex(int t, int s, int v) { return t + 3 * s + 33 * v; }
  float GHyouka() const { return KtValue[KtValueIndex(0, 0, 0)]; }
};

// Block 9, one per student. An empty mark is stored as 0.
struct V1StudentRec {
  int16_t InUse = 0;
  float RowHeight = 0;
  int16_t Kumi = 0, Seibetu = 0, Bangou = 0;
  std::string Simei;
  std::array<float, 204> Score{};  // (term 0..2, viewpoint 0..3, item 0..16)
  std::array<float, 4> Total{};
  std::array<float, 32> EvalValue{};  // (row 0..7, viewpoint 0..3)
  std::array<std::string, 32> EvalText;
  std::array<std::string, 3> Hyoutei;
  std::string Memo;

  static constexpr int ScoreIndex(int t, int v, int i) { return t + 3 * v + 12 * i; }
  static constexpr int EvalIndex(int e, int v) { return e + 8 * v; }
};

// Reading the blocks in file order, each at the reader's position. A read
// returns false when its block does not fit in the bytes left, or holds a
// value the sheet cannot take (an item count outside 1..16, a length or font
// size beyond any grid, an evaluation page, term, method or stage count
// outside its table); the reader is then done with. Strings come out as UTF-8.
// The header is read as it stands: its version and viewpoint count are the
// importer's to judge.
bool ReadV1Head(ByteReader& r, V1Head& out);
// Blocks 2 and 3: a count n, then n complemented CP932 codes; n < 1 is the
// empty text with nothing after it. The text comes out as its CP932 bytes
// (the form in which an earlier password is held).
bool ReadV1InvertedText(ByteReader& r, std::string& cp932);
bool ReadV1DispSet(ByteReader& r, V1DispSet& out);
bool ReadV1FontSet(ByteReader& r, V1FontSet& out);
bool ReadV1ColorSet(ByteReader& r, V1ColorSet& out);
bool ReadV1PrintSet(ByteReader& r, V1PrintSet& out);
bool ReadV1HyoukaSet(ByteReader& r, V1HyoukaSet& out);
bool ReadV1Student(ByteReader& r, V1StudentRec& out);

}  // namespace krv
