// The main window on the real toolkit: the bars' layout when one is shown or
// hidden, typed text in menu captions, the stored size on a small screen,
// assistive tools pressing buttons, and the toolbar icons.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "app/commands.h"
#include "app/startup.h"
#include "files/recent_files.h"
#include "qt/grid_widget.h"
#include "qt/icons.h"
#include "qt/main_window.h"
#include "qt/placement.h"
#include "qt/qt_fixture.h"
#include "qt/qt_host.h"
#include "qt/widget_binding.h"
#include "settings/locks.h"
#include "sheet/app.h"
#include "sheet/sync.h"

namespace krv::qt {
namespace {

// These tests drive the real window through menu commands, accessibility actions and the grid,
// then compare what the widgets show with the state in the app. Most run on this fixture, which
// finds the two toolbars once the base class has built the window; the icon theme and placement
// tests need no window of the program and stand alone. Layout, captions and check marks are read
// after pending events have run wherever a change may reach the widgets late. Toolbar buttons are
// looked up by tooltip, so the tooltips are part of what is tested.
class MainWindowTest : public WindowTest {
 protected:
  // The base set-up comes first because it provides the window searched here. The tests rely on
  // the order of the result: the file and edit bar first, the data bar second.
  void SetUp() override {
    WindowTest::SetUp();
    const auto bars = window->findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 2);
    bar1 = bars[0];
    bar2 = bars[1];
  }

  // The button of a toolbar whose tooltip is `tip`.
  static QToolButton* button(QToolBar* bar, const QString& tip) {
    // An unknown tooltip gives nullptr, as does an action whose widget is no QToolButton, so
    // callers check the result before using it.
    for (QAction* a : bar->actions())
      if (a->toolTip() == tip) return qobject_cast<QToolButton*>(bar->widgetForAction(a));
    return nullptr;
  }

  // Runs a named accessibility action on a widget, the way a screen reader would, and lets its
  // effects settle. A failed ASSERT returns only from this helper: the test is marked as failed
  // but goes on with its next line.
  static void act(QWidget* w, const QString& action) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action)) << action.toStdString();
    iface->actionInterface()->doAction(action);
    QApplication::processEvents();
  }

  QToolBar* bar1 = nullptr;
  QToolBar* bar2 = nullptr;
};

TEST_F(MainWindowTest, HidingOrShowingABarMovesTheBarsBelowIt) {
  auto& m = app->frmMain;
  // The grid's place with both bars shown is kept, so that the end of the test can ask for exactly
  // the same top.
  const QRect grid = window->Grid().geometry();
  EXPECT_EQ(bar1->geometry().top(), 0);
  // QRect::bottom() is top + height - 1: a bar 30 pixels high at 0 has its bottom at 29, and the
  // next one starts at 30.
  EXPECT_EQ(bar2->geometry().top(), bar1->geometry().bottom() + 1);

  mnuViewToolBar1_Click(*app);  // ﾌｧｲﾙ,編集 off: the data toolbar takes the top
  QApplication::processEvents();
  EXPECT_FALSE(bar1->isVisible());
  EXPECT_EQ(bar2->geometry().top(), 0);
  EXPECT_LE(bar2->geometry().bottom(), window->InputLine().geometry().top());
  EXPECT_LT(window->Grid().geometry().top(), grid.top());
  // Its buttons are where they are drawn: a click on the term button reaches it.
  QToolButton* term1 = button(bar2, QString::fromUtf8("１学期のデータを表示"));
  ASSERT_NE(term1, nullptr);
  // childAt() returns the topmost visible child at a point, so anything left lying over the button
  // would be found in its place.
  const QPoint centre = term1->mapTo(window->centralWidget(), term1->rect().center());
  EXPECT_EQ(window->centralWidget()->childAt(centre), term1);

  // No events run between the two clicks, so the layout has to come out right even when hiding and
  // showing fall into one pass.
  mnuViewToolBar2_Click(*app);  // ﾃﾞｰﾀ表示 off and on again
  mnuViewToolBar2_Click(*app);
  QApplication::processEvents();
  EXPECT_TRUE(bar2->isVisible());
  EXPECT_EQ(bar2->geometry().top(), 0);

  mnuViewToolBar1_Click(*app);
  QApplication::processEvents();
  EXPECT_EQ(bar2->geometry().top(), bar1->geometry().bottom() + 1);
  EXPECT_EQ(window->Grid().geometry().top(), grid.top());
  EXPECT_TRUE(m.mnuViewToolBar1.Checked.get());
}

