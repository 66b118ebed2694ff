// The printing views and canvases on the real toolkit: a page printed into a
// PDF file, the print dialog opened and closed modelessly, and the preview
// drawing its page into its picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "printing/frm_preview.h"
#include "printing/frm_print.h"
#include "printing/page_layout.h"
#include "printing/printing_commands.h"
#include "qt/print_canvas.h"
#include "qt/qt_fixture.h"
#include "qt/qt_host.h"
#include "qt/views.h"
#include "qt/widget_binding.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "support/sheet_fixture.h"

namespace krv::qt {
namespace {

TEST(PrinterCanvasTest, APagePrintedIntoAPdfFile) {
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const QString path = dir.filePath("page.pdf");
  printer.setOutputFileName(path);
  {
    PrinterCanvas canvas(printer);
    ASSERT_TRUE(canvas.Ok());
    EXPECT_NEAR(canvas.PaperWidth(), 11906, 2);
    EXPECT_NEAR(canvas.PaperHeight(), 16838, 2);
    EXPECT_LE(canvas.ScaleWidth(), canvas.PaperWidth());
    EXPECT_NEAR(canvas.TwipsPerPixelY(), 1.2, 0.01);  // 1200 dots an inch
    canvas.SetFont(ui::Font{"ＭＳ 明朝", 10});
    EXPECT_GT(canvas.TextHeight("1"), 180);  // a 10-point line
    EXPECT_LT(canvas.TextHeight("1"), 320);
    EXPECT_GT(canvas.TextWidth("生徒"), canvas.TextWidth("生"));
    canvas.CurrentX = 567;
    canvas.CurrentY = 567;
    canvas.Print("成績一覧");
    canvas.Box(567, 1200, 2000, 1500);
    canvas.NewPage();
    canvas.Print("2");
    EXPECT_TRUE(canvas.EndDoc());
  }
  EXPECT_GT(QFileInfo(path).size(), 500);
}

class PrintingViewTest : public DialogOverMainTest {
 protected:
  void SetUp() override {
    RegisterViews(host);
    ShowMainWindow(800, 600);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != main.get()) w->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
};

TEST_F(PrintingViewTest, ThePrintDialogOpensModelesslyAndLoadsAfreshEachTime) {
  mnuFilePrint_Click(*app);
  FrmPrint& form = app->Dialog<FrmPrint>();
  QWidget* view = host.WidgetOf(&form);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(view->isModal());
  form.txtMargin[0].Text = "33";
  form.txtMargin[0].Change();
  view->close();
  settle();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(host.WidgetOf(&form), nullptr);
  EXPECT_EQ(s.Print.PrintMargin[0], 33);
  mnuFilePrint_Click(*app);
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(form.txtMargin[0].Text.get(), "33");
}

// A copies count out of range, then 印刷: after the message the box has the
// focus back with the kept count selected, so the digit typed next replaces it.
TEST_F(PrintingViewTest, TheRefusedCopiesBoxTakesTheNextDigitInPlaceOfItsText) {
  mnuFilePrint_Click(*app);
  FrmPrint& form = app->Dialog<FrmPrint>();
  QWidget* view = host.WidgetOf(&form);
  ASSERT_NE(view, nullptr);
  view->activateWindow();
  form.txtCopies.SetFocus();
  settle();
  auto* copies = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(copies, nullptr);
  copies->selectAll();
  Type(copies, "100");
  ASSERT_EQ(form.txtCopies.Text.get(), "100");
  for (QPushButton* b : view->findChildren<QPushButton*>())
    if (b->text().toStdString() == form.cmdPrint.Caption.get()) b->click();
  settle();
  EXPECT_EQ(host.messages, (std::vector<std::string>{"印刷部数は 1 から 99 までの整数で入力してください。"}));
  EXPECT_EQ(QApplication::focusWidget(), copies);
  EXPECT_EQ(copies->text(), "10");  // the last count the box took
  EXPECT_EQ(copies->selectedText(), "10");
  Type(copies, "2");
  EXPECT_EQ(copies->text(), "2");
  EXPECT_EQ(form.txtCopies.Text.get(), "2");
  view->close();
  settle();
}

// Cancelling the PDF file dialog of a copy ends the run and closes the print
// dialog, as its ｷｬﾝｾﾙ does; nothing is left open.
TEST_F(PrintingViewTest, CancellingThePdfFileDialogClosesThePrintDialog) {
  ASSERT_TRUE(host.SelectPrinter("PDF"));
  mnuFilePrint_Click(*app);
  FrmPrint& form = app->Dialog<FrmPrint>();
  ASSERT_NE(host.WidgetOf(&form), nullptr);
  // The run lets waiting events in before each copy: the file dialog is
  // looked for until it shows.
  bool asked = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      asked = true;
      files->reject();
    }
  });
  poll.start(10);
  form.cmdPrint_Click();
  settle();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(host.WidgetOf(&form), nullptr);
  EXPECT_EQ(form.PrintIdle, -1);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w != main.get() && w->isVisible()) << w->metaObject()->className();
}

TEST_F(PrintingViewTest, ThePreviewDrawsItsPageOnThePicture) {
  const int slot = test::AppendStudent(s, 1, 1, 1, "山田");
  s.Student[slot].RowHeight = 300;
  DispData(*app, DispMode::AllColumns);
  m.Left = 0;
  m.Top = 0;
  m.Width = 9000;
  m.Height = 7000;
  mnuFilePrintPreview_Click(*app);
  FrmPreview& form = app->Dialog<FrmPreview>();
  ASSERT_TRUE(form.IsLoaded());
  ASSERT_NE(form.Paper, nullptr);
  settle();
  EXPECT_TRUE(form.pctPaper.Visible);
  EXPECT_GT(form.Zoom, 0.0f);
  auto* canvas = static_cast<PreviewCanvas*>(form.Paper);
  const QImage& image = canvas->Image();
  ASSERT_FALSE(image.isNull());
  int dark = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  EXPECT_GT(dark, 50);  // boxes and texts
  form.cmdClose_Click();
  settle();
  EXPECT_EQ(form.Paper, nullptr);
}

// The preview lays out and draws its first page once, for the size its
// window shows at, beside a normal or a maximised main window; a new size of
// the window draws the page once more, the same size not again.
TEST_F(PrintingViewTest, ThePreviewDrawsItsPageOncePerSizeOfItsWindow) {
  test::AppendStudent(s, 1, 1, 1, "山田");
  DispData(*app, DispMode::AllColumns);
  FrmPreview& form = app->Dialog<FrmPreview>();
  int drawings = 0;
  QObject listener;
  Listen(&listener, form, [&](ui::Control&, const ui::Notice&) {
    if (form.MousePointer == ui::kPointerHourglass) ++drawings;
  });
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "normal");
    main->setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    settle();
    drawings = 0;
    mnuFilePrintPreview_Click(*app);
    settle();
    QWidget* view = host.WidgetOf(&form);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->isMaximized(), maximised);
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(form.pctPaper.Visible);
    if (!maximised) {
      view->resize(view->width() - 40, view->height() - 30);
      settle();
      EXPECT_EQ(drawings, 2);
      view->resize(view->size());
      settle();
      EXPECT_EQ(drawings, 2);
    }
    form.cmdClose_Click();
    settle();
  }
}

}  // namespace
}  // namespace krv::qt
