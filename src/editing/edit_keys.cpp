/*
 * Looks a key up in a small table to tell whether it ends the cell edit and how; a key with no
 * matching row stays with the input line.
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
    {ui::vk::Return, false, EditKeyAction::Commit}, {ui::vk::Separator, false, EditKeyAction::Commit},
    {ui::vk::Tab, false, EditKeyAction::Commit},    {ui::vk::Escape, false, EditKeyAction::Discard},
    {ui::vk::Left, true, EditKeyAction::Commit},    {ui::vk::Up, true, EditKeyAction::Commit},
    {ui::vk::Right, true, EditKeyAction::Commit},   {ui::vk::Down, true, EditKeyAction::Commit},
};

}  // namespace

EditKeyAction InputLineKeyAction(int keyCode, int editMode) {
  // Left in mode 2 skips its row and ends as Text; in any other mode it commits.
  for (const EndingKey& k : kEndingKeys)
    if (k.key == keyCode && !(k.typedEditOnly && editMode == 2)) return k.action;
  return EditKeyAction::Text;
}

}  // namespace krv
