// The dialogs' views on the real toolkit: the settings and binder views show
// their models, hand typing, clicks and assistive actions back to them, and
// close when their forms unload; every dialog's boxes read with their labels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <map>
#include <memory>

#include "evaluation/frm_hyouka.h"
#include "files/frm_bind.h"
#include "files/frm_login.h"
#include "printing/frm_print.h"
#include "qt/binder_dialog_view.h"
#include "qt/format_view.h"
#include "qt/hyouka_view.h"
#include "qt/login_view.h"
#include "qt/print_view.h"
#include "qt/qt_fixture.h"
#include "qt/settei_view.h"
#include "settings/frm_format.h"
#include "settings/frm_settei.h"
#include "settings/settei_command.h"
#include "sheet/app.h"

namespace krv::qt {
namespace {

template <class W>
W* withText(QWidget& parent, const char* text) {
  for (W* w : parent.findChildren<W*>())
    if (w->text() == QString::fromUtf8(text)) return w;
  return nullptr;
}

void act(QWidget* w, const QString& action) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->actionInterface(), nullptr);
  iface->actionInterface()->doAction(action);
  // A press clicks as the mouse does, a moment later.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class DialogViewsTest : public test::SheetTest {
 protected:
  void SetUp() override { test::StartUpSheet(*app); }
};

// What assistive tools call each box of a dialog that Tab reaches, by the
// page it is on (the dialog itself where it has no tabs).
std::map<QWidget*, QStringList> BoxNames(QWidget& view) {
  std::map<QWidget*, QStringList> names;
  QList<QWidget*> boxes;
  for (auto* w : view.findChildren<QLineEdit*>()) boxes << w;
  for (auto* w : view.findChildren<QPlainTextEdit*>()) boxes << w;
  for (auto* w : view.findChildren<QListWidget*>()) boxes << w;
  for (QWidget* box : boxes) {
    if (!(box->focusPolicy() & Qt::TabFocus)) continue;  // a grid's input line
    QWidget* page = box;
    while (page->parentWidget() != &view && !qobject_cast<QStackedWidget*>(page->parentWidget()))
      page = page->parentWidget();
    names[page] << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
  }
  return names;
}

// Every box reads with the label beside it (or the frame around it), and no
// two boxes of a page read alike.
TEST_F(DialogViewsTest, EveryBoxOfADialogIsNamedByItsLabel) {
  auto expectNamed = [](QWidget& view, int boxes, const QStringList& some) {
    QStringList all;
    for (const auto& [page, names] : BoxNames(view)) {
      EXPECT_FALSE(names.contains(QString())) << names.join(',').toStdString();
      EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(',').toStdString();
      all << names;
    }
    EXPECT_EQ(all.size(), boxes) << all.join(',').toStdString();
    for (const QString& name : some) EXPECT_TRUE(all.contains(name)) << name.toStdString();
  };
  {
    SetteiView view(SetteiDialog(*app), nullptr);
    expectNamed(view, 24,
                {"タイトル", "ユーザー名", "観点数", "観点１ 観点名", "観点１ １学期 項目数", "観点５ ３学期 項目数",
                 "表示行数固定"});
    // The five candidate buttons tell their rows apart too.
    QStringList kouho;
    for (auto* b : view.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("候補"))
        kouho << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
    EXPECT_EQ(kouho.size(), 5);
    EXPECT_TRUE(kouho.contains(QString::fromUtf8("観点３ 候補")));
  }
  FrmPrint print(*app);
  PrintView printView(print, nullptr);
  expectNamed(printView, 5, {"余白 上(mm)", "余白 右(mm)", "印刷部数"});
  HyoukaView hyoukaView(HyoukaDialog(*app), nullptr);
  expectNamed(hyoukaView, 4, {"段階数", "優れている", "努力を要す"});
  FrmFormat format(*app);
  FormatView formatView(format, nullptr);
  expectNamed(formatView, 1, {"小数点以下の桁数"});
  FrmLogin login(*app);
  LoginView loginView(login, nullptr);
  expectNamed(loginView, 2, {"ユーザー名", "パスワード"});
  FrmBind bind(*app);
  BinderDialogView bindView(bind, nullptr);
  expectNamed(bindView, 2, {"バインダファイル", "データファイル"});
}

