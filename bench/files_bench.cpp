// Saving and loading a full sheet: 600 students, five viewpoints of sixteen
// items in every term, every mark, result and memo filled.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "files/data_file_format.h"
#include "files/file_menu.h"
#include "files/open_files.h"
#include "files/reader.h"
#include "files/writer.h"
#include "floors.h"
#include "full_class.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "support/fake_host.h"
#include "work_folder.h"

namespace {

using namespace krv;

// The fake host, answering every question at once and showing no window.
class QuietHost : public test::FakeHost {
 public:
  // Answers OK without waiting, so a message raised during a save or a load cannot stall the
  // timing loop.
  ui::Answer MsgBox(const std::string&, ui::Buttons, ui::Icon, const std::string&) override { return ui::Answer::OK; }
  void ShowModal(ui::Form&, ui::Form*) override {}
  void ShowModeless(ui::Form&, ui::Form*) override {}
};

// A filled sheet with a temporary folder of its own, made anew for each benchmark function call.
// The host is declared before the app, which is built on it, and so is destroyed after it.
struct FullSheet {
  QuietHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);
  std::string dir;
  std::string path;

  explicit FullSheet(int students = kMaxStudents) {
    dir = bench::NewFolder();
    path = dir + "/full.KRV";
    Sheet& s = app->s;
    bench::LayOutFullClass(*app, false);
    // The marks run from 0 to 10 and differ between neighbouring students and items: student 8,
    // item 5 gets 13 % 11 = 2.
    bench::AddFullRoster(
        s, [](int p, int, int, int i) { return static_cast<float>((p + i) % 11); },
        [](int p, StudentRec& rec) {
          rec.Seibetu = static_cast<int16_t>(1 + p % 2);
          rec.Simei = "生徒 " + std::to_string(p);
          for (int t = 0; t < kTerms; ++t) {
            for (int v = 0; v < kViewpoints; ++v) {
              rec.KojinText[t][v] = "○";
              rec.KantenText[t][v] = "Ａ";
            }
            rec.Hyoutei[t] = "５";
          }
          rec.Memo = "連絡事項あり";
        },
        students);
    // Comes after the roster is filled, so that the items and totals are worked out from the marks
    // just entered.
    SetItem(*app);
    Calc(*app);
    s.DataPath = path;
    s.DataFileName = "full.KRV";
    OpenDataFile(*app, path, true);
  }
  ~FullSheet() {
    // The app goes first, while its folder still exists. Left to the member's own destructor it
    // would outlive the folder.
    app.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_SaveFullSheet(benchmark::State& state) {
  FullSheet sheet;
  for (auto _ : state) {
    if (SaveData(*sheet.app) != 1) state.SkipWithError("save failed");
  }
  // Read after the loop, so the size is that of the file the last pass wrote.
  state.SetLabel(std::to_string(std::filesystem::file_size(sheet.path)) + " bytes");
}
BENCHMARK(BM_SaveFullSheet)->Unit(benchmark::kMillisecond);

// The same without the disk: the file image alone.
void BM_BuildFullSheetImage(benchmark::State& state) {
  FullSheet sheet;
  // One equal height for each possible student, whatever the number on the sheet, made outside the
  // loop so that its cost is not measured.
  const std::vector<float> heights(kMaxStudents, 240.0f);
  for (auto _ : state) benchmark::DoNotOptimize(BuildDataFileImage(sheet.app->s, heights));
}
BENCHMARK(BM_BuildFullSheetImage)->Unit(benchmark::kMillisecond);

void BM_LoadFullSheet(benchmark::State& state) {
  FullSheet sheet;
  // The constructor saves nothing itself, so the file to load is written here, before the timing
  // starts.
  SaveData(*sheet.app);
  for (auto _ : state) {
    // The constructor left a bare file name here. The full path is set again before each load, so
    // that no pass depends on what the one before left in the field.
    sheet.app->s.DataFileName = sheet.path;
    if (LoadData2(*sheet.app, 1) != 1) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadFullSheet)->Unit(benchmark::kMillisecond);

// The table's rows (argument: the students).
void BM_Table_Writer(benchmark::State& state) {
  FullSheet sheet(static_cast<int>(state.range(0)));
  const std::vector<float> heights(kMaxStudents, 240.0f);
  size_t size = 0;
  for (auto _ : state) {
    const std::string image = BuildDataFileImage(sheet.app->s, heights);
    // Kept beyond the loop because the floor needs the byte count of the image, which is gone at
    // the end of each pass.
    size = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  // Worked out after the loop, so the floor's own runs do not count in the benchmark's time. The
  // last argument picks the direction: true converts to CP932, as a writer does.
  bench::SetFloor(state, bench::FileFloorMs(size, bench::FileTexts(sheet.app->s), true));
  state.SetLabel(
      "writer: file image | builds the image field by field (each count, mark and text length) and finds each text in "
      "its conversions; the floor copies as many bytes at once and converts every text by table");
}
BENCHMARK(BM_Table_Writer)->Apply(bench::ClassSizes);

void BM_Table_Save(benchmark::State& state) {
  FullSheet sheet(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (SaveData(*sheet.app) != 1) state.SkipWithError("save failed");
  const size_t size = std::filesystem::file_size(sheet.path);
  // Two floors measured apart and added: making the bytes in memory, and bringing as many bytes to
  // the disk in the sheet's own folder, hence on the same file system.
  bench::SetFloor(
      state, bench::FileFloorMs(size, bench::FileTexts(sheet.app->s), true) + bench::SafeWriteFloorMs(sheet.dir, size));
  state.SetLabel("writer + safe write");
}
BENCHMARK(BM_Table_Save)->Apply(bench::ClassSizes);

// The Save command as the teacher gives it: the grid read back, the writer,
// the safe write, the redisplay.
void BM_Table_SaveCommand(benchmark::State& state) {
  // Unlike SaveData, which is compared with 1 above, the command's result is taken as a failure
  // when it is 0.
  FullSheet sheet(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (FileSave(*sheet.app) == 0) state.SkipWithError("save failed");
  const size_t size = std::filesystem::file_size(sheet.path);
  bench::SetFloor(
      state, bench::FileFloorMs(size, bench::FileTexts(sheet.app->s), true) + bench::SafeWriteFloorMs(sheet.dir, size));
  state.SetLabel("Save command: read-back, write, redisplay");
}
BENCHMARK(BM_Table_SaveCommand)->Apply(bench::ClassSizes);

void BM_Table_Open(benchmark::State& state) {
  FullSheet sheet(static_cast<int>(state.range(0)));
  SaveData(*sheet.app);
  for (auto _ : state) {
    sheet.app->s.DataFileName = sheet.path;
    if (LoadData2(*sheet.app, 1) != 1) state.SkipWithError("load failed");
  }
  // The texts are taken from the sheet as loaded, and false makes the floor convert them from
  // CP932, the direction a reader works in.
  bench::SetFloor(state,
                  bench::FileFloorMs(std::filesystem::file_size(sheet.path), bench::FileTexts(sheet.app->s), false));
  state.SetLabel(
      "reader: file into sheet and grid | reads the file and takes it field by field into the records, then fills the "
      "grid; the floor copies as many bytes in memory and converts every text by table");
}
BENCHMARK(BM_Table_Open)->Apply(bench::ClassSizes);

}  // namespace
