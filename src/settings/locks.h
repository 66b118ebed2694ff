// ロック and the freeze items: lock flags of the selected columns or of a
// whole term, and whether the roster columns and the header rows stay in
// place while the sheet scrolls.
#pragma once

namespace krv {

struct App;

// 列ロック (Index 0) and 列ロック解除 (1) of the selected columns; one undo
// record, no recalculation.
void mnuCLock_Click(App& app, int index);

// Index 0..2 lock, 3..5 unlock every data column of term Index mod 3 (the
// term's grade to its last viewpoint-grade symbol); one undo record.
void mnuGLock_Click(App& app, int index);

// 氏名固定(&N): frozen columns 5 or 1.
void mnuColFix_Click(App& app);
// 項目固定(&I): frozen rows 2 or 0.
void mnuRowFix_Click(App& app);
// 自動固定(&A): when cleared, the frozen columns and rows follow the other two
// items again.
void mnuAutoFix_Click(App& app);

}  // namespace krv
