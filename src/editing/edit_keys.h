// What a key pressed in the input line does during a cell edit: the few keys
// that belong to the sheet end the edit, every other key edits the text as in
// any text box (BackSpace, Delete, Home, End, Shift+arrows, Ctrl+A/C/X/Z,
// the menu key); a paste takes one line of the clipboard (line_paste.h).
#pragma once

namespace krv {

enum class EditKeyAction {
  Text,     // the input line's own editing
  Commit,   // ends the edit; the entry is written and the cursor moves on
  Discard,  // ends the edit without writing (Esc)
};

// `keyCode` is a Windows virtual-key code (the keypad separator counts as
// Enter), `editMode` the editor's EditMode: in a typed edit (1) the arrow
// keys end the edit, in an F2 or double-click edit (2) they move the caret.
// The Shift state never changes what a key does here.
EditKeyAction InputLineKeyAction(int keyCode, int editMode);

}  // namespace krv
