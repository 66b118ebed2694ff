// The benchmarks' main. With --table it runs only the growth table's
// benchmarks (BM_Table_*) and prints their medians as one table: a row per
// operation, a column per class size, the growth from 50 to 600 students, and
// at 600 students the row's floor (what the machine can do at all for the same
// work, measured in the same run) and the row's ratio to it. A benchmark that
// fails is named after the tables with its reason, and the run ends with
// status 1.
#include <benchmark/benchmark.h>

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "work_folder.h"

namespace {

// Prints `text` left-aligned in `columns` terminal columns; a Japanese
// character takes two.
void PrintPadded(const std::string& text, int columns) {
  int width = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    width += c < 0x80 ? 1 : 2;
  }
  std::printf("%s%*s", text.c_str(), std::max(0, columns - width), "");
}

class TableReporter : public benchmark::ConsoleReporter {
 public:
  // The machine and the library are not described: the tables alone.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        const std::string failure = run.benchmark_name() + ": " + run.error_message;
        if (std::find(failures_.begin(), failures_.end(), failure) == failures_.end()) failures_.push_back(failure);
        continue;
      }
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string& name = run.run_name.function_name;
      if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
      Row& row = rows_[name];
      if (!run.report_label.empty()) {
        // "name | note": the note says why the row has no floor or stays far
        // above it.
        const size_t bar = run.report_label.find(" | ");
        row.label = run.report_label.substr(0, bar);
        row.note = bar == std::string::npos ? std::string() : run.report_label.substr(bar + 3);
      }
      row.ms[std::stoi(run.run_name.args)] = run.GetAdjustedRealTime();
      row.cpuMs[std::stoi(run.run_name.args)] = run.GetAdjustedCPUTime();
      const auto floor = run.counters.find("floor");
      if (floor != run.counters.end()) row.floorMs[std::stoi(run.run_name.args)] = floor->second.value;
    }
  }

  void Finalize() override {
    printTable("operation (median, ms)", &Row::ms, true);
    // Waiting for the disk or for other programs shows in the first table
    // only: this one is the time the program itself worked.
    printTable("the same, processor time (ms)", &Row::cpuMs);
    printNotes();
    if (!failures_.empty()) {
      std::fflush(stdout);
      std::fprintf(stderr, "\nfailed\n");
      for (const std::string& f : failures_) std::fprintf(stderr, "  %s\n", f.c_str());
    }
  }

  bool Failed() const { return !failures_.empty(); }

 private:
  struct Row {
    std::string label;
    std::string note;
    std::map<int, double> ms;
    std::map<int, double> cpuMs;
    std::map<int, double> floorMs;
  };

  void printTable(const char* title, std::map<int, double> Row::*times, bool floors = false) {
    std::printf("\n");
    PrintPadded(title, 44);
    std::printf(" %10s %10s %10s %10s %8s", "50", "150", "300", "600", "600/50");
    if (floors) std::printf(" %10s %8s", "floor 600", "x floor");
    std::printf("\n");
    for (const std::string& name : order_) {
      const Row& row = rows_[name];
      const std::map<int, double>& t = row.*times;
      PrintPadded(row.label.empty() ? name : row.label, 44);
      for (int n : {50, 150, 300, 600}) {
        const auto it = t.find(n);
        if (it == t.end())
          std::printf(" %10s", "-");
        else
          std::printf(" %10.3f", it->second);
      }
      const auto small = t.find(50), large = t.find(600);
      if (small != t.end() && large != t.end() && small->second > 0)
        std::printf(" %7.1fx", large->second / small->second);
      else
        std::printf(" %8s", "-");
      const auto floor = row.floorMs.find(600);
      if (floors && floor != row.floorMs.end() && large != t.end() && floor->second > 0)
        std::printf(" %10.3f %7.2fx", floor->second, large->second / floor->second);
      std::printf("\n");
    }
  }
  // Why a row has no floor or stays above five times it.
  void printNotes() {
    std::printf("\nnotes\n");
    for (const std::string& name : order_) {
      const Row& row = rows_[name];
      if (row.note.empty()) continue;
      const auto floor = row.floorMs.find(600), large = row.ms.find(600);
      const bool far = floor != row.floorMs.end() && large != row.ms.end() && large->second > 5 * floor->second;
      const bool none = floor == row.floorMs.end();
      if (far || none) std::printf("  %s: %s\n", row.label.c_str(), row.note.c_str());
    }
  }

  std::vector<std::string> order_;
  std::map<std::string, Row> rows_;
  std::vector<std::string> failures_;
};

// Qt's messages, but for the offscreen platform's notes on the window
// operations it leaves out (a size hint, raising a window): these say
// nothing of the program.
QtMessageHandler qtMessages = nullptr;
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support "))) return;
  if (qtMessages) qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  bool table = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--table") == 0)
      table = true;
    else
      args.push_back(argv[i]);
  }
  static char filter[] = "--benchmark_filter=^BM_Table_";
  if (table) args.push_back(filter);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  if (!krv::bench::MakeWorkFolder()) {
    std::fprintf(stderr, "krv_bench: no folder for the benchmarks' files could be made under $TMPDIR or /tmp\n");
    return 1;
  }
  qtMessages = qInstallMessageHandler(FilterQtMessages);
  bool failed = false;
  if (table) {
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    failed = reporter.Failed();
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  krv::bench::RemoveWorkFolder();
  return failed ? 1 : 0;
}
