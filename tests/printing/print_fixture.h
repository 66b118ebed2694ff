// A sheet to print: the start-up's sheet with a chosen set of columns, plain
// sizes (header and student rows 300 twips high, 10-point fonts that the
// recording canvas measures as 100 twips a character and 200 twips a line),
// no margins and no title or page number unless a test asks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/page_by_class.h"
#include "printing/page_layout.h"
#include "support/recording_canvas.h"
#include "support/sheet_fixture.h"

namespace krv::test {

class PrintTest : public SheetTest {
 protected:
  void SetUp() override {
    StartUpSheet(*app);
    m.Grid1.SetRowHeight(0, 300);
    m.Grid1.SetRowHeight(1, 300);
    s.Fonts.TitleFont = TitleFontRec{"ＭＳ Ｐゴシック", 14, 0, 0, 0};
    // Row number, class, sex, number, name, two items of term 1 viewpoint 1.
    UseColumns({0, 1, 2, 3, 4, ColItem(0, 0, 1), ColItem(0, 0, 2)}, {500, 500, 500, 500, 1200, 600, 600});
    s.Disp.ColName[ColItem(0, 0, 1)] = "A";
    s.Disp.ColName[ColItem(0, 0, 2)] = "B";
    options.marginMm = {0, 0, 0, 0};
    options.option[kOptTitle] = false;
    options.option[kOptPageNumber] = false;
  }

  void UseColumns(const std::vector<int>& ids, const std::vector<int>& widths) {
    s.ColCount = static_cast<int16_t>(ids.size());
    for (size_t c = 0; c < ids.size(); ++c) {
      s.ColMap[c] = static_cast<int16_t>(ids[c]);
      s.Disp.ColWid[ids[c]] = widths[c];
    }
  }

  // Appends n students of class `kumi` named 生徒<k>, their grid rows 300 twips
  // high.
  void AddStudents(int n, int kumi = 1) {
    for (int i = 0; i < n; ++i) {
      const int k = ++added;
      AppendStudent(s, kumi, 1, k, "生徒" + std::to_string(k));
      m.Grid1.SetRowHeight(s.RowIdx[0] + 1, 300);
    }
  }

  // A printer page of the given printable size (paper 200 twips larger).
  static CanvasGeometry Page(double width, double height) {
    return CanvasGeometry{width + 200, height + 200, width, height, 2.4};
  }

  // Prints one copy continuously on a page of the given size.
  Drawing Print(double width, double height) {
    RecordingCanvas canvas(Page(width, height));
    pagesSeen.clear();
    EXPECT_TRUE(PrintAll(*app, canvas, options, [this](int p) { pagesSeen.push_back(p); }));
    return *canvas.drawing;
  }

  Drawing PrintByKumi(double width, double height) {
    RecordingCanvas canvas(Page(width, height));
    KumiCounts counts{};
    EXPECT_TRUE(CountKumi(*app, counts));
    pagesSeen.clear();
    EXPECT_TRUE(PrintKumi(*app, canvas, options, counts, [this](int p) { pagesSeen.push_back(p); }));
    return *canvas.drawing;
  }

  // The students' names on a page.
  static std::vector<std::string> Names(const Drawing& d, size_t page) {
    std::vector<std::string> out;
    for (const auto& t : d.Texts(page))
      if (t.rfind("生徒", 0) == 0) out.push_back(t);
    return out;
  }
  static bool Has(const Drawing& d, size_t page, const std::string& text) { return d.Find(page, text) != nullptr; }

  PrintOptions options;
  std::vector<int> pagesSeen;
  int added = 0;
};

}  // namespace krv::test
