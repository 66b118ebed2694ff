// The three pages of the evaluation dialog: building each from the record,
// the stage-count boxes with their spin bars, the method switches, the
// 観点別評価 page's term switch and storing each page back.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "evaluation/frm_hyouka.h"
#include "evaluation/settings.h"
#include "sheet/app.h"
#include "sheet/kept_values.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr int kHtMin = kHtDankaiMin, kHtMax = kHtDankaiMax, kHtDefault = kHtDankaiDefault;
constexpr int kKtMin = kKtDankaiMin, kKtMax = kKtDankaiMax, kKtDefault = kKtDankaiDefault;
const char* const kValueHeads[3] = {"下限", "割合(%)", "人数"};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Whether a text begins with a number under the leading-number rule (blanks
// skipped wherever they stand): "12点" does, "約12" and "" do not.
bool beginsWithNumber(std::string_view text) {
  std::string packed;
  for (char c : text)
    if (!isBlank(c)) packed += c;
  std::size_t i = 0;
  if (i < packed.size() && packed[i] == '&') {
    if (packed.size() < 3) return false;
    const char base = packed[1], d = packed[2];
    return ((base == 'H' || base == 'h') && isHex(d)) || ((base == 'O' || base == 'o') && d >= '0' && d <= '7');
  }
  if (i < packed.size() && (packed[i] == '+' || packed[i] == '-')) ++i;
  if (i < packed.size() && isDigit(packed[i])) return true;
  return i + 1 < packed.size() && packed[i] == '.' && isDigit(packed[i + 1]);
}

// The number a value cell's text begins with, when it fits a 32-bit float.
// Full-width digits and signs read as the half-width ones they show.
std::optional<float> leadingValue(std::string_view text) {
  const std::string half = ui::ToHalfWidth(text);
  if (!beginsWithNumber(half)) return std::nullopt;
  const double v = ui::Val(half);
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
  return static_cast<float>(v);
}

bool isBlankText(std::string_view text) {
  const std::string half = ui::ToHalfWidth(text);
  return std::all_of(half.begin(), half.end(), isBlank);
}

// The value a cell stands for: its leading number; a blank cell, or one
// without a number, counts 0.
float cellValue(std::string_view text) { return leadingValue(text).value_or(0.0f); }

// A sum kept within the floats, so the total cell always shows a number.
float limited(float sum) {
  if (std::isnan(sum)) return 0.0f;
  return std::clamp(sum, -FLT_MAX, FLT_MAX);
}

// The count a box holds when its number lies within lo..hi, rounded half to even.
std::optional<int16_t> acceptedCount(const ui::TextBox& box, int lo, int hi) {
  const double v = ui::Val(box.Text.get());
  if (!(v >= lo && v <= hi)) return std::nullopt;
  return ui::ToInt16(v);
}

int termOption(int t) { return t >= 0 && t <= 2 ? t : 0; }
int methodOf(int m) { return m >= 0 && m <= 2 ? m : 0; }

}  // namespace

// The symbol of stage row `row` as the file keeps it; a cell with
// characters the file lacks shows them as kept.
std::string FrmHyouka::keptSymbol(ui::Grid& grid, int row, NotKeptCharacters& notKept) {
  const std::string& shown = grid.TextMatrix(row, 1);
  const std::string kept = notKept.Keep(shown);
  if (kept != shown) grid.SetTextMatrix(row, 1, kept);
  return ui::Trim(kept);
}

bool FrmHyouka::AcceptsValue(std::string_view text) {
  if (isBlankText(text)) return true;
  const std::optional<double> v = ui::BoxNumber(text);
  return v && std::fabs(*v) <= FLT_MAX;
}

// --- shared by both grids

void FrmHyouka::columnWidths(ui::Grid& grid) {
  grid.SetColWidth(0, 460);
  grid.SetColWidth(1, 860);
  // The grids show a vertical scroll bar, which takes its width from the last column.
  grid.SetColWidth(2, std::max<int32_t>(0, grid.Width() - 1320 - 400));
}

