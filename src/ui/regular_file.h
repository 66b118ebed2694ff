// Opening and reading files that something else may have put under the
// name: a FIFO or a device would block in open or in the first read, so
// only a regular file is taken.
#pragma once

#include <string>

namespace ui {

// Opens `path` with the open(2) flags given, without waiting on the way, and
// keeps it only when it is a regular file. Returns 0 with the descriptor, or
// the error number (EISDIR for a folder, EINVAL for anything else that is not
// a regular file).
int OpenRegularFile(const std::string& path, int flags, int& fd);

// The whole content of the regular file `path`. Returns 0 or the error number.
int ReadRegularFile(const std::string& path, std::string& content);

// The name `path` still refers to the open file `fd` itself (no one has
// removed it, put another file or a link in its place).
bool NameRefersTo(const std::string& path, int fd);

}  // namespace ui
