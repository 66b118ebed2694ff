/*
 * Makes paths absolute and compares folders by the place they lead to.
 */
#include "files/paths.h"

#include <filesystem>

#include "ui/host.h"

namespace krv {

std::string AbsolutePath(ui::Host& host, const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::string cwd = host.CurrentDir();
  // The separator is added only when missing: "/" and "a" give "/a".
  if (cwd.empty() || cwd.back() != '/') cwd += '/';
  return cwd + path;
}

bool SameFolder(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  const auto place = [](const std::string& folder) {
    const fs::path p(folder.empty() ? std::string(".") : folder);
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(p, ec);
    // If resolving fails, the spelling decides, tidied so that "a/./b" still equals "a/b".
    return ec ? p.lexically_normal() : resolved;
  };
  return place(a) == place(b);
}

}  // namespace krv
