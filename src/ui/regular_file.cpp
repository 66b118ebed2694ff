/*
 * Opens a path first and checks its type on the descriptor, so the file checked is the file used
 * even if the name changes meanwhile; the whole-file read builds on that open.
 */
#include "ui/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ui {

int OpenRegularFile(const std::string& path, int flags, int& fd) {
  // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer; 0644 counts only when
  // `flags` creates the file.
  const int opened = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (opened < 0) return errno ? errno : EIO;
  struct stat st {};
  if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(opened);
    return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  }
  // Reads and writes of the regular file wait as usual.
  ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  fd = opened;
  return 0;
}

int ReadRegularFile(const std::string& path, std::string& content) {
  int fd = -1;
  if (const int err = OpenRegularFile(path, O_RDONLY, fd)) return err;
  std::string text;
  char buf[65536];
  int err = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // A read error midway leaves the caller's `content` unchanged.
  if (!err) content = std::move(text);
  return err;
}

bool NameRefersTo(const std::string& path, int fd) {
  struct stat held {
  }, named{};
  // lstat does not follow links, so a symbolic link now at `path` fails the match even if it leads
  // to the same file.
  return fd >= 0 && ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace ui
