/*
 * Gives the fuzz harnesses a laid-out app, a scratch folder, whole-file access and a pass through
 * the block parsers alone. A failed check prints its reason and aborts, which libFuzzer records as
 * a crash. The parsers' sheet is static, so it is carried over from one input to the next.
 */
#include "harness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "files/data_file_format.h"
#include "files/earlier_convert.h"
#include "files/password.h"
#include "sheet/init.h"
#include "sheet/sync.h"

namespace krv::fuzz {

void CheckFailed(const char* what) {
  std::fprintf(stderr, "harness check failed: %s\n", what);
  std::abort();
}

Window::Window() : app_(std::make_unique<App>(host_)) {
  App& a = *app_;
  a.s.BindVerNow = "KRVBIND100";
  a.frmMain.Grid1.SetRows(kGridRows);
  InitData(a, 0);
  SetRowNum(a);
  SetItem(a);
}

Window::~Window() = default;

void Window::ClearRecords() {
  host_.messages.clear();
  host_.shownForms.clear();
}

ScratchFolder::ScratchFolder() {
  const bool shm = ::access("/dev/shm", W_OK) == 0;
  std::string templ = std::string(shm ? "/dev/shm" : "/tmp") + "/krv-fuzz-XXXXXX";
  // mkdtemp writes the real name over the six X's in place, so templ holds the folder's path only
  // after this call.
  Check(::mkdtemp(templ.data()) != nullptr, "scratch folder");
  dir_ = templ;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

bool ParsesAsDataFile(std::string_view bytes) {
  static const auto scratch = std::make_unique<Sheet>();
  MemorySource src(bytes);
  ByteReader r(src);
  DataFileFront front;
  if (!ReadDataVer(r, front.head.DataVer)) return false;
  if (front.head.DataVer == kDataVerEarlier) {
    // ReadDataVer has moved r past the version, so the earlier reader gets a fresh source from the
    // first byte.
    MemorySource whole(bytes);
    ByteReader again(whole);
    const auto result = ReadEarlierFile(again, *scratch, [](Sheet&) { return true; });
    WipePassword(scratch->Password);
    return result.kind == EarlierReadResult::kOk;
  }
  if (front.head.DataVer != kDataVer || ReadFrontAfterVersion(r, front) != kStepOk) return false;
  IsSaneStoredForm(front.password.stored);
  DataHead head = front.head;
  // ReadBody gets a copy of the head with MKantenNum within 3 to 5: a stored 9 becomes 4, a 5
  // stays.
  if (head.MKantenNum < 3 || head.MKantenNum > 5) head.MKantenNum = 4;
  return ReadBody(r, head, *scratch) == kStepOk;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it also reports a
  // failed flush.
  return std::fclose(f) == 0 && ok;
}

std::string ReadWholeFile(const std::string& path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

}  // namespace krv::fuzz
