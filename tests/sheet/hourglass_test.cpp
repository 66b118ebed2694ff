// The hourglass pointer of long operations: nested guards keep it until the
// outermost ends, and a guard given up early ends only itself.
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

}  // namespace
}  // namespace krv::test
