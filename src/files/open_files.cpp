#include "files/open_files.h"

#include <fcntl.h>
#include <sys/stat.h>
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
  return OpenRegularFile(path, O_RDWR | (create ? O_CREAT : 0), fd);
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, int& fd) {
  const int opened = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (opened < 0) return errno ? errno : EIO;
  struct stat st {};
  if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(opened);
    return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  }
  // Reads and writes of the regular file wait as usual.
  ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  fd = opened;
  return 0;
}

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