TEST_F(MainWindowTest, AssistiveToggleRunsTheButtonsCommand) {
  auto& m = app->frmMain;
  const int columns = app->s.ColCount;
  QToolButton* term1 = button(bar2, QString::fromUtf8("１学期のデータを表示"));
  ASSERT_NE(term1, nullptr);
  act(term1, QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(m.mnuView1.Checked.get());
  EXPECT_GT(app->s.ColCount, columns);
  EXPECT_TRUE(term1->isChecked());

  act(term1, QAccessibleActionInterface::toggleAction());  // and off again
  EXPECT_FALSE(m.mnuView1.Checked.get());
  EXPECT_EQ(app->s.ColCount, columns);
  EXPECT_FALSE(term1->isChecked());

  // A main toolbar button that shows no pressed state stays raised.
  QToolButton* bold = button(bar1, QString::fromUtf8("太字"));
  ASSERT_NE(bold, nullptr);
  m.Grid1.Select(2, 4, 2, 4);
  // The selection is one cell, but the flag belongs to the whole column 4. It is compared with its
  // earlier value, so the test does not depend on how the column starts out.
  const int16_t before = app->s.Fonts.ColFontBold[4];
  act(bold, QAccessibleActionInterface::toggleAction());
  EXPECT_NE(app->s.Fonts.ColFontBold[4], before);
}

TEST_F(MainWindowTest, AssistivePressOnAMenuItemRunsItsCommand) {
  QMenu* view = nullptr;
  for (QAction* top : window->menuBar()->actions())
    if (top->text().startsWith(QString::fromUtf8("表示"))) view = top->menu();
  ASSERT_NE(view, nullptr);
  view->popup(QPoint(0, 0));
  QApplication::processEvents();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(menu, nullptr);
  QAccessibleInterface* memo = nullptr;
  // Items are matched by accessible name, the text that is read out, and not by the action's raw
  // caption.
  for (int i = 0; i < menu->childCount(); ++i)
    if (menu->child(i)->text(QAccessible::Name) == QString::fromUtf8("メモ")) memo = menu->child(i);
  ASSERT_NE(memo, nullptr);
  ASSERT_NE(memo->actionInterface(), nullptr);
  memo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_TRUE(app->frmMain.mnuViewMemo.Checked.get());
  view->hide();
}

TEST_F(MainWindowTest, TypedTextWithAnAmpersandReadsAsTyped) {
  PromoteFileMRU(*app, "/t/x&y.KRV");
  QApplication::processEvents();
  // "x&" matches the caption with the ampersand doubled or not, so a missing escape shows up as a
  // wrong text below and not as a missing entry.
  QAction* entry = nullptr;
  for (QAction* top : window->menuBar()->actions())
    if (top->menu())
      for (QAction* a : top->menu()->actions())
        if (a->isVisible() && a->text().contains(QStringLiteral("x&"))) entry = a;
  ASSERT_NE(entry, nullptr);
  // A single & in a menu caption marks the access key; && stands for one literal ampersand.
  EXPECT_EQ(entry->text(), QStringLiteral("/t/x&&y.KRV"));
  // What the user sees (and hears): the path, no access key.
  QMenu* file = qobject_cast<QMenu*>(entry->parent());
  ASSERT_NE(file, nullptr);
  file->popup(QPoint(0, 0));
  QApplication::processEvents();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
  ASSERT_NE(menu, nullptr);
  bool found = false;
  for (int i = 0; i < menu->childCount(); ++i)
    if (menu->child(i)->text(QAccessible::Name) == QStringLiteral("/t/x&y.KRV")) found = true;
  EXPECT_TRUE(found);
  file->hide();

  // A viewpoint name on a data toolbar button: its tip and its name as typed.
  app->frmMain.Toolbar2.ButtonAt(2)->ToolTipText = "R&Dのデータを表示";
  // The lookup is a check in itself: had the tip been escaped to "R&&D", no button would be found.
  QToolButton* viewpoint = button(bar2, QString::fromUtf8("R&Dのデータを表示"));
  ASSERT_NE(viewpoint, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(viewpoint)->text(QAccessible::Name),
            QString::fromUtf8("R&Dのデータを表示"));
}

// Commands read as push buttons, toggles as check boxes; a press runs a command.
TEST_F(MainWindowTest, ToolbarCommandsArePushButtonsAndTogglesCheckBoxes) {
  const QStringList toggles = {"太字", "斜体", "下線", "左", "中央", "右", "ロック"};
  int commands = 0;
  for (QToolBar* bar : {bar1, bar2}) {
    for (QAction* a : bar->actions()) {
      if (a->isSeparator()) continue;
      // Every button of the data bar counts as a toggle; on the main bar only those listed above
      // do.
      const bool toggle = bar == bar2 || toggles.contains(a->toolTip());
      commands += toggle ? 0 : 1;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar->widgetForAction(a));
      ASSERT_NE(iface, nullptr);
      EXPECT_EQ(iface->role(), toggle ? QAccessible::CheckBox : QAccessible::Button) << a->toolTip().toStdString();
      EXPECT_EQ(iface->text(QAccessible::Name), a->toolTip());
    }
  }
  // Guards against a loop that met few or no command buttons and so proved nothing about them.
  EXPECT_GT(commands, 10);

  auto& m = app->frmMain;
  m.Grid1.SetTextMatrix(2, 4, "山田");
  m.Grid1.Select(2, 4, 2, 4);
  QToolButton* copy = button(bar1, QString::fromUtf8("コピー"));
  ASSERT_NE(copy, nullptr);
  act(copy, QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QString::fromUtf8("山田")));
  EXPECT_FALSE(copy->isChecked());
}

