#include <gtest/gtest.h>

#include "print_fixture.h"

namespace krv::test {
namespace {

using Strings = std::vector<std::string>;

// Students of classes 3 and 1, interleaved in the display order.
class KumiTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    for (int kumi : {3, 1, 3, 1, 1}) AddStudents(1, kumi);
  }
};

TEST_F(KumiTest, EachClassStartsANewPageInClassOrder) {
  const Drawing d = PrintByKumi(5000, 5000);
  ASSERT_EQ(d.Pages().size(), 2u);
  EXPECT_EQ(Names(d, 0), (Strings{"生徒2", "生徒4", "生徒5"}));
  EXPECT_EQ(Names(d, 1), (Strings{"生徒1", "生徒3"}));
  // Every class's first page has the header rows; the student rows follow
  // them without the gaps of the other class's rows.
  EXPECT_TRUE(Has(d, 1, "重み"));
  EXPECT_EQ(d.Find(1, "生徒3")->y, 600 + 300 + kPad);
  EXPECT_TRUE(d.ended);
}

TEST_F(KumiTest, PageNumbersRunOnAcrossClassesAndHeaderRowsFollowTheOption) {
  options.option[kOptPageNumber] = true;
  options.option[kOptHeaderEvery] = false;
  // 400 for the page number, 600 header rows, then two rows of 300 fit.
  const Drawing d = PrintByKumi(5000, 1900);
  ASSERT_EQ(d.Pages().size(), 3u);
  EXPECT_EQ(Names(d, 0), (Strings{"生徒2", "生徒4"}));
  EXPECT_EQ(Names(d, 1), (Strings{"生徒5"}));
  EXPECT_FALSE(Has(d, 1, "重み"));
  EXPECT_TRUE(Has(d, 2, "重み"));  // class 3 begins with its first block
  EXPECT_TRUE(Has(d, 2, "-  3  -"));
  EXPECT_EQ(pagesSeen, (std::vector<int>{1, 2, 3}));
}

TEST_F(KumiTest, HeaderRowsOnEveryPageOfAClass) {
  const Drawing d = PrintByKumi(5000, 1500);
  ASSERT_EQ(d.Pages().size(), 3u);
  for (size_t p = 0; p < 3; ++p) EXPECT_TRUE(Has(d, p, "重み")) << p;
}

TEST_F(KumiTest, TheTitleHeadsTheFirstPageOfEveryClass) {
  options.option[kOptTitle] = true;
  s.Head.Title = "成績一覧";
  const Drawing d = PrintByKumi(5000, 5000);
  EXPECT_TRUE(Has(d, 0, "成績一覧"));
  EXPECT_TRUE(Has(d, 1, "成績一覧"));
}

TEST_F(PrintTest, ClassCountsRefuseClassesWithoutAPage) {
  KumiCounts counts{};
  EXPECT_TRUE(CountKumi(*app, counts));
  EXPECT_FALSE(HasKumiPages(counts));  // no students: nothing to print
  for (int kumi : {0, 21, -1}) {
    s.RowIdx[0] = 0;
    AddStudents(1, 2);
    AddStudents(1, kumi);
    EXPECT_FALSE(CountKumi(*app, counts)) << kumi;
  }
  s.RowIdx[0] = 0;
  AddStudents(2, 20);
  EXPECT_TRUE(CountKumi(*app, counts));
  EXPECT_EQ(counts[20], 2);
  EXPECT_TRUE(HasKumiPages(counts));
}

TEST_F(PrintTest, AClassRowTooTallForAPageIsPrintedAlone) {
  options.option[kOptHeaderEvery] = false;
  AddStudents(3, 1);
  m.Grid1.SetRowHeight(3, 8000);
  m.Grid1.SetRowHeight(4, 8000);
  const Drawing d = PrintByKumi(5000, 2000);
  ASSERT_EQ(d.Pages().size(), 3u);
  EXPECT_EQ(Names(d, 1), (Strings{"生徒2"}));
  EXPECT_EQ(Names(d, 2), (Strings{"生徒3"}));
}

}  // namespace
}  // namespace krv::test
