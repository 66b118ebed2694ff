#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "qt/run.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  // The toolkit's own texts (dialog buttons, file dialogs) in Japanese, like
  // the rest of the program.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  return krv::qt::Run(qapp);
}
