#include "files/recovery.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "ui/host.h"
#include "ui/path_parts.h"
#include "ui/regular_file.h"
#include "ui/safe_write.h"
#include "ui/temp_files.h"

namespace krv {

namespace {

// The longest name a copy may have: the temporary copy of a safe write adds
// 17 characters, and a file name has at most 255 bytes.
constexpr std::size_t kMaxName = 238;

// The end of a copy: a mark, then the sizes of the new image and of the old
// content, and the file's device and inode, each 8 bytes, little-endian.
constexpr std::string_view kTrailerMark = "KRVCOPY1";
constexpr std::size_t kTrailerSize = 8 + 4 * 8;

std::string StateFolder(ui::Host& host) {
  const std::string state = host.EnvironmentValue("XDG_STATE_HOME");
  if (!state.empty() && state[0] == '/') return state + "/KRV/";
  const std::string home = host.EnvironmentValue("HOME");
  if (!home.empty() && home[0] == '/') return home + "/.local/state/KRV/";
  return {};
}

// The file's full path with "%" and "/" written as "%25" and "%2F", so that
// the name tells which file the copy belongs to. A path too long for one
// name keeps its end behind a hash of the whole path.
std::string CopyName(const std::string& path) {
  std::string name;
  for (char c : path) {
    if (c == '%')
      name += "%25";
    else if (c == '/')
      name += "%2F";
    else
      name += c;
  }
  if (name.size() <= kMaxName) return name;
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : path) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  // The end is cut at a byte that starts a character.
  std::size_t from = name.size() - (kMaxName - 17);
  while (from < name.size() && (static_cast<unsigned char>(name[from]) & 0xC0) == 0x80) ++from;
  return std::string(hex) + "-" + name.substr(from);
}

// Makes the folder and the missing folders above it, private to the user.
int MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// The state folder is the user's own, as ssh wants its folder: a folder of
// the user's that no one else may write, in a folder of the user's (or the
// system's) where no one else may rename it away or put another in its
// place. Another user could otherwise plant a copy there to be offered as
// the teacher's file, or read what is saved.
bool OwnFolder(const std::string& folder) {
  const uid_t me = ::geteuid();
  struct stat st {
  }, up{};
  const std::string self = folder.substr(0, folder.size() - 1);
  const std::string parent = ui::FolderOf(self);
  if (::stat(self.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me || (st.st_mode & 022) != 0)
    return false;
  if (::stat(parent.empty() ? "." : parent.c_str(), &up) != 0) return false;
  return (up.st_uid == me || up.st_uid == 0) && ((up.st_mode & 022) == 0 || (up.st_mode & S_ISVTX) != 0);
}

// The copy's path when the state folder is there and the user's own.
std::string OwnCopyPath(ui::Host& host, const std::string& path) {
  const std::string copy = RecoveryCopyPath(host, path);
  return !copy.empty() && OwnFolder(ui::FolderOf(copy)) ? copy : std::string();
}

void PutU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint64_t GetU64(std::string_view in, std::size_t at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}

// The whole content of the open file, read from its first byte.
int ReadAll(int fd, std::string& content) {
  content.clear();
  char buf[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buf, sizeof buf, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    content.append(buf, static_cast<std::size_t>(n));
    at += n;
  }
}

// A copy split into its parts; false for a copy without them (one that an
// earlier version of the program wrote, or anything else).
struct CopyParts {
  std::string_view image, old;
  uint64_t dev = 0, ino = 0;
};
bool SplitCopy(std::string_view copy, CopyParts& parts) {
  if (copy.size() < kTrailerSize) return false;
  const std::size_t at = copy.size() - kTrailerSize;
  if (copy.substr(at, kTrailerMark.size()) != kTrailerMark) return false;
  const uint64_t newSize = GetU64(copy, at + 8), oldSize = GetU64(copy, at + 16);
  if (newSize > at || oldSize != at - newSize) return false;
  parts.image = copy.substr(0, newSize);
  parts.old = copy.substr(newSize, oldSize);
  parts.dev = GetU64(copy, at + 24);
  parts.ino = GetU64(copy, at + 32);
  return true;
}

// What the file is, when every byte of it is the new image's or the old
// content's at its place (or the zero of space reserved past the old end)
// and it has one of the lengths a write in place passes through: Old when
// no byte had to come from the new image, Same when the new image is whole
// at its start (what follows is never read), else Mixed; Other otherwise.
CopyState MixOf(std::string_view file, std::string_view image, std::string_view old) {
  const std::size_t n = file.size();
  if (n != old.size() && n != image.size() && n != std::max(old.size(), image.size())) return CopyState::Other;
  bool someNew = false, imageCut = n < image.size();
  for (std::size_t i = 0; i < n; ++i) {
    const bool fromNew = i < image.size() && file[i] == image[i];
    const bool fromOld = i < old.size() ? file[i] == old[i] : file[i] == '\0';
    if (!fromNew && !fromOld) return CopyState::Other;
    someNew |= !fromOld;
    imageCut |= i < image.size() && !fromNew;
  }
  if (!someNew) return CopyState::Old;
  return imageCut ? CopyState::Mixed : CopyState::Same;
}

CopyState Compare(std::string_view file, const struct stat& held, const CopyParts& copy) {
  if (file == copy.image) return CopyState::Same;
  if (static_cast<uint64_t>(held.st_dev) != copy.dev || static_cast<uint64_t>(held.st_ino) != copy.ino)
    return CopyState::Other;
  return MixOf(file, copy.image, copy.old);
}

// Renames `from` to `to` unless something is there (an earlier copy set
// aside stays); where the file system cannot rename so (NFS), a link to the
// new name is made and the old one removed.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::string RecoveryCopyPath(ui::Host& host, const std::string& path) {
  const std::string folder = StateFolder(host);
  if (folder.empty()) return {};
  return folder + CopyName(ui::LinkTarget(path));
}

std::string RecoveryFolder(ui::Host& host) { return StateFolder(host); }

int WriteRecoveryCopy(ui::Host& host, const std::string& path, int fd, std::string_view image) {
  const std::string copy = RecoveryCopyPath(host, path);
  if (copy.empty()) return ENOENT;
  if (const int err = MakeFolders(ui::FolderOf(copy))) return err;
  if (!OwnFolder(ui::FolderOf(copy))) return kStateFolderRefused;
  struct stat held {};
  if (::fstat(fd, &held) != 0) return errno;
  std::string bytes(image);
  std::string old;
  if (const int err = ReadAll(fd, old)) return err;
  bytes += old;
  bytes += kTrailerMark;
  PutU64(bytes, image.size());
  PutU64(bytes, old.size());
  PutU64(bytes, static_cast<uint64_t>(held.st_dev));
  PutU64(bytes, static_cast<uint64_t>(held.st_ino));
  return ui::ReplaceWhole(copy, bytes, 0600, {});
}

CopyState ExamineRecoveryCopy(ui::Host& host, const std::string& path, int fd) {
  const std::string copy = OwnCopyPath(host, path);
  if (copy.empty()) return CopyState::None;
  ui::RemoveStaleSaveTemps(copy);
  std::string bytes, file;
  if (ui::ReadRegularFile(copy, bytes) != 0) return CopyState::None;
  CopyParts parts;
  struct stat held {};
  if (!SplitCopy(bytes, parts) || ::fstat(fd, &held) != 0 || ReadAll(fd, file) != 0) return CopyState::Other;
  return Compare(file, held, parts);
}

int ReadRecoveryImage(ui::Host& host, const std::string& path, std::string& image) {
  const std::string copy = OwnCopyPath(host, path);
  if (copy.empty()) return ENOENT;
  std::string bytes;
  if (const int err = ui::ReadRegularFile(copy, bytes)) return err;
  CopyParts parts;
  if (!SplitCopy(bytes, parts)) return EINVAL;
  image = std::string(parts.image);
  return 0;
}

int SetRecoveryCopyAside(ui::Host& host, const std::string& path, std::string& aside) {
  const std::string copy = OwnCopyPath(host, path);
  if (copy.empty()) return ENOENT;
  const std::string name = ui::NameOf(ui::LinkTarget(path));
  const std::size_t dot = name.rfind('.');
  std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string ext = name.substr(stem.size()).substr(0, 16);
  // Room for the words added, cut at a byte that starts a character.
  std::size_t keep = std::min<std::size_t>(stem.size(), 200);
  while (keep > 0 && keep < stem.size() && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80) --keep;
  stem.resize(keep);
  for (int n = 1; n < 1000; ++n) {
    const std::string to =
        ui::FolderOf(copy) + stem + "-中断した保存" + (n > 1 ? std::to_string(n) : std::string()) + ext;
    if (const int err = MoveWithoutReplacing(copy, to); err != EEXIST) {
      if (!err) aside = to;
      return err;
    }
  }
  return EEXIST;
}

void RemoveRecoveryCopy(ui::Host& host, const std::string& path) {
  const std::string copy = OwnCopyPath(host, path);
  if (!copy.empty()) ::unlink(copy.c_str());
}

}  // namespace krv
