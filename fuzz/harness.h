// What the fuzz harnesses share: one main window as the start-up leaves it,
// made once and used for every input (as the running program opens file
// after file), and files that hold an input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sheet/app.h"
#include "support/fake_host.h"

namespace krv::fuzz {

inline std::string_view Input(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run when a harness's own check fails, as a crash would.
[[noreturn]] void CheckFailed(const char* what);
inline void Check(bool ok, const char* what) {
  if (!ok) CheckFailed(what);
}

// The fake host and the app on it, with an empty sheet laid out.
class Window {
 public:
  Window();
  ~Window();
  App& app() { return *app_; }
  test::FakeHost& host() { return host_; }
  // Forgets what the host recorded for the last input.
  void ClearRecords();

 private:
  test::FakeHost host_;
  std::unique_ptr<App> app_;
};

// A scratch folder of the harness (in memory where the system has /dev/shm),
// removed when the harness ends.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  // The path of `name` in the folder.
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

// Reads the input with the block parsers alone (no main window), the data
// file of the current or the earlier version, into a sheet kept for the
// purpose: true when every block and student was read, so that the reader
// would go on to make it the sheet (a protected file's password apart).
// Most inputs a fuzzer makes end here, which keeps the harnesses quick.
bool ParsesAsDataFile(std::string_view bytes);

// Whole-file helpers: false or empty when the file cannot be used.
bool WriteWholeFile(const std::string& path, std::string_view bytes);
std::string ReadWholeFile(const std::string& path);

}  // namespace krv::fuzz
