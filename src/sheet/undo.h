// The undo stack: the 21 newest undo records, element 0 the newest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

struct App;
struct Sheet;

// Undo record kinds.
enum UndoKind : int16_t {
  UndoCells = 1,
  UndoRowDelete = 2,
  UndoRowInsert = 3,
  UndoItemDelete = 4,
  UndoItemInsert = 5,
  UndoCellEdit = 6,
  UndoView = 10,
  UndoAlign = 11,
  UndoColWidth = 12,
  UndoRowHeight = 13,
  UndoFont = 14,
  UndoColor = 15,
  UndoNumFormat = 16,
  UndoSort = 21,
  UndoHyoutei = 22,
  UndoKanten = 23,
  UndoColLock = 24,
  UndoTermLock = 25,
};

// The text of one record: kind, a1..a4 each with one leading blank when not
// negative, joined by commas, then a comma and the payload.
std::string UndoRecordText(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4, std::string_view payload);

// A record read back: kind and a1..a4 from the first five commas (leading
// blanks ignored), the payload everything after the fifth comma.
struct UndoRecord {
  int16_t kind = 0;
  int16_t a[5] = {0, 0, 0, 0, 0};  // a[1]..a[4]
  std::string payload;
};
bool ParseUndoRecord(std::string_view text, UndoRecord& out);

// Pushes one record (the oldest of 21 is dropped) and enables Edit/Undo.
void SetUndo(App& app, int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4, std::string_view payload);
// Empties the stack; the caller sets Edit/Undo.
void ClearUndo(Sheet& s);

}  // namespace krv
