// A full class for the benchmarks: 600 students in roster order, five
// viewpoints of sixteen items in all three terms, every view ticked. The
// parts can be used one by one where a benchmark needs its own settings
// between them; FullClass puts them together.
#pragma once

#include <functional>
#include <memory>

#include "sheet/app.h"
#include "sheet/sheet.h"
#include "support/fake_host.h"

namespace krv::bench {

// The mark of student p (1..600) for item i (1..16) of viewpoint v in term t.
using MarkRule = std::function<float(int p, int t, int v, int i)>;
// What else the record of student p holds, after its roster fields and marks.
using StudentRule = std::function<void(int p, StudentRec& rec)>;

// Whole marks 0..100 that differ from student to student and item to item.
float PlainMark(int p, int t, int v, int i);

// A 602-row grid, a fresh sheet with five viewpoints of sixteen items in
// every term and, when `everyView`, every View item ticked.
void LayOutFullClass(App& app, bool everyView = true);

// Students 1..600 in roster order: class 1 + p / 40, sex p % 2, number
// p % 40 + 1, name "生徒p", every mark by `mark`; then `more` for each.
void AddFullRoster(Sheet& s, const MarkRule& mark = PlainMark, const StudentRule& more = {});

// The columns laid out, the totals worked out and every row shown.
void ShowFullClass(App& app);

struct ClassOptions {
  MarkRule mark = PlainMark;
  StudentRule student = {};
  // Settings made once the roster is in, before the columns are laid out.
  std::function<void(App&)> beforeShow = {};
};

// A FakeHost and an App holding the full class, shown on the grid.
struct FullClass {
  test::FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);

  explicit FullClass(const ClassOptions& options = {});
};

}  // namespace krv::bench
