// Putting the student rows in a new order: by the values of the current
// column (largest or smallest first) or back into roster order. Only the
// display order RowIdx changes; no record moves to another slot.
#pragma once

#include <cstdint>

namespace krv {

struct App;
struct Sheet;

// Sorts display positions 1..RowIdx(0) of SortKey and RowIdx together,
// largest key first for mode 0 and smallest first for any other mode.
// Stable: students with equal keys keep their relative order, so calls with
// different keys compose into a sort on several keys (the last one major).
void SortSingle(Sheet& s, int16_t mode);

// 評価/大きい順に並べ替え (Index 0) and 小さい順に並べ替え (Index 1): sorts by
// the numbers the grid's current column shows.
void mnuSort_Click(App& app, int16_t Index);
// The same with the index fixed, for the toolbar's SortO and SortT buttons.
void mnuSort0_Click(App& app);
void mnuSort1_Click(App& app);

// 評価/名簿順に並べ替え (and the toolbar's SortMB button): class, then sex,
// then number, all ascending.
void mnuSortM_Click(App& app);

}  // namespace krv
