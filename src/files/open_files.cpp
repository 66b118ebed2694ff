/*
 * Holds one data file and one binder open at a time, with the descriptors in OpenFiles and an open
 * flag for each in the sheet. Opening closes the previous file first and sets path and flag only
 * on success, so after a failure the flag stays 0.
 */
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
  // With -1 stored, a second call cannot close a number the system has since given to another
  // file.
  fd = -1;
}

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Opens for reading and writing; `readOnly` allows a file that refuses
// writing to be opened for reading instead.
int OpenRW(const std::string& path, bool create, int& fd, bool& link, bool* readOnly) {
  link = IsLink(path);
  // O_NOFOLLOW makes the open fail if a link takes the plain file's place after the lstat check.
  const int noFollow = link ? 0 : O_NOFOLLOW;
  const int err = OpenRegularFile(path, O_RDWR | (create ? O_CREAT : 0) | noFollow, fd);
  if (readOnly) *readOnly = false;
  // Only a refusal to write leads to the read-only attempt; a missing file, for one, is reported
  // at once. Binders pass a null readOnly and so never fall back.
  if (!readOnly || (err != EACCES && err != EPERM && err != EROFS)) return err;
  // When reading is refused too, the caller gets the error of the first attempt.
  if (OpenRegularFile(path, O_RDONLY | noFollow, fd) != 0) return err;
  *readOnly = true;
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
  const int err = OpenRW(path, create, f.dataFd, f.dataLink, &f.dataReadOnly);
  if (err) return err;
  f.dataPath = path;
  app.s.DataFileNo = 1;
  return 0;
}

void CloseDataFile(App& app) {
  OpenFiles& f = Files(app);
  CloseFd(f.dataFd);
  f.dataPath.clear();
  f.dataLink = f.dataReadOnly = false;
  app.s.DataFileNo = 0;
}

int OpenBinderFile(App& app, const std::string& path, bool create) {
  CloseBinderFile(app);
  OpenFiles& f = Files(app);
  const int err = OpenRW(path, create, f.bindFd, f.bindLink, nullptr);
  if (err) return err;
  f.bindPath = path;
  app.s.BindFileNo = 1;
  return 0;
}

void CloseBinderFile(App& app) {
  OpenFiles& f = Files(app);
  CloseFd(f.bindFd);
  f.bindPath.clear();
  f.bindLink = false;
  app.s.BindFileNo = 0;
}

}  // namespace krv
