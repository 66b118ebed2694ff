// Printed PDFs can be searched: the text of a printed page reads back as the
// ideographs typed, not as the CJK radicals that share their glyphs in some
// fonts.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "qt/fonts.h"
#include "qt/print_canvas.h"

namespace krv::qt {
namespace {

const char* const kFaces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", ""};

bool HasRadical(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) return true;
  return false;
}

TEST(PrintFontTest, PrintingChoosesAFaceWithoutSharedRadicalGlyphs) {
  // Noto CJK gives 一 (U+4E00) and ⼀ (U+2F00) one glyph: the check sees it.
  if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK JP"))) {
    EXPECT_TRUE(SharesRadicalGlyphs(QStringLiteral("Noto Sans CJK JP")));
  }
  for (const char* face : kFaces) {
    const QString family = PrintFamily(QString::fromUtf8(face));
    EXPECT_FALSE(family.isEmpty()) << face;
    // Where a face without the shared mapping is installed, printing uses it.
    if (QFontDatabase::hasFamily(QStringLiteral("IPAGothic"))) {
      EXPECT_FALSE(SharesRadicalGlyphs(family)) << face;
    }
  }
  EXPECT_EQ(PageFont(ui::Font{"ＭＳ 明朝", 10}).family(), PrintFamily(QString::fromUtf8("ＭＳ 明朝")));
}

TEST(PrintFontTest, TheTextOfAPrintedPageReadsBackAsTyped) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic"))) GTEST_SKIP() << "no print face without shared glyphs";
  QTemporaryDir dir;
  const QString path = dir.filePath("names.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  const std::string names[] = {"山田一郎", "高木言", "田中木の実", "人見八重子", "大山小川"};
  {
    PrinterCanvas canvas(printer);
    ASSERT_TRUE(canvas.Ok());
    double y = 600;
    for (const char* face : kFaces) {
      canvas.SetFont(ui::Font{face, 10});
      for (const std::string& name : names) {
        canvas.CurrentX = 600;
        canvas.CurrentY = y;
        canvas.Print(name);
        y += 300;
      }
    }
    ASSERT_TRUE(canvas.EndDoc());
  }
  QProcess run;
  run.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  ASSERT_TRUE(run.waitForFinished(30000));
  const QString text = QString::fromUtf8(run.readAllStandardOutput());
  EXPECT_FALSE(HasRadical(text)) << text.toStdString();
  for (const std::string& name : names)
    EXPECT_EQ(text.count(QString::fromStdString(name)), static_cast<int>(std::size(kFaces))) << name;
}

}  // namespace
}  // namespace krv::qt