// The sheet as a screen reader reads it: the weights and column names head
// the columns, the first student is the first row, named by the name column,
// whether the heading rows are frozen or not.
TEST_F(MainWindowTest, TheSheetReadsAsATableOfStudents) {
  auto& g = app->frmMain.Grid1;
  g.SetTextMatrix(2, 4, "山田");
  g.SetTextMatrix(3, 4, "石見");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window->Grid());
  ASSERT_NE(iface, nullptr);
  QAccessibleTableInterface* table = iface->tableInterface();
  ASSERT_NE(table, nullptr);
  // Both values are worked out before the first pass, so they only label the trace. The mode
  // itself changes through the menu command that ends each pass.
  for (bool frozen : {g.FixedRows() > 0, g.FixedRows() == 0}) {
    SCOPED_TRACE(frozen);
    // The two heading rows are not counted: grid row 2 is table row 0, and grid row 3 is table row
    // 1.
    EXPECT_EQ(table->rowCount(), g.Rows() - 2);
    EXPECT_EQ(table->rowDescription(0), QString::fromUtf8("山田"));
    EXPECT_EQ(table->rowDescription(1), QString::fromUtf8("石見"));
    QAccessibleInterface* name = table->cellAt(0, 4);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(QAccessible::Name), QString::fromUtf8("山田"));
    EXPECT_EQ(name->tableCellInterface()->rowIndex(), 0);
    QStringList headers;
    for (QAccessibleInterface* h : name->tableCellInterface()->columnHeaderCells()) {
      EXPECT_EQ(h->role(), QAccessible::ColumnHeader);
      headers << h->text(QAccessible::Name);
    }
    // The nearest heading comes first: the column name from grid row 1, then the weight above it.
    EXPECT_EQ(headers, (QStringList{Q(g.TextMatrix(1, 4)), QString::fromUtf8("重み")}));
    // A cell outside the name column is used here, to see that it points to the student's name as
    // its row header.
    QAccessibleInterface* number = table->cellAt(1, 0);
    ASSERT_NE(number, nullptr);
    ASSERT_EQ(number->tableCellInterface()->rowHeaderCells().size(), 1);
    EXPECT_EQ(number->tableCellInterface()->rowHeaderCells()[0]->text(QAccessible::Name), QString::fromUtf8("石見"));
    mnuRowFix_Click(*app);
  }
}