// Resizes a grid to `count` stages (and the "合計" row with methods 1, 2) and
// numbers them; the other cells of the rows that remain keep their texts.
void FrmHyouka::stageRows(ui::Grid& grid, int count, int method) {
  const int rows = count + 1 + (method != 0 ? 1 : 0);
  // The former total row, when it becomes a stage row, starts empty like an
  // added row rather than with the old total as its value.
  const int oldTotal = grid.Rows() - 1;
  if (method != 0 && oldTotal >= 1 && oldTotal <= count)
    for (int c = 1; c < grid.Cols(); ++c) grid.SetTextMatrix(oldTotal, c, std::string());
  grid.SetRows(rows);
  for (int s = 1; s <= count; ++s) grid.SetTextMatrix(s, 0, std::to_string(count - s + 1));
  if (method != 0) {
    grid.SetTextMatrix(count + 1, 0, "合計");
    for (int c = 1; c < grid.Cols(); ++c) grid.SetTextMatrix(count + 1, c, std::string());
  }
}

// Column 2 of row count + 1 gets the sum of column 2 over the stage rows; a
// cell without a number counts 0.
void FrmHyouka::writeTotal(ui::Grid& grid, int count) {
  float sum = 0.0f;
  for (int s = 1; s <= count; ++s) sum += cellValue(grid.TextMatrix(s, 2));
  grid.SetTextMatrix(count + 1, 2, ui::PlainNumberText(limited(sum)));
}

// --- 評定

void FrmHyouka::HtSet() {
  HyoukaSet& h = app_.s.Hyouka;
  selectOption(optGakki, h.HyoukaGakki);
  h.HtHouhou = static_cast<int16_t>(methodOf(h.HtHouhou));
  selectOption(optHT, h.HtHouhou);
  // A count a file brought from outside the page's range shows as the nearest one.
  if (!InstallHtDefaults(h) && (h.HtDankai < kHtMin || h.HtDankai > kHtMax))
    h.HtDankai = static_cast<int16_t>(std::clamp<int>(h.HtDankai, kHtMin, kHtMax));
  setBoxText(txtHtDankai, std::to_string(h.HtDankai));

  const int count = h.HtDankai, m = h.HtHouhou;
  Grid1.SetCols(3);
  Grid1.SetRows(count + 1 + (m != 0 ? 1 : 0));
  columnWidths(Grid1);
  Grid1.SetTextMatrix(0, 0, "段階");
  Grid1.SetTextMatrix(0, 1, "評定記号");
  Grid1.SetTextMatrix(0, 2, kValueHeads[m]);
  float sum = 0.0f;
  for (int s = 1; s <= count; ++s) {
    Grid1.SetTextMatrix(s, 0, std::to_string(count - s + 1));
    Grid1.SetTextMatrix(s, 1, ui::Trim(h.HtKigou[s]));
    Grid1.SetTextMatrix(s, 2, ui::PlainNumberText(h.HtValue[m][s]));
    sum += h.HtValue[m][s];
  }
  if (m != 0) {
    Grid1.SetTextMatrix(count + 1, 0, "合計");
    Grid1.SetTextMatrix(count + 1, 2, ui::PlainNumberText(limited(sum)));
  }
  PrevHtHouhou = static_cast<int16_t>(m);
}

void FrmHyouka::txtHtDankai_Change() {
  const auto count = acceptedCount(txtHtDankai, kHtMin, kHtMax);
  if (!count) return;
  HyoukaSet& h = app_.s.Hyouka;
  if (!openEntryCommitted()) {
    // The count the grid shows stays.
    txtHtDankai.Text = std::to_string(h.HtDankai);
    spbHtDankai.Value = h.HtDankai;
    return resumeRefusedEdit();
  }
  ClearHtStages(h, h.HtDankai + 1, *count);
  h.HtDankai = *count;
  stageRows(Grid1, *count, h.HtHouhou);
  setSpinValue(spbHtDankai, *count);
}

void FrmHyouka::spbHtDankai_Change() { setBoxText(txtHtDankai, std::to_string(spbHtDankai.Value.get())); }

