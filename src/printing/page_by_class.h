// Class-by-class printing: each class 1..20 that has students on pages of
// its own, in ascending order, with the page layout of continuous printing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "printing/page_layout.h"

namespace krv {

// Students per class number, as the print command and the preview count them.
using KumiCounts = std::array<int16_t, 101>;

// The classes 1..20 that have students are the ones printed; a student of
// any other class number (0 included, which no class page would show) makes
// the sheet print continuously. Counts the students into `counts`; false
// when some student's class is outside 1..20.
bool CountKumi(const App& app, KumiCounts& counts);

// Whether any class 1..20 has students.
bool HasKumiPages(const KumiCounts& counts);

// Prints one copy class by class: every class with students starts on a new
// page, the page numbers run on through the copy. Nothing is printed (and no
// document is ended) when no class has students. False when the printer
// could not finish the document.
bool PrintKumi(App& app, ui::PageCanvas& printer, const PrintOptions& options, const KumiCounts& counts,
               const std::function<void(int pageNo)>& onPage);

}  // namespace krv
