#include "ui/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "ui/path_parts.h"
#include "ui/regular_file.h"

namespace ui {

namespace {

constexpr std::string_view kMark = ".krv-save-";
constexpr std::size_t kRandomChars = 6;  // the XXXXXX of mkostemp

std::string Prefix(const std::string& name) { return "." + name + std::string(kMark); }

bool IsTempOf(std::string_view entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + kRandomChars || !entry.starts_with(prefix)) return false;
  for (char c : entry.substr(prefix.size()))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Removes one leftover copy when no one holds its lock. A copy that may not
// be opened for writing (another user's) is locked through a descriptor
// open for reading, which is enough where locks are not kept by a server.
void RemoveIfStale(const std::string& path, const LockCall& lock) {
  constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.c_str(), O_RDWR | kFlags);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lock(fd, LOCK_EX | LOCK_NB) == 0 && NameRefersTo(path, fd))
    ::unlink(path.c_str());
  ::close(fd);  // releases the lock
}

}  // namespace

int SystemLock(int fd, int operation) { return ::flock(fd, operation); }

std::string LinkTarget(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved)) return resolved;
  return path;
}

int CreateSaveTemp(const std::string& folder, const std::string& name, std::string& tempPath, int& fd) {
  // A copy that another running copy's clean-up removed between its creation
  // and its lock is given up for a fresh name.
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::string path = folder + Prefix(name) + std::string(kRandomChars, 'X');
    const int tfd = ::mkostemp(path.data(), O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (tfd < 0) return errno;
    // Where the file system has no locks the copy goes unlocked; a clean-up
    // removes only what it could lock, so it leaves such a copy alone.
    const bool taken = ::flock(tfd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (taken && NameRefersTo(path, tfd)) {
      tempPath = std::move(path);
      fd = tfd;
      return 0;
    }
    ::close(tfd);
  }
  return EAGAIN;
}

void RemoveStaleSaveTemps(const std::string& path, const LockCall& lock) {
  const std::string folder = FolderOf(path);
  const std::string prefix = Prefix(NameOf(path));
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir))
    if (IsTempOf(entry->d_name, prefix)) RemoveIfStale(folder + entry->d_name, lock);
  ::closedir(dir);
}

}  // namespace ui
