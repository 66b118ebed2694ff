#include "floors.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "qt/fonts.h"
#include "qt/grid_widget.h"

namespace krv::bench {

namespace {

double MedianMs(int runs, const std::function<void()>& fn) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
  return ms[runs / 2];
}

// One conversion descriptor for the whole run of a floor.
struct Converter {
  iconv_t cd;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Converter() { iconv_close(cd); }
  size_t convert(const std::string& in, char* out, size_t room) const {
    char* src = const_cast<char*>(in.data());
    size_t left = in.size(), free = room;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv(cd, &src, &left, &out, &free);
    return room - free;
  }
};

}  // namespace

void SetFloor(benchmark::State& state, double floorMs) { state.counters["floor"] = floorMs; }

std::vector<std::string> FileTexts(const Sheet& s) {
  std::vector<std::string> texts{s.Head.DataVer, s.Head.Title, s.Head.BindName};
  for (const std::string& k : s.Head.Kanten) texts.push_back(k);
  for (const std::string& n : s.Disp.ColName) texts.push_back(n);
  for (int p = 1; p <= s.RowIdx[0]; ++p) {
    const StudentRec& rec = s.Student[s.RowIdx[p]];
    texts.push_back(rec.Simei);
    for (int t = 0; t < kTerms; ++t) {
      for (int v = 0; v < kViewpoints; ++v) {
        texts.push_back(rec.KojinText[t][v]);
        texts.push_back(rec.KantenText[t][v]);
      }
      texts.push_back(rec.Hyoutei[t]);
    }
    texts.push_back(rec.Memo);
  }
  return texts;
}

double PaintFloorMs(const qt::GridWidget& widget) {
  const ui::Grid& grid = widget.grid();
  const std::vector<qt::GridSpan> rows = widget.VisibleRows(), cols = widget.VisibleColumns();
  const QFont& font = qt::ToQFont(grid.GridFont());
  std::unordered_map<std::string, QStaticText> texts;
  for (const qt::GridSpan& r : rows)
    for (const qt::GridSpan& c : cols) {
      const std::string& t = grid.TextMatrix(r.index, c.index);
      if (t.empty() || texts.count(t)) continue;
      QStaticText st(QString::fromStdString(t));
      st.setTextFormat(Qt::PlainText);
      st.setPerformanceHint(QStaticText::AggressiveCaching);
      st.prepare(QTransform(), font);
      texts.emplace(t, std::move(st));
    }
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  const QColor back(Qt::white), fixedBack(0xF0, 0xF0, 0xF0), line(0xC0, 0xC0, 0xC0);
  const int right = cols.empty() ? 0 : cols.back().end, bottom = rows.empty() ? 0 : rows.back().end;
  auto paint = [&] {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const qt::GridSpan& r : rows)
      for (const qt::GridSpan& c : cols) {
        const QRect cell(c.start, r.start, c.end - c.start, r.end - r.start);
        p.fillRect(cell, r.index < grid.FixedRows() || c.index < grid.FixedCols() ? fixedBack : back);
        const std::string& t = grid.TextMatrix(r.index, c.index);
        if (t.empty()) continue;
        const QStaticText& st = texts.find(t)->second;
        p.drawStaticText(QPointF(cell.right() - 2 - st.size().width(), cell.top()), st);
      }
    for (const qt::GridSpan& c : cols) p.fillRect(QRect(c.end - 1, 0, 1, bottom), line);
    for (const qt::GridSpan& r : rows) p.fillRect(QRect(0, r.end - 1, right, 1), line);
  };
  paint();
  return MedianMs(15, paint);
}

double ScrollBarsFloorMs(const qt::GridWidget& widget) {
  QWidget* bars[] = {widget.verticalScrollBar(), widget.horizontalScrollBar()};
  QImage images[] = {QImage(bars[0]->size(), QImage::Format_ARGB32_Premultiplied),
                     QImage(bars[1]->size(), QImage::Format_ARGB32_Premultiplied)};
  auto paint = [&] {
    for (int i = 0; i < 2; ++i) bars[i]->render(&images[i]);
  };
  paint();
  return MedianMs(15, paint);
}

double FileFloorMs(size_t size, const std::vector<std::string>& texts, bool toFile) {
  std::vector<char> from(size, 'x'), to(size);
  std::vector<std::string> inputs = texts;
  if (!toFile) {
    // The file holds the texts' CP932 bytes.
    Converter encode("CP932", "UTF-8");
    for (std::string& t : inputs) {
      std::string bytes(t.size() * 2 + 4, '\0');
      bytes.resize(encode.convert(t, bytes.data(), bytes.size()));
      t = std::move(bytes);
    }
  }
  Converter convert(toFile ? "CP932" : "UTF-8", toFile ? "UTF-8" : "CP932");
  std::string out(4096, '\0');
  return MedianMs(9, [&] {
    std::memcpy(to.data(), from.data(), size);
    size_t n = 0;
    for (const std::string& t : inputs) n += convert.convert(t, out.data(), out.size());
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(to.data());
  });
}

double SafeWriteFloorMs(const std::string& dir, size_t size) {
  const std::vector<char> bytes(size, 'x');
  const std::string target = dir + "/floor.bin", temp = dir + "/floor.tmp";
  const double ms = MedianMs(9, [&] {
    const int fd = ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, bytes.data(), bytes.size()) < 0) {}
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), target.c_str());
  });
  ::unlink(target.c_str());
  return ms;
}

double DialogFloorMs(int boxes, int labels, int buttons) {
  return MedianMs(7, [&] {
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    int row = 0;
    for (int i = 0; i < std::max({boxes, labels, buttons}); ++i, ++row) {
      if (i < labels) grid->addWidget(new QLabel(QStringLiteral("観点%1").arg(i), &dialog), row, 0);
      if (i < boxes) grid->addWidget(new QLineEdit(QStringLiteral("%1").arg(i), &dialog), row, 1);
      if (i < buttons) grid->addWidget(new QPushButton(QStringLiteral("候補"), &dialog), row, 2);
    }
    bool painted = false;
    struct Watch : QObject {
      bool* painted;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) *painted = true;
        return false;
      }
    } watch;
    watch.painted = &painted;
    dialog.installEventFilter(&watch);
    dialog.show();
    QElapsedTimer limit;
    limit.start();
    while (!painted && limit.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    dialog.hide();
  });
}

}  // namespace krv::bench
