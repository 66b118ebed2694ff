// The real window worked as a teacher does: names, marks and memos typed,
// a column made bold, the rows sorted, two deleted and the deletion and the
// sort undone, the sheet saved with Ctrl+S and read back: every record as it
// was before the deletion, field by field.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/startup.h"
#include "files/open_files.h"
#include "files/reader.h"
#include "qt/grid_widget.h"
#include "qt/main_window.h"
#include "qt/qt_host.h"
#include "qt/window_fixture.h"
#include "sheet/app.h"
#include "sheet/view_menu.h"
#include "ui/text.h"

namespace krv::qt {
namespace {

class SaveReopenE2E : public WindowTest {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/krv-e2e-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
    WindowTest::SetUp();
    window->resize(1000, 700);
    QApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }

  void type(const QString& text) {
    for (QChar c : text) {
      const int k = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                                                                           : Qt::Key_Period;
      key(k, Qt::NoModifier, QString(c));
    }
  }
  void enter(int row, int col, const QString& text) {
    app->frmMain.Grid1.Select(row, col, row, col);
    QApplication::processEvents();
    type(text);
    key(Qt::Key_Return);
  }
  // Runs the window's menu item or toolbar button of this caption or tooltip.
  void trigger(const QString& label) {
    for (QAction* a : window->findChildren<QAction*>()) {
      if (a->text() == label || a->toolTip() == label) {
        a->trigger();
        QApplication::processEvents();
        return;
      }
    }
    ADD_FAILURE() << "no action " << label.toStdString();
  }
  int shown(int d) const {
    for (int c = 0; c < app->s.ColCount; ++c)
      if (app->s.ColMap[c] == d) return c;
    return -1;
  }

  // Everything the data file holds of the students, in display order.
  std::vector<std::string> Records() const {
    const Sheet& s = app->s;
    std::vector<std::string> out;
    for (int i = 1; i <= s.RowIdx[0]; ++i) {
      const StudentRec& st = s.Student[s.RowIdx[i]];
      std::string r = std::to_string(st.Kumi) + "/" + std::to_string(st.Seibetu) + "/" + std::to_string(st.Bangou) +
                      "/" + st.Simei + "/" + st.Memo + "/h" +
                      ui::FloatText(static_cast<float>(app->frmMain.Grid1.RowHeight(i + 1)));
      for (const auto& term : st.Score)
        for (const auto& vp : term)
          for (float v : vp) r += "," + ui::FloatText(v);
      for (float v : st.Total) r += ";" + ui::FloatText(v);
      for (int t = 0; t < kTerms; ++t)
        for (int v = 0; v < kViewpoints; ++v)
          r += "|" + ui::FloatText(st.KojinValue[t][v]) + st.KojinText[t][v] + ui::FloatText(st.KantenValue[t][v]) +
               st.KantenText[t][v];
      for (const auto& h : st.Hyoutei) r += "#" + h;
      out.push_back(r);
    }
    return out;
  }

  std::filesystem::path dir;
};

TEST_F(SaveReopenE2E, TypedSortedDeletedUndoneSavedAndReopened) {
  Sheet& s = app->s;
  auto& g = app->frmMain.Grid1;
  const std::string path = (dir / "class.KRV").string();
  s.DataDir = dir.string() + "/";
  s.DataPath = path;
  s.DataFileName = "class.KRV";
  ASSERT_EQ(OpenDataFile(*app, path, true), 0);

  mnuView1_Click(*app);
  mnuView1i_Click(*app);
  mnuViewMemo_Click(*app);
  const int item1 = shown(ColItem(0, 0, 1)), memo = shown(ColMemo);
  ASSERT_GT(item1, 0);
  ASSERT_GT(memo, 0);
  const char* names[] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) {
    enter(i + 2, 4, names[i]);
    enter(i + 2, item1, QString::number(i + 1));
    enter(i + 2, memo, QString("m") + names[i]);
  }
  ASSERT_EQ(s.RowIdx[0], 4);
  g.Select(2, item1, 5, item1);
  trigger("太字");
  EXPECT_NE(s.Fonts.ColFontBold[ColItem(0, 0, 1)], 0);
  const std::vector<std::string> typed = Records();

  g.Select(2, item1, 2, item1);
  trigger("大きい順に並べ替え");
  ASSERT_EQ(g.TextMatrix(2, 4), "d");
  g.Select(2, g.FixedCols(), 3, g.Cols() - 1);  // the rows showing d and c
  key(Qt::Key_Delete);
  ASSERT_EQ(s.RowIdx[0], 2);
  key(Qt::Key_Z, Qt::ControlModifier);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Records(), typed);
  EXPECT_EQ(s.Modified, 1);

  key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(s.Modified, 0);
  s.DataFileName = path;
  ASSERT_EQ(LoadData2(*app, 1), 1);
  EXPECT_EQ(Records(), typed);
  EXPECT_NE(s.Fonts.ColFontBold[ColItem(0, 0, 1)], 0);
}

}  // namespace
}  // namespace krv::qt
