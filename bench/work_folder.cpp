/*
 * One static string holds the run folder's path for the three public functions: MakeWorkFolder
 * fills it, NewFolder builds on it, and RemoveWorkFolder deletes the tree and empties it.
 * NewFolder therefore belongs between the other two.
 */
#include "work_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace krv::bench {

namespace {

std::string& work() {
  static std::string folder;
  return folder;
}

// A fresh folder from `prefix` and six characters mkdtemp chooses; empty
// when it could not be made.
std::string makeUnique(const std::string& prefix) {
  // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> name(prefix.begin(), prefix.end());
  for (char c : std::string("XXXXXX")) name.push_back(c);
  name.push_back('\0');
  return ::mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}

bool makeInside(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }

}  // namespace

bool MakeWorkFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // Unset and empty both give /tmp; "/var/tmp//" is trimmed to "/var/tmp", while a lone "/" stays.
  std::string base = tmp && *tmp ? tmp : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  work() = makeUnique(base + "/krv-bench-");
  if (work().empty()) return false;
  const std::string config = work() + "/config", state = work() + "/state", runtime = work() + "/runtime";
  if (!makeInside(config) || !makeInside(state)) return false;
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("XDG_STATE_HOME", state.c_str(), 1);
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  // A value already set is kept and no runtime folder is made; failing to make one does not fail
  // the call.
  if (!(run && *run) && makeInside(runtime)) ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  return true;
}

void RemoveWorkFolder() {
  // Empty after a failed mkdtemp or an earlier removal, so a repeated call does nothing.
  if (work().empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(work(), ignored);
  work().clear();
}

std::string NewFolder() { return makeUnique(work() + "/sheet-"); }

}  // namespace krv::bench
