// The hourglass pointer of long operations: nested guards keep it until the
// outermost ends, a guard given up early ends only itself, and a pause for a
// question shows the arrow whatever the depth.
#include <gtest/gtest.h>

#include "sheet/hourglass.h"
#include "support/sheet_fixture.h"

namespace krv::test {
namespace {

TEST_F(SheetTest, HourglassStaysUntilTheOutermostOperationEnds) {
  {
    Hourglass outer(*app);
    EXPECT_EQ(host.mousePointer, ui::kPointerHourglass);
    {
      const Hourglass inner(*app);  // a redisplay inside a sort
    }
    EXPECT_EQ(host.mousePointer, ui::kPointerHourglass);
    Hourglass early(*app);
    early.Release();
    early.Release();  // a second release changes nothing
    EXPECT_EQ(host.mousePointer, ui::kPointerHourglass);
  }
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
  EXPECT_EQ(app->hourglassDepth, 0);
}

TEST_F(SheetTest, APauseShowsTheArrowAndGivesTheHourglassBackOnlyWhileAnOperationRuns) {
  {
    const Hourglass outer(*app);
    const Hourglass inner(*app);
    {
      const HourglassPause pause(*app);  // a password asked during a load
      EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
    }
    EXPECT_EQ(host.mousePointer, ui::kPointerHourglass);
  }
  { const HourglassPause pause(*app); }
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
  EXPECT_EQ(app->hourglassDepth, 0);
}

}  // namespace
}  // namespace krv::test
