// Pictures of the toolbar buttons, drawn by the program.
#pragma once

#include <QIcon>
#include <string>

namespace krv::qt {

QIcon ToolIcon(const std::string& key);

}  // namespace krv::qt
