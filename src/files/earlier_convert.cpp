/*
 * Fills a sheet from an earlier file, block by block in file order. ReadEarlierFile drives it:
 * ReadFront takes the header, user name and password and asks the login, ReadSettings parses each
 * settings block into a temporary image and copies it over, and ReadStudents fills the slots. They
 * share one reader, and each starts where the one before stopped, so their order is fixed by the
 * file. Per-column settings pass through V1ColumnMap, which decides where an earlier column lands
 * or whether it is dropped.
 */
#include "files/earlier_convert.h"

#include <memory>

#include "files/data_file_format.h"
#include "files/earlier_format.h"
#include "files/password.h"
#include "ui/text.h"

namespace krv {

namespace {

EarlierReadResult Failed(int step) { return {EarlierReadResult::kFailed, step}; }

// Copies one earlier per-column array into the current one by V1ColumnMap.
template <class Src, class Dst>
void MapColumns(const Src& from, Dst& to) {
  // Walks the earlier ids, not the current ones, so a current column that nothing maps to is left
  // untouched. Id 6, for example, is skipped because earlier 5 goes to 5 and earlier 6 goes to 7.
  for (int c = 0; c < kV1Columns; ++c) {
    const int id = V1ColumnMap(c);
    if (id >= 0) to[id] = from[c];
  }
}

// Runs only once the version, the viewpoint count and the login have been accepted. The version
// string is not copied; StudentNum is, still unchecked, and ReadStudents tests its range.
void ApplyHead(const V1Head& v1, DataHead& h) {
  h.Title = v1.Title;
  h.MKantenNum = v1.MKantenNum;
  for (int v = 0; v < kV1Viewpoints; ++v) h.Kanten[v] = v1.Kanten[v];
  h.StudentNum = v1.StudentNum;
  h.BindFlag = v1.BindFlag;
  h.BindName = v1.BindName;
  h.Protect = v1.Protect;
  h.ViewNumFix = v1.ViewNumFix;
  h.ViewNum = v1.ViewNum;
}

void ApplyDispSet(const V1DispSet& v1, DispSet& d) {
  d.HeaderRowHeight = v1.HeaderRowHeight;
  // The file stores these tables flat with the first index running fastest, so they can't be
  // copied as a block. Check (1, 2) sits at 1 + 6 * 2 = 13.
  for (int a = 0; a <= 5; ++a)
    for (int b = 0; b <= 5; ++b) d.ViewCheck[a][b] = v1.ViewCheck[V1DispSet::ViewCheckIndex(a, b)];
  for (int t = 0; t < kTerms; ++t)
    for (int v = 0; v < kV1Viewpoints; ++v) d.KantenNum[t][v] = v1.KantenNum[V1DispSet::KantenNumIndex(t, v)];
  MapColumns(v1.ColName, d.ColName);
  MapColumns(v1.ColWeight, d.ColWeight);
  MapColumns(v1.ColAlign, d.ColAlign);
  MapColumns(v1.ColNumFmt, d.ColNumFmt);
  MapColumns(v1.ColWid, d.ColWid);
  MapColumns(v1.ColLocked, d.ColLocked);
}

void ApplyFontSet(const V1FontSet& v1, FontSet& f) {
  f.TitleFont =
      TitleFontRec{v1.TitleFontName, v1.TitleFontSize, v1.TitleFontBold, v1.TitleFontItalic, v1.TitleFontUnderline};
  f.DefFontName = v1.DefFontName;
  f.DefFontSize = v1.DefFontSize;
  f.DefFontBold = v1.DefFontBold;
  f.DefFontItalic = v1.DefFontItalic;
  f.DefFontUnderline = v1.DefFontUnderline;
  // Entries may arrive here without a name or with an unusable size; DefaultColumnFonts repairs
  // them after the import, using the sheet font copied above.
  MapColumns(v1.ColFontName, f.ColFontName);
  MapColumns(v1.ColFontSize, f.ColFontSize);
  MapColumns(v1.ColFontBold, f.ColFontBold);
  MapColumns(v1.ColFontItalic, f.ColFontItalic);
  MapColumns(v1.ColFontUnderline, f.ColFontUnderline);
}

void ApplyColorSet(const V1ColorSet& v1, ColorSet& c) {
  c.FixedBackColor = v1.FixedBackColor;
  c.FixedForeColor = v1.FixedForeColor;
  c.ColorPairA = v1.ColorPairA;
  c.ColorPairB = v1.ColorPairB;
  MapColumns(v1.ColForeColor, c.ColForeColor);
  MapColumns(v1.ColBackColor, c.ColBackColor);
}

void ApplyPrintSet(const V1PrintSet& v1, PrintSet& p) {
  p.PrintMargin = v1.PrintMargin;
  p.PrintCopies = v1.PrintCopies;
  for (int i = 0; i < 7; ++i) p.PrintOpt[i] = v1.PrintOpt[i];
  p.PrintByKumi = v1.PrintByKumi;
}

void ApplyHyoukaSet(const V1HyoukaSet& v1, HyoukaSet& h) {
  h.HyoukaTab = v1.HyoukaTab;
  h.HyoukaGakki = v1.HyoukaGakki;
  h.HtDankai = v1.HtDankai;
  h.HtHouhou = v1.HtHouhou;
  h.KojinHouhou = v1.KojinHouhou;
  h.KojinKigou = v1.KojinKigou;
  h.KtDankai = v1.KtDankai;
  h.KtHouhou = v1.KtHouhou;
  // Slots 0..10 are shared by the signs and both value tables. The index helpers turn the file's
  // order round: method 2 of stage 4 is read from 2 + 3 * 4 = 14 and lands in HtValue[2][4].
  for (int s = 0; s <= 10; ++s) {
    h.HtKigou[s] = v1.HtKigou[s];
    h.KtKigou[s] = v1.KtKigou[s];
    for (int m = 0; m < 3; ++m) h.HtValue[m][s] = v1.HtValue[V1HyoukaSet::HtValueIndex(m, s)];
    for (int t = 0; t < kTerms; ++t)
      for (int v = 0; v < kV1Viewpoints; ++v) h.KtValue[t][s][v] = v1.KtValue[V1HyoukaSet::KtValueIndex(t, s, v)];
  }
}

// Where earlier evaluation row e (0..3) goes: the term, and whether it is the
// viewpoint grade (else the intra-individual evaluation).
struct EvalTarget {
  int term;
  bool kanten;
};

// Terms 0 and 1 have one row each, whose meaning follows the mode, while term 2 has a row of both
// kinds whatever the mode. With the mode off, row 1 is the intra-individual evaluation of term 1;
// with it on, the viewpoint grade of that term.
EvalTarget EvalRowTarget(int e, bool viewpointGradesPerTerm) {
  switch (e) {
    case 0: return {0, viewpointGradesPerTerm};
    case 1: return {1, viewpointGradesPerTerm};
    case 2: return {2, false};
    default: return {2, true};
  }
}

// Resets the record first, because the slot may still hold a student of the copied sheet and the
// loops below don't reach the fifth viewpoint. The slot is marked in use whatever InUse the file
// gave.
void ConvertStudent(const V1StudentRec& v1, float gHyouka, StudentRec& rec) {
  ResetStudent(rec);
  rec.InUse = 1;
  rec.RowHeight = v1.RowHeight;
  rec.Kumi = v1.Kumi;
  rec.Seibetu = v1.Seibetu;
  rec.Bangou = v1.Bangou;
  rec.Simei = v1.Simei;
  for (int t = 0; t < kTerms; ++t)
    for (int v = 0; v < kV1Viewpoints; ++v)
      for (int i = 0; i <= kItems; ++i) {
        const float x = v1.Score[V1StudentRec::ScoreIndex(t, v, i)];
        rec.Score[t][v][i] = x == 0.0f ? NoScore : x;  // -0 too
      }
  rec.Total = v1.Total;
  // The file has eight evaluation rows per viewpoint, but only the first four are carried over;
  // the stride of 8 in EvalIndex still has to count them all.
  for (int e = 0; e < 4; ++e) {
    const EvalTarget to = EvalRowTarget(e, gHyouka != 0.0f);
    auto& values = to.kanten ? rec.KantenValue : rec.KojinValue;
    auto& texts = to.kanten ? rec.KantenText : rec.KojinText;
    for (int v = 0; v < kV1Viewpoints; ++v) {
      values[to.term][v] = v1.EvalValue[V1StudentRec::EvalIndex(e, v)];
      texts[to.term][v] = v1.EvalText[V1StudentRec::EvalIndex(e, v)];
    }
  }
  rec.Hyoutei = v1.Hyoutei;
  rec.Memo = v1.Memo;
}

// Blocks 1 to 3, and the password check of a protected file.
EarlierReadResult ReadFront(ByteReader& r, V1Head& head, Sheet& into, const EarlierLogin& login) {
  if (!ReadV1Head(r, head)) return Failed(kStepHead);
  // The version is compared after the whole block has been read, so a header that can't be parsed
  // reports kFailed rather than kBadVersion.
  if (head.DataVer != kDataVerEarlier) return {EarlierReadResult::kBadVersion, kStepHead};
  // The sheet holds three to five viewpoints; the columns, totals and item
  // commands rely on it.
  if (head.MKantenNum < 3 || head.MKantenNum > 5) return Failed(kStepHead);
  std::string text;
  if (!ReadV1InvertedText(r, text)) return Failed(kStepUserName);
  into.UserName = ui::FromCp932(text);
  if (!ReadV1InvertedText(r, text)) return Failed(kStepPassword);
  // An empty text in an unprotected file is no password at all.
  WipePassword(into.Password);
  // The password stays in code page 932 bytes, unlike the user name, which is converted above. An
  // empty text in a protected file still becomes an earlier password, so the login is asked for
  // it.
  into.Password = text.empty() && head.Protect == 0 ? PasswordRec{} : EarlierPassword(std::move(text));
  // The login runs before ApplyHead, so it sees the file's user name and password but the Head the
  // sheet had before the import.
  if (head.Protect != 0 && !login(into)) return {EarlierReadResult::kGivenUp, kStepPassword};
  return {};
}

// Blocks 4 to 8. The images are large; they live on the heap.
int ReadSettings(ByteReader& r, Sheet& into) {
  // Each image is parsed completely before it is applied, so a block that fails leaves its own
  // settings record unchanged, though earlier blocks have already been copied. The resets free one
  // large image before the next is allocated.
  auto disp = std::make_unique<V1DispSet>();
  if (!ReadV1DispSet(r, *disp)) return kStepDispSet;
  ApplyDispSet(*disp, into.Disp);
  disp.reset();
  auto fonts = std::make_unique<V1FontSet>();
  if (!ReadV1FontSet(r, *fonts)) return kStepFontSet;
  ApplyFontSet(*fonts, into.Fonts);
  fonts.reset();
  auto colors = std::make_unique<V1ColorSet>();
  if (!ReadV1ColorSet(r, *colors)) return kStepColorSet;
  ApplyColorSet(*colors, into.Colors);
  V1PrintSet print;
  if (!ReadV1PrintSet(r, print)) return kStepPrintSet;
  ApplyPrintSet(print, into.Print);
  auto hyouka = std::make_unique<V1HyoukaSet>();
  if (!ReadV1HyoukaSet(r, *hyouka)) return kStepHyoukaSet;
  ApplyHyoukaSet(*hyouka, into.Hyouka);
  return kStepOk;
}

// Block 9: the students into slots 1..n, display order 1..n.
int ReadStudents(ByteReader& r, Sheet& into) {
  const int n = into.Head.StudentNum;
  // Must come before the loop, as n is used as a slot index. Zero is accepted and gives an empty
  // roster.
  if (n < 0 || n > kMaxStudents) return kStepStudents;
  into.RowIdx.fill(0);
  auto v1 = std::make_unique<V1StudentRec>();
  // The mode comes from the evaluation settings, so ReadSettings must have run; taken earlier it
  // would be that of the copied sheet.
  const float gHyouka = into.GHyouka();
  for (int i = 1; i <= n; ++i) {
    if (!ReadV1Student(r, *v1)) return kStepStudents;
    ConvertStudent(*v1, gHyouka, into.Student[i]);
    into.RowIdx[i] = static_cast<int16_t>(i);
  }
  // Entry 0 holds the number of students and the positions start at 1. With n = 30, entries 1..30
  // hold 1..30, and slots from 31 on are cleared if they were taken.
  into.RowIdx[0] = static_cast<int16_t>(n);
  for (int slot = n + 1; slot <= kMaxStudents; ++slot)
    if (into.Student[slot].InUse != 0) KRVClear(into, slot);
  return kStepOk;
}

}  // namespace

// Each range shifts by a constant that grows where the current layout has ids with no earlier
// counterpart. Earlier 74 goes to 75 but 75 goes to 93, leaving 76..92 unfilled; 247, the last one
// carried over, goes to 327. The tests run in ascending order, so each needs only its upper bound.
int V1ColumnMap(int c) {
  if (c < 0) return -1;
  if (c <= 5) return c;
  if (c <= 74) return c + 1;
  if (c <= 78) return c + 18;
  if (c <= 82) return c + 19;
  if (c == 83) return ColHyoutei(1);
  if (c <= 152) return c + 31;
  if (c <= 156) return c + 48;
  if (c <= 160) return c + 49;
  if (c <= 231) return c + 60;
  if (c <= 235) return c + 77;
  if (c <= 239) return c + 78;
  if (c <= 243) return c + 79;
  if (c <= 247) return c + 80;
  return -1;
}

EarlierReadResult ReadEarlierFile(ByteReader& r, Sheet& into, const EarlierLogin& login) {
  V1Head head;
  const EarlierReadResult front = ReadFront(r, head, into, login);
  if (front.kind != EarlierReadResult::kOk) return front;
  ApplyHead(head, into.Head);
  if (const int step = ReadSettings(r, into); step != kStepOk) return Failed(step);
  // A path already in the sheet wins; the name from the file is used only when there is none.
  if (into.BindPath.empty()) into.BindPath = into.Head.BindName;
  DefaultColumnFonts(into.Fonts);
  if (const int step = ReadStudents(r, into); step != kStepOk) return Failed(step);
  // Needs the final count in RowIdx[0], so it follows ReadStudents. With 30 students the fixed
  // view becomes 32, replacing the ViewNum read from the file.
  if (into.Head.ViewNumFix != 0) into.Head.ViewNum = static_cast<int16_t>(into.RowIdx[0] + 2);
  return {};
}

}  // namespace krv
