// What a teacher waits for in the main window holding a full class (600
// students, five viewpoints of sixteen items in every term, every view
// shown), opened from its file: each command from its start to the last
// paint it causes, dialogs opened until their first paint and closed again.
// Offscreen unless QT_QPA_PLATFORM says otherwise (xcb shows what the X
// server adds).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/commands.h"
#include "app/startup.h"
#include "files/file_menu.h"
#include "files/open_files.h"
#include "files/reader.h"
#include "files/startup_file.h"
#include "files/writer.h"
#include "floors.h"
#include "full_class.h"
#include "printing/frm_preview.h"
#include "qt/grid_widget.h"
#include "qt/main_window.h"
#include "qt/print_canvas.h"
#include "qt/qt_host.h"
#include "qt/views.h"
#include "qt_application.h"
#include "settings/frm_settei.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "work_folder.h"

namespace {

using namespace krv;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Lets every paint and posted event asked for so far happen.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

// The main window with the full class opened from its file, as the program
// starts with it.
struct ClassWindow {
  std::string dir;
  std::string path;
  qt::QtHost host;
  std::unique_ptr<App> app;
  std::unique_ptr<qt::MainWindow> window;

  explicit ClassWindow(int students) {
    bench::Application();
    dir = bench::NewFolder();
    path = dir + "/class.KRV";
    {
      bench::FullClass sheet({.students = students});
      sheet.app->s.DataPath = path;
      sheet.app->s.DataFileName = "class.KRV";
      OpenDataFile(*sheet.app, path, true);
      SaveData(*sheet.app);
    }
    app = std::make_unique<App>(host);
    qt::RegisterViews(host);
    BindMainCommands(*app);
    window = std::make_unique<qt::MainWindow>(*app, host);
    // The layout of the sheet follows the window's size, as in the program.
    window->onResize = [this] { Form_Resize(*app); };
    MainForm_Load(*app, {}, DataFileHooks{OpenStartupFile, {}, {}});
    OpenStartupFile(*app, {path});
    window->resize(1400, 900);
    window->show();
    Settle();
  }
  ~ClassWindow() {
    window.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }
  bool ok(int students) const { return app->s.RowIdx[0] == students; }
};

// Runs `command`; at the end of the first paint of a window other than the
// main one, `atPaint` is called with it (and closes it). Returns the time
// from the start to that paint.
double UntilWindowPaints(QWidget* main, const std::function<void()>& command,
                         const std::function<void(QWidget*)>& atPaint) {
  struct Watch : QObject {
    QWidget* main;
    bool seen = false;
    Clock::time_point painted;
    std::function<void(QWidget*)> atPaint;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (seen || e->type() != QEvent::Paint || !o->isWidgetType()) return false;
      QWidget* top = static_cast<QWidget*>(o)->window();
      if (top == main) return false;
      seen = true;
      // After the whole paint of the window (its children paint in the same
      // pass).
      QTimer::singleShot(0, top, [this, top] {
        painted = Clock::now();
        atPaint(top);
      });
      return false;
    }
  } watch;
  watch.main = main;
  watch.atPaint = atPaint;
  qApp->installEventFilter(&watch);
  const auto start = Clock::now();
  command();
  QElapsedTimer limit;
  limit.start();
  while (!watch.seen || watch.painted == Clock::time_point{}) {
    if (limit.elapsed() > 5000) break;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  qApp->removeEventFilter(&watch);
  Settle();
  return watch.seen ? Ms(start, watch.painted) : -1;
}

// The table's rows of opening a window until its first paint.
// `seen` looks at the window at its first paint, before it closes; `floorMs`
// is asked for the row's floor after the runs.
void OpenRow(benchmark::State& state, const std::function<void(App&)>& command, const char* label,
             const std::function<double(App&)>& floorMs, const std::function<void(App&)>& seen = {}) {
  ClassWindow w(static_cast<int>(state.range(0)));
  if (!w.ok(static_cast<int>(state.range(0)))) state.SkipWithError("the class is missing");
  for (auto _ : state) {
    const double ms = UntilWindowPaints(
        w.window.get(), [&] { command(*w.app); },
        [&](QWidget* top) {
          if (seen) seen(*w.app);
          top->close();
        });
    if (ms < 0) {
      state.SkipWithError("no window painted");
      break;
    }
    state.SetIterationTime(ms / 1000);
  }
  bench::SetFloor(state, floorMs(*w.app));
  state.SetLabel(label);
}

// Boxes, labels and buttons of the dialogs, for their floors.
void BM_Table_SetteiOpen(benchmark::State& state) {
  bench::Application();
  OpenRow(
      state, [](App& a) { a.frmMain.mnuSettei.Click(); }, "settings dialog: open to first paint",
      [](App&) { return bench::DialogFloorMs(24, 15, 9); });
}
void BM_Table_PrintOpen(benchmark::State& state) {
  bench::Application();
  OpenRow(
      state, [](App& a) { a.frmMain.mnuFilePrint.Click(); }, "print dialog: open to first paint",
      [](App&) { return bench::DialogFloorMs(5, 4, 15); });
}
void BM_Table_PreviewOpen(benchmark::State& state) {
  bench::Application();
  // The picture the first page was drawn on, for the floor: the same page
  // drawn by a minimal painter.
  QSize picture;
  QSizeF scale;
  const auto seen = [&](App& a) {
    const FrmPreview& form = a.Dialog<FrmPreview>();
    if (const auto* paper = dynamic_cast<const qt::PreviewCanvas*>(form.Paper)) {
      picture = paper->Image().size();
      scale = QSizeF(paper->ScaleWidth(), paper->ScaleHeight());
    }
  };
  const auto floor = [&](App& a) {
    const double dialog = bench::DialogFloorMs(1, 1, 6);
    return picture.isEmpty() ? dialog : dialog + bench::PreviewPageFloorMs(a, a.Dialog<FrmPreview>(), picture, scale);
  };
  OpenRow(
      state, [](App& a) { a.frmMain.mnuFilePrintPreview.Click(); },
      "print preview: open to first paint | makes its window and lays out its first page, shaping each text once; the "
      "floor opens a plain dialog and draws the same page from texts laid out beforehand",
      floor, seen);
}
void BM_Table_HyoukaOpen(benchmark::State& state) {
  bench::Application();
  OpenRow(
      state, [](App& a) { a.frmMain.mnuHyouka.Click(); }, "evaluation dialog: open to first paint",
      [](App&) { return bench::DialogFloorMs(8, 12, 8); });
}

// The settings dialog's OK with nothing changed: from the press to the last
// paint of the main window.
void BM_Table_SetteiOkUnchanged(benchmark::State& state) {
  ClassWindow w(static_cast<int>(state.range(0)));
  FrmSettei& form = SetteiDialog(*w.app);
  for (auto _ : state) {
    Clock::time_point pressed;
    UntilWindowPaints(
        w.window.get(), [&] { w.app->frmMain.mnuSettei.Click(); },
        [&](QWidget*) {
          pressed = Clock::now();
          form.cmdOK.Click();
        });
    Settle();
    state.SetIterationTime(Ms(pressed, Clock::now()) / 1000);
  }
  bench::SetFloor(state, bench::PaintFloorMs(w.window->Grid()));
  state.SetLabel(
      "settings dialog: OK unchanged to last paint | recalculates every student and redisplays the sheet, as OK does; "
      "the floor is one paint");
}

// A block of marks pasted over the students' first items (80 columns, a row
// per student), then its undo.
struct PasteWindow : ClassWindow {
  int firstItem = 0;
  explicit PasteWindow(int students) : ClassWindow(students) {
    const Sheet& s = app->s;
    for (int c = 0; c < s.ColCount; ++c)
      if (s.ColMap[c] == ColItem(0, 0, 1)) firstItem = c;
    std::string text;
    for (int r = 0; r < students; ++r) {
      for (int c = 0; c < 80; ++c) text += (c ? "\t" : "") + std::to_string((r * 3 + c) % 100);
      text += "\r\n";
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
  double paste() {
    app->frmMain.Grid1.Select(2, firstItem, 2, firstItem);
    const auto start = Clock::now();
    app->frmMain.mnuEditPaste.Click();
    Settle();
    return Ms(start, Clock::now());
  }
  double undo() {
    const auto start = Clock::now();
    app->frmMain.mnuEditUndo.Click();
    Settle();
    return Ms(start, Clock::now());
  }
};

double PasteFloor(PasteWindow& w, int students) {
  // The clipboard's text split into its cells, each kept as a cell's text
  // and read as a number, then one screen painted.
  const std::string text = w.host.ClipboardText();
  std::vector<std::string> cells(static_cast<size_t>(students) * 80 + 1);
  std::vector<float> marks(cells.size());
  const auto start = Clock::now();
  size_t from = 0, k = 0;
  for (size_t i = 0; i <= text.size() && k < cells.size(); ++i)
    if (i == text.size() || text[i] == '\t' || text[i] == '\n') {
      cells[k].assign(text.data() + from, i - from);
      std::from_chars(cells[k].data(), cells[k].data() + cells[k].size(), marks[k]);
      ++k;
      from = i + 1;
    }
  benchmark::DoNotOptimize(marks.data());
  return Ms(start, Clock::now()) + bench::PaintFloorMs(w.window->Grid());
}

void BM_Table_Paste(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PasteWindow w(n);
  for (auto _ : state) {
    state.SetIterationTime(w.paste() / 1000);
    w.undo();
  }
  bench::SetFloor(state, PasteFloor(w, n));
  state.SetLabel(
      "paste 80 columns x every student | reads back, recalculates and redisplays every row it touched (all of them); "
      "the floor splits the text and paints");
}
void BM_Table_PasteUndo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PasteWindow w(n);
  for (auto _ : state) {
    w.paste();
    state.SetIterationTime(w.undo() / 1000);
  }
  bench::SetFloor(state, PasteFloor(w, n));
  state.SetLabel(
      "undo of that paste | puts back every row, then recalculates and redisplays them; the floor is the paste's");
}

// Ctrl+S in the main window: the command through the window's action, then
// every repaint it asks for.
void BM_Table_SaveInWindow(benchmark::State& state) {
  ClassWindow w(static_cast<int>(state.range(0)));
  QAction* save = nullptr;
  for (QAction* a : w.window->findChildren<QAction*>())
    if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) save = a;
  if (!save || !w.ok(static_cast<int>(state.range(0)))) state.SkipWithError("the sheet or its Save command is missing");
  for (auto _ : state) {
    if (!save) break;
    const auto start = Clock::now();
    save->trigger();
    Settle();
    state.SetIterationTime(Ms(start, Clock::now()) / 1000);
  }
  const size_t size = std::filesystem::file_size(w.path);
  bench::SetFloor(state, bench::FileFloorMs(size, bench::FileTexts(w.app->s), true) +
                             bench::SafeWriteFloorMs(w.dir, size) + bench::PaintFloorMs(w.window->Grid()));
  state.SetLabel("Ctrl+S in the window to last paint");
}

// The Open command's work once the file is chosen: the reader, the layout
// and redisplay of the sheet, and the window's paint.
void BM_Table_OpenCommand(benchmark::State& state) {
  ClassWindow w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto start = Clock::now();
    w.app->s.DataFileName = w.path;
    if (LoadData2(*w.app, 1) != 1) state.SkipWithError("load failed");
    ShowOpenedSheet(*w.app);
    Settle();
    state.SetIterationTime(Ms(start, Clock::now()) / 1000);
  }
  const size_t size = std::filesystem::file_size(w.path);
  bench::SetFloor(state,
                  bench::FileFloorMs(size, bench::FileTexts(w.app->s), false) + bench::PaintFloorMs(w.window->Grid()));
  state.SetLabel(
      "open: reader, layout, redisplay, paint | reads the file, lays the sheet's columns out anew and redisplays every "
      "cell before the paint; the floor converts the file's texts and repaints one screen");
}

// A few presses per repetition: each is a whole command in the window.
void WindowRows(benchmark::internal::Benchmark* b) {
  bench::ClassSizes(b);
  b->UseManualTime()->Iterations(4);
}

BENCHMARK(BM_Table_OpenCommand)->Apply(WindowRows);
BENCHMARK(BM_Table_SaveInWindow)->Apply(WindowRows);
BENCHMARK(BM_Table_SetteiOpen)->Apply(WindowRows);
BENCHMARK(BM_Table_SetteiOkUnchanged)->Apply(WindowRows);
BENCHMARK(BM_Table_PrintOpen)->Apply(WindowRows);
BENCHMARK(BM_Table_PreviewOpen)->Apply(WindowRows);
BENCHMARK(BM_Table_HyoukaOpen)->Apply(WindowRows);
BENCHMARK(BM_Table_Paste)->Apply(WindowRows);
BENCHMARK(BM_Table_PasteUndo)->Apply(WindowRows);

}  // namespace
