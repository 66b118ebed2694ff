// Edit/貼り付け: the clipboard's block text laid into the sheet grid from the
// top-left cell of the selection, or one value written into every selected
// cell. Rows below the last student become student rows; the old texts are
// recorded for undo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv {

struct App;

// Clipboard text read as a block: `columns` is one more than the TABs before
// the first CR LF (in the whole text when there is none), `rows` the number
// of CR LF pairs. `lines` holds the fields of each row ended by CR LF; text
// after the last CR LF belongs to no row.
struct PastedBlock {
  int columns = 1;
  int rows = 0;
  std::vector<std::vector<std::string_view>> lines;
};
PastedBlock ReadPastedBlock(std::string_view text);

// Nothing while a cell edit is open or when the selection touches a frozen
// row or column; refused with a message on a locked selected column, an
// empty clipboard, or a block that would pass the grid's last row or column.
void mnuEditPaste_Click(App& app);

}  // namespace krv
