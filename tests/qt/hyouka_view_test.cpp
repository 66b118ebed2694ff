// The evaluation dialog's view on the real toolkit, shown modally as the
// evaluation command shows it: the tabs build their pages, the term options
// follow the model, and clicks and keys on the settings grids, the stage-count
// box and the buttons reach the dialog's handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "evaluation/frm_hyouka.h"
#include "ime_sessions.h"
#include "qt/grid_widget.h"
#include "qt/qt_fixture.h"
#include "qt/qt_host.h"
#include "qt/views.h"
#include "sheet/app.h"
#include "support/sheet_fixture.h"

namespace krv::qt {
namespace {

class HyoukaViewTest : public DialogOverMainTest {
 protected:
  HyoukaSet& h = s.Hyouka;
  FrmHyouka& form = HyoukaDialog(*app);
  QWidget* view = nullptr;

  void SetUp() override {
    RegisterViews(host);
    ShowMainWindow(900, 700);
  }
  void TearDown() override {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Shows the dialog modally; `script` works it while it is open. A script
  // that leaves it open (or stops at a failed assertion) closes it by Esc.
  void RunDialog(const std::function<void()>& script) {
    QTimer::singleShot(0, [this, script] {
      view = host.WidgetOf(&form);
      ASSERT_NE(view, nullptr);
      view->activateWindow();
      QApplication::processEvents();
      script();
      if (host.WidgetOf(&form) && view->isVisible()) key(Qt::Key_Escape);
    });
    host.ShowModal(form, &m);
    view = nullptr;
  }

  // A key pressed and released where the focus is, as the keyboard sends it;
  // a key that closes the dialog has its release go nowhere.
  static void key(int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QWidget* target = QApplication::focusWidget();
      if (type == QEvent::KeyRelease && !target) return;
      ASSERT_NE(target, nullptr);
      QKeyEvent e(type, k, mods, text);
      QApplication::sendEvent(target, &e);
      QApplication::processEvents();
    }
  }
  static void type(const QString& text) {
    for (QChar c : text) key(KeyOf(c), QString(c));
  }

