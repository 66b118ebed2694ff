// The number-format dialog's view mirrors its model and hands typing, the
// spin arrows and the buttons back to it.
#include "qt/format_view.h"
#include "qt/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "qt/qt_fixture.h"
#include "settings/frm_format.h"
#include "sheet/app.h"
#include "support/fake_host.h"

namespace krv::qt {
namespace {

// Returns the first button whose raw text matches, or null; an "&" for a shortcut would be part of
// that text.
QPushButton* ButtonNamed(QWidget& view, const QString& caption) {
  for (auto* b : view.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

TEST(FormatView, MirrorsTheModelAndOkTakesTheTypedPlaces) {
  test::FakeHost host;
  auto app = std::make_unique<App>(host);
  // A 0 here leaves the places box unticked and the edit disabled; the 1 below ticks the second
  // box.
  app->s.FmtSyousuu = 0;
  app->s.FmtKonma = 1;
  FrmFormat& form = app->Dialog<FrmFormat>();
  auto view = ShowView<FormatView>(form);

  auto checks = view->findChildren<QCheckBox*>();
  ASSERT_EQ(checks.size(), 2);
  auto* edit = view->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(checks[0]->isChecked());
  EXPECT_TRUE(checks[1]->isChecked());
  EXPECT_FALSE(edit->isEnabled());

  checks[0]->click();
  EXPECT_TRUE(edit->isEnabled());
  auto arrows = view->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // Two steps up from 0 give "2".
  arrows[0]->click();  // up
  arrows[0]->click();
  EXPECT_EQ(edit->text(), "2");
  edit->clear();
  // The model's text is emptied as well as the view's, so the typed 4 starts from nothing on both
  // sides.
  form.txtSyousuu.Text = std::string();
  Type(edit, "4");
  EXPECT_EQ(form.spbSyousuu.Value.get(), 4);
  checks[1]->click();

  QPushButton* ok = ButtonNamed(*view, "OK");
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_FALSE(form.IsLoaded());
  // The setting is one more than the number of places: 4 places are stored as 5, which leaves 0 to
  // mean that the box is unticked.
  EXPECT_EQ(app->s.FmtSyousuu, 5);
  EXPECT_EQ(app->s.FmtKonma, 0);
  EXPECT_EQ(app->s.FmtCancel, 0);
}

TEST(FormatView, EscapeAndTheCloseBoxCancel) {
  test::FakeHost host;
  auto app = std::make_unique<App>(host);
  FrmFormat& form = app->Dialog<FrmFormat>();
  // Each turn shows the same form again in a new view. reject() is what a QDialog runs on Esc, and
  // close() is the way of the frame's close box.
  for (bool escape : {true, false}) {
    auto view = ShowView<FormatView>(form);
    if (escape)
      view->reject();
    else
      view->close();
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(app->s.FmtCancel, 1);
  }
}

TEST(QtHostMeasure, TextWidthsAreTwipsThatGrowWithTextAndSize) {
  QtHost host;
  ui::Font f;
  f.size = 10;
  const double one = host.MeasureText(f, "W");
  // A twip is a twentieth of a point and a pixel at 96 dpi is 15 twips, so a width returned in
  // pixels would fall below this bound.
  EXPECT_GT(one, 20);  // a 10-point letter is far wider than a pixel
  // One letter's width of tolerance leaves room for rounding and spacing between letters.
  EXPECT_NEAR(host.MeasureText(f, "WWWW"), 4 * one, one);
  EXPECT_EQ(host.MeasureText(f, ""), 0);
  f.size = 20;
  EXPECT_GT(host.MeasureText(f, "W"), 1.5 * one);
  EXPECT_NEAR(host.MeasureText(f, "WW\r\nW"), host.MeasureText(f, "WW"), 1);  // the widest line
}

}  // namespace
}  // namespace krv::qt
