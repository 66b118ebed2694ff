/*
 * Lays out a data file field by field, with a writer and a reader for each block.
 * BuildDataFileImage writes it in one pass: head, user name, password, display, fonts, colours,
 * print, evaluation, then the student records. Reading is split into ReadDataVer,
 * ReadFrontAfterVersion and ReadBody, called in that order on one reader, so that version and
 * password can be dealt with before the body. Fields carry no tags: one added, dropped or moved on
 * one side only shifts everything after it. Reading stops at the first failure and returns its
 * step.
 */
#include "files/data_file_format.h"

#include <cmath>
#include <cstring>

#include "ui/text.h"

namespace krv {

namespace {

// Cuts plain spaces only; tabs and full-width blanks stay. An all-blank text finds no last
// character and becomes empty.
std::string RTrim(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// --- writing

void WriteHead(ByteWriter& w, const DataHead& h) {
  // The version has to stay first: ReadDataVer takes it alone, and ReadHeadRest goes on from the
  // title.
  w.Str(h.DataVer);
  w.Str(h.Title);
  w.I16(h.MKantenNum);
  for (const auto& k : h.Kanten) w.Str(k);
  // Written as the head has it, while BuildDataFileImage writes RowIdx[0] records. The two must
  // agree before the image is built, because ReadBody loops by this number.
  w.I16(h.StudentNum);
  w.I16(h.BindFlag);
  w.Str(h.BindName);
  w.I16(h.Protect);
  w.I16(h.ViewNumFix);
  w.I16(h.ViewNum);
}

void WritePasswordBlock(ByteWriter& w, const Sheet& s) {
  // The hashed form is written only for a protected sheet that holds one. Otherwise a zero count
  // goes out, which ReadPassword takes as no password.
  if (s.Head.Protect != 0 && s.Password.form == PasswordRec::kStored)
    WriteHashedPassword(w, s.Password.stored);
  else
    w.I16(0);
}

void WriteDisp(ByteWriter& w, const DispSet& d) {
  for (float h : d.HeaderRowHeight) w.F32(h);
  // The second index is the outer loop, so the file holds [0][0], [1][0] up to [5][0], then
  // [0][1]. ReadDisp nests its loops the same way.
  for (int b = 0; b < 11; ++b)
    for (int a = 0; a < 6; ++a) w.I16(d.ViewCheck[a][b]);
  for (int v = 0; v < kViewpoints; ++v)
    for (int t = 0; t < kTerms; ++t) w.I16(d.KantenNum[t][v]);
  for (const auto& n : d.ColName) w.Str(n);
  for (float x : d.ColWeight) w.F32(x);
  for (int16_t x : d.ColAlign) w.I16(x);
  for (int16_t x : d.ColNumFmt) w.I16(x);
  for (int32_t x : d.ColWid) w.I32(x);
  for (int16_t x : d.ColLocked) w.I16(x);
}

void WriteFonts(ByteWriter& w, const FontSet& f) {
  w.Str(f.TitleFont.Name);
  w.F32(f.TitleFont.Size);
  w.I16(f.TitleFont.Bold);
  w.I16(f.TitleFont.Italic);
  w.I16(f.TitleFont.Underline);
  w.Str(f.DefFontName);
  w.F32(f.DefFontSize);
  w.I16(f.DefFontBold);
  w.I16(f.DefFontItalic);
  w.I16(f.DefFontUnderline);
  // Column fonts are stored attribute by attribute, all names, then all sizes and so on, not as
  // one record per column.
  for (const auto& n : f.ColFontName) w.Str(n);
  for (float x : f.ColFontSize) w.F32(x);
  for (int16_t x : f.ColFontBold) w.I16(x);
  for (int16_t x : f.ColFontItalic) w.I16(x);
  for (int16_t x : f.ColFontUnderline) w.I16(x);
}

void WriteColors(ByteWriter& w, const ColorSet& c) {
  w.U32(c.FixedBackColor);
  w.U32(c.FixedForeColor);
  for (uint32_t x : c.ColForeColor) w.U32(x);
  for (uint32_t x : c.ColBackColor) w.U32(x);
  for (uint32_t x : c.ColorPairA) w.U32(x);
  for (uint32_t x : c.ColorPairB) w.U32(x);
}

void WritePrint(ByteWriter& w, const PrintSet& p) {
  for (int16_t x : p.PrintMargin) w.I16(x);
  w.I16(p.PrintCopies);
  for (int16_t x : p.PrintOpt) w.I16(x);
  w.I16(p.PrintByKumi);
}

void WriteHyouka(ByteWriter& w, const HyoukaSet& h) {
  w.I16(h.HyoukaTab);
  w.I16(h.HyoukaGakki);
  w.I16(h.HtDankai);
  w.I16(h.HtHouhou);
  for (const auto& k : h.HtKigou) w.Str(k);
  for (int st = 0; st < 13; ++st)
    for (int m = 0; m < 3; ++m) w.F32(h.HtValue[m][st]);
  w.I16(h.KojinHouhou);
  for (const auto& k : h.KojinKigou) w.Str(k);
  w.I16(h.KtDankai);
  w.I16(h.KtHouhou);
  for (const auto& k : h.KtKigou) w.Str(k);
  // The indexes run in reverse of the declaration: the term changes fastest, then the slot, then
  // the viewpoint.
  for (int v = 0; v < kViewpoints; ++v)
    for (int sl = 0; sl < 11; ++sl)
      for (int t = 0; t < kTerms; ++t) w.F32(h.KtValue[t][sl][v]);
}

void WriteStudent(ByteWriter& w, const StudentRec& r, float rowHeight, bool item16InUse) {
  w.I16(r.InUse);
  // The height comes from the caller, not from r.RowHeight, although ReadStudent puts it there on
  // loading.
  w.F32(rowHeight);
  w.I16(r.Kumi);
  w.I16(r.Seibetu);
  w.I16(r.Bangou);
  w.Str(ui::Trim(r.Simei));
  for (int i = 0; i <= kItems; ++i)
    for (int v = 0; v < kViewpoints; ++v)
      for (int t = 0; t < kTerms; ++t) {
        // This one cell has two uses: it carries Total12 while the last item of the fifth
        // viewpoint in term two is not in use, else that item's own score. ReadStudent separates
        // them by the same flag.
        const bool total12Cell = t == 1 && v == 4 && i == kItems && !item16InUse;
        w.F32(total12Cell ? r.Total12 : r.Score[t][v][i]);
      }
  for (float x : r.Total) w.F32(x);
  // Fixes one order, term fastest, for the four blocks below.
  const auto perTermAndViewpoint = [&](auto&& put) {
    for (int v = 0; v < kViewpoints; ++v)
      for (int t = 0; t < kTerms; ++t) put(t, v);
  };
  perTermAndViewpoint([&](int t, int v) { w.F32(r.KojinValue[t][v]); });
  perTermAndViewpoint([&](int t, int v) { w.Str(RTrim(r.KojinText[t][v])); });
  perTermAndViewpoint([&](int t, int v) { w.F32(r.KantenValue[t][v]); });
  perTermAndViewpoint([&](int t, int v) { w.Str(RTrim(r.KantenText[t][v])); });
  for (const auto& h : r.Hyoutei) w.Str(RTrim(h));
  w.Str(RTrim(r.Memo));
}

// --- reading

bool ReadHeadRest(ByteReader& r, DataHead& h) {
  // Values are taken unchecked here; ReadBody later refuses a StudentNum out of range.
  if (!r.Str(h.Title) || !r.I16(h.MKantenNum)) return false;
  for (auto& k : h.Kanten)
    if (!r.Str(k)) return false;
  return r.I16(h.StudentNum) && r.I16(h.BindFlag) && r.Str(h.BindName) && r.I16(h.Protect) && r.I16(h.ViewNumFix) &&
         r.I16(h.ViewNum);
}

// The sign of the count picks the form: 0 is no password, a positive n means n inverted codes, a
// negative one the hashed form. A count of -32 means 32 units, 64 bytes. It is negated as an int,
// so even -32768 does not overflow.
bool ReadPassword(ByteReader& r, PasswordRec& pw) {
  int16_t n;
  if (!r.I16(n)) return false;
  pw = PasswordRec{};
  if (n == 0) return true;
  if (n > 0) {
    pw.form = PasswordRec::kEarlier;
    return ReadInvertedCodes(r, n, pw.earlier);
  }
  // The hashed form: -m, then m 16-bit units holding the stored form.
  const std::size_t bytes = 2 * static_cast<std::size_t>(-static_cast<int>(n));
  std::string raw;
  if (!r.Bytes(bytes, raw)) return false;
  // The text ends at the first NUL, where the padding starts. Without a NUL, end is npos and
  // substr takes the whole block.
  const std::size_t end = raw.find('\0');
  pw.form = PasswordRec::kStored;
  pw.stored = raw.substr(0, end);
  return true;
}

bool ReadDisp(ByteReader& r, DispSet& d) {
  for (float& h : d.HeaderRowHeight)
    if (!r.F32(h) || !IsLength(h)) return false;
  for (int b = 0; b < 11; ++b)
    for (int a = 0; a < 6; ++a)
      if (!r.I16(d.ViewCheck[a][b])) return false;
  // Item counts outside 1 to kItems are refused, so a count accepted here never exceeds the last
  // item index of Score.
  for (int v = 0; v < kViewpoints; ++v)
    for (int t = 0; t < kTerms; ++t)
      if (!r.I16(d.KantenNum[t][v]) || !InRange(d.KantenNum[t][v], 1, kItems)) return false;
  for (auto& n : d.ColName)
    if (!r.Str(n)) return false;
  for (float& x : d.ColWeight)
    if (!r.F32(x)) return false;
  for (int16_t& x : d.ColAlign)
    if (!r.I16(x)) return false;
  for (int16_t& x : d.ColNumFmt)
    if (!r.I16(x)) return false;
  for (int32_t& x : d.ColWid)
    if (!r.I32(x) || !IsLength(static_cast<float>(x))) return false;
  for (int16_t& x : d.ColLocked)
    if (!r.I16(x)) return false;
  return true;
}

bool ReadFonts(ByteReader& r, FontSet& f) {
  auto& t = f.TitleFont;
  if (!r.Str(t.Name) || !r.F32(t.Size) || !IsFontSize(t.Size) || !r.I16(t.Bold) || !r.I16(t.Italic) ||
      !r.I16(t.Underline))
    return false;
  // The default size is checked as strictly as the title's, since DefaultColumnFonts hands it to
  // columns without a usable size.
  if (!r.Str(f.DefFontName) || !r.F32(f.DefFontSize) || !IsFontSize(f.DefFontSize) || !r.I16(f.DefFontBold) ||
      !r.I16(f.DefFontItalic) || !r.I16(f.DefFontUnderline))
    return false;
  for (auto& n : f.ColFontName)
    if (!r.Str(n)) return false;
  // Sizes below 1 and non-numbers take the sheet font's size after the load;
  // only a size beyond any font is refused.
  for (float& x : f.ColFontSize)
    if (!r.F32(x) || x > kMaxFontSize) return false;
  for (int16_t& x : f.ColFontBold)
    if (!r.I16(x)) return false;
  for (int16_t& x : f.ColFontItalic)
    if (!r.I16(x)) return false;
  for (int16_t& x : f.ColFontUnderline)
    if (!r.I16(x)) return false;
  return true;
}

bool ReadColors(ByteReader& r, ColorSet& c) {
  if (!r.U32(c.FixedBackColor) || !r.U32(c.FixedForeColor)) return false;
  // The order inside the braces is the file order; swapping the two names would swap text and
  // background colours.
  for (auto* arr : {&c.ColForeColor, &c.ColBackColor})
    for (uint32_t& x : *arr)
      if (!r.U32(x)) return false;
  for (auto* arr : {&c.ColorPairA, &c.ColorPairB})
    for (uint32_t& x : *arr)
      if (!r.U32(x)) return false;
  return true;
}

bool ReadPrint(ByteReader& r, PrintSet& p) {
  // Print settings are taken as they stand, so code that uses them cannot count on a range check
  // made here.
  for (int16_t& x : p.PrintMargin)
    if (!r.I16(x)) return false;
  if (!r.I16(p.PrintCopies)) return false;
  for (int16_t& x : p.PrintOpt)
    if (!r.I16(x)) return false;
  return r.I16(p.PrintByKumi);
}

bool ReadHyouka(ByteReader& r, HyoukaSet& h) {
  // The page, the term, the methods and the stage counts index the
  // evaluation tables, so they must lie within them.
  if (!r.I16(h.HyoukaTab) || !r.I16(h.HyoukaGakki) || !r.I16(h.HtDankai) || !r.I16(h.HtHouhou)) return false;
  // The limits follow the table: HtValue has 13 stages and 3 methods, hence 0 to 12 and 0 to 2.
  if (!InRange(h.HyoukaTab, 0, 2) || !InRange(h.HyoukaGakki, 0, 2) || !InRange(h.HtDankai, 0, 12) ||
      !InRange(h.HtHouhou, 0, 2))
    return false;
  for (auto& k : h.HtKigou)
    if (!r.Str(k)) return false;
  for (int st = 0; st < 13; ++st)
    for (int m = 0; m < 3; ++m)
      if (!r.F32(h.HtValue[m][st])) return false;
  if (!r.I16(h.KojinHouhou)) return false;
  for (auto& k : h.KojinKigou)
    if (!r.Str(k)) return false;
  if (!r.I16(h.KtDankai) || !r.I16(h.KtHouhou)) return false;
  if (!InRange(h.KtDankai, 0, 12) || !InRange(h.KtHouhou, 0, 2)) return false;
  for (auto& k : h.KtKigou)
    if (!r.Str(k)) return false;
  for (int v = 0; v < kViewpoints; ++v)
    for (int sl = 0; sl < 11; ++sl)
      for (int t = 0; t < kTerms; ++t)
        if (!r.F32(h.KtValue[t][sl][v])) return false;
  return true;
}

bool ReadStudent(ByteReader& r, StudentRec& s, bool item16InUse) {
  if (!r.I16(s.InUse) || !r.F32(s.RowHeight) || !IsLength(s.RowHeight)) return false;
  if (!r.I16(s.Kumi) || !r.I16(s.Seibetu) || !r.I16(s.Bangou) || !r.Str(s.Simei)) return false;
  for (int i = 0; i <= kItems; ++i)
    for (int v = 0; v < kViewpoints; ++v)
      for (int t = 0; t < kTerms; ++t)
        if (!r.F32(s.Score[t][v][i])) return false;
  if (!item16InUse) {
    // The cell holds the total of terms one and two; the item is not in use.
    s.Total12 = s.Score[1][4][kItems];
    // Without this the total, say 143, would stay behind as the score of an item that is not in
    // use.
    s.Score[1][4][kItems] = NoScore;
  }
  for (float& x : s.Total)
    if (!r.F32(x)) return false;
  // The four blocks below run without a test between them. Once one read fails, ok stops the
  // loops, the later blocks read nothing, and the single test after them is enough.
  bool ok = true;
  const auto perTermAndViewpoint = [&](auto&& get) {
    for (int v = 0; v < kViewpoints && ok; ++v)
      for (int t = 0; t < kTerms && ok; ++t) ok = get(t, v);
  };
  perTermAndViewpoint([&](int t, int v) { return r.F32(s.KojinValue[t][v]); });
  perTermAndViewpoint([&](int t, int v) { return r.Str(s.KojinText[t][v]); });
  perTermAndViewpoint([&](int t, int v) { return r.F32(s.KantenValue[t][v]); });
  perTermAndViewpoint([&](int t, int v) { return r.Str(s.KantenText[t][v]); });
  if (!ok) return false;
  for (auto& h : s.Hyoutei)
    if (!r.Str(h)) return false;
  return r.Str(s.Memo);
}

}  // namespace

// Besides NaN and infinity this refuses anything below -1; -1 itself and 0 pass.
bool IsLength(float v) { return std::isfinite(v) && v >= -1.0f && v <= kMaxTwips; }
bool IsFontSize(float v) { return std::isfinite(v) && v >= 0.0f && v <= kMaxFontSize; }
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

void DefaultColumnFonts(FontSet& f) {
  for (int id = 0; id < kColumnIds; ++id) {
    if (f.ColFontName[id].empty()) f.ColFontName[id] = f.DefFontName;
    // The negated test also catches NaN, which x < 1.0f would let through. A size of 0 with a
    // default of 9 becomes 9.
    if (!(f.ColFontSize[id] >= 1.0f)) f.ColFontSize[id] = f.DefFontSize;
  }
}

// Stores one 16-bit code per character with its bits inverted. "A" is 0x0041 and goes out as
// 0xFFBE; the double-byte pair 82 A0 becomes 0x82A0 and goes out as 0x7D5F. Cutting by codes never
// splits a character.
void WriteInvertedText(ByteWriter& w, std::string_view utf8) {
  const std::string bytes = ui::ToCp932(utf8);
  std::vector<uint16_t> codes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (ui::IsCp932Lead(b) && i + 1 < bytes.size()) {
      codes.push_back(static_cast<uint16_t>(b * 256 + static_cast<unsigned char>(bytes[i + 1])));
      ++i;
    } else {
      codes.push_back(b);
    }
  }
  // A user name is a short text; a count beyond 16 bits is cut.
  if (codes.size() > 32767) codes.resize(32767);
  w.I16(static_cast<int16_t>(codes.size()));
  for (uint16_t c : codes) w.I16(static_cast<int16_t>(static_cast<uint16_t>(~c)));
}

// The caller has already read n. A count of zero or less gives an empty text and consumes nothing
// more.
bool ReadInvertedCodes(ByteReader& r, int16_t n, std::string& cp932) {
  cp932.clear();
  if (n < 1) return true;
  // Each code takes two bytes, so n = 100 needs 200 left; a count too large is refused before the
  // loop starts.
  if (static_cast<uint64_t>(n) * 2 > r.Left()) return false;
  for (int i = 0; i < n; ++i) {
    uint16_t x;
    if (!r.U16(x)) return false;
    const auto code = static_cast<uint16_t>(~x);
    // Codes from 256 up came from a double-byte character and give back the lead byte first.
    if (code >= 256) cp932 += static_cast<char>(code >> 8);
    cp932 += static_cast<char>(code & 0xFF);
  }
  return true;
}

void WriteHashedPassword(ByteWriter& w, std::string_view storedForm) {
  std::string buffer(kStoredFormBytes, '\0');
  // At most kStoredFormBytes - 1 bytes are copied, so at least one NUL remains for ReadPassword to
  // stop at; a longer form is cut.
  std::memcpy(buffer.data(), storedForm.data(), std::min<std::size_t>(storedForm.size(), kStoredFormBytes - 1));
  // Negative to mark the hashed form, and halved because the reader counts 16-bit units.
  // kStoredFormBytes must therefore be even, or the reader would take a different number of bytes.
  w.I16(static_cast<int16_t>(-kStoredFormBytes / 2));
  w.Raw(buffer);
}

bool ReadDataVer(ByteReader& r, std::string& ver) { return r.Str(ver); }

int ReadFrontAfterVersion(ByteReader& r, DataFileFront& front) {
  if (!ReadHeadRest(r, front.head)) return kStepHead;
  int16_t n;
  std::string name;
  // A zero count is valid and leaves the user name empty.
  if (!r.I16(n) || !ReadInvertedCodes(r, n, name)) return kStepUserName;
  front.userName = ui::FromCp932(name);
  if (!ReadPassword(r, front.password)) return kStepPassword;
  return kStepOk;
}

// Fills out block by block, so a failure leaves it partly overwritten. A caller that must keep its
// sheet passes a scratch one, as DataFileReadable does.
int ReadBody(ByteReader& r, const DataHead& head, Sheet& out) {
  if (!ReadDisp(r, out.Disp)) return kStepDispSet;
  if (!ReadFonts(r, out.Fonts)) return kStepFontSet;
  if (!ReadColors(r, out.Colors)) return kStepColorSet;
  if (!ReadPrint(r, out.Print)) return kStepPrintSet;
  if (!ReadHyouka(r, out.Hyouka)) return kStepHyoukaSet;
  // Must come before the loop, since the number indexes Student directly. Zero is allowed and
  // reads no record.
  if (head.StudentNum < 0 || head.StudentNum > kMaxStudents) return kStepStudents;
  // Needs the KantenNum values that ReadDisp has just stored, so it cannot move above that call.
  const bool item16 = Item16OfTerm2InUse(head, out.Disp);
  for (int i = 1; i <= head.StudentNum; ++i) {
    StudentRec& rec = out.Student[i];
    // ReadStudent leaves Total12 alone when the last item is in use, so the record is reset first.
    ResetStudent(rec);
    if (!ReadStudent(r, rec, item16)) return kStepStudents;
  }
  return kStepOk;
}

bool Item16OfTerm2InUse(const DataHead& head, const DispSet& disp) {
  // Indexes start at 0: [1][4] is term two, fifth viewpoint. With four viewpoints the answer is
  // false whatever KantenNum holds. Writer and reader must get the same answer, or a total would
  // be read as a score.
  return head.MKantenNum == 5 && disp.KantenNum[1][4] == kItems;
}

std::string BuildDataFileImage(const Sheet& s, std::span<const float> rowHeights) {
  ByteWriter w;
  const int n = s.RowIdx[0];
  // Only an estimate to save regrowth: 40 rows reserve 13200 + 56000 = 69200 bytes, and the buffer
  // still grows if needed.
  w.Reserve(13200 + 1400 * static_cast<std::size_t>(n > 0 ? n : 0));
  WriteHead(w, s.Head);
  WriteInvertedText(w, s.UserName);
  WritePasswordBlock(w, s);
  WriteDisp(w, s.Disp);
  WriteFonts(w, s.Fonts);
  WriteColors(w, s.Colors);
  WritePrint(w, s.Print);
  WriteHyouka(w, s.Hyouka);
  const bool item16 = Item16OfTerm2InUse(s.Head, s.Disp);
  for (int i = 1; i <= n && i <= kMaxStudents; ++i) {
    // Records go out in row order, not slot order. If row 1 shows slot 3, that student is written
    // first and comes back in slot 1, because ReadBody fills the slots in file order.
    int slot = s.RowIdx[i];
    if (slot < 0 || slot > kMaxStudents) slot = 0;  // slot 0 is the empty record
    // Row i has its height at i - 1. A row without one gets 0, which IsLength accepts on reading.
    const float h = static_cast<std::size_t>(i - 1) < rowHeights.size() ? rowHeights[i - 1] : 0.0f;
    WriteStudent(w, s.Student[slot], h, item16);
  }
  return w.TakeImage();
}

}  // namespace krv
