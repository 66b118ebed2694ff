#include "files/open_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "sheet/app.h"

namespace krv {

namespace {

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

int OpenRW(const std::string& path, bool create, int& fd) {
  const int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
  const int opened = ::open(path.c_str(), flags, 0644);
  if (opened < 0) return errno ? errno : EIO;
  fd = opened;
  return 0;
}

}  // namespace

OpenFiles::~OpenFiles() {
  CloseFd(dataFd);
  CloseFd(bindFd);
}

OpenFiles& Files(App& app) {
  if (!app.files) app.files = std::make_shared<OpenFiles>();
  return *app.files;
}

int OpenDataFile(App& app, const std::string& path, bool create) {
  CloseDataFile(app);
  OpenFiles& f = Files(app);
  const int err = OpenRW(path, create, f.dataFd);
  if (err) return err;
  f.dataPath = path;
  app.s.DataFileNo = 1;
  return 0;
}

void CloseDataFile(App& app) {
  OpenFiles& f = Files(app);
  CloseFd(f.dataFd);
  f.dataPath.clear();
  app.s.DataFileNo = 0;
}

int OpenBinderFile(App& app, const std::string& path, bool create) {
  CloseBinderFile(app);
  OpenFiles& f = Files(app);
  const int err = OpenRW(path, create, f.bindFd);
  if (err) return err;
  f.bindPath = path;
  app.s.BindFileNo = 1;
  return 0;
}

void CloseBinderFile(App& app) {
  OpenFiles& f = Files(app);
  CloseFd(f.bindFd);
  f.bindPath.clear();
  app.s.BindFileNo = 0;
}

}  // namespace krv
