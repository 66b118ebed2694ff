// The sheet: one class roster with its marks, totals, evaluation results and
// the settings that say how it is shown, printed and evaluated. Everything is
// of fixed size, made once and reset in place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace krv {

template <class T, std::size_t A>
using Arr = std::array<T, A>;
template <class T, std::size_t A, std::size_t B>
using Arr2 = std::array<std::array<T, B>, A>;
template <class T, std::size_t A, std::size_t B, std::size_t C>
using Arr3 = std::array<std::array<std::array<T, C>, B>, A>;

// An empty score; compared as a float.
inline constexpr float NoScore = -1e30f;
inline bool IsNoScore(float v) { return v == NoScore; }

inline constexpr int kMaxStudents = 600;  // slots 1..600; slot 0 is never used
inline constexpr int kSlots = kMaxStudents + 1;
inline constexpr int kColumnIds = 334;  // data column ids 0..333
inline constexpr int kGridRows = 602;   // two header rows and 600 roster rows
inline constexpr int kTerms = 3;
inline constexpr int kViewpoints = 5;
inline constexpr int kItems = 16;

// Data column ids (o = 108 * term).
inline constexpr int ColKumi = 1, ColSeibetu = 2, ColBangou = 3, ColSimei = 4;
inline constexpr int ColTotal12 = 114, ColGrandTotal = 222, ColMemo = 329;
constexpr int TermOffset(int t) { return 108 * t; }
constexpr int ColHyoutei(int t) { return TermOffset(t) + 5; }
constexpr int ColTermTotal(int t) { return TermOffset(t) + 7; }
constexpr int ColSubtotal(int t, int v) { return TermOffset(t) + 8 + 17 * v; }
constexpr int ColItem(int t, int v, int i) { return ColSubtotal(t, v) + i; }
constexpr int ColKojinValue(int t, int v) { return TermOffset(t) + 93 + v; }
constexpr int ColKojinText(int t, int v) { return TermOffset(t) + 98 + v; }
constexpr int ColKantenValue(int t, int v) { return TermOffset(t) + 103 + v; }
constexpr int ColKantenText(int t, int v) { return TermOffset(t) + 108 + v; }

// One student (生徒). The same fields, in this order and these widths, make a
// student record of the data file. Terms t are 0..2 (the third term's results
// are the year end, 学年末), viewpoints v 0..4, items i 1..16.
struct StudentRec {
  int16_t InUse = 0;    // 1 = the slot holds a student, 0 = free
  float RowHeight = 0;  // height of the student's grid row, twips
  int16_t Kumi = 0;     // class (組), data column 1
  int16_t Seibetu = 0;  // sex code as typed (性別), data column 2
  int16_t Bangou = 0;   // number within the class (番号), data column 3
  std::string Simei;    // name (氏名), data column 4
  // Marks (t, v, i); item 0 is the viewpoint subtotal (小計). NoScore = empty.
  Arr3<float, kTerms, kViewpoints, kItems + 1> Score{};
  Arr<float, 4> Total{};  // term totals (合計) of terms 1..3, and 3: the grand total (総合計)
  // Intra-individual evaluation (個人内評価) per (t, v): a rank or a deviation
  // value, and the mark (○ strongest, △ weakest viewpoint, or empty).
  Arr2<float, kTerms, kViewpoints> KojinValue{};
  Arr2<std::string, kTerms, kViewpoints> KojinText;
  // Viewpoint grade (観点別評定) per (t, v): the weighted viewpoint total it
  // rests on, and the stage symbol (one of KtKigou, or empty).
  Arr2<float, kTerms, kViewpoints> KantenValue{};
  Arr2<std::string, kTerms, kViewpoints> KantenText;
  Arr<std::string, kTerms> Hyoutei;  // overall grade (評定) per term: one of HtKigou, or empty
  std::string Memo;                  // memo (備考, headed メモ), data column 329
  // The total of terms one and two. Files keep it in Score(1, 4, 16), the
  // cell of term two's last item; in memory it has a place of its own so that
  // neither overwrites the other.
  float Total12 = 0;
};

