// The parts of the file paths the sheet keeps (Linux paths, "/" between
// folders), in one place.
#pragma once

#include <string>

namespace ui {
class Host;
}

namespace krv {

// The folder part of a path, ending in "/"; empty for a bare name.
std::string FolderOf(const std::string& path);
// The name after the last "/"; the whole text for a bare name.
std::string NameOf(const std::string& path);
// A path made absolute against the current folder; an empty path is the
// current folder itself (ending in "/").
std::string AbsolutePath(ui::Host& host, const std::string& path);
// Two folders name one place: links and "." or ".." steps resolved as far as
// they exist; an empty folder is the current one.
bool SameFolder(const std::string& a, const std::string& b);

}  // namespace krv
