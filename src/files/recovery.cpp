#include "files/recovery.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "ui/host.h"
#include "ui/path_parts.h"
#include "ui/safe_write.h"
#include "ui/temp_files.h"

namespace krv {

namespace {

// The longest name a copy may have: the temporary copy of a safe write adds
// 17 characters, and a file name has at most 255 bytes.
constexpr std::size_t kMaxName = 238;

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

}  // namespace

std::string RecoveryCopyPath(ui::Host& host, const std::string& dataPath) {
  const std::string folder = StateFolder(host);
  if (folder.empty()) return {};
  return folder + CopyName(ui::LinkTarget(dataPath));
}

int WriteRecoveryCopy(ui::Host& host, const std::string& dataPath, std::string_view image) {
  const std::string copy = RecoveryCopyPath(host, dataPath);
  if (copy.empty()) return ENOENT;
  if (const int err = MakeFolders(ui::FolderOf(copy))) return err;
  return ui::ReplaceWhole(copy, image, 0600, {});
}

void RemoveRecoveryCopy(ui::Host& host, const std::string& dataPath) {
  const std::string copy = RecoveryCopyPath(host, dataPath);
  if (!copy.empty()) ::unlink(copy.c_str());
}

}  // namespace krv
