// View switching from the View menu and the data toolbar.
#pragma once

#include <string>

namespace krv {

struct App;

// The 25 commands of the View menu's tickable items. Each toggles one tick,
// writes the grid back into the records, lays out the columns anew, redraws
// the data columns, brings the data toolbar into line, sets Modified and
// pushes one undo record of kind 10 (term 1..3 or 4 for the memo, the item
// code, 1 when the term was ticked along with the item). A sub-item of a term
// that is hidden and whose own tick is off ticks its term too.
void mnuView1_Click(App& app);
void mnuView2_Click(App& app);
void mnuView3_Click(App& app);
// term 1..3, item code 1..7 (viewpoints 1..5, 6 intra-individual, 7 viewpoint
// grade); any other term or code does nothing.
void mnuViewSub_Click(App& app, int term, int code);
void mnuViewMemo_Click(App& app);

void mnuView1i_Click(App& app);
void mnuView1s_Click(App& app);
void mnuView1g_Click(App& app);
void mnuView1t_Click(App& app);
void mnuView15_Click(App& app);
void mnuView1k_Click(App& app);
void mnuView1b_Click(App& app);
void mnuView2i_Click(App& app);
void mnuView2s_Click(App& app);
void mnuView2g_Click(App& app);
void mnuView2t_Click(App& app);
void mnuView25_Click(App& app);
void mnuView2k_Click(App& app);
void mnuView2b_Click(App& app);
void mnuView3i_Click(App& app);
void mnuView3s_Click(App& app);
void mnuView3g_Click(App& app);
void mnuView3t_Click(App& app);
void mnuView35_Click(App& app);
void mnuView3K_Click(App& app);
void mnuView3b_Click(App& app);

// The data toolbar follows the View menu's ticks, MKantenNum and GHyouka.
void Toolbar2View(App& app);
// Runs the View command of the button's key ("View1" .. "ViewMemo"); any
// other key does nothing.
void Toolbar2_ButtonClick(App& app, const std::string& key);

// Binds the 25 View menu items and the data toolbar's buttons to the
// commands above.
void BindViewCommands(App& app);

}  // namespace krv
