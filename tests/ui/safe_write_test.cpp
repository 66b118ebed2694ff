// The one writer of files: a fresh temporary copy, flushed and renamed; a
// failing step keeps the old content; the in-place write of a held file.
#include "ui/safe_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/regular_file.h"
#include "ui/temp_files.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Each test works in a new folder of its own, so Names() shows exactly what the test and the
// writer put there, forgotten temporary copies included.
class SafeWriteTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char templ[] = "/tmp/krv-ui-write-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }
  static std::string Read(const std::string& path) {
    std::string text;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(ReadRegularFile(path, text), 0) << path;
    return text;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // The directory iterator promises no order, so the names are sorted before they are compared.
    // It does list names that start with a dot, such as those of the save copies.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The mode argument counts only for a file that does not exist yet. The second write passes 0600
// again, yet the file keeps the 0640 it was given in between, although new content has replaced
// the old.
TEST_F(SafeWriteTest, NewFileGetsTheModeAnOldOneKeepsItsOwn) {
  ASSERT_EQ(WriteFileSafely(Path("a"), "one", 0600), 0);
  struct stat st {};
  ASSERT_EQ(::stat(Path("a").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::chmod(Path("a").c_str(), 0640), 0);
  ASSERT_EQ(WriteFileSafely(Path("a"), "two", 0600), 0);
  ASSERT_EQ(::stat(Path("a").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Read(Path("a")), "two");
  EXPECT_EQ(Names(), std::vector<std::string>{"a"});
}

TEST_F(SafeWriteTest, AFailingStepKeepsTheOldContentAndLeavesNoCopy) {
  ASSERT_EQ(WriteFileSafely(Path("a"), "old", 0644), 0);
  for (WriteStep step : {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    // The callback is asked before the outcome of each step counts: a nonzero errno makes that
    // step fail, 0 lets it go on. ENOSPC must come back unchanged, and each round finds "old"
    // again because the round before left it alone.
    EXPECT_EQ(WriteFileSafely(Path("a"), "new", 0644, [step](WriteStep at) { return at == step ? ENOSPC : 0; }),
              ENOSPC);
    EXPECT_EQ(Read(Path("a")), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
  }
}

TEST_F(SafeWriteTest, ALinkAtTheNameIsFollowedByWriteFileSafelyAndReplacedByReplaceWhole) {
  ASSERT_EQ(WriteFileSafely(Path("target"), "old", 0644), 0);
  fs::create_symlink(Path("target"), Path("link"));
  ASSERT_EQ(WriteFileSafely(Path("link"), "through", 0644), 0);
  EXPECT_TRUE(fs::is_symlink(Path("link")));
  EXPECT_EQ(Read(Path("target")), "through");

  // The rename falls on the link's own name, so the link gives way to a plain file and its former
  // target keeps the text of the earlier write.
  ASSERT_EQ(ReplaceWhole(Path("link"), "own", 0644, {}), 0);
  EXPECT_FALSE(fs::is_symlink(Path("link")));
  EXPECT_EQ(Read(Path("link")), "own");
  EXPECT_EQ(Read(Path("target")), "through");
}

TEST_F(SafeWriteTest, InPlaceWriteCutsTheOldTailAndTellsWhetherItTouchedTheFile) {
  ASSERT_EQ(WriteFileSafely(Path("a"), "a long old content", 0644), 0);
  int fd = -1;
  ASSERT_EQ(OpenRegularFile(Path("a"), O_RDWR, fd), 0);
  // Starts as true so that the false expected below can only have been set by WriteInPlace.
  bool touched = true;
  EXPECT_EQ(WriteInPlace(
                fd, "longer than the old content", [](WriteStep at) { return at == WriteStep::Reserve ? ENOSPC : 0; },
                touched),
            ENOSPC);
  EXPECT_FALSE(touched);
  EXPECT_EQ(Read(Path("a")), "a long old content");
  // Five bytes go over eighteen. Without the cut the file would read "shortg old content".
  EXPECT_EQ(WriteInPlace(fd, "short", {}, touched), 0);
  EXPECT_TRUE(touched);
  EXPECT_EQ(Read(Path("a")), "short");
  ::close(fd);
}

// A descriptor stays with the file it opened, not with the name. The second write renames a fresh
// file over "a", so the name and the descriptor part ways although the path is the same.
TEST_F(SafeWriteTest, NameRefersToTheHeldFileUntilSomethingTakesItsPlace) {
  ASSERT_EQ(WriteFileSafely(Path("a"), "x", 0644), 0);
  int fd = -1;
  ASSERT_EQ(OpenRegularFile(Path("a"), O_RDONLY, fd), 0);
  EXPECT_TRUE(NameRefersTo(Path("a"), fd));
  ASSERT_EQ(WriteFileSafely(Path("a"), "y", 0644), 0);  // another file under the name now
  EXPECT_FALSE(NameRefersTo(Path("a"), fd));
  ::close(fd);
}

// An error here does not mean that the old content is still there, unlike a failure at the rename
// or before it. The caller also gets the descriptor of the new file despite the error and has to
// close it.
TEST_F(SafeWriteTest, AFolderThatCannotBeFlushedAfterTheRenameFailsTheWrite) {
  ASSERT_EQ(WriteFileSafely(Path("a"), "old", 0644), 0);
  int kept = -1;
  EXPECT_EQ(ReplaceWhole(
                Path("a"), "new", 0644, [](WriteStep at) { return at == WriteStep::SyncFolder ? EIO : 0; }, &kept),
            EIO);
  // The rename was done: the new file is there, held, and no copy is left.
  EXPECT_EQ(Read(Path("a")), "new");
  EXPECT_TRUE(NameRefersTo(Path("a"), kept));
  EXPECT_EQ(Names(), std::vector<std::string>{"a"});
  ::close(kept);
}

// On NFS, flock is an exclusive lock on the server, which is granted only
// through a descriptor open for writing; a read-only one gets EBADF.
int NfsLock(int fd, int operation) {
  // O_RDONLY is not a bit that can be tested alone, so the access mode is masked out and compared.
  // Shared locks and unlocking pass straight on to flock.
  if ((operation & LOCK_EX) && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
    errno = EBADF;
    return -1;
  }
  return ::flock(fd, operation);
}

TEST_F(SafeWriteTest, CopiesLeftByKilledWritesAreRemovedOnNfsToo) {
  ASSERT_EQ(WriteFileSafely(Path("c.KRV"), "class", 0644), 0);
  for (const char* left : {".c.KRV.krv-save-AAAAAA", ".c.KRV.krv-save-BBBBBB"})
    ASSERT_EQ(WriteFileSafely(Path(left), "a whole class", 0600), 0);
  // One is still being written by a running save, which holds its lock.
  const int held = ::open(Path(".c.KRV.krv-save-BBBBBB").c_str(), O_RDWR);
  // A flock belongs to the open file, not to the process, so this lock also stands against another
  // descriptor opened by the clean-up in this same process.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  RemoveStaleSaveTemps(Path("c.KRV"), NfsLock);
  EXPECT_EQ(Names(), (std::vector<std::string>{".c.KRV.krv-save-BBBBBB", "c.KRV"}));
  ::close(held);
  // Closing the only descriptor released the lock, so the copy spared by the first pass now counts
  // as abandoned and goes.
  RemoveStaleSaveTemps(Path("c.KRV"), NfsLock);
  EXPECT_EQ(Names(), std::vector<std::string>{"c.KRV"});
}

}  // namespace
}  // namespace ui
