/*
 * Measures how quickly the bare work behind a benchmark can be done, to give a floor to set beside
 * its time. Each floor prepares its input first and then times a small closure several times
 * through MedianMs, which returns milliseconds. What stands outside the closure is therefore free,
 * and moving a line in or out changes what the floor means. The grid floors share Screen and
 * LaidOut, the page floor replays what RecordingCanvas has kept, and the file floors work on plain
 * bytes and the CP932 table. The floors that use widgets need a running QApplication.
 */
#include "floors.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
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
#include <map>
#include <tuple>
#include <unordered_map>

#include "cp932_table.h"
#include "printing/frm_preview.h"
#include "printing/page_layout.h"
#include "qt/fonts.h"
#include "qt/grid_widget.h"
#include "qt/print_canvas.h"
#include "sheet/app.h"

namespace krv::bench {

namespace {

// Takes the middle time, so that a few slow runs do not move the result. With 15 runs it is the
// element at index 7, and nth_element puts that one in place without sorting the rest. The count
// must be at least 1.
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

}  // namespace

// The counter is a plain number of milliseconds and does not follow the time unit chosen for the
// benchmark.
void SetFloor(benchmark::State& state, double floorMs) { state.counters["floor"] = floorMs; }

// Gathers the sheet's texts: the head's, the column names, then each listed student's. RowIdx[0]
// holds the number of students and the entries from 1 on hold their record numbers. Empty and
// repeated texts stay in, so a student adds 2 + kTerms * (2 * kViewpoints + 1) of them.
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

namespace {

// One screen of the grid as the paint floors draw it: the cells the widget
// shows in the grid's font, each cell's back filled and its text set right,
// the grid lines filled as rectangles.
struct Screen {
  // Held by reference, so a Screen must not outlive the widget it was made from.
  const ui::Grid& grid;
  std::vector<qt::GridSpan> rows, cols;
  QFont font;
  int right = 0, bottom = 0;

