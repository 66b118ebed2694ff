// Clipboard text from other programs reaches the sheet as block text: every
// row ends with CR LF, whatever line ends the program wrote.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "qt/qt_host.h"

namespace krv::qt {
namespace {

TEST(QtHostClipboard, LineEndsBecomeCrLfAndTheLastRowIsEnded) {
  QtHost host;
  struct Case {
    const char* copied;
    const char* read;
  } cases[] = {
      {"1\t2\n3\t4\n", "1\t2\r\n3\t4\r\n"},
      {"1\t2\r\n3\t4\r\n", "1\t2\r\n3\t4\r\n"},
      {"85", "85\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) {
    QApplication::clipboard()->setText(QString::fromUtf8(c.copied));
    EXPECT_EQ(host.ClipboardText(), c.read) << c.copied;
  }
}

}  // namespace
}  // namespace krv::qt
