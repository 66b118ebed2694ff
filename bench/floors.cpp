/*
 * Times bare versions of the benchmarked work: drawing prepared texts and rectangles, copying and
 * converting bytes, writing a synced file, showing a plain dialog. The paint and file floors
 * prepare their data first and hand MedianMs only the step to be timed, while the dialog floor
 * times its construction too. The paint floors also run once untimed before the measuring. The
 * results are plain milliseconds, so a caller can add several before SetFloor attaches them to its
 * row. The widget floors need a running QApplication.
 */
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

#include "printing/frm_preview.h"
#include "printing/page_layout.h"
#include "qt/fonts.h"
#include "qt/grid_widget.h"
#include "qt/print_canvas.h"
#include "sheet/app.h"

namespace krv::bench {

namespace {

// Times fn on its own for each run and takes the middle value, so one slow run does not shift the
// result. With 9 runs that is index 4, with four values on either side. An even count would give
// the upper of the two middle values, and runs must be at least 1.
double MedianMs(int runs, const std::function<void()>& fn) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  // Only the middle element has to be in its sorted place, so a full sort is not needed.
  std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
  return ms[runs / 2];
}

// One conversion descriptor for the whole run of a floor.
struct Converter {
  iconv_t cd;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Converter() { iconv_close(cd); }
  // Returns the number of bytes written to out. iconv stops when the room runs out, so the result
  // counts only what fitted.
  size_t convert(const std::string& in, char* out, size_t room) const {
    // iconv takes a non-const pointer but only moves it along and leaves the input bytes as they
    // are.
    char* src = const_cast<char*>(in.data());
    size_t left = in.size(), free = room;
    // The call without buffers puts the descriptor back into its initial state, so a text that
    // ended in an error cannot affect the next one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv(cd, &src, &left, &out, &free);
    return room - free;
  }
};

}  // namespace

// An ordinary counter, so with repetitions it is aggregated like the row's other figures, each
// repetition having measured its own floor.
void SetFloor(benchmark::State& state, double floorMs) { state.counters["floor"] = floorMs; }

std::vector<std::string> FileTexts(const Sheet& s) {
  std::vector<std::string> texts{s.Head.DataVer, s.Head.Title, s.Head.BindName};
  for (const std::string& k : s.Head.Kanten) texts.push_back(k);
  for (const std::string& n : s.Disp.ColName) texts.push_back(n);
  // RowIdx[0] is the number of students and the entries from 1 on are their slots in Student, so
  // the texts come in roster order and unused slots are left out.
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
      // Cells with the same text share one layout.
      if (t.empty() || texts.count(t)) continue;
      QStaticText st(QString::fromStdString(t));
      st.setTextFormat(Qt::PlainText);
      st.setPerformanceHint(QStaticText::AggressiveCaching);
      // Laid out with the font and the identity transform that paint uses, since a different font
      // or transform at drawing time would force a new layout inside the timing.
      st.prepare(QTransform(), font);
      texts.emplace(t, std::move(st));
    }
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  const QColor back(Qt::white), fixedBack(0xF0, 0xF0, 0xF0), line(0xC0, 0xC0, 0xC0);
  // back() must not be called on an empty vector, so a widget showing no rows or columns gets
  // lines of length 0.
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
        // The lookup cannot miss: the loop above stored a layout for each non-empty cell of the
        // same rows and columns.
        const QStaticText& st = texts.find(t)->second;
        // Right-aligned with a small gap. A cell from 0 to 64 has right() = 63, so a text 20 wide
        // starts at 63 - 2 - 20 = 41.
        p.drawStaticText(QPointF(cell.right() - 2 - st.size().width(), cell.top()), st);
      }
    // One strip for a whole column on the last pixel of its cells, drawn after the backs, which
    // would otherwise cover it.
    for (const qt::GridSpan& c : cols) p.fillRect(QRect(c.end - 1, 0, 1, bottom), line);
    for (const qt::GridSpan& r : rows) p.fillRect(QRect(0, r.end - 1, right, 1), line);
  };
  // An untimed first pass, so that filling the glyph caches is not part of the median.
  paint();
  return MedianMs(15, paint);
}

double ScrollBarsFloorMs(const qt::GridWidget& widget) {
  QWidget* bars[] = {widget.verticalScrollBar(), widget.horizontalScrollBar()};
  // The images are made once up front, so their allocation stays out of the timing.
  QImage images[] = {QImage(bars[0]->size(), QImage::Format_ARGB32_Premultiplied),
                     QImage(bars[1]->size(), QImage::Format_ARGB32_Premultiplied)};
  auto paint = [&] {
    for (int i = 0; i < 2; ++i) bars[i]->render(&images[i]);
  };
  paint();
  return MedianMs(15, paint);
}

namespace {

// A picture that keeps what is drawn on it as texts and boxes in pixels; the
// measuring is the preview canvas's own.
class RecordingCanvas : public ui::PictureCanvas {
 public:
  // Font and colour are stored with each text because the canvas's current ones change as the page
  // goes on.
  struct Text {
    QPointF at;
    QFont font;
    QColor color;
    QStaticText laidOut;
  };
  struct Outline {
    QRectF rect;
    int width;
  };
  std::vector<Text> texts;
  std::vector<Outline> boxes;

