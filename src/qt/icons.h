// Pictures of the toolbar buttons: the icon theme's standard icons on the
// main toolbar (with pictures of our own where the theme has none), drawn
// marks on the data toolbar.
#pragma once

#include <QIcon>
#include <string>

namespace krv::qt {

QIcon ToolIcon(const std::string& key);

}  // namespace krv::qt
