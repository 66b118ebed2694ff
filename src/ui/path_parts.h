// The parts of a file path (Linux paths, "/" between folders).
#pragma once

#include <string>

namespace ui {

// The folder part of a path, ending in "/"; empty for a bare name.
std::string FolderOf(const std::string& path);
// The name after the last "/"; the whole text for a bare name.
std::string NameOf(const std::string& path);

}  // namespace ui
