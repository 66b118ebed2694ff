// The undo stack: the 21 newest undo records, element 0 the newest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

struct App;
struct Sheet;

// Undo record kinds, and what a1..a4 and the payload of each hold. Rows and
// columns are grid rows and grid columns; "first..last" is the selection. A
// line is fields joined by TAB and ended by CR LF; block text is one line per
// grid row.
//
// kind                 a1           a2         a3            a4     payload
// 1  UndoCells         first row    last row   first column  last   the old shown texts as block text
// 2  UndoRowDelete     first row    last row   0             0      one line per deleted row: its
//                                                                   student record, then its slot,
//                                                                   row height, totals, memo
//                                                                   (editing/rows.cpp)
// 3  UndoRowInsert     first row    last row   0             0      empty
// 4  UndoItemDelete    term         viewpoint  first item    count  the 13 settings of each item, then
//                                                                   per roster row: slot, the marks
// 5  UndoItemInsert    term         viewpoint  first item    count  empty
// 6  UndoCellEdit      row          column     0             0      the old shown text, CR LF
// 10 UndoView          term 1..3,   item code  1 = the term  0      empty
//                      4 = memo     0..7       went on too
// 11 UndoAlign         0            0          first column  last   one line of alignment codes
// 12 UndoColWidth      0            0          first column  last   one line of widths, twips
// 13 UndoRowHeight     first row    last row   0             0      one line of row heights, twips
// 14 UndoFont          1 columns,   0          first column  last   per column: name, size, bold,
//                      0 the sheet                                  italic, underline; for the sheet:
//                                                                   the sheet font, then columns 1..333
// 15 UndoColor         1 text,      0          first column  last   colours, each followed by TAB; for
//                      2 back,                                      0: text and back colour of
//                      0 reset                                      columns 1..333
// 16 UndoNumFormat     0            0          first column  last   one line of number-format codes
// 21 UndoSort          1 desc.,     0          0             0      one line: the slots of RowIdx(1..n)
//                      2 asc., 0 roster
// 22 UndoHyoutei       term         0          0             0      per roster row: the grade, TAB
// 23 UndoKanten        term         0 symbols, 0             0      per roster row and viewpoint: the
//                                   1 marks                         symbol or mark, TAB
// 24 UndoColLock       0            0          first column  last   one line of lock flags
// 25 UndoTermLock      0            0          term 0..2     0      one line: the 108 lock flags of the term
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
