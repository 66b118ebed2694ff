#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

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

// The file that a save replaces: a symlink's target, so that the link stays.
std::string Target(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved)) return resolved;
  return path;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FolderRefusesNewFile(int err) { return err == EACCES || err == EPERM || err == EROFS; }

void SyncFolder(const std::string& folder) {
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);  // the rename is done; a folder that cannot be flushed keeps it all the same
  ::close(dfd);
}

int WriteInPlace(int fd, std::string_view image, const std::function<int(WriteStep)>& hook) {
  if (int err = Fail(hook, WriteStep::WriteInPlace)) return err;
  if (fd < 0) return EBADF;
  if (int err = WriteAll(fd, image, 0)) return err;
  if (::fsync(fd) != 0) return errno;
  return 0;
}

}  // namespace

int ReplaceFileContents(const std::string& path, int& fd, std::string_view image,
                        const std::function<int(WriteStep)>& failHook) {
  const std::string target = Target(path);
  const std::string folder = FolderOf(target);
  std::string temp = folder + "/." + NameOf(target) + ".XXXXXX";

  int err = Fail(failHook, WriteStep::CreateTemp);
  int tfd = -1;
  if (!err) {
    tfd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (tfd < 0) err = errno;
  }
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
    ::close(tfd);
    ::unlink(temp.c_str());
    return err;
  }
  SyncFolder(folder);
  // The new file, open for reading and writing, is the file from now on.
  if (fd >= 0) ::close(fd);
  fd = tfd;
  return 0;
}

}  // namespace krv