TEST_F(MainWindowTest, EveryMainToolbarButtonHasAnIconAndKeepsItsTooltip) {
  for (QAction* a : bar1->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_FALSE(a->icon().isNull()) << a->toolTip().toStdString();
    // An icon can be non-null and still have nothing to draw, so a picture is asked for as well.
    EXPECT_FALSE(a->icon().pixmap(16, 16).isNull()) << a->toolTip().toStdString();
  }
  EXPECT_NE(button(bar1, QString::fromUtf8("印刷プレビュー")), nullptr);
  EXPECT_NE(button(bar1, QString::fromUtf8("貼り付け")), nullptr);
}

// A theme holding the standard names is used before our own pictures.
TEST(ToolIconTest, TheIconThemesStandardNamesComeFirst) {
  QTemporaryDir dir;
  const QString theme = dir.filePath("test-theme");
  ASSERT_TRUE(QDir().mkpath(theme + "/16x16/actions"));
  QFile index(theme + "/index.theme");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=test\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\n");
  // Closing writes the buffered index to disk before the theme is looked up.
  index.close();
  QPixmap pm(16, 16);
  pm.fill(Qt::red);
  ASSERT_TRUE(pm.save(theme + "/16x16/actions/document-print.png"));
  // The theme settings hold for the whole process and are put back at the end. Between the two
  // only EXPECTs are used, since a failing ASSERT would return early and leave the test theme to
  // later tests.
  const QStringList paths = QIcon::themeSearchPaths();
  const QString name = QIcon::themeName();
  QIcon::setThemeSearchPaths({dir.path()});
  QIcon::setThemeName("test-theme");
  // The icon's name tells where it came from: the theme's picture is found under the standard
  // name.
  EXPECT_EQ(ToolIcon("Print").name(), QStringLiteral("document-print"));
  EXPECT_FALSE(ToolIcon("Copy").isNull());  // not in the theme: our own picture
  QIcon::setThemeSearchPaths(paths);
  QIcon::setThemeName(name);
}

TEST(PlacementTest, AStoredSizeLargerThanTheScreenIsFittedIntoIt) {
  QWidget window;
  ui::Form form("frmMain");
  form.Left = 1000;
  form.Top = 1000;
  // Form units are 15 to the pixel, so this asks for 60000 / 15 = 4000 pixels each way.
  form.Width = 60000;
  form.Height = 60000;
  ApplyPlacement(window, form);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(QRect(window.pos(), window.size()))) << window.width() << "x" << window.height();
  EXPECT_EQ(window.width(), area.width());

  form.Width = 6500;  // a size that fits keeps its place and size
  form.Height = 3000;
  ApplyPlacement(window, form);
  // 6500 / 15 = 433.3 gives 433, and 3000 / 15 is 200. The place is rounded to the nearest pixel:
  // 1000 / 15 = 66.7 gives 67. The window was fitted to the screen just before, so this also shows
  // that a second call replaces the earlier result.
  EXPECT_EQ(window.size(), QSize(433, 200));
  EXPECT_EQ(window.pos(), QPoint(67, 67));
}

}  // namespace
}  // namespace krv::qt