  // measure_ is built on surface_, which therefore has to be declared before it. The surface gets
  // the picture's size because sx() and sy() derive the pixel scale from it.
  explicit RecordingCanvas(QSize picture) : surface_(), measure_(surface_) { surface_.resize(picture); }
  double PaperWidth() const override { return measure_.PaperWidth(); }
  double PaperHeight() const override { return measure_.PaperHeight(); }
  double ScaleWidth() const override { return measure_.ScaleWidth(); }
  double ScaleHeight() const override { return measure_.ScaleHeight(); }
  double TwipsPerPixelX() const override { return measure_.TwipsPerPixelX(); }
  double TwipsPerPixelY() const override { return measure_.TwipsPerPixelY(); }
  // Both sides need the font: measure_ answers the layout's questions about widths, and font_ is
  // what DrawText records.
  void SetFont(const ui::Font& font) override {
    measure_.SetFont(font);
    font_ = qt::PageFont(font);
  }
  void SetForeColor(ui::Color color) override { color_ = qt::ToQColor(color); }
  void SetDrawWidth(int pixels) override { width_ = pixels; }
  double TextWidth(const std::string& text) override { return measure_.TextWidth(text); }
  double TextHeight(const std::string& text) override { return measure_.TextHeight(text); }
  void Box(double x1, double y1, double x2, double y2) override {
    // Stored in pixels. A draw width of 0 still gives a line one pixel wide.
    boxes.push_back({QRectF(QPointF(x1 * sx(), y1 * sy()), QPointF(x2 * sx(), y2 * sy())), std::max(1, width_)});
  }
  void SetScale(double width, double height) override { measure_.SetScale(width, height); }
  void Cls() override {}

 protected:
  void DrawText(double x, double y, const std::string& text) override {
    QFont font = font_;
    QStaticText st(QString::fromStdString(text));
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    st.prepare(QTransform(), font);
    texts.push_back({QPointF(x * sx(), y * sy()), font, color_, std::move(st)});
  }

 private:
  // Pixels per unit of the page's scale. With a surface 800 pixels wide and ScaleWidth() at 12000,
  // x = 3000 lands on pixel 200.
  double sx() const { return surface_.width() / ScaleWidth(); }
  double sy() const { return surface_.height() / ScaleHeight(); }
  QWidget surface_;
  qt::PreviewCanvas measure_;
  QFont font_;
  QColor color_ = Qt::black;
  int width_ = 1;
};

}  // namespace

// Runs the real PageLayout once against the recording canvas and then times only the replay of
// what it recorded, so layout and measuring are not in the floor.
double PreviewPageFloorMs(App& app, const FrmPreview& form, QSize picture, QSizeF scale) {
  RecordingCanvas page(picture);
  // Has to come before the frame, which reads the scale back from the canvas.
  page.SetScale(scale.width(), scale.height());
  const PageFrame frame{form.PaperOf().printableWidth, page.ScaleWidth(), page.ScaleHeight()};
  PageLayout(app, page, OptionsFromPrintSet(app.s.Print), frame, PageLayout::Surface::Preview, form.Zoom)
      .Page(form.RowStart, form.RowEnd, form.ColStart, form.ColEnd, form.PageNo);
  QImage image(picture, QImage::Format_RGB32);
  auto paint = [&] {
    // Each pass starts from blank paper, and that fill is part of the floor.
    image.fill(Qt::white);
    QPainter p(&image);
    for (const RecordingCanvas::Text& t : page.texts) {
      p.setFont(t.font);
      p.setPen(t.color);
      p.drawStaticText(t.at, t.laidOut);
    }
    for (const RecordingCanvas::Outline& b : page.boxes) {
      const QRect r = b.rect.toRect();
      p.fillRect(QRect(r.left(), r.top(), r.width(), b.width), Qt::black);
      // bottom() is the last row inside the rectangle. With top 10, height 20 and width 2 it is
      // 29, so the edge fills rows 28 and 29.
      p.fillRect(QRect(r.left(), r.bottom() - b.width + 1, r.width(), b.width), Qt::black);
      p.fillRect(QRect(r.left(), r.top(), b.width, r.height()), Qt::black);
      p.fillRect(QRect(r.right() - b.width + 1, r.top(), b.width, r.height()), Qt::black);
    }
  };
  paint();
  return MedianMs(9, paint);
}

double FileFloorMs(size_t size, const std::vector<std::string>& texts, bool toFile) {
  std::vector<char> from(size, 'x'), to(size);
  std::vector<std::string> inputs = texts;
  if (!toFile) {
    // The file holds the texts' CP932 bytes.
    Converter encode("CP932", "UTF-8");
    for (std::string& t : inputs) {
      // CP932 spends at most two bytes on a character, so twice the UTF-8 length is enough. The
      // extra 4 keep the buffer from being empty for an empty text.
      std::string bytes(t.size() * 2 + 4, '\0');
      bytes.resize(encode.convert(t, bytes.data(), bytes.size()));
      t = std::move(bytes);
    }
  }
  Converter convert(toFile ? "CP932" : "UTF-8", toFile ? "UTF-8" : "CP932");
  // One buffer for all texts, each overwriting the one before, so no allocation is timed.
  std::string out(4096, '\0');
  return MedianMs(9, [&] {
    std::memcpy(to.data(), from.data(), size);
    size_t n = 0;
    for (const std::string& t : inputs) n += convert.convert(t, out.data(), out.size());
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(to.data());
  });
}

// The temporary file lies in the same directory as the target, as rename cannot cross file
// systems. From the second run on it replaces an existing file, and after the last one only the
// target is left to delete.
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
    // Runs to the largest of the three counts: 4 boxes, 6 labels and 2 buttons make 6 rows, the
    // last two holding a label alone.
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
        // False passes the event on, so the dialog still paints itself.
        return false;
      }
    } watch;
    watch.painted = &painted;
    // Installed before show(), so the first paint cannot be missed.
    dialog.installEventFilter(&watch);
    dialog.show();
    // Ends the wait after two seconds if no paint event arrives.
    QElapsedTimer limit;
    limit.start();
    while (!painted && limit.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    dialog.hide();
  });
}

}  // namespace krv::bench