// The stage count a store reads: the box's count, or the default count when
// the box holds a number out of range, or the count shown when it holds none.
int16_t FrmHyouka::htCountForStore() {
  HyoukaSet& h = app_.s.Hyouka;
  if (!beginsWithNumber(txtHtDankai.Text.get())) {
    const bool shown = h.HtDankai >= kHtMin && h.HtDankai <= kHtMax;
    setBoxText(txtHtDankai, std::to_string(shown ? h.HtDankai : kHtDefault));
  } else if (!acceptedCount(txtHtDankai, kHtMin, kHtMax)) {
    setBoxText(txtHtDankai, std::to_string(kHtDefault));
  }
  return acceptedCount(txtHtDankai, kHtMin, kHtMax).value_or(kHtDefault);
}

// Symbols and the values of `method` from the stage rows, as they are shown.
void FrmHyouka::readHtGrid(int method) {
  HyoukaSet& h = app_.s.Hyouka;
  const int m = methodOf(method);
  const int count = h.HtDankai;
  NotKeptCharacters notKept;
  for (int s = 1; s <= count; ++s) {
    h.HtKigou[s] = keptSymbol(Grid1, s, notKept);
    h.HtValue[m][s] = cellValue(Grid1.TextMatrix(s, 2));
  }
  notKept.Tell(app_);
}

void FrmHyouka::optHT_Click(int index) {
  HyoukaSet& h = app_.s.Hyouka;
  h.HtDankai = htCountForStore();
  readHtGrid(PrevHtHouhou);
  h.HtHouhou = static_cast<int16_t>(methodOf(index));
  HtSet();
}

void FrmHyouka::storeHtPage() {
  HyoukaSet& h = app_.s.Hyouka;
  if (const int m = selectedOption(optHT); m >= 0) h.HtHouhou = static_cast<int16_t>(m);
  h.HtDankai = htCountForStore();
  readHtGrid(h.HtHouhou);
}

// --- 個人内評価

void FrmHyouka::KojinSet() {
  HyoukaSet& h = app_.s.Hyouka;
  selectOption(optGakki, h.HyoukaGakki);
  selectOption(optKojin, h.KojinHouhou);
  InstallKojinDefaults(h);
  txtKojin[0].Text = ui::Trim(h.KojinKigou[0]);
  txtKojin[1].Text = ui::Trim(h.KojinKigou[1]);
}

void FrmHyouka::optKojin_Click(int index) {
  app_.s.Hyouka.KojinHouhou = static_cast<int16_t>(index);
  KojinSet();
}

void FrmHyouka::storeKojinPage() {
  HyoukaSet& h = app_.s.Hyouka;
  if (const int m = selectedOption(optKojin); m >= 0) h.KojinHouhou = static_cast<int16_t>(m);
  NotKeptCharacters notKept;
  for (int i = 0; i < 2; ++i) {
    h.KojinKigou[i] = notKept.Keep(ui::Trim(txtKojin[i].Text.get()));
    if (h.KojinKigou[i] != ui::Trim(txtKojin[i].Text.get())) txtKojin[i].Text = h.KojinKigou[i];
  }
  notKept.Tell(app_);
}

// --- 観点別評価

void FrmHyouka::KtSet() {
  Sheet& s = app_.s;
  HyoukaSet& h = s.Hyouka;
  const int t = termOption(h.HyoukaGakki);
  selectOption(optGakki, t);
  h.KtHouhou = static_cast<int16_t>(methodOf(h.KtHouhou));
  selectOption(optKt, h.KtHouhou);
  InstallKtDefaults(h);
  setBoxText(txtKtDankai, std::to_string(h.KtDankai));

  const int count = h.KtDankai, m = h.KtHouhou;
  const int k = std::max(3, s.ViewpointCount());
  if (m == 0) {
    Grid2.SetCols(k + 2);
    for (int c = 0; c < k + 2; ++c) Grid2.SetColWidth(c, 460);
    Grid2.SetTextMatrix(0, 1, "記号");
    for (int v = 0; v < k; ++v) Grid2.SetTextMatrix(0, v + 2, ui::Trim(s.Head.Kanten[v]));
  } else {
    Grid2.SetCols(3);
    columnWidths(Grid2);
    Grid2.SetTextMatrix(0, 1, "評価記号");
    Grid2.SetTextMatrix(0, 2, kValueHeads[m]);
  }
  Grid2.SetTextMatrix(0, 0, "段階");
  lblKagen.Visible = m == 0;
  Grid2.SetRows(count + 1 + (m != 0 ? 1 : 0));
  for (int st = 1; st <= count; ++st) {
    Grid2.SetTextMatrix(st, 0, std::to_string(count - st + 1));
    Grid2.SetTextMatrix(st, 1, ui::Trim(h.KtKigou[st]));
    if (m == 0) {
      for (int v = 0; v < k; ++v) Grid2.SetTextMatrix(st, v + 2, ui::PlainNumberText(KtBound(h, t, st, v)));
    } else {
      const float value = m == kHouhouWariai ? KtPercent(h, t, st) : KtHeadCount(h, t, st);
      Grid2.SetTextMatrix(st, 2, ui::PlainNumberText(value));
    }
  }
  if (m != 0) {
    Grid2.SetTextMatrix(count + 1, 0, "合計");
    writeTotal(Grid2, count);
  }
  PrevKtHouhou = static_cast<int16_t>(m);
  PrevGakki = static_cast<int16_t>(t);
}

