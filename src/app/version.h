// The program's version as its windows show it.
#pragma once

#include <string>

#include "sheet/config.h"

namespace krv {

// Major, minor and revision joined by ".", each a plain decimal number: "2.1.2".
inline std::string VersionNumberText() {
  return std::to_string(config::VersionMajor) + "." + std::to_string(config::VersionMinor) + "." +
         std::to_string(config::VersionRevision);
}

}  // namespace krv
