// The files the sheet holds open while it is in use: the data file and the
// binder file. DataFileNo and BindFileNo of the sheet tell whether each is
// open (1) or not (0); the descriptors themselves live here.
#pragma once

#include <functional>
#include <string>

namespace krv {

struct App;

// The steps of writing a file image safely, named to the failure hook.
enum class WriteStep { CreateTemp, Write, Sync, Rename, WriteInPlace, Reserve, Cut };

struct OpenFiles {
  OpenFiles() = default;
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;
  ~OpenFiles();

  int dataFd = -1;
  std::string dataPath;  // the path the data file was opened under
  int bindFd = -1;
  std::string bindPath;  // the path the binder file was opened under

  // For tests: asked before each step of a file write; a non-zero error
  // number makes that step fail with it.
  std::function<int(WriteStep)> failHook;
};

// The open files of the app, made on first use.
OpenFiles& Files(App& app);

// Opens `path` with the open(2) flags given, without waiting on the way (a
// FIFO or a device would block in open or in the first read), and keeps it
// only when it is a regular file. Returns 0 with the descriptor, or the error
// number (EINVAL for anything that is not a regular file or a folder).
int OpenRegularFile(const std::string& path, int flags, int& fd);

// Opens a data file for reading and writing as the sheet's data file
// (closing the one open before); create makes a missing file. Returns 0 or
// the error number.
int OpenDataFile(App& app, const std::string& path, bool create);
// Closes the data file, if any; DataFileNo = 0.
void CloseDataFile(App& app);

// Opens a binder file for reading and writing as the open binder (closing
// the one open before); create makes a missing file. Returns 0 or the error.
int OpenBinderFile(App& app, const std::string& path, bool create);
// Closes the binder file, if any; BindFileNo = 0.
void CloseBinderFile(App& app);

}  // namespace krv