void FrmHyouka::txtKtDankai_Change() {
  const auto count = acceptedCount(txtKtDankai, kKtMin, kKtMax);
  if (!count) return;
  HyoukaSet& h = app_.s.Hyouka;
  if (!openEntryCommitted()) {
    // The count the grid shows stays.
    txtKtDankai.Text = std::to_string(h.KtDankai);
    spbKtDankai.Value = h.KtDankai;
    return resumeRefusedEdit();
  }
  ClearKtStages(h, h.KtDankai + 1, *count);
  h.KtDankai = *count;
  stageRows(Grid2, *count, h.KtHouhou);
  setSpinValue(spbKtDankai, *count);
}

void FrmHyouka::spbKtDankai_Change() { setBoxText(txtKtDankai, std::to_string(spbKtDankai.Value.get())); }

int16_t FrmHyouka::ktCountForStore() {
  HyoukaSet& h = app_.s.Hyouka;
  if (!beginsWithNumber(txtKtDankai.Text.get())) {
    const bool shown = h.KtDankai >= kKtMin && h.KtDankai <= kKtMax;
    setBoxText(txtKtDankai, std::to_string(shown ? h.KtDankai : kKtDefault));
  } else if (!acceptedCount(txtKtDankai, kKtMin, kKtMax)) {
    setBoxText(txtKtDankai, std::to_string(kKtDefault));
  }
  return acceptedCount(txtKtDankai, kKtMin, kKtMax).value_or(kKtDefault);
}

// Symbols and the values of `method` from the stage rows into term option
// `term`, as they are shown: lower bounds per viewpoint, or one list of
// percentages or head counts.
void FrmHyouka::readKtGrid(int term, int method) {
  Sheet& s = app_.s;
  HyoukaSet& h = s.Hyouka;
  const int u = termOption(term), m = methodOf(method);
  const int count = h.KtDankai;
  const int k = std::max(3, s.ViewpointCount());
  NotKeptCharacters notKept;
  for (int st = 1; st <= count; ++st) h.KtKigou[st] = keptSymbol(Grid2, st, notKept);
  notKept.Tell(app_);
  for (int st = 1; st <= count; ++st) {
    if (m == 0) {
      for (int v = 0; v < k; ++v) {
        KtBound(h, u, st, v) = cellValue(Grid2.TextMatrix(st, v + 2));
      }
    } else {
      float& value = m == kHouhouWariai ? KtPercent(h, u, st) : KtHeadCount(h, u, st);
      value = cellValue(Grid2.TextMatrix(st, 2));
    }
  }
}

void FrmHyouka::optKt_Click(int index) {
  HyoukaSet& h = app_.s.Hyouka;
  h.KtDankai = ktCountForStore();
  readKtGrid(h.HyoukaGakki, PrevKtHouhou);
  h.KtHouhou = static_cast<int16_t>(methodOf(index));
  KtSet();
}

void FrmHyouka::storeKtPage() {
  HyoukaSet& h = app_.s.Hyouka;
  // Until the page is built in this showing the grid holds no term's values.
  if (PrevGakki < 0) return;
  if (const int m = selectedOption(optKt); m >= 0) h.KtHouhou = static_cast<int16_t>(m);
  h.KtDankai = ktCountForStore();
  readKtGrid(h.HyoukaGakki, h.KtHouhou);
}

}  // namespace krv
