// The parts of the file paths the sheet keeps (Linux paths, "/" between
// folders), in one place.
#pragma once

#include <string>

#include "ui/path_parts.h"

namespace ui {
class Host;
}

namespace krv {

using ui::FolderOf;
using ui::NameOf;
// A path made absolute against the current folder; an empty path is the
// current folder itself (ending in "/").
std::string AbsolutePath(ui::Host& host, const std::string& path);
// Two folders name one place: links and "." or ".." steps resolved as far as
// they exist; an empty folder is the current one.
bool SameFolder(const std::string& a, const std::string& b);

}  // namespace krv
