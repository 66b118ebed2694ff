#include "ui/safe_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ui/path_parts.h"
#include "ui/temp_files.h"

namespace ui {

namespace {

int Fail(const WriteHook& hook, WriteStep step) { return hook ? hook(step) : 0; }

int WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Flushes the folder, so that the rename in it reaches the disk. A folder
// whose file system has nothing to flush for it (EINVAL) is flushed.
int SyncFolder(const std::string& folder, const WriteHook& hook) {
  if (int err = Fail(hook, WriteStep::SyncFolder)) return err;
  const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return errno;
  const int err = ::fsync(dfd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(dfd);
  return err;
}

// The new file takes the old one's permissions and, where allowed, owner.
void TakeOwnerAndMode(int tfd, const std::string& target, mode_t mode) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    ::fchmod(tfd, st.st_mode & 07777);
    if (::fchown(tfd, st.st_uid, st.st_gid) != 0) {
      // Only the owner's group may be unavailable to us; the file stays ours.
    }
  } else {
    ::fchmod(tfd, mode);
  }
}

// The disk space for a longer image, taken before the first old byte
// changes: a full disk or a used-up quota fails here with the file as it was.
int Reserve(int fd, off_t oldSize, off_t newSize, const WriteHook& hook) {
  if (newSize <= oldSize) return 0;
  int err = Fail(hook, WriteStep::Reserve);
  if (!err) err = ::posix_fallocate(fd, 0, newSize);
  if (err && ::ftruncate(fd, oldSize) != 0) {
    // What the reservation added lies after the old content and is never read.
  }
  return err;
}

}  // namespace

bool FolderRefusesNewFile(int err) { return err == EACCES || err == EPERM || err == EROFS; }

int ReplaceWhole(const std::string& target, std::string_view image, mode_t mode, const WriteHook& hook, int* keptFd) {
  const std::string folder = FolderOf(target);
  RemoveStaleSaveTemps(target);

  std::string temp;
  int tfd = -1;
  int err = Fail(hook, WriteStep::CreateTemp);
  if (!err) err = CreateSaveTemp(folder, NameOf(target), temp, tfd);
  if (err) return err;
  TakeOwnerAndMode(tfd, target, mode);

  err = Fail(hook, WriteStep::Write);
  if (!err) err = WriteAll(tfd, image);
  if (!err) err = Fail(hook, WriteStep::Sync);
  if (!err && ::fsync(tfd) != 0) err = errno;
  if (!err) err = Fail(hook, WriteStep::Rename);
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    ::close(tfd);
    return err;
  }
  err = SyncFolder(folder, hook);
  ::flock(tfd, LOCK_UN);
  if (keptFd)
    *keptFd = tfd;
  else
    ::close(tfd);
  return err;
}

int WriteInPlace(int fd, std::string_view image, const WriteHook& hook, bool& touched) {
  touched = false;
  if (int err = Fail(hook, WriteStep::WriteInPlace)) return err;
  if (fd < 0) return EBADF;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  const auto newSize = static_cast<off_t>(image.size());
  if (int err = Reserve(fd, st.st_size, newSize, hook)) return err;
  touched = true;
  if (int err = WriteAll(fd, image)) return err;
  if (::fsync(fd) != 0) return errno;
  // Nothing of the old content stays behind the new end.
  if (int err = Fail(hook, WriteStep::Cut)) return err;
  if (::ftruncate(fd, newSize) != 0 || ::fsync(fd) != 0) return errno;
  return 0;
}

int WriteFileSafely(const std::string& path, std::string_view image, mode_t mode, const WriteHook& hook) {
  struct stat st {};
  const bool link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  return ReplaceWhole(link ? LinkTarget(path) : path, image, mode, hook);
}

}  // namespace ui
