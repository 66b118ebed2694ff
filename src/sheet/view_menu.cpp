/*
 * Carries out the View menu's show and hide commands and makes the data toolbar mirror their
 * ticks. Menu items and toolbar buttons end in the same handlers, which pass through toggleView:
 * it flips the tick, rebuilds the columns, refreshes the toolbar and records an undo step. The
 * menu ticks are the state that counts, and the buttons are set from them. One key table ties both
 * sides together by position, so its order matters to BindViewCommands and termButtonsView alike.
 */
#include "sheet/view_menu.h"

#include <array>

#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"

namespace krv {

namespace {

using Handler = void (*)(App&);

// The common steps of the 25 commands. termItem is the term to tick along
// with a sub-item (null for the term items and the memo).
void toggleView(App& app, MenuItem& item, MenuItem* termItem, int16_t a1, int16_t a2) {
  Hourglass hourglass(app);
  int16_t a3 = 0;
  // Ticking a sub-item of a hidden term shows the term too. This is tested before the flip below,
  // while item.Checked still holds the old state. With term 1 and its viewpoint 2 both unticked,
  // both become ticked and the undo record gets a1=1, a2=2, a3=1. Unticking a sub-item leaves the
  // term as it is.
  if (termItem && !termItem->Checked && !item.Checked) {
    termItem->Checked = true;
    a3 = 1;
  }
  item.Checked = !item.Checked;
  // The grid is read back before SetItem changes the column layout, so roster texts reach the
  // records first. DispData must follow SetItem, since it fills the columns of the new layout from
  // the records.
  GridT2KRV(app);
  Grid2KRV(app, ReadMode::RosterColumns);
  SetItem(app);
  DispData(app, DispMode::AfterRoster);
  hourglass.Release();
  Toolbar2View(app);
  app.s.Modified = 1;
  SetUndo(app, UndoView, a1, a2, a3, 0, "");
}

struct KeyedCommand {
  const char* key;
  Handler run;
};

// The data toolbar's keys in button order, with the command of each.
const std::array<KeyedCommand, 25>& keyedCommands() {
  // Each term takes eight entries, its own button and then seven sub-buttons, and the memo comes
  // last at index 24. Term t starts at t * 8, so t=1 with k=5 gives 8 + 1 + 5 = 14, "View2k".
  // Moving an entry changes both the button lookup and the menu binding.
  static const std::array<KeyedCommand, 25> table{{
      {"View1", mnuView1_Click},       {"View1i", mnuView1i_Click}, {"View1s", mnuView1s_Click},
      {"View1g", mnuView1g_Click},     {"View1t", mnuView1t_Click}, {"View15", mnuView15_Click},
      {"View1k", mnuView1k_Click},     {"View1b", mnuView1b_Click}, {"View2", mnuView2_Click},
      {"View2i", mnuView2i_Click},     {"View2s", mnuView2s_Click}, {"View2g", mnuView2g_Click},
      {"View2t", mnuView2t_Click},     {"View25", mnuView25_Click}, {"View2k", mnuView2k_Click},
      {"View2b", mnuView2b_Click},     {"View3", mnuView3_Click},   {"View3i", mnuView3i_Click},
      {"View3s", mnuView3s_Click},     {"View3g", mnuView3g_Click}, {"View3t", mnuView3t_Click},
      {"View35", mnuView35_Click},     {"View3k", mnuView3K_Click}, {"View3b", mnuView3b_Click},
      {"ViewMemo", mnuViewMemo_Click},
  }};
  return table;
}

// Term t (0..2) of the data toolbar: its button and seven sub-buttons.
void termButtonsView(App& app, int t) {
  FrmMain& m = app.frmMain;
  const auto& table = keyedCommands();
  ui::ToolButton* term = m.Toolbar2.Button(table[t * 8].key);
  std::array<ui::ToolButton*, 7> sub{};
  for (int k = 0; k < 7; ++k) sub[k] = m.Toolbar2.Button(table[t * 8 + 1 + k].key);
  // A button the toolbar does not have is null and is skipped.
  auto show = [&](int k, bool on) {
    if (sub[k]) sub[k]->Visible = on;
  };

  // A hidden term hides its sub-buttons but leaves their Value alone; the loop at the end sets it
  // again once the term is ticked.
  if (!m.TermItem(t).Checked) {
    if (term) term->Value = false;
    for (int k = 0; k < 7; ++k) show(k, false);
    return;
  }
  if (term) term->Value = true;
  for (int k = 0; k < 3; ++k) show(k, true);
  switch (app.s.Head.MKantenNum) {
    case 3:
    case 4:
    case 5:
      // The first three viewpoints are already shown; with a count of 4, the fourth appears and
      // the fifth is hidden.
      show(3, app.s.Head.MKantenNum >= 4);
      show(4, app.s.Head.MKantenNum == 5);
      break;
    default: break;  // a damaged count leaves them as they were
  }
  if (t < 2) {
    // Terms one and two show just one of the two evaluation buttons, as GHyouka chooses; the year
    // end shows both.
    const bool kanten = app.s.GHyouka() != 0.0f;
    show(5, !kanten);
    show(6, kanten);
  } else {
    show(5, true);
    show(6, true);
  }
  const auto items = m.TermSubItems(t);
  for (int k = 0; k < 7; ++k)
    if (sub[k]) sub[k]->Value = items[k]->Checked.get();
}

}  // namespace

void mnuView1_Click(App& app) { toggleView(app, app.frmMain.mnuView1, nullptr, 1, 0); }
void mnuView2_Click(App& app) { toggleView(app, app.frmMain.mnuView2, nullptr, 2, 0); }
void mnuView3_Click(App& app) { toggleView(app, app.frmMain.mnuView3, nullptr, 3, 0); }
void mnuViewMemo_Click(App& app) { toggleView(app, app.frmMain.mnuViewMemo, nullptr, 4, 0); }

// Term and code count from 1 here, while the item arrays count from 0. A value out of range
// returns before any tick, grid or undo change.
void mnuViewSub_Click(App& app, int term, int code) {
  if (term < 1 || term > 3 || code < 1 || code > 7) return;
  FrmMain& m = app.frmMain;
  toggleView(app, *m.TermSubItems(term - 1)[code - 1], &m.TermItem(term - 1), static_cast<int16_t>(term),
             static_cast<int16_t>(code));
}

void mnuView1i_Click(App& app) { mnuViewSub_Click(app, 1, 1); }
void mnuView1s_Click(App& app) { mnuViewSub_Click(app, 1, 2); }
void mnuView1g_Click(App& app) { mnuViewSub_Click(app, 1, 3); }
void mnuView1t_Click(App& app) { mnuViewSub_Click(app, 1, 4); }
void mnuView15_Click(App& app) { mnuViewSub_Click(app, 1, 5); }
void mnuView1k_Click(App& app) { mnuViewSub_Click(app, 1, 6); }
void mnuView1b_Click(App& app) { mnuViewSub_Click(app, 1, 7); }
void mnuView2i_Click(App& app) { mnuViewSub_Click(app, 2, 1); }
void mnuView2s_Click(App& app) { mnuViewSub_Click(app, 2, 2); }
void mnuView2g_Click(App& app) { mnuViewSub_Click(app, 2, 3); }
void mnuView2t_Click(App& app) { mnuViewSub_Click(app, 2, 4); }
void mnuView25_Click(App& app) { mnuViewSub_Click(app, 2, 5); }
void mnuView2k_Click(App& app) { mnuViewSub_Click(app, 2, 6); }
void mnuView2b_Click(App& app) { mnuViewSub_Click(app, 2, 7); }
void mnuView3i_Click(App& app) { mnuViewSub_Click(app, 3, 1); }
void mnuView3s_Click(App& app) { mnuViewSub_Click(app, 3, 2); }
void mnuView3g_Click(App& app) { mnuViewSub_Click(app, 3, 3); }
void mnuView3t_Click(App& app) { mnuViewSub_Click(app, 3, 4); }
void mnuView35_Click(App& app) { mnuViewSub_Click(app, 3, 5); }
void mnuView3K_Click(App& app) { mnuViewSub_Click(app, 3, 6); }
void mnuView3b_Click(App& app) { mnuViewSub_Click(app, 3, 7); }

void Toolbar2View(App& app) {
  FrmMain& m = app.frmMain;
  m.SetStatus(kPleaseWait);
  for (int t = 0; t < 3; ++t) termButtonsView(app, t);
  if (ui::ToolButton* memo = m.Toolbar2.Button("ViewMemo")) memo->Value = m.mnuViewMemo.Checked.get();
  m.SetStatus("");
}

// A key that is not in the table does nothing.
void Toolbar2_ButtonClick(App& app, const std::string& key) {
  for (const auto& c : keyedCommands()) {
    if (key == c.key) {
      c.run(app);
      return;
    }
  }
}

void BindViewCommands(App& app) {
  const auto items = app.frmMain.ViewItems();
  const auto& table = keyedCommands();
  // Pairs menu item i with table entry i, so ViewItems must keep the table's order and have no
  // more than its 25 entries. The handler copies the function pointer but refers to app, which
  // must outlive the menu and the toolbar.
  for (size_t i = 0; i < items.size(); ++i) items[i]->Click = [&app, run = table[i].run] { run(app); };
  app.frmMain.Toolbar2.ButtonClick = [&app](ui::ToolButton& b) { Toolbar2_ButtonClick(app, b.Key); };
}

}  // namespace krv
