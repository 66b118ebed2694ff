// A main window as the start-up leaves it, a scratch folder for data files,
// and helpers to write, read, load and save them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "files/data_file_format.h"
#include "files/open_files.h"
#include "files/reader.h"
#include "files/writer.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "support/sheet_fixture.h"

namespace krv::test {

// Sizes of the blocks of a sheet whose texts are all empty (the version
// string apart).
inline constexpr std::size_t kEmptyHead = 34, kEmptyUser = 2, kEmptyPassword = 2, kEmptyDisp = 5514, kEmptyFonts = 4032,
                             kColors = 2696, kPrint = 34, kEmptyHyouka = 886, kEmptyStudent = 1238;
inline constexpr std::size_t kEmptySheetBytes =
    kEmptyHead + kEmptyUser + kEmptyPassword + kEmptyDisp + kEmptyFonts + kColors + kPrint + kEmptyHyouka;

inline void PutI16(std::string& bytes, std::size_t at, int16_t v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}
inline void PutF32(std::string& bytes, std::size_t at, float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}
inline int16_t GetI16(const std::string& bytes, std::size_t at) {
  return static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Where two byte strings first differ ("same" when they do not), for short
// failure messages.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return "byte " + std::to_string(i);
  return a.size() == b.size() ? "same" : "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

// A sheet whose every text is empty but the version string: the smallest
// file of each layout.
inline void EmptyAllTexts(Sheet& s) {
  s.Head = DataHead{};
  s.Head.DataVer = "KRV200";
  s.Head.MKantenNum = 4;
  for (auto& term : s.Disp.KantenNum) term.fill(5);
  for (auto& n : s.Disp.ColName) n.clear();
  s.Fonts = FontSet{};
  s.Fonts.DefFontSize = 10;
  s.Hyouka = HyoukaSet{};
  s.UserName.clear();
}

class DataFileTest : public SheetTest {
 protected:
  std::filesystem::path dir;

  void SetUp() override {
    char templ[] = "/tmp/krv-files-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
    // The user's own state folder, where recovery copies go.
    host.environment["XDG_STATE_HOME"] = (dir / "state").string();
    FreshSheet(*app);
    s.BindVerNow = "KRVBIND100";
    s.DataDir = dir.string() + "/";
    LayOutRowsAndColumns(*app);
  }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(dir);
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::filesystem::path RecoveryFolder() const { return dir / "state" / "KRV"; }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Adds a student at the end of the roster; returns its slot.
  int AddStudent(int kumi, int sex, int number, const std::string& name) {
    return AppendStudent(s, kumi, sex, number, name);
  }

  // Makes `path` the open data file (created when missing) and saves into it.
  int SaveAs(const std::string& path) {
    s.DataPath = path;
    s.DataFileName = std::filesystem::path(path).filename().string();
    if (OpenDataFile(*app, path, true) != 0) return -1;
    return SaveData(*app);
  }

  int Load(const std::string& path) {
    s.DataFileName = path;
    return LoadData2(*app, 1);
  }

  std::string LastMessage() const { return host.messages.empty() ? std::string() : host.messages.back().text; }
};

}  // namespace krv::test
