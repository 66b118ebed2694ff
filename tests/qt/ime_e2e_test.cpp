// Japanese typed through an input method into the real window, as fcitx5
// (with mozc, and with anthy) sent it in a real X session (ime_sessions.h).
#include <QLineEdit>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "editing/cell_editor.h"
#include "ime_sessions.h"
#include "qt/qt_fixture.h"
#include "sheet/view_menu.h"

namespace krv::qt {
namespace {

class ImeE2E : public WindowTest {
 protected:
  // The first steps of a sequence.
  static std::vector<Step> upTo(const std::vector<Step>& steps, size_t count) {
    return {steps.begin(), steps.begin() + static_cast<long>(count)};
  }
  void f2() { key(Qt::Key_F2); }
  void enter() { key(Qt::Key_Return, Qt::NoModifier, "\r"); }
  QWidget* inputLine() { return &window->InputLine(); }
  const std::string& overlay() { return app->frmMain.GText1.Text.get(); }
  bool overlayShown() { return app->frmMain.GText1.Visible.get(); }
  const StudentRec& student(int position) { return app->s.Student[app->s.RowIdx[position]]; }
  int itemColumn() {
    mnuView1_Click(*app);
    mnuView1i_Click(*app);
    for (int c = 0; c < app->s.ColCount; ++c)
      if (app->s.ColMap[c] == ColItem(0, 0, 1)) return c;
    ADD_FAILURE() << "no item column";
    return 5;
  }
};

struct NameCase {
  const char* name;
  bool f2;
  const std::vector<Step>* steps;
  const char* expected;
};

// A failure or a listing names the case, not its bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ImeNameE2E : public ImeE2E, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ImeNameE2E, AConvertedNameLandsInTheCellAndTheRecord) {
  const NameCase& c = GetParam();
  goTo(2, 4);
  if (c.f2) f2();
  QWidget* composer = QApplication::focusWidget();
  play(kImeOn);
  // Each pre-edit shows over the cell after what has been committed so far;
  // nothing reaches the cell meanwhile.
  std::string committed;
  for (const Step& step : *c.steps) {
    play({step});
    if (step.kind == Step::Commit) committed += step.text;
    if (step.kind == Step::Preedit && !step.text.empty()) {
      EXPECT_TRUE(overlayShown());
      EXPECT_EQ(overlay(), committed + step.text);
    }
  }
  // The Enter that confirmed the conversion has not committed the cell.
  EXPECT_EQ(app->s.RowIdx[0], 0);
  EXPECT_EQ(overlay(), c.expected);
  EXPECT_EQ(QApplication::focusWidget(), composer) << "the focus stays where the input method composes";
  enter();
  ASSERT_EQ(app->s.RowIdx[0], 1);
  EXPECT_EQ(student(1).Simei, c.expected);
  EXPECT_EQ(app->frmMain.Grid1.TextMatrix(2, 4), c.expected);
  EXPECT_EQ(app->frmMain.Grid1.Row(), 3);
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(QApplication::focusWidget(), gridWidget());
}

INSTANTIATE_TEST_SUITE_P(Sessions, ImeNameE2E,
                         ::testing::Values(NameCase{"MozcOnTheGrid", false, &kMozcYamada, "山田"},
                                           NameCase{"MozcAfterF2", true, &kMozcYamada, "山田"},
                                           NameCase{"MozcTwoConversionsOnTheGrid", false, &kMozcYamadaTarou,
                                                    "山田太郎"},
                                           NameCase{"AnthyOnTheGrid", false, &kAnthyYamada, "山田"},
                                           NameCase{"AnthyAfterF2", true, &kAnthyYamada, "山田"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MarkCase {
  const char* name;
  bool f2;
  const std::vector<Step>* steps;
};

// A failure or a listing names the case, not its bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class ImeMarkE2E : public ImeE2E, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(ImeMarkE2E, FullWidthDigitsReachANumberColumnAsANumber) {
  const int item = itemColumn();
  goTo(2, item);
  if (GetParam().f2) f2();
  play(*GetParam().steps);
  EXPECT_EQ(overlay(), "８５");
  enter();
  ASSERT_EQ(app->s.RowIdx[0], 1);
  EXPECT_EQ(student(1).Score[0][0][1], 85.0f);
  EXPECT_EQ(app->frmMain.Grid1.TextMatrix(2, item), "85");
}

INSTANTIATE_TEST_SUITE_P(Sessions, ImeMarkE2E,
                         ::testing::Values(MarkCase{"MozcOnTheGrid", false, &kMozc85},
                                           MarkCase{"MozcAfterF2", true, &kMozc85},
                                           MarkCase{"AnthyOnTheGrid", false, &kAnthy85},
                                           MarkCase{"AnthyAfterF2", true, &kAnthy85}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImeE2E, EscDuringACompositionCancelsOnlyTheComposition) {
  // On the grid: nothing was committed, so no edit is left open.
  goTo(2, 4);
  play(kMozcKaEsc);
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(QApplication::focusWidget(), gridWidget());
  EXPECT_FALSE(Editor(*app)->IsEditing());

  // In an F2 edit: the edit stays open with its text; the next Esc ends it.
  goTo(3, 4);
  app->frmMain.Grid1.SetTextMatrix(3, 4, "佐藤");
  f2();
  play(kMozcKaEsc);
  EXPECT_EQ(QApplication::focusWidget(), inputLine());
  EXPECT_EQ(window->InputLine().text().toStdString(), "佐藤");
  EXPECT_EQ(overlay(), "佐藤");
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  EXPECT_EQ(QApplication::focusWidget(), gridWidget());
  EXPECT_EQ(app->frmMain.Grid1.TextMatrix(3, 4), "佐藤");
  EXPECT_TRUE(app->s.UndoBuf[0].empty());
}

TEST_F(ImeE2E, AKeyAfterAConfirmedConversionEditsItInTheInputLine) {
  goTo(2, 4);
  play(kMozcYamada);
  key(Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(QApplication::focusWidget(), inputLine());
  EXPECT_EQ(window->InputLine().text().toStdString(), "山");
  EXPECT_EQ(overlay(), "山");
  enter();
  EXPECT_EQ(student(1).Simei, "山");
}

// A click on another cell ends a composition on the grid as Enter would,
// with what the input method has committed and what it hands over when
// asked (the offscreen platform hands nothing over), then the clicked cell
// becomes current. With nothing at all the cell is left as it was.
TEST_F(ImeE2E, AClickOnTheGridDuringACompositionCommitsWhatItHasGot) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* expected;  // nothing written when empty
  };
  const Case cases[] = {{"pre-edit only", upTo(kMozcYamada, 7), ""},
                        {"one conversion committed", upTo(kMozcYamadaTarou, 12), "山田"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goTo(2, 4);
    play(c.steps);
    ASSERT_TRUE(Editor(*app)->IsEditing());
    const QPointF at(window->Grid().CellPixelRect(5, 4).center());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, QPointF(), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(window->Grid().viewport(), &e);
    }
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(Editor(*app)->IsEditing());
    EXPECT_EQ(app->frmMain.Grid1.Row(), 5);
    EXPECT_EQ(app->frmMain.Grid1.TextMatrix(2, 4), c.expected);
    if (*c.expected) {
      ASSERT_EQ(app->s.RowIdx[0], 1);
      EXPECT_EQ(student(1).Simei, c.expected);
    } else {
      EXPECT_EQ(app->s.RowIdx[0], 0) << "nothing was written";
    }
  }
}

}  // namespace
}  // namespace krv::qt