struct DataHead {
  std::string DataVer;
  std::string Title;
  int16_t MKantenNum = 0;
  Arr<std::string, kViewpoints> Kanten;
  int16_t StudentNum = 0;
  int16_t BindFlag = 0;
  std::string BindName;
  int16_t Protect = 0;
  int16_t ViewNumFix = 0;
  int16_t ViewNum = 0;
};

struct DispSet {
  Arr<float, 2> HeaderRowHeight{};
  Arr2<int16_t, 6, 11> ViewCheck{};
  Arr2<int16_t, kTerms, kViewpoints> KantenNum{};
  Arr<std::string, kColumnIds> ColName;
  Arr<float, kColumnIds> ColWeight{};
  Arr<int16_t, kColumnIds> ColAlign{};
  Arr<int16_t, kColumnIds> ColNumFmt{};
  Arr<int32_t, kColumnIds> ColWid{};
  Arr<int16_t, kColumnIds> ColLocked{};
};

struct TitleFontRec {
  std::string Name;
  float Size = 0;
  int16_t Bold = 0;
  int16_t Italic = 0;
  int16_t Underline = 0;
};

struct FontSet {
  TitleFontRec TitleFont;
  std::string DefFontName;
  float DefFontSize = 0;
  int16_t DefFontBold = 0;
  int16_t DefFontItalic = 0;
  int16_t DefFontUnderline = 0;
  Arr<std::string, kColumnIds> ColFontName;
  Arr<float, kColumnIds> ColFontSize{};
  Arr<int16_t, kColumnIds> ColFontBold{};
  Arr<int16_t, kColumnIds> ColFontItalic{};
  Arr<int16_t, kColumnIds> ColFontUnderline{};
};

struct ColorSet {
  uint32_t FixedBackColor = 0;
  uint32_t FixedForeColor = 0;
  Arr<uint32_t, kColumnIds> ColForeColor{};
  Arr<uint32_t, kColumnIds> ColBackColor{};
  Arr<uint32_t, 2> ColorPairA{};
  Arr<uint32_t, 2> ColorPairB{};
};

struct PrintSet {
  Arr<int16_t, 4> PrintMargin{};  // top, bottom, left, right in mm
  int16_t PrintCopies = 0;
  Arr<int16_t, 11> PrintOpt{};
  int16_t PrintByKumi = 0;
};

// The evaluation settings (評価). Methods (Houhou) are 0 absolute lower
// bounds (絶対評価), 1 percentages (相対評価（割合）), 2 head counts
// (相対評価（人数）). Stage (Dankai) 1 is the highest.
struct HyoukaSet {
  int16_t HyoukaTab = 0;    // page of the dialog shown last: 0 評定, 1 個人内評価, 2 観点別評価
  int16_t HyoukaGakki = 0;  // term evaluated: 0 term one, 1 term two, 2 the year end
  // Overall grade (評定, Ht): stage count 2..10 (0 = not set yet), method,
  // symbol (Kigou) of each stage 1..HtDankai, and per (method, stage) the
  // lower bound (Kagen), percentage or head count.
  int16_t HtDankai = 0;
  int16_t HtHouhou = 0;
  Arr<std::string, 13> HtKigou;
  Arr2<float, 3, 13> HtValue{};
  // Intra-individual evaluation (個人内評価): 0 rank (順位), 1 deviation value
  // (偏差値); the marks of the weakest (0) and strongest (1) viewpoint.
  int16_t KojinHouhou = 0;
  Arr<std::string, 2> KojinKigou;
  // Viewpoint grade (観点別評定, Kt): stage count 2..5, method, symbols, and
  // per (term, slot, viewpoint): slots 1..5 the lower bounds of stages 1..5,
  // slots 6..10 the percentage (viewpoint 0) and the head count (viewpoint 1)
  // of stages 1..5. Slot 0 holds no bound: it carries the sheet's two options
  // (GHyouka, GOption below).
  int16_t KtDankai = 0;
  int16_t KtHouhou = 0;
  Arr<std::string, 13> KtKigou;
  Arr3<float, 3, 11, 5> KtValue{};
};

