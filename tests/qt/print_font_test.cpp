// Printed PDFs can be searched: the text of a printed page reads back as the
// ideographs typed, not as the CJK radicals that share their glyphs in some
// fonts.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "qt/font_names.h"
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

// The faces the set-up installs (fonts-noto-cjk, fonts-ipafont-gothic,
// fonts-ipafont-mincho), by the name the toolkit lists each under.
QString Face(const char* name) { return InstalledFamily(QString::fromUtf8(name)); }

// The toolkit lists a family by one of its names, the one of the desktop's
// language; every other name must find the same family.
TEST(FontNamesTest, AFaceIsFoundByEachOfItsNames) {
  const std::vector<std::vector<const char*>> families = {
      {"IPAGothic", "IPAゴシック", "ipagothic", " IPAGothic "},
      {"IPAMincho", "IPA明朝"},
      {"IPAPGothic", "IPA Pゴシック"},
      {"Noto Sans CJK JP"},
  };
  for (const auto& names : families) {
    const QString listed = Face(names.front());
    ASSERT_FALSE(listed.isEmpty()) << names.front() << " is not installed (./dev installs it)";
    EXPECT_TRUE(QFontDatabase::families().contains(listed)) << listed.toStdString();
    for (const char* name : names) EXPECT_EQ(Face(name), listed) << name;
    for (const char* name : names) EXPECT_EQ(SubstituteFamily(QString::fromUtf8(name)), listed) << name;
  }
  // The font matcher's stand-ins are no face of that name: on a Japanese
  // desktop "MS Gothic" is matched by IPA Gothic, which is not called so.
  EXPECT_NE(Face("MS Gothic"), Face("IPAGothic"));
  EXPECT_TRUE(Face("No Such Face").isEmpty());
  EXPECT_TRUE(Face("").isEmpty());
}

TEST(FontNamesTest, TheNameTableGivesTheFamilyInEveryLanguage) {
  const QRawFont raw = QRawFont::fromFont(QFont(Face("IPAGothic")));
  const QStringList names = FamilyNamesInTable(raw.fontTable("name"));
  EXPECT_TRUE(names.contains(QStringLiteral("IPAGothic"))) << names.join(',').toStdString();
  EXPECT_TRUE(names.contains(QString::fromUtf8("IPAゴシック"))) << names.join(',').toStdString();
  // A damaged table gives what it holds intact and reads nothing outside it.
  const QByteArray table = raw.fontTable("name");
  for (const qsizetype cut : {qsizetype(0), qsizetype(5), qsizetype(20), table.size() / 2})
    EXPECT_LE(FamilyNamesInTable(table.left(cut)).size(), names.size()) << cut;
}

TEST(PrintFontTest, PrintingChoosesAFaceWithoutSharedRadicalGlyphs) {
  // Noto CJK gives 一 (U+4E00) and ⼀ (U+2F00) one glyph: the check sees it.
  ASSERT_FALSE(Face("Noto Sans CJK JP").isEmpty()) << "fonts-noto-cjk is not installed (./dev installs it)";
  EXPECT_TRUE(SharesRadicalGlyphs(Face("Noto Sans CJK JP")));
  ASSERT_FALSE(Face("IPAGothic").isEmpty()) << "fonts-ipafont-gothic is not installed (./dev installs it)";
  ASSERT_FALSE(Face("IPAMincho").isEmpty()) << "fonts-ipafont-mincho is not installed (./dev installs it)";
  for (const char* face : kFaces) {
    const QString family = PrintFamily(QString::fromUtf8(face));
    EXPECT_FALSE(SharesRadicalGlyphs(family)) << face << ": " << family.toStdString();
  }
  EXPECT_EQ(PrintFamily(QString::fromUtf8("ＭＳ 明朝")), Face("IPAMincho"));
  EXPECT_EQ(PrintFamily(QString::fromUtf8("ＭＳ Ｐゴシック")), Face("IPAGothic"));
  EXPECT_EQ(PageFont(ui::Font{"ＭＳ 明朝", 10}).family(), PrintFamily(QString::fromUtf8("ＭＳ 明朝")));
  // The faces made ready before the first page are the ones these print in.
  EXPECT_EQ(JapanesePrintFamilies(), (QStringList{Face("IPAGothic"), Face("IPAMincho")}));
}

TEST(PrintFontTest, TheTextOfAPrintedPageReadsBackAsTyped) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is not installed (./dev installs poppler-utils)";
  ASSERT_FALSE(Face("IPAGothic").isEmpty()) << "fonts-ipafont-gothic is not installed (./dev installs it)";
  QTemporaryDir dir;
  const QString path = dir.filePath("names.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // The ideographs whose glyphs Noto CJK shares with a radical.
  const std::string names[] = {"山田一郎", "高木言", "田中木の実", "人見八重子", "大山小川", "口日月金土", "石見門子"};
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
