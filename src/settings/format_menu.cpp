/*
 * Connects the main form's formatting, lock and freeze menu items to their command functions. Each
 * Click holds the App by reference, so the App must live as long as the items can be clicked.
 * Items of a control array share one handler and differ only in the Index they pass.
 */
#include "settings/format_menu.h"

#include "settings/format_commands.h"
#include "settings/frm_format.h"
#include "settings/locks.h"
#include "settings/row_height.h"
#include "settings/width_font.h"
#include "sheet/app.h"

namespace krv {

namespace {

// Binds every item of a control array to one handler taking the Index.
template <size_t N>
void BindIndexed(App& app, std::array<MenuItem, N>& items, void (*handler)(App&, int)) {
  // Capturing i by value gives each item its own Index after the loop has ended: items[2] calls
  // handler(app, 2).
  for (size_t i = 0; i < N; ++i) items[i].Click = [&app, handler, i] { handler(app, static_cast<int>(i)); };
}

}  // namespace

void BindFormattingCommands(App& app) {
  FrmMain& m = app.frmMain;
  BindIndexed(app, m.mnuColAlign, mnuColAlign_Click);
  BindIndexed(app, m.mnuColor, mnuColor_Click);
  BindIndexed(app, m.mnuFont, mnuFont_Click);
  BindIndexed(app, m.mnuCLock, mnuCLock_Click);
  BindIndexed(app, m.mnuGLock, mnuGLock_Click);
  m.mnuFormat.Click = [&app] { mnuFormat_Click(app); };
  m.mnuColWidth.Click = [&app] { mnuColWidth_Click(app); };
  m.mnuColWidthJust.Click = [&app] { mnuColWidthJust_Click(app); };
  m.mnuRowHeight.Click = [&app] { mnuRowHeight_Click(app); };
  m.mnuRowHeightJust.Click = [&app] { mnuRowHeightJust_Click(app); };
  m.mnuColFix.Click = [&app] { mnuColFix_Click(app); };
  m.mnuRowFix.Click = [&app] { mnuRowFix_Click(app); };
  m.mnuAutoFix.Click = [&app] { mnuAutoFix_Click(app); };
}

}  // namespace krv