// The option buttons of the settings, evaluation and print dialogs read as
// radio buttons, set or not as their models are, and an assistive press sets
// one as a click does.
TEST_F(DialogViewsTest, OptionButtonsReadAsRadioButtons) {
  auto expectRadios = [](QWidget& view, int count) {
    const QList<QRadioButton*> radios = view.findChildren<QRadioButton*>();
    EXPECT_EQ(radios.size(), count);
    for (QRadioButton* r : radios) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(r);
      ASSERT_NE(iface, nullptr);
      SCOPED_TRACE(iface->text(QAccessible::Name).toStdString());
      EXPECT_EQ(iface->role(), QAccessible::RadioButton);
      EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
      EXPECT_FALSE(iface->text(QAccessible::Name).contains(u'&'));
      EXPECT_TRUE(iface->state().checkable);
      EXPECT_EQ(iface->state().checked, r->isChecked());
    }
  };
  FrmSettei& settei = SetteiDialog(*app);
  SetteiView setteiView(settei, nullptr);
  expectRadios(setteiView, 2);
  HyoukaView hyoukaView(HyoukaDialog(*app), nullptr);
  expectRadios(hyoukaView, static_cast<int>(hyoukaView.findChildren<QRadioButton*>().size()));
  EXPECT_GE(hyoukaView.findChildren<QRadioButton*>().size(), 10);
  FrmPrint print(*app);
  PrintView printView(print, nullptr);
  expectRadios(printView, 2);

  printView.show();
  QRadioButton* unset = nullptr;
  for (QRadioButton* r : printView.findChildren<QRadioButton*>())
    if (!r->isChecked()) unset = r;
  ASSERT_NE(unset, nullptr);
  act(unset, QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(unset->isChecked());
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(unset)->state().checked);
}

TEST_F(DialogViewsTest, TheSettingsViewEditsItsFormAndOkAppliesIt) {
  bool shown = false;
  host.onModal = [&](ui::Form& f) {
    auto& form = static_cast<FrmSettei&>(f);
    SetteiView view(form, nullptr);
    view.show();
    QApplication::processEvents();
    shown = true;

    auto* tabs = view.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs->tabText(i).toStdString(), form.SSTab1.TabCaption.at(i));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(form.SSTab1.Tab, 1);

    // The title box keeps its lines with CR LF in the model.
    auto* title = view.findChild<QPlainTextEdit*>();
    ASSERT_NE(title, nullptr);
    title->setPlainText(QString::fromUtf8("一組\n成績"));
    EXPECT_EQ(form.txtTitle.Text.get(), "一組\r\n成績");

    // A viewpoint name typed with an "&" stays as typed.
    QLineEdit* first = nullptr;
    for (auto* e : view.findChildren<QLineEdit*>())
      if (e->text().toStdString() == form.txtKanten[0].Text.get() && !first) first = e;
    ASSERT_NE(first, nullptr);
    first->selectAll();
    Type(first, "R&D");
    EXPECT_EQ(form.txtKanten[0].Text.get(), "R&D");

    // Check boxes and option buttons follow a click and an assistive toggle alike.
    QCheckBox* kumi = withText<QCheckBox>(view, form.chkViewCol[0].Caption.get().c_str());
    ASSERT_NE(kumi, nullptr);
    const int16_t before = form.chkViewCol[0].Value;
    kumi->click();
    EXPECT_NE(form.chkViewCol[0].Value, before);
    act(kumi, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form.chkViewCol[0].Value, before);
    EXPECT_EQ(kumi->isChecked(), before != 0);
    QRadioButton* mode = withText<QRadioButton>(view, form.optGHyouka[1].Caption.get().c_str());
    ASSERT_NE(mode, nullptr);
    act(mode, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form.optGHyouka[1].Value.get());
    EXPECT_FALSE(form.optGHyouka[0].Value.get());
    EXPECT_TRUE(mode->isChecked());

    QPushButton* ok = withText<QPushButton>(view, form.cmdOK.Caption.get().c_str());
    ASSERT_NE(ok, nullptr);
    act(ok, QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_FALSE(view.isVisible());
  };
  mnuSettei_Click(*app);
  ASSERT_TRUE(shown);
  EXPECT_EQ(s.Head.Title, "一組\r\n成績");
  EXPECT_NE(s.GHyouka(), 0.0f);
  EXPECT_EQ(m.mnuView1i.Caption.get(), "R&&D(&I)");
}