// A password in the stored form (a salted one-way hash string), or, after a
// file of the earlier kind was read, in the earlier form until the next save.
struct PasswordRec {
  enum Form : int16_t { kNone = 0, kStored = 1, kEarlier = 2 };
  Form form = kNone;
  std::string stored;   // the hash string
  std::string earlier;  // the earlier form's text
};

// What the settings dialog may change, set aside while it is open.
struct SetteiBackup {
  std::string Title;
  TitleFontRec TitleFont;
  std::string UserName;
  int16_t MKantenNum = 0;
  Arr<std::string, kViewpoints> Kanten;
  Arr2<int16_t, kTerms, kViewpoints> KantenNum{};
  Arr<int32_t, 2> ColWidths{};  // grid columns 1 and 2, twips
  int16_t ViewNumFix = 0;
  int16_t ViewNum = 0;
};

inline constexpr int kUndoDepth = 21;
inline constexpr int kMruSize = 11;

struct Sheet {
  Arr<StudentRec, kSlots> Student;
  StudentRec StudentBuf;
  Arr<int16_t, kSlots> RowIdx{};
  Arr<int16_t, kColumnIds> ColMap{};
  int16_t ColCount = 0;

  DataHead Head;
  DispSet Disp;
  FontSet Fonts;
  ColorSet Colors;
  PrintSet Print;
  HyoukaSet Hyouka;

  Arr<float, kSlots> SortKey{};
  Arr<std::string, kUndoDepth> UndoBuf;
  Arr<std::string, kMruSize> FileMRU;

  // Shared variables.
  int16_t Modified = 0;
  std::string UserName;
  PasswordRec Password;
  int16_t LoginMode = 0;
  int16_t LoginOK = 0;
  int16_t DataFileNo = 0;
  int16_t BindFileNo = 0;
  std::string DataDir;
  std::string DataFileName;
  std::string DataPath;
  std::string BindPath;
  int16_t BindAddPending = 0;
  int16_t BindAction = 0;
  std::string BindVerNow;
  int16_t SetteiCancel = 0;
  int16_t HyoukaCmd = 0;
  int16_t FmtSyousuu = 0;
  int16_t FmtKonma = 0;
  int16_t FmtCancel = 0;
  int16_t PrtOrientation = 1;
  SetteiBackup SetteiBak;

  // The number of roster rows, RowIdx(0), within 0..600 whatever the element
  // holds.
  int RosterCount() const { return RowIdx[0] < 0 ? 0 : RowIdx[0] > kMaxStudents ? kMaxStudents : RowIdx[0]; }
  // The number of viewpoints, 0..kViewpoints whatever a damaged file held.
  int ViewpointCount() const {
    return Head.MKantenNum < 0 ? 0 : Head.MKantenNum > kViewpoints ? kViewpoints : Head.MKantenNum;
  }

  // The two sheet options kept in slot 0 of the bounds table. GHyouka: 0 =
  // terms one and two offer the intra-individual evaluation, 1 = the
  // viewpoint grade instead. GOption: 0 none, 1 = 「１・２学期合計」 (term two
  // is evaluated on terms one and two together), 2 = 「各学期単独」 (the year
  // end on term three alone).
  float& GHyouka() { return Hyouka.KtValue[0][0][0]; }
  float GHyouka() const { return Hyouka.KtValue[0][0][0]; }
  float& GOption() { return Hyouka.KtValue[0][0][1]; }
  float GOption() const { return Hyouka.KtValue[0][0][1]; }
};

// Puts a student record into the empty state: no student, every score empty.
void ResetStudent(StudentRec& rec);

// Frees slot 1..600 (any other slot: nothing). The record is emptied whole,
// so a slot taken again later carries nothing of its former student.
void KRVClear(Sheet& s, int slot);

// The first free slot 1..600, taken and emptied; 0 when all are taken.
int TakeFreeSlot(Sheet& s);

}  // namespace krv
