// The files the sheet holds open while it is in use: the data file and the
// binder file. DataFileNo and BindFileNo of the sheet tell whether each is
// open (1) or not (0); the descriptors themselves live here.
#pragma once

#include <functional>
#include <string>

#include "ui/regular_file.h"
#include "ui/safe_write.h"

namespace krv {

struct App;

using ui::OpenRegularFile;
using ui::WriteStep;

struct OpenFiles {
  OpenFiles() = default;
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;
  ~OpenFiles();

  int dataFd = -1;
  std::string dataPath;       // the path the data file was opened under
  bool dataLink = false;      // a link stood there: saves follow it, to the file read only
  bool dataReadOnly = false;  // the file may be read but not written
  int bindFd = -1;
  std::string bindPath;  // the path the binder file was opened under
  bool bindLink = false;

  // For tests: asked before each step of a file write; a non-zero error
  // number makes that step fail with it.
  ui::WriteHook failHook;
};

// The open files of the app, made on first use.
OpenFiles& Files(App& app);

// Opens a data file for reading and writing as the sheet's data file
// (closing the one open before); create makes a missing file. A file that
// may be read but not written is opened for reading (dataReadOnly). A name
// that is not a link is opened only as the file it names, and saves keep to
// that file. Returns 0 or the error number.
int OpenDataFile(App& app, const std::string& path, bool create);
// Closes the data file, if any; DataFileNo = 0.
void CloseDataFile(App& app);

// Opens a binder file for reading and writing as the open binder (closing
// the one open before); create makes a missing file. Returns 0 or the error.
int OpenBinderFile(App& app, const std::string& path, bool create);
// Closes the binder file, if any; BindFileNo = 0.
void CloseBinderFile(App& app);

}  // namespace krv