// Tab and Shift+Tab (with the texts X11 gives them) go on from every box of
// every page, the several-line title box included, and type nothing.
TEST_F(DialogViewsTest, TabAndShiftTabLeaveEveryBoxOfTheSettings) {
  int boxes = 0;
  bool title = false;
  host.onModal = [&](ui::Form& f) {
    auto& form = static_cast<FrmSettei&>(f);
    SetteiView view(form, nullptr);
    view.show();
    view.activateWindow();
    QApplication::processEvents();
    auto* tabs = view.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    const struct {
      int key;
      Qt::KeyboardModifiers mods;
      const char* text;
    } keys[] = {{Qt::Key_Tab, Qt::NoModifier, "\t"}, {Qt::Key_Backtab, Qt::ShiftModifier, ""}};
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QApplication::processEvents();
      for (QWidget* box : tabs->widget(page)->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box)) continue;
        if (!box->isVisible() || !box->isEnabled() || !(box->focusPolicy() & Qt::TabFocus)) continue;
        ++boxes;
        title = title || qobject_cast<QPlainTextEdit*>(box);
        for (const auto& k : keys) {
          box->setFocus(Qt::OtherFocusReason);
          QApplication::processEvents();
          ASSERT_EQ(QApplication::focusWidget(), box);
          const QVariant before = box->property(qobject_cast<QLineEdit*>(box) ? "text" : "plainText");
          QKeyEvent press(QEvent::KeyPress, k.key, k.mods, QString::fromLatin1(k.text));
          QApplication::sendEvent(box, &press);
          QApplication::processEvents();
          EXPECT_NE(QApplication::focusWidget(), box) << box->objectName().toStdString() << " page " << page;
          EXPECT_EQ(box->property(qobject_cast<QLineEdit*>(box) ? "text" : "plainText"), before);
        }
      }
    }
    form.cmdCancel.Click();
  };
  mnuSettei_Click(*app);
  EXPECT_GT(boxes, 10);
  EXPECT_TRUE(title);
}

TEST_F(DialogViewsTest, TheBinderViewListsTheFilesAndOpensTheChosenOne) {
  auto& form = app->Dialog<FrmBind>();
  host.fileAnswers = {std::nullopt};  // no binder is open: its open dialog, cancelled
  auto shown = ShowView<BinderDialogView>(form);
  BinderDialogView& view = *shown;
  form.lstBinder.AddItem("math.KRV");
  form.lstBinder.AddItem("sci.KRV");
  QApplication::processEvents();

  auto* list = view.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("sci.KRV"));
  list->setCurrentRow(1);
  EXPECT_EQ(form.lstBinder.ListIndex, 1);
  for (auto* b : view.findChildren<QPushButton*>()) EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();

  QPushButton* open = withText<QPushButton>(view, form.cmdOpen.Caption.get().c_str());
  ASSERT_NE(open, nullptr);
  act(open, QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_EQ(s.BindAction, 1);
  EXPECT_EQ(form.ChosenFile, "sci.KRV");
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(view.isVisible());
}

TEST_F(DialogViewsTest, EscapeClosesTheBinderViewWithoutAnAction) {
  auto& form = app->Dialog<FrmBind>();
  host.fileAnswers = {std::nullopt};  // no binder is open: its open dialog, cancelled
  auto shown = ShowView<BinderDialogView>(form);
  BinderDialogView& view = *shown;
  QApplication::processEvents();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&view, &esc);
  QApplication::processEvents();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(s.BindAction, 0);
}

}  // namespace
}  // namespace krv::qt
