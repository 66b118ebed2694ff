// Japanese typed through an input method into the real window: the events
// below are what fcitx5 (with mozc, and with anthy) sent to the program in a
// real X session, in that order. The input method keeps the key presses it
// composes with and passes on their releases; the Enter that confirms a
// conversion reaches the program only as its release.
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <string>
#include <vector>

#include "editing/cell_editor.h"
#include "sheet/view_menu.h"
#include "window_fixture.h"

namespace krv::qt {
namespace {

struct Step {
  enum Kind { Preedit, Commit, Release } kind;
  std::string text;        // pre-edit or committed text; the released key's text
  int cursor = 0;          // caret in the pre-edit
  bool converted = false;  // a conversion candidate (highlighted), not kana being typed (underlined)
  int key = 0;             // the released key
};

Step P(std::string text, int cursor, bool converted = false) { return {Step::Preedit, std::move(text), cursor, converted}; }
Step C(std::string text) { return {Step::Commit, std::move(text)}; }
Step R(int key, std::string text) { return {Step::Release, std::move(text), 0, false, key}; }

// The confirming Enter: the conversion is committed, the pre-edit emptied.
std::vector<Step> Confirm(const std::string& text) { return {C(text), P("", 0), R(Qt::Key_Return, "\r")}; }

std::vector<Step> Join(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// mozc: "yamada", Space (山田), Enter. It shows the romaji typed so far in
// full width and puts the caret after the pre-edit.
const std::vector<Step> kMozcYamada = Join(
    {P("ｙ", 1), R(Qt::Key_Y, "y"), P("や", 1), R(Qt::Key_A, "a"), P("やｍ", 2), R(Qt::Key_M, "m"), P("やま", 2),
     R(Qt::Key_A, "a"), P("やまｄ", 3), R(Qt::Key_D, "d"), P("やまだ", 3), R(Qt::Key_A, "a"), P("山田", 0, true),
     R(Qt::Key_Space, " ")},
    Confirm("山田"));
// mozc: "yamada", Space, "tarou", Space, Enter: the first key after a
// conversion commits it and starts the next pre-edit.
const std::vector<Step> kMozcYamadaTarou = Join(
    {P("ｙ", 1), P("や", 1), P("やｍ", 2), P("やま", 2), P("やまｄ", 3), P("やまだ", 3), P("山田", 0, true),
     R(Qt::Key_Space, " "), C("山田"), P("ｔ", 1), R(Qt::Key_T, "t"), P("た", 1), P("たｒ", 2), P("たろ", 2),
     P("たろう", 3), P("太郎", 0, true), R(Qt::Key_Space, " ")},
    Confirm("太郎"));
// mozc in hiragana mode types digits in full width: "85", Enter.
const std::vector<Step> kMozc85 =
    Join({P("８", 1), R(Qt::Key_8, "8"), P("８５", 2), R(Qt::Key_5, "5")}, Confirm("８５"));
// mozc: "ka", then Esc cancels the composition.
const std::vector<Step> kMozcKaEsc = {P("ｋ", 1), R(Qt::Key_K, "k"), P("か", 1), R(Qt::Key_A, "a"), P("", 0),
                                      R(Qt::Key_Escape, "\x1b")};
// anthy: "yamada", Space, Enter; caret at the start, no key releases.
const std::vector<Step> kAnthyYamada = Join(
    {P("y", 0), P("や", 0), P("やm", 0), P("やま", 0), P("やまd", 0), P("やまだ", 0), P("山田", 0, true)},
    Confirm("山田"));
// anthy: "85", F9 (to full width), Enter.
const std::vector<Step> kAnthy85 = Join({P("8", 0), P("85", 0), P("８５", 0, true)}, Confirm("８５"));
// Switching the input method on sends an empty pre-edit.
const std::vector<Step> kImeOn = {P("", 0)};

class ImeE2E : public WindowTest {
 protected:
  void play(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      if (s.kind == Step::Release) {
        release(s.key, Qt::NoModifier, QString::fromStdString(s.text));
      } else if (s.kind == Step::Commit) {
        QInputMethodEvent e;
        e.setCommitString(QString::fromStdString(s.text));
        sendToFocus(e);
      } else {
        const QString text = QString::fromStdString(s.text);
        QTextCharFormat format;
        if (s.converted)
          format.setBackground(Qt::darkBlue);
        else
          format.setUnderlineStyle(QTextCharFormat::DashUnderline);
        QList<QInputMethodEvent::Attribute> attrs;
        if (!text.isEmpty()) attrs.append({QInputMethodEvent::TextFormat, 0, static_cast<int>(text.size()), format});
        attrs.append({QInputMethodEvent::Cursor, s.cursor, 1, {}});
        QInputMethodEvent e(text, attrs);
        sendToFocus(e);
      }
    }
  }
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
                                           NameCase{"MozcTwoConversionsOnTheGrid", false, &kMozcYamadaTarou, "山田太郎"},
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

TEST_F(ImeE2E, AClickOnTheGridDuringACompositionGivesItUp) {
  goTo(2, 4);
  play(upTo(kMozcYamada, 7));
  const QRect cell = window->Grid().CellPixelRect(5, 4);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell.center()), QPointF(), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window->Grid().viewport(), &press);
  EXPECT_FALSE(overlayShown());
  EXPECT_FALSE(Editor(*app)->IsEditing());
  enter();
  EXPECT_EQ(app->s.RowIdx[0], 0) << "nothing was written";
}

}  // namespace
}  // namespace krv::qt
