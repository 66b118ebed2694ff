#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/paths.h"
#include "files/temp_files.h"

namespace krv {

namespace {

int Fail(const std::function<int(WriteStep)>& hook, WriteStep step) { return hook ? hook(step) : 0; }

int WriteAll(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

bool FolderRefusesNewFile(int err) { return err == EACCES || err == EPERM || err == EROFS; }

void SyncFolder(const std::string& folder) {
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);  // the rename is done; a folder that cannot be flushed keeps it all the same
  ::close(dfd);
}

// The disk space for a longer image, taken before the first old byte
// changes: a full disk or a used-up quota fails here with the file as it was.
int Reserve(int fd, off_t oldSize, off_t newSize, const std::function<int(WriteStep)>& hook) {
  if (newSize <= oldSize) return 0;
  int err = Fail(hook, WriteStep::Reserve);
  if (!err) err = ::posix_fallocate(fd, 0, newSize);
  if (err && ::ftruncate(fd, oldSize) != 0) {
    // What the reservation added lies after the old content and is never read.
  }
  return err;
}

int WriteInPlace(int fd, std::string_view image, const std::function<int(WriteStep)>& hook) {
  if (int err = Fail(hook, WriteStep::WriteInPlace)) return err;
  if (fd < 0) return EBADF;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  const auto newSize = static_cast<off_t>(image.size());
  if (int err = Reserve(fd, st.st_size, newSize, hook)) return err;
  if (int err = WriteAll(fd, image, 0)) return err;
  if (::fsync(fd) != 0) return errno;
  // Nothing of the old content stays behind the new end.
  if (int err = Fail(hook, WriteStep::Cut)) return err;
  if (::ftruncate(fd, newSize) != 0 || ::fsync(fd) != 0) return errno;
  return 0;
}

}  // namespace

int ReplaceFileContents(const std::string& path, int& fd, std::string_view image,
                        const std::function<int(WriteStep)>& failHook) {
  const std::string target = SaveTarget(path);
  const std::string folder = FolderOf(target);
  RemoveStaleSaveTemps(target);

  std::string temp;
  int tfd = -1;
  int err = Fail(failHook, WriteStep::CreateTemp);
  if (!err) err = CreateSaveTemp(folder, NameOf(target), temp, tfd);
  if (err) return FolderRefusesNewFile(err) ? WriteInPlace(fd, image, failHook) : err;

  // The new file takes the old one's permissions and, where allowed, owner.
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    ::fchmod(tfd, st.st_mode & 07777);
    if (::fchown(tfd, st.st_uid, st.st_gid) != 0) {
      // Only the owner's group may be unavailable to us; the file stays ours.
    }
  } else {
    ::fchmod(tfd, 0644);
  }

  err = Fail(failHook, WriteStep::Write);
  if (!err) err = WriteAll(tfd, image, 0);
  if (!err) err = Fail(failHook, WriteStep::Sync);
  if (!err && ::fsync(tfd) != 0) err = errno;
  if (!err) err = Fail(failHook, WriteStep::Rename);
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    ::close(tfd);
    return err;
  }
  SyncFolder(folder.empty() ? "." : folder);
  // The new file, open for reading and writing, is the file from now on.
  ::flock(tfd, LOCK_UN);
  if (fd >= 0) ::close(fd);
  fd = tfd;
  return 0;
}

}  // namespace krv