  explicit Screen(const qt::GridWidget& widget)
      : grid(widget.grid()),
        rows(widget.VisibleRows()),
        cols(widget.VisibleColumns()),
        font(qt::ToQFont(widget.grid().GridFont())) {
    // With no visible row or column the extent stays 0, and back() is not called on an empty list.
    right = cols.empty() ? 0 : cols.back().end;
    bottom = rows.empty() ? 0 : rows.back().end;
  }
  bool fixed(const qt::GridSpan& r, const qt::GridSpan& c) const {
    return r.index < grid.FixedRows() || c.index < grid.FixedCols();
  }
  // The end is exclusive: a span from 10 to 30 gives a width of 20, and the last pixel is 29.
  static QRect cell(const qt::GridSpan& r, const qt::GridSpan& c) {
    return QRect(c.start, r.start, c.end - c.start, r.end - r.start);
  }
  // A cell's back and, where it holds one, its laid-out text.
  void drawCell(QPainter& p, const QRect& cell, bool fixed, const QStaticText* text) const {
    static const QColor back(Qt::white), fixedBack(0xF0, 0xF0, 0xF0);
    p.fillRect(cell, fixed ? fixedBack : back);
    // QRect::right() is the last pixel inside the cell, so the text ends two pixels before it.
    if (text) p.drawStaticText(QPointF(cell.right() - 2 - text->size().width(), cell.top()), *text);
  }
  // Each line takes the last pixel of its row or column, which the cell backs also cover. The
  // lines must therefore be drawn after the cells.
  void drawLines(QPainter& p) const {
    static const QColor line(0xC0, 0xC0, 0xC0);
    for (const qt::GridSpan& c : cols) p.fillRect(QRect(c.end - 1, 0, 1, bottom), line);
    for (const qt::GridSpan& r : rows) p.fillRect(QRect(0, r.end - 1, right, 1), line);
  }
};

using LaidOutTexts = std::unordered_map<std::string, QStaticText>;

// Lays a text out on first use and returns the stored copy afterwards. Null stands for an empty
// text, which drawCell takes as nothing to draw. The key is the text alone, so one map must serve
// one font. The pointer stays good as the map grows, because unordered_map does not move its
// elements.
const QStaticText* LaidOut(LaidOutTexts& texts, const std::string& text, const QFont& font) {
  if (text.empty()) return nullptr;
  auto it = texts.find(text);
  if (it == texts.end()) {
    QStaticText st(QString::fromStdString(text));
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    // Does the layout now; otherwise it would fall to the first draw.
    st.prepare(QTransform(), font);
    it = texts.emplace(text, std::move(st)).first;
  }
  return &it->second;
}

}  // namespace

// The floor for a paint that starts with nothing prepared: counting, text layout and tiles all
// happen inside the timed closure, and the maps are made afresh in each run.
double ColdPaintFloorMs(const qt::GridWidget& widget) {
  const Screen screen(widget);
  QImage image(widget.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  using Key = std::tuple<int, int, bool, std::string>;  // the cell's size, its look, its text
  auto paint = [&] {
    // Each text the screen shows laid out once, in this paint; a cell whose
    // text and size the screen shows once drawn in place, the others drawn
    // once into a tile and copied (quicker than drawing them each).
    LaidOutTexts texts;
    // Counted before any drawing, because the choice between drawing in place and making a tile
    // depends on how often the whole screen shows the same key.
    std::map<Key, int> seen;
    for (const qt::GridSpan& r : screen.rows)
      for (const qt::GridSpan& c : screen.cols)
        if (const std::string& t = screen.grid.TextMatrix(r.index, c.index); !t.empty())
          ++seen[{c.end - c.start, r.end - r.start, screen.fixed(r, c), t}];
    std::map<Key, QImage> tiles;
    QPainter p(&image);
    p.setFont(screen.font);
    p.setPen(Qt::black);
    for (const qt::GridSpan& r : screen.rows)
      for (const qt::GridSpan& c : screen.cols) {
        const QRect cell = Screen::cell(r, c);
        const bool fixed = screen.fixed(r, c);
        const std::string& t = screen.grid.TextMatrix(r.index, c.index);
        const Key key{cell.width(), cell.height(), fixed, t};
        // A tile pays off from the second use. If 40 cells of one size and look show the same
        // text, one is drawn and 40 copies are made; a text shown once would cost a drawing and a
        // copy.
        if (t.empty() || seen[key] == 1) {
          screen.drawCell(p, cell, fixed, LaidOut(texts, t, screen.font));
          continue;
        }
        auto tile = tiles.find(key);
        if (tile == tiles.end()) {
          QImage drawn(cell.size(), QImage::Format_ARGB32_Premultiplied);
          QPainter tp(&drawn);
          tp.setFont(screen.font);
          tp.setPen(Qt::black);
          screen.drawCell(tp, QRect(QPoint(0, 0), cell.size()), fixed, LaidOut(texts, t, screen.font));
          // The painter must let go of the image before it is moved into the map.
          tp.end();
          tile = tiles.emplace(key, std::move(drawn)).first;
        }
        p.drawImage(cell.topLeft(), tile->second);
      }
    screen.drawLines(p);
  };
  // An untimed first run, so that work done once, such as filling Qt's glyph cache, stays out of
  // the median.
  paint();
  return MedianMs(15, paint);
}

// The floor for a repaint with all texts ready: the tiles are drawn before the timing, and the
// timed part copies them, fills the empty cells and draws the lines.
double PaintFloorMs(const qt::GridWidget& widget) {
  const Screen screen(widget);
  // Every cell with a text drawn beforehand into a tile of its own, one per
  // text and look and size; the tiles that the cells of the screen take,
  // found by their text.
  using Tiles = std::unordered_map<std::string, QImage>;
  // A std::map keeps its elements in place when others are added, so the pointers in tilesOfCell
  // stay valid while new sizes come in.
  std::map<std::tuple<int, int, bool>, Tiles> tilesBySize;
  std::vector<Tiles*> tilesOfCell;
  LaidOutTexts texts;
  for (const qt::GridSpan& r : screen.rows)
    for (const qt::GridSpan& c : screen.cols) {
      const QRect cell = Screen::cell(r, c);
      const bool fixed = screen.fixed(r, c);
      Tiles& tiles = tilesBySize[{cell.width(), cell.height(), fixed}];
      // Added before the test for an empty text, so that the list has one entry for each cell and
      // the counter in the paint stays in step.
      tilesOfCell.push_back(&tiles);
      const std::string& t = screen.grid.TextMatrix(r.index, c.index);
      if (t.empty() || tiles.count(t)) continue;
      QImage tile(cell.size(), QImage::Format_ARGB32_Premultiplied);
      QPainter p(&tile);
      p.setFont(screen.font);
      p.setPen(Qt::black);
      screen.drawCell(p, QRect(QPoint(0, 0), cell.size()), fixed, LaidOut(texts, t, screen.font));
      tiles.emplace(t, std::move(tile));
    }
  QImage image(widget.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  auto paint = [&] {
    QPainter p(&image);
    // Counts the cells in the same row and column order as the loop that filled tilesOfCell.
    // Changing one loop means changing both.
    size_t k = 0;
    for (const qt::GridSpan& r : screen.rows)
      for (const qt::GridSpan& c : screen.cols) {
        const QRect cell = Screen::cell(r, c);
        const std::string& t = screen.grid.TextMatrix(r.index, c.index);
        const Tiles& tiles = *tilesOfCell[k++];
        // Empty cells have no tile; the find below relies on this branch, since it does not test
        // for a missing entry.
        if (t.empty())
          screen.drawCell(p, cell, screen.fixed(r, c), nullptr);
        else
          p.drawImage(cell.topLeft(), tiles.find(t)->second);
      }
    screen.drawLines(p);
  };
  paint();
  return MedianMs(15, paint);
}

// Renders the two scroll bars into images of their own size, made beforehand, so the time is that
// of the widgets' own painting.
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

namespace {

// A picture that keeps what is drawn on it as texts and boxes in pixels; the
// measuring is the preview canvas's own.
class RecordingCanvas : public ui::PictureCanvas {
 public:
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

  // The surface is a widget that is never shown; it gives the measuring canvas something of the
  // picture's size to measure on. It must be declared before the canvas, which is built on it.
  explicit RecordingCanvas(QSize picture) : surface_(), measure_(surface_) { surface_.resize(picture); }
  double PaperWidth() const override { return measure_.PaperWidth(); }
  double PaperHeight() const override { return measure_.PaperHeight(); }
  double ScaleWidth() const override { return measure_.ScaleWidth(); }
  double ScaleHeight() const override { return measure_.ScaleHeight(); }
  double TwipsPerPixelX() const override { return measure_.TwipsPerPixelX(); }
  double TwipsPerPixelY() const override { return measure_.TwipsPerPixelY(); }
  // The font goes two ways: to the canvas that measures, and into the copy that DrawText stores
  // with each text.
  void SetFont(const ui::Font& font) override {
    measure_.SetFont(font);
    font_ = qt::PageFont(font);
  }
  void SetForeColor(ui::Color color) override { color_ = qt::ToQColor(color); }
  void SetDrawWidth(int pixels) override { width_ = pixels; }
  double TextWidth(const std::string& text) override { return measure_.TextWidth(text); }
  double TextHeight(const std::string& text) override { return measure_.TextHeight(text); }
  void Box(double x1, double y1, double x2, double y2) override {
    // Coordinates come in scale units and are kept in pixels. A line width below 1 is raised to 1,
    // so that the box still shows.
    boxes.push_back({QRectF(QPointF(x1 * sx(), y1 * sy()), QPointF(x2 * sx(), y2 * sy())), std::max(1, width_)});
  }
  void SetScale(double width, double height) override { measure_.SetScale(width, height); }
  // Clears nothing: texts and boxes already recorded stay in the lists.
  void Cls() override {}

 protected:
  void DrawText(double x, double y, const std::string& text) override {
    QFont font = font_;
    QStaticText st(QString::fromStdString(text));
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out while recording, so that the timed replay has the text ready to draw.
    st.prepare(QTransform(), font);
    texts.push_back({QPointF(x * sx(), y * sy()), font, color_, std::move(st)});
  }

 private:
  // Pixels for one scale unit: a picture 800 pixels wide with a scale width of 8000 gives 0.1, so
  // x = 500 lands on pixel 50. It is read at each call, so the scale must be set before anything
  // is drawn.
  double sx() const { return surface_.width() / ScaleWidth(); }
  double sy() const { return surface_.height() / ScaleHeight(); }
  QWidget surface_;
  qt::PreviewCanvas measure_;
  QFont font_;
  QColor color_ = Qt::black;
  int width_ = 1;
};

}  // namespace

// Lets the real page layout run once on a recording canvas, then times the drawing of the recorded
// texts and boxes alone. The layout's own work is not part of the floor.
double PreviewPageFloorMs(App& app, const FrmPreview& form, QSize picture, QSizeF scale) {
  RecordingCanvas page(picture);
  // Must come before the frame below, which reads the scale back from the page.
  page.SetScale(scale.width(), scale.height());
  const PageFrame frame{form.PaperOf().printableWidth, page.ScaleWidth(), page.ScaleHeight()};
  PageLayout(app, page, OptionsFromPrintSet(app.s.Print), frame, PageLayout::Surface::Preview, form.Zoom)
      .Page(form.RowStart, form.RowEnd, form.ColStart, form.ColEnd, form.PageNo);
  QImage image(picture, QImage::Format_RGB32);
  auto paint = [&] {
    image.fill(Qt::white);
    QPainter p(&image);
    for (const RecordingCanvas::Text& t : page.texts) {
      p.setFont(t.font);
      p.setPen(t.color);
      p.drawStaticText(t.at, t.laidOut);
    }
    for (const RecordingCanvas::Outline& b : page.boxes) {
      const QRect r = b.rect.toRect();
      // The outline is four filled strips that stay inside the box. With top 10, height 50 and
      // width 2, bottom() is 59 and the lower strip covers rows 58 and 59.
      p.fillRect(QRect(r.left(), r.top(), r.width(), b.width), Qt::black);
      p.fillRect(QRect(r.left(), r.bottom() - b.width + 1, r.width(), b.width), Qt::black);
      p.fillRect(QRect(r.left(), r.top(), b.width, r.height()), Qt::black);
      p.fillRect(QRect(r.right() - b.width + 1, r.top(), b.width, r.height()), Qt::black);
    }
  };
  paint();
  return MedianMs(9, paint);
}

double FileFloorMs(size_t size, const std::vector<std::string>& texts, bool toFile) {
  // Built on the first call and kept, since building it takes far longer than the conversions. It
  // is done before the timing begins.
  static const Cp932Table table;
  std::vector<char> from(size, 'x'), to(size);
  std::vector<std::string> inputs = texts;
  size_t longest = 0;
  for (std::string& t : inputs) {
    // The file holds the texts' CP932 bytes.
    if (!toFile) {
      // Room for twice the text, as ToCp932 asks; the resize then cuts the string to the bytes
      // written.
      std::string bytes(t.size() * 2 + 4, '\0');
      bytes.resize(table.ToCp932(t, bytes.data()));
      t = std::move(bytes);
    }
    longest = std::max(longest, t.size());
  }
  // Three times the longest input covers both directions, as ToCp932 needs twice at most. Each
  // text overwrites the one before, so one buffer is enough.
  std::vector<char> out(longest * 3 + 4);
  return MedianMs(9, [&] {
    std::memcpy(to.data(), from.data(), size);
    size_t n = 0;
    for (const std::string& t : inputs) n += toFile ? table.ToCp932(t, out.data()) : table.FromCp932(t, out.data());
    // The results are used nowhere else; without these two lines the compiler could drop the work
    // being timed.
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(to.data());
  });
}

// Times the steps of replacing a file: write a temporary one, flush it to the disk, rename it over
// the target. Both names lie in the given folder, because a rename cannot cross file systems.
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

// Times a plain dialog from its making to its first paint. The dialog lives inside the closure, so
// each run also pays for building the widgets and destroying them.
double DialogFloorMs(int boxes, int labels, int buttons) {
  return MedianMs(7, [&] {
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    int row = 0;
    // The longest of the three lists sets the number of rows, and the shorter ones leave their
    // column empty further down: 5 boxes, 3 labels and 1 button make 5 rows.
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
        // False lets the event go on to the dialog; true would swallow the paint that is being
        // timed.
        return false;
      }
    } watch;
    watch.painted = &painted;
    dialog.installEventFilter(&watch);
    dialog.show();
    // Ends the wait after two seconds, so that a dialog that gets no paint event cannot hang the
    // benchmark.
    QElapsedTimer limit;
    limit.start();
    while (!painted && limit.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    dialog.hide();
  });
}

}  // namespace krv::bench
