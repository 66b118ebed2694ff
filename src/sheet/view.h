// View switching from the View menu and the data toolbar.
#pragma once

#include <string>

namespace krv {

struct App;

// The 25 commands of the View menu's tickable items.
void mnuView1_Click(App& app);
void mnuView2_Click(App& app);
void mnuView3_Click(App& app);
// term 1..3, item code 1..7 (viewpoints 1..5, 6 intra-individual, 7 viewpoint grade)
void mnuViewSub_Click(App& app, int term, int code);
void mnuViewMemo_Click(App& app);

// The data toolbar follows the View menu's ticks, MKantenNum and GHyouka.
void Toolbar2View(App& app);
void Toolbar2_ButtonClick(App& app, const std::string& key);

}  // namespace krv
