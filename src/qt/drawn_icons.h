// The main toolbar's own pictures, drawn by the program at every size: the
// fallback where the desktop's icon theme has no icon of the standard name.
#pragma once

#include <QIcon>
#include <string>

namespace krv::qt {

// The picture of a main toolbar button by its key ("Print", "Copy", "Lock",
// ...); a null icon for a key without one.
QIcon DrawnIcon(const std::string& key);

}  // namespace krv::qt
