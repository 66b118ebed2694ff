#include "files/paths.h"

#include <filesystem>

#include "ui/host.h"

namespace krv {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AbsolutePath(ui::Host& host, const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::string cwd = host.CurrentDir();
  if (cwd.empty() || cwd.back() != '/') cwd += '/';
  return cwd + path;
}

bool SameFolder(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  const auto place = [](const std::string& folder) {
    const fs::path p(folder.empty() ? std::string(".") : folder);
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : resolved;
  };
  return place(a) == place(b);
}

}  // namespace krv
