// The recent-file list: promotion and clearing.
#include <gtest/gtest.h>

#include <memory>

#include "files/recent_files.h"
#include "sheet/app.h"
#include "support/sheet_fixture.h"

namespace krv::test {
namespace {

// Fixture whose helpers write and read the list slots in s.FileMRU directly, leaving promotion,
// captions and visibility to the code under test.
class RecentFiles : public SheetTest {
 protected:
  // Writes from slot 0 without a bounds check and leaves the menu captions alone; they are only
  // compared after a promotion or a clear.
  void Fill(std::vector<std::string> paths) {
    for (std::size_t i = 0; i < paths.size(); ++i) s.FileMRU[i] = paths[i];
  }
  std::vector<std::string> List() const { return {s.FileMRU.begin(), s.FileMRU.begin() + 6}; }
};

TEST_F(RecentFiles, PromotionMovesAListedPathUpAndPushesTheOldestOut) {
  Fill({"/a", "/b", "/c", "/d", "/e", "/f"});
  // "/d" sits in slot 3, so slots 0 to 2 move down by one to close the gap, while "/e" and "/f"
  // keep their places.
  PromoteFileMRU(*app, "/d");
  EXPECT_EQ(List(), (std::vector<std::string>{"/d", "/a", "/b", "/c", "/e", "/f"}));
  PromoteFileMRU(*app, "/new");
  EXPECT_EQ(List(), (std::vector<std::string>{"/new", "/d", "/a", "/b", "/c", "/e"}));
  // Promoting the path already on top must neither shift the list nor add a duplicate.
  PromoteFileMRU(*app, "/new");
  EXPECT_EQ(List(), (std::vector<std::string>{"/new", "/d", "/a", "/b", "/c", "/e"}));
  PromoteFileMRU(*app, "/A");  // letter case counts
  EXPECT_EQ(List()[0], "/A");
  EXPECT_EQ(List()[1], "/new");
  EXPECT_EQ(m.mnuFileMRU[5].Caption.get(), "/c");
  // Nothing may spill past the six listed entries: "/e", pushed out of slot 5, must not turn up in
  // slot 6.
  EXPECT_TRUE(s.FileMRU[6].empty());
}

TEST_F(RecentFiles, FirstEntryShowsTheSeparatorsAndClearHidesThemAll) {
  PromoteFileMRU(*app, "/x/one.KRV");
  EXPECT_EQ(List(), (std::vector<std::string>{"/x/one.KRV", "", "", "", "", ""}));
  EXPECT_TRUE(m.mnuFileMRU[0].Visible);
  EXPECT_EQ(m.mnuFileMRU[0].Caption.get(), "/x/one.KRV");
  EXPECT_FALSE(m.mnuFileMRU[1].Visible);
  EXPECT_TRUE(m.mnuFileBar5.Visible && m.mnuFileMRUClr.Visible && m.mnuFileBar6.Visible);

  mnuFileMRUClr_Click(*app);
  EXPECT_EQ(List(), std::vector<std::string>(6));
  EXPECT_FALSE(m.mnuFileMRU[0].Visible);
  EXPECT_EQ(m.mnuFileMRU[0].Caption.get(), "");
  EXPECT_FALSE(m.mnuFileBar5.Visible || m.mnuFileMRUClr.Visible || m.mnuFileBar6.Visible);
}

}  // namespace
}  // namespace krv::test
