// The real window worked as a teacher does: names, marks and memos typed,
// a column made bold, the rows sorted, two deleted and the deletion and the
// sort undone, the sheet saved with Ctrl+S and read back: every record as it
// was before the deletion, field by field. A class whose marks are empty
// here and there in every term and viewpoint keeps every empty mark through
// a deletion, its undo, a save and a reopen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/startup.h"
#include "files/open_files.h"
#include "files/reader.h"
#include "qt/grid_widget.h"
#include "qt/main_window.h"
#include "qt/qt_fixture.h"
#include "qt/qt_host.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"
#include "ui/text.h"

namespace krv::qt {
namespace {

class SaveReopenE2E : public FolderWindowTest {
 protected:
  void SetUp() override {
    FolderWindowTest::SetUp();
    window->resize(1000, 700);
    QApplication::processEvents();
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
      r += ";" + ui::FloatText(st.Total12);
      for (int t = 0; t < kTerms; ++t)
        for (int v = 0; v < kViewpoints; ++v)
          r += "|" + ui::FloatText(st.KojinValue[t][v]) + st.KojinText[t][v] + ui::FloatText(st.KantenValue[t][v]) +
               st.KantenText[t][v];
      for (const auto& h : st.Hyoutei) r += "#" + h;
      out.push_back(r);
    }
    return out;
  }

  void reopen(const std::string& path) {
    app->s.DataFileName = path;
    ASSERT_EQ(LoadData2(*app, 1), 1);
    QApplication::processEvents();
  }
  static std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(SaveReopenE2E, TypedSortedDeletedUndoneSavedAndReopened) {
  Sheet& s = app->s;
  auto& g = app->frmMain.Grid1;
  const std::string path = openNewFile();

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
  reopen(path);
  EXPECT_EQ(Records(), typed);
  EXPECT_NE(s.Fonts.ColFontBold[ColItem(0, 0, 1)], 0);
}

// Five viewpoints of three items in every term (sixteen in the last one of
// term two) and every term and viewpoint on screen. Student k has a mark in
// one item of each viewpoint only, the last student none at all; the cell
// that holds the total of terms one and two where item 16 is not in use is
// empty, as a class that never had that total is stored.
TEST_F(SaveReopenE2E, EmptyMarksInEveryTermAndViewpointSurviveADeletionItsUndoAndASave) {
  Sheet& s = app->s;
  auto& g = app->frmMain.Grid1;
  const std::string path = openNewFile();
  for (int16_t items : {int16_t{3}, int16_t{16}}) {
    SCOPED_TRACE(items);
    s.Head.MKantenNum = kViewpoints;
    for (auto& term : s.Disp.KantenNum) term.fill(3);
    s.Disp.KantenNum[1][4] = items;
    for (int k = 1; k <= 4; ++k) {
      StudentRec& st = s.Student[k];
      ResetStudent(st);
      st.InUse = 1;
      st.Kumi = 1;
      st.Bangou = static_cast<int16_t>(k);
      st.Simei = "s" + std::to_string(k);
      st.Total12 = NoScore;
      for (auto& term : st.Score)
        for (auto& vp : term)
          if (k < 4) vp[k] = static_cast<float>(10 * k);
      s.RowIdx[k] = static_cast<int16_t>(k);
    }
    s.RowIdx[0] = 4;
    SetItem(*app);
    Calc(*app);
    DispData(*app, DispMode::AllColumns);
    key(Qt::Key_S, Qt::ControlModifier);
    reopen(path);
    void (*const showTerm[])(App&) = {mnuView1_Click, mnuView2_Click, mnuView3_Click};
    for (int t = 0; t < kTerms; ++t) {
      if (!app->frmMain.TermItem(t).Checked) showTerm[t](*app);
      for (int code = 1; code <= kViewpoints; ++code)
        if (!app->frmMain.TermSubItems(t)[code - 1]->Checked) mnuViewSub_Click(*app, t + 1, code);
    }
    QApplication::processEvents();
    ASSERT_GT(shown(ColItem(2, 4, 3)), 0);
    key(Qt::Key_S, Qt::ControlModifier);
    const std::vector<std::string> before = Records();
    const std::string stored = bytes(path);
    ASSERT_EQ(g.TextMatrix(5, 4), "s4");
    ASSERT_TRUE(IsNoScore(s.Student[s.RowIdx[4]].Score[1][4][16]));

    g.Select(3, g.FixedCols(), 5, g.Cols() - 1);  // s2 .. s4
    key(Qt::Key_Delete);
    ASSERT_EQ(s.RowIdx[0], 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Records(), before);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(bytes(path) == stored) << "the file holds what it held before the deletion";
    reopen(path);
    EXPECT_EQ(Records(), before);
  }
}

}  // namespace
}  // namespace krv::qt
