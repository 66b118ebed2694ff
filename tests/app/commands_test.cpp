// Every menu item and toolbar button of the main window has its command.
#include <gtest/gtest.h>

#include <functional>

#include "app/commands.h"
#include "support/sheet_fixture.h"

namespace krv {
namespace {

class Commands : public test::SheetTest {};

TEST_F(Commands, EveryMenuItemAndToolbarButtonRunsSomething) {
  BindMainCommands(*app);
  std::vector<std::string> unbound;
  std::function<void(ui::MenuItem&)> walk = [&](ui::MenuItem& menu) {
    for (ui::MenuItem* item : menu.items) {
      // An item with entries of its own is only descended into, so a heading without a Click
      // handler is not reported; the entries at the ends of the branches are what must have one.
      if (!item->items.empty())
        walk(*item);
      else if (!item->Separator && !item->Click)
        unbound.push_back(item->Name);
    }
  };
  for (ui::MenuItem* menu : m.MenuBar) walk(*menu);
  // A button is judged by its Enabled flag rather than by a handler: one still disabled after the
  // binding is listed by its key.
  for (ui::ToolButton* b : m.ToolBar1.Buttons)
    if (b->style != ui::ToolButton::kSeparator && !b->Enabled) unbound.push_back(b->Key);
  EXPECT_TRUE(unbound.empty()) << ::testing::PrintToString(unbound);
}

}  // namespace
}  // namespace krv