  QTabWidget* tabs() const { return view->findChild<QTabWidget*>(); }
  GridWidget* gridOn(int tab) const { return tabs()->widget(tab)->findChild<GridWidget*>(); }
  QPushButton* buttonOn(QWidget* parent, const QString& caption) const {
    for (auto* b : parent->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    return nullptr;
  }
  std::vector<QRadioButton*> radiosCaptioned(const std::vector<QString>& captions) const {
    std::vector<QRadioButton*> out;
    for (const QString& c : captions)
      for (auto* r : view->findChildren<QRadioButton*>())
        if (r->text() == c) out.push_back(r);
    return out;
  }

  // A left click on a cell of a settings grid.
  static void clickCell(GridWidget* grid, int row, int col) {
    const QPoint at = grid->CellPixelRect(row, col).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(at), QPointF(grid->viewport()->mapToGlobal(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(grid->viewport(), &e);
      QApplication::processEvents();
    }
  }
};

TEST_F(HyoukaViewTest, TheTabsBuildTheirPagesAndTheTermOptionsFollow) {
  s.GHyouka() = 0.0f;
  h.HyoukaGakki = 0;
  RunDialog([&] {
    EXPECT_TRUE(view->isModal());
    EXPECT_EQ(view->windowTitle(), "評価");
    ASSERT_NE(tabs(), nullptr);
    ASSERT_EQ(tabs()->count(), 3);
    EXPECT_EQ(tabs()->tabText(0), "評定");
    EXPECT_EQ(tabs()->tabText(2), "観点別評価");
    EXPECT_EQ(tabs()->currentIndex(), 0);
    ASSERT_NE(gridOn(0), nullptr);
    EXPECT_EQ(form.Grid1.Rows(), 6);
    const auto terms = radiosCaptioned({"１学期", "２学期", "学年末"});
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_TRUE(terms[0]->isChecked());

    // Entering 観点別評価 with the per-term mode 個人内評価 fixes the term at
    // the year end and builds the page for it.
    tabs()->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(form.SSTab1.Tab.get(), 2);
    EXPECT_TRUE(terms[2]->isChecked());
    EXPECT_FALSE(terms[0]->isEnabled());
    EXPECT_FALSE(terms[1]->isEnabled());
    EXPECT_EQ(form.Grid2.Rows(), 4);
    EXPECT_EQ(form.Grid2.TextMatrix(1, 1), "Ａ");

    // The other mode frees the terms again on this tab.
    const auto modes = radiosCaptioned({"観点別評定"});
    ASSERT_EQ(modes.size(), 1u);
    modes[0]->click();
    QApplication::processEvents();
    EXPECT_TRUE(form.optGHyouka[1].Value.get());
    for (auto* t : terms) EXPECT_TRUE(t->isEnabled());
    buttonOn(view, "閉じる")->click();
  });
  EXPECT_EQ(s.HyoukaCmd, 0);
  EXPECT_EQ(s.GHyouka(), 1.0f);
}

// Typed into the real widgets: a value cell refuses a text without a number
// with the message and keeps what it showed; a number is taken; a larger
// stage count adds empty rows; 実行 stores the page and asks for 評定.
TEST_F(HyoukaViewTest, KeysOnTheGridAndTheStageCountReachTheDialog) {
  h.HtDankai = 3;
  h.HtHouhou = 0;
  const float bounds[6] = {0, 80, 60, 40, 20, 0};
  for (int st = 1; st <= 5; ++st) h.HtValue[0][st] = bounds[st];
  RunDialog([&] {
    GridWidget* grid = gridOn(0);
    ASSERT_NE(grid, nullptr);
    clickCell(grid, 2, 2);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(form.txtInput.Text.get(), "60");
    for (int i = 0; i < 2; ++i) key(Qt::Key_Backspace, "\b");
    type("abc");
    key(Qt::Key_Return);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"数値で入力してください。"}));
    EXPECT_EQ(form.Grid1.TextMatrix(2, 2), "60");
    // The edit stays open with the text to put right.
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(form.txtInput.Text.get(), "abc");
    EXPECT_TRUE(form.GText1.Visible.get());
    for (int i = 0; i < 3; ++i) key(Qt::Key_Backspace, "\b");
    type("55");
    key(Qt::Key_Return);
    EXPECT_EQ(form.Grid1.TextMatrix(2, 2), "55");
    EXPECT_EQ(form.Grid1.Row(), 3);
    EXPECT_EQ(host.messages.size(), 1u);

    // The stage count: the box's own typing.
    QLineEdit* count = nullptr;
    for (auto* e : tabs()->widget(0)->findChildren<QLineEdit*>())
      if (e->text() == "3") count = e;
    ASSERT_NE(count, nullptr);
    count->setFocus();
    count->selectAll();
    QApplication::processEvents();
    type("5");
    EXPECT_EQ(h.HtDankai, 5);
    ASSERT_EQ(form.Grid1.Rows(), 6);
    EXPECT_EQ(form.Grid1.TextMatrix(4, 0), "2");
    EXPECT_EQ(form.Grid1.TextMatrix(4, 2), "");
    EXPECT_EQ(form.Grid1.TextMatrix(5, 2), "");
    buttonOn(tabs()->widget(0), "実行")->click();
  });
  EXPECT_EQ(s.HyoukaCmd, 1);
  EXPECT_EQ(h.HtValue[0][2], 55.0f);
  EXPECT_EQ(h.HtValue[0][4], 0.0f);
  EXPECT_EQ(h.HtValue[0][5], 0.0f);
}

// A symbol typed through an input method in an edit begun by a click: the
// preedit, its commit, then Enter ends the edit with the committed text.
TEST_F(HyoukaViewTest, AnInputMethodsCommitInAnEditEndsUpInTheCell) {
  RunDialog([&] {
    GridWidget* grid = gridOn(0);
    clickCell(grid, 4, 1);
    for (int i = 0; i < 2; ++i) key(Qt::Key_Backspace, "\b");
    auto* input = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(input, nullptr);
    QInputMethodEvent preedit(QString::fromUtf8("２"), {});
    QApplication::sendEvent(input, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("２"));
    QApplication::sendEvent(input, &commit);
    QApplication::processEvents();
    EXPECT_EQ(input->text(), QString::fromUtf8("２"));
    key(Qt::Key_Return);
    EXPECT_EQ(form.Grid1.TextMatrix(4, 1), "２");
    EXPECT_EQ(QApplication::focusWidget(), grid);
    buttonOn(tabs()->widget(0), "実行")->click();
  });
  EXPECT_EQ(h.HtKigou[4], "２");
}

// A conversion typed onto either settings grid with no edit open, as mozc
// and anthy sent it: the grid keeps the focus while the input method works,
// the overlay shows the conversion, and the Enter after it writes the
// converted text whole into the cell (a symbol, or full-width digits into a
// value cell).
TEST_F(HyoukaViewTest, AConversionTypedOnAGridLandsWhole) {
  struct Case {
    const char* name;
    int tab, col;
    const std::vector<Step>* session;
    const char* expected;
  };
  const Case cases[] = {
      {"mozc yuu on 評定", 0, 1, &kMozcYuu, "ゆう"},       {"anthy yuu on 評定", 0, 1, &kAnthyYuu, "夕"},
      {"mozc yuu on 観点別評定", 2, 1, &kMozcYuu, "ゆう"}, {"anthy yuu on 観点別評定", 2, 1, &kAnthyYuu, "夕"},
      {"mozc 80 on 評定", 0, 2, &kMozc80, "８０"},         {"anthy 80 on 評定", 0, 2, &kAnthy80, "８０"},
      {"anthy 80 on 観点別評定", 2, 2, &kAnthy80, "８０"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunDialog([&] {
      tabs()->setCurrentIndex(c.tab);
      QApplication::processEvents();
      GridWidget* grid = gridOn(c.tab);
      ui::Grid& g = grid->grid();
      g.Select(2, c.col, 2, c.col);
      grid->setFocus();
      QApplication::processEvents();
      play(kImeOn);
      play(*c.session);
      EXPECT_EQ(QApplication::focusWidget(), grid) << "the focus stays where the input method composes";
      const ui::TextBox& overlay = c.tab == 0 ? form.GText1 : form.GText2;
      EXPECT_TRUE(overlay.Visible.get());
      EXPECT_EQ(overlay.Text.get(), c.expected);
      key(Qt::Key_Return, "\r");
      EXPECT_EQ(g.TextMatrix(2, c.col), c.expected);
      EXPECT_EQ(g.Row(), 3);
      EXPECT_FALSE(overlay.Visible.get());
      EXPECT_EQ(QApplication::focusWidget(), grid);
      if (c.tab == 0) buttonOn(tabs()->widget(0), "実行")->click();
    });
    if (c.tab == 0 && c.col == 1) {
      EXPECT_EQ(h.HtKigou[2], c.expected);
    } else if (c.tab == 0) {
      EXPECT_EQ(h.HtValue[0][2], 80.0f);
    }
  }
}

// Esc acts as 閉じる: the page shown is stored and nothing is run.
TEST_F(HyoukaViewTest, EscStoresTheShownPageAndRunsNothing) {
  s.HyoukaCmd = 1;
  RunDialog([&] {
    clickCell(gridOn(0), 1, 1);
    for (int i = 0; i < 2; ++i) key(Qt::Key_Backspace, "\b");
    key(0, "甲");
    key(Qt::Key_Tab);
    EXPECT_EQ(form.Grid1.TextMatrix(1, 1), "甲");
    key(Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
  });
  EXPECT_EQ(s.HyoukaCmd, 0);
  EXPECT_EQ(h.HtKigou[1], "甲");
}

}  // namespace
}  // namespace krv::qt
