#include "editing/paste.h"

#include <algorithm>

#include "editing/block.h"
#include "editing/commit.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/kept_values.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"

namespace krv {

namespace {

constexpr const char* kNothingToPaste = "貼り付けるデータがありません。\n切り取りまたはコピーがされていません。";
constexpr const char* kBadPastePlace = "貼り付け開始位置が不適当です。";

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

void PushUndo(App& app, const Block& b) {
  SetUndo(app, UndoCells, static_cast<int16_t>(b.r1), static_cast<int16_t>(b.r2), static_cast<int16_t>(b.c1),
          static_cast<int16_t>(b.c2), UndoBlockText(app, b));
}

int DataColumn(const App& app, int col) { return col >= 0 && col < kColumnIds ? app.s.ColMap[col] : 0; }

// Writes a pasted field as the file will keep it.
void WritePastedCell(App& app, int row, int col, std::string_view field) {
  const std::string text = BlockCellText(app, row, col, field);
  app.frmMain.Grid1.SetTextMatrix(row, col, IsKeptAsText(DataColumn(app, col), row) ? KeptText(text) : text);
}

// Calls `visit(row, col, field)` for every cell the paste writes: the block
// from (r1, c1), or its one value in every selected cell.
template <class Visit>
void EachPastedCell(const PastedBlock& block, const Block& sel, Visit visit) {
  if (block.columns != 1 || block.rows != 1) {
    for (int i = 0; i < block.rows; ++i) {
      const auto& fields = block.lines[static_cast<size_t>(i)];
      const int n = std::min<int>(block.columns, static_cast<int>(fields.size()));
      for (int j = 0; j < n; ++j) visit(sel.r1 + i, sel.c1 + j, fields[static_cast<size_t>(j)]);
    }
    return;
  }
  for (int row = sel.r1; row <= sel.r2; ++row)
    for (int c = sel.c1; c <= sel.c2; ++c) visit(row, c, block.lines.front().front());
}

// What the file cannot keep of the paste: the message for the first value
// its field cannot hold, and the characters the texts lose.
struct NotKept {
  std::string refusal;
  std::string lost;
};

NotKept CheckPaste(const App& app, const PastedBlock& block, const Block& sel) {
  NotKept out;
  EachPastedCell(block, sel, [&](int row, int col, std::string_view field) {
    const int d = DataColumn(app, col);
    const std::string text = BlockCellText(app, row, col, field);
    if (out.refusal.empty()) out.refusal = ValueNotKeptText(d, row, text);
    if (!IsKeptAsText(d, row)) return;
    out.lost += CharactersNotKept(text);
  });
  out.lost = CharactersNotKept(out.lost);  // each once
  return out;
}

// The block laid out row by row from (r1, c1). A row that holds fewer
// fields than the first leaves the rest of its grid row as it was; fields
// beyond the first row's count are dropped, so nothing lands outside the
// area the fit test measured.
void PasteBlock(App& app, const PastedBlock& block, int r1, int c1) {
  PushUndo(app, {r1, r1 + block.rows - 1, c1, c1 + block.columns - 1});
  for (int i = 0; i < block.rows; ++i) {
    const int row = r1 + i;
    const bool fresh = TakeRowRecord(app, row);
    const auto& fields = block.lines[static_cast<size_t>(i)];
    const int n = std::min<int>(block.columns, static_cast<int>(fields.size()));
    for (int j = 0; j < n; ++j) WritePastedCell(app, row, c1 + j, fields[static_cast<size_t>(j)]);
    if (fresh) FillNewRowDefaults(app, row);
  }
}

// One value into every cell of the selection.
void PasteOne(App& app, std::string_view value, const Block& b) {
  PushUndo(app, b);
  for (int row = b.r1; row <= b.r2; ++row) {
    const bool fresh = TakeRowRecord(app, row);
    for (int c = b.c1; c <= b.c2; ++c) WritePastedCell(app, row, c, value);
    if (fresh) FillNewRowDefaults(app, row);
  }
}

}  // namespace

PastedBlock ReadPastedBlock(std::string_view text) {
  PastedBlock out;
  const size_t firstEnd = text.find("\r\n");
  const std::string_view head = text.substr(0, firstEnd);
  out.columns = 1 + static_cast<int>(std::count(head.begin(), head.end(), '\t'));
  size_t start = 0;
  for (size_t end = firstEnd; end != std::string_view::npos; end = text.find("\r\n", start)) {
    out.lines.push_back(SplitFields(text.substr(start, end - start)));
    start = end + 2;
  }
  out.rows = static_cast<int>(out.lines.size());
  return out;
}

void mnuEditPaste_Click(App& app) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  if (!SelectionInScrollingArea(g)) return;
  Hourglass hourglass(app);
  const auto refuse = [&](const char* text) {
    if (text) Tell(app, text);
  };
  const Block sel = SelectedBlock(g);
  if (BlockLocked(app, sel.c1, sel.c2)) return refuse(nullptr);
  const std::string text = app.host.ClipboardText();
  if (text.empty()) return refuse(kNothingToPaste);
  const PastedBlock block = ReadPastedBlock(text);
  // The grid's last column and row, and never past roster row 600.
  const int cols = std::min<int>(g.Cols(), s.ColCount);
  const int rows = std::min(g.Rows(), kGridRows);
  if (sel.c1 + block.columns > cols || sel.r1 + block.rows > rows) return refuse(kBadPastePlace);
  // A value the file cannot hold stops the paste; characters it lacks are
  // named, and the cells show them as the file keeps them.
  const NotKept notKept = CheckPaste(app, block, sel);
  if (!notKept.refusal.empty()) return refuse(notKept.refusal.c_str());
  if (!notKept.lost.empty()) Tell(app, CharactersNotKeptText(notKept.lost));

  Grid2KRV(app, ReadMode::RosterColumns);
  g.SetRedraw(false);
  if (block.columns != 1 || block.rows != 1) {
    PasteBlock(app, block, sel.r1, sel.c1);
  } else {
    PasteOne(app, block.lines.front().front(), sel);
  }
  GridT2KRV(app);
  Grid2KRV(app, ReadMode::AllColumns);
  Calc(app);
  // Pasted roster cells (class, sex, number, name) show what their records
  // keep.
  DispData(app, sel.c1 <= 4 ? DispMode::AllColumns : DispMode::AfterRoster);
  hourglass.Release();
  g.SetCol(sel.c1);
  g.SetRow(sel.r1);
  s.Modified = 1;
}

}  // namespace krv
