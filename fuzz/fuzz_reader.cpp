// libFuzzer target for the data file reader: every input is read by the
// block parsers, and then loaded as a data file into a fresh main window
// (the path of a protected file ends at its password dialog, which the fake
// host closes). With KRV_FUZZ_SEEDS=<folder> set it first writes a few valid
// files there to start a corpus from, and exits; with KRV_FUZZ_PARSE_ONLY set
// it runs the block parsers alone, many times faster.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/binder_file.h"
#include "files/byte_io.h"
#include "files/data_file_format.h"
#include "files/password.h"
#include "files/reader.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "support/fake_host.h"

namespace {

using namespace krv;

void ParseOnly(std::string_view bytes) {
  MemorySource src(bytes);
  ByteReader r(src);
  DataFileFront front;
  if (!ReadDataVer(r, front.head.DataVer)) return;
  if (ReadFrontAfterVersion(r, front) != kStepOk) return;
  IsSaneStoredForm(front.password.stored);
  auto fresh = std::make_unique<Sheet>();
  DataHead head = front.head;
  if (head.MKantenNum < 3 || head.MKantenNum > 5) head.MKantenNum = 4;
  ReadBody(r, head, *fresh);

  MemorySource bsrc(bytes);
  ByteReader br(bsrc);
  BinderContents binder;
  if (ReadBinderHead(br, binder)) ReadBinderEntries(br, binder);
}

void LoadAsFile(std::string_view bytes) {
  const int fd = ::memfd_create("krv-fuzz", MFD_CLOEXEC);
  if (fd < 0) return;
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    ::close(fd);
    return;
  }
  krv::test::FakeHost host;
  auto app = std::make_unique<App>(host);
  app->frmMain.Grid1.SetRows(kGridRows);
  InitData(*app, 0);
  SetItem(*app);
  app->s.DataFileName = "/proc/self/fd/" + std::to_string(fd);
  if (LoadData2(*app, 1) == 1) {
    SetRowNum(*app);
    SetItem(*app);
    DispData(*app, 0);
  }
  app.reset();
  ::close(fd);
}

void WriteSeed(const std::string& folder, const std::string& name, const std::string& bytes) {
  if (FILE* f = std::fopen((folder + "/" + name).c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

void WriteSeeds(const std::string& folder) {
  krv::test::FakeHost host;
  auto app = std::make_unique<App>(host);
  app->frmMain.Grid1.SetRows(kGridRows);
  InitData(*app, 0);
  Sheet& s = app->s;
  s.Head.DataVer = "KRV200";
  WriteSeed(folder, "empty.KRV", BuildDataFileImage(s, {}));
  s.Head.Title = "２年３組";
  s.UserName = "担任";
  for (int i = 1; i <= 3; ++i) {
    const int slot = TakeFreeSlot(s);
    s.Student[slot].Simei = "生徒" + std::to_string(i);
    s.Student[slot].Score[0][0][1] = static_cast<float>(i);
    s.Student[slot].Memo = "メモ";
    s.RowIdx[++s.RowIdx[0]] = static_cast<int16_t>(slot);
  }
  s.Head.StudentNum = s.RowIdx[0];
  const std::vector<float> heights(3, 300.0f);
  WriteSeed(folder, "three.KRV", BuildDataFileImage(s, heights));
  s.Head.Protect = 1;
  s.Password.form = PasswordRec::kStored;
  s.Password.stored = "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g";
  WriteSeed(folder, "protected.KRV", BuildDataFileImage(s, heights));
  WriteSeed(folder, "binder.BND", BuildBinderImage({"a.KRV", "b.KRV"}));
}

}  // namespace

static bool parseOnly = false;  // set once at start-up

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  parseOnly = std::getenv("KRV_FUZZ_PARSE_ONLY") != nullptr;
  if (const char* folder = std::getenv("KRV_FUZZ_SEEDS")) {
    WriteSeeds(folder);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ParseOnly(bytes);
  if (!parseOnly) LoadAsFile(bytes);
  return 0;
}
