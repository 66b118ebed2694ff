/*
 * Parses the blocks of an earlier file from a byte reader into plain V1 images, without touching
 * the sheet. The reads are chained by short-circuit tests, so their order is the byte layout of
 * the block, and the first failed read or range check ends it with false. Fields read before that
 * point have already been overwritten.
 */
#include "files/earlier_format.h"

#include "files/data_file_format.h"

namespace krv {

namespace {

// The count comes from the array type, not from the file, so resizing an array in a V1 struct
// would shift every read after it. ViewCheck, for instance, takes 36 values in a row.
template <std::size_t N>
bool I16s(ByteReader& r, std::array<int16_t, N>& a) {
  for (auto& x : a)
    if (!r.I16(x)) return false;
  return true;
}

template <std::size_t N>
bool U32s(ByteReader& r, std::array<uint32_t, N>& a) {
  for (auto& x : a)
    if (!r.U32(x)) return false;
  return true;
}

template <std::size_t N>
bool F32s(ByteReader& r, std::array<float, N>& a) {
  for (auto& x : a)
    if (!r.F32(x)) return false;
  return true;
}

template <std::size_t N>
bool Strs(ByteReader& r, std::array<std::string, N>& a) {
  for (auto& x : a)
    if (!r.Str(x)) return false;
  return true;
}

}  // namespace

// A negative or too large StudentNum passes here too; ReadStudents refuses it.
bool ReadV1Head(ByteReader& r, V1Head& h) {
  return r.Str(h.DataVer) && r.Str(h.Title) && r.I16(h.MKantenNum) && Strs(r, h.Kanten) && r.I16(h.StudentNum) &&
         r.I16(h.BindFlag) && r.Str(h.BindName) && r.I16(h.Protect) && r.I16(h.ViewNumFix) && r.I16(h.ViewNum);
}

bool ReadV1InvertedText(ByteReader& r, std::string& cp932) {
  // A count below 1 adds no characters, so without this the string ReadFront reuses could carry
  // the user name over into the password.
  cp932.clear();
  int16_t n;
  // n has no value until I16 succeeds; the short circuit keeps it from being used before that.
  return r.I16(n) && ReadInvertedCodes(r, n, cp932);
}

bool ReadV1DispSet(ByteReader& r, V1DispSet& d) {
  if (!F32s(r, d.HeaderRowHeight) || !IsLength(d.HeaderRowHeight[0]) || !IsLength(d.HeaderRowHeight[1])) return false;
  if (!I16s(r, d.ViewCheck) || !I16s(r, d.KantenNum)) return false;
  // All 12 counts are already read; a single 0 or 17 among them refuses the block.
  for (int16_t n : d.KantenNum)
    if (!InRange(n, 1, 16)) return false;
  if (!Strs(r, d.ColName) || !F32s(r, d.ColWeight) || !I16s(r, d.ColAlign) || !I16s(r, d.ColNumFmt)) return false;
  // Widths are stored as integers and cast to share the check used for heights; -1, the grid's
  // default, passes. Columns that V1ColumnMap drops are checked as well, so a bad width in column
  // 250 still refuses the file.
  for (auto& w : d.ColWid)
    if (!r.I32(w) || !IsLength(static_cast<float>(w))) return false;
  return I16s(r, d.ColLocked);
}

bool ReadV1FontSet(ByteReader& r, V1FontSet& f) {
  if (!r.Str(f.TitleFontName) || !r.F32(f.TitleFontSize) || !IsFontSize(f.TitleFontSize) || !r.I16(f.TitleFontBold) ||
      !r.I16(f.TitleFontItalic) || !r.I16(f.TitleFontUnderline))
    return false;
  // This size is checked strictly because DefaultColumnFonts hands it to columns that have no
  // usable size of their own.
  if (!r.Str(f.DefFontName) || !r.F32(f.DefFontSize) || !IsFontSize(f.DefFontSize) || !r.I16(f.DefFontBold) ||
      !r.I16(f.DefFontItalic) || !r.I16(f.DefFontUnderline))
    return false;
  // In the size test below, a comparison with NaN is false, so NaN passes; writing it as !(x <=
  // kMaxFontSize) would refuse such files.
  if (!Strs(r, f.ColFontName)) return false;
  // A column size below 1 or not a number takes the sheet font's size after
  // the import; only a size beyond any font is refused.
  for (float& x : f.ColFontSize)
    if (!r.F32(x) || x > kMaxFontSize) return false;
  return I16s(r, f.ColFontBold) && I16s(r, f.ColFontItalic) && I16s(r, f.ColFontUnderline);
}

bool ReadV1ColorSet(ByteReader& r, V1ColorSet& c) {
  return r.U32(c.FixedBackColor) && r.U32(c.FixedForeColor) && U32s(r, c.ColForeColor) && U32s(r, c.ColBackColor) &&
         U32s(r, c.ColorPairA) && U32s(r, c.ColorPairB);
}

bool ReadV1PrintSet(ByteReader& r, V1PrintSet& p) {
  return I16s(r, p.PrintMargin) && r.I16(p.PrintCopies) && I16s(r, p.PrintOpt) && r.I16(p.PrintByKumi);
}

bool ReadV1HyoukaSet(ByteReader& r, V1HyoukaSet& h) {
  // The page, the term, the methods and the stage counts index the
  // evaluation tables of the sheet, so they must lie within them.
  if (!r.I16(h.HyoukaTab) || !r.I16(h.HyoukaGakki) || !r.I16(h.HtDankai) || !r.I16(h.HtHouhou)) return false;
  if (!InRange(h.HyoukaTab, 0, 2) || !InRange(h.HyoukaGakki, 0, 2) || !InRange(h.HtDankai, 0, 12) ||
      !InRange(h.HtHouhou, 0, 2))
    return false;
  if (!Strs(r, h.HtKigou) || !F32s(r, h.HtValue) || !r.I16(h.KojinHouhou) || !Strs(r, h.KojinKigou)) return false;
  if (!r.I16(h.KtDankai) || !r.I16(h.KtHouhou) || !InRange(h.KtDankai, 0, 12) || !InRange(h.KtHouhou, 0, 2))
    return false;
  // Term runs fastest and viewpoint slowest, so the last of the 132 floats, at 2 + 3 * 10 + 33 * 3
  // = 131, is term 2, slot 10, viewpoint 3.
  return Strs(r, h.KtKigou) && F32s(r, h.KtValue);
}

bool ReadV1Student(ByteReader& r, V1StudentRec& s) {
  // InUse is read to move past its bytes; ConvertStudent doesn't use it.
  if (!r.I16(s.InUse) || !r.F32(s.RowHeight) || !IsLength(s.RowHeight)) return false;
  return r.I16(s.Kumi) && r.I16(s.Seibetu) && r.I16(s.Bangou) && r.Str(s.Simei) && F32s(r, s.Score) &&
         F32s(r, s.Total) && F32s(r, s.EvalValue) && Strs(r, s.EvalText) && Strs(r, s.Hyoutei) && r.Str(s.Memo);
}

}  // namespace krv
