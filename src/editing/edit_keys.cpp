/*
 * Looks a key up in a small table of edit-ending keys; a key that matches no row is left to the
 * input line's own editing.
 */
#include "editing/edit_keys.h"

#include "ui/virtual_keys.h"

namespace krv {

namespace {

struct EndingKey {
  int key;
  bool typedEditOnly;  // ends a typed edit only; moves the caret in an F2 edit
  EditKeyAction action;
};

constexpr EndingKey kEndingKeys[] = {
    {vk::Return, false, EditKeyAction::Commit}, {vk::Separator, false, EditKeyAction::Commit},
    {vk::Tab, false, EditKeyAction::Commit},    {vk::Escape, false, EditKeyAction::Discard},
    {vk::Left, true, EditKeyAction::Commit},    {vk::Up, true, EditKeyAction::Commit},
    {vk::Right, true, EditKeyAction::Commit},   {vk::Down, true, EditKeyAction::Commit},
};

}  // namespace

EditKeyAction InputLineKeyAction(int keyCode, int editMode) {
  // With editMode 2, Left finds its row but is passed over, so the result is Text; Return still
  // commits.
  for (const EndingKey& k : kEndingKeys)
    if (k.key == keyCode && !(k.typedEditOnly && editMode == 2)) return k.action;
  return EditKeyAction::Text;
}

}  // namespace krv
