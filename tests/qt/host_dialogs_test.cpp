// The host's message boxes and font dialog on the real toolkit: a Yes/No
// question cannot be escaped, and the font dialog keeps the sheet's face name
// unless another face is picked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "qt/fonts.h"
#include "qt/help_window.h"
#include "qt/qt_host.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace krv::qt {
namespace {

// Runs `step` on the modal window once it is shown (the call that opened it
// is still waiting).
void WhenModal(std::function<void(QWidget&)> step) {
  QTimer::singleShot(0, [step = std::move(step)] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    step(*modal);
  });
}

// Escape as the keyboard sends it: to the focused button first.
void PressEscape(QWidget& window) {
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

void Press(QMessageBox& box, QMessageBox::StandardButton which) {
  QAbstractButton* b = box.button(which);
  ASSERT_NE(b, nullptr);
  b->click();
}

TEST(QtHostMsgBox, EscapeAndTheCloseBoxLeaveAYesNoQuestionOpen) {
  QtHost host;
  bool stayed = false;
  WhenModal([&](QWidget& w) {
    auto& box = dynamic_cast<QMessageBox&>(w);
    PressEscape(box);
    box.close();
    QApplication::processEvents();
    stayed = box.isVisible();
    Press(box, QMessageBox::Yes);
  });
  EXPECT_EQ(host.MsgBox("ファイルを保存しますか", ui::Buttons::YesNo, ui::Icon::None, "KRV"), ui::Answer::Yes);
  EXPECT_TRUE(stayed);

  WhenModal([](QWidget& w) { Press(dynamic_cast<QMessageBox&>(w), QMessageBox::No); });
  EXPECT_EQ(host.MsgBox("ファイルを保存しますか。", ui::Buttons::YesNo, ui::Icon::None, "KRV"), ui::Answer::No);
}

TEST(QtHostMsgBox, EscapeStillAnswersABoxThatHasACancelOrOnlyOK) {
  QtHost host;
  WhenModal([](QWidget& w) { PressEscape(w); });
  EXPECT_EQ(host.MsgBox("ファイルを保存しますか。", ui::Buttons::YesNoCancel, ui::Icon::None, "KRV"),
            ui::Answer::Cancel);
  WhenModal([](QWidget& w) { PressEscape(w); });
  EXPECT_EQ(host.MsgBox("ファイルは開かれていません。", ui::Buttons::OK, ui::Icon::None, "KRV"), ui::Answer::OK);
}

// Opens the font dialog on `font`, lets `step` work in it, then presses OK.
bool ChooseWith(QtHost& host, ui::Font& font, std::function<void(QFontDialog&)> step, QString* shownFamily) {
  WhenModal([&](QWidget& w) {
    auto& dialog = dynamic_cast<QFontDialog&>(w);
    if (shownFamily) *shownFamily = dialog.currentFont().family();
    step(dialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
  });
  return host.ChooseFont(font);
}

// A file dialog starts in the folder asked for, unless that is the
// program's own folder or no folder at all (then home), and stands over the
// window it is asked for.
TEST(QtHostFileDialog, StartsInTheAskedFolderOverItsOwner) {
  QtHost host;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QWidget ownerWindow;
  ui::Form owner;
  host.SetWidgetOf(owner, &ownerWindow);
  struct Case {
    QString asked, shown;
    bool open;
  } cases[] = {
      {folder.path(), folder.path(), true},
      {folder.path(), folder.path(), false},
      {QCoreApplication::applicationDirPath(), QDir::homePath(), true},
      {QCoreApplication::applicationDirPath() + "/", QDir::homePath(), false},
      {folder.path() + "/なし", QDir::homePath(), true},
      {QString(), QDir::homePath(), true},
  };
  for (const Case& c : cases) {
    QString shown;
    QWidget* parent = nullptr;
    WhenModal([&](QWidget& w) {
      auto& dialog = dynamic_cast<QFileDialog&>(w);
      shown = dialog.directory().absolutePath();
      parent = dialog.parentWidget();
      dialog.reject();
    });
    ui::FileDialogSpec request;
    request.title = "ファイルを開く";
    request.initialDir = c.asked.toStdString();
    request.owner = &owner;
    EXPECT_FALSE(c.open ? host.OpenFileDialog(request) : host.SaveFileDialog(request));
    EXPECT_EQ(QDir(shown).canonicalPath(), QDir(c.shown).canonicalPath()) << c.asked.toStdString();
    EXPECT_EQ(parent, &ownerWindow);
  }
}

// Some window managers leave no window active when a file dialog closes; a
// message box opened next still stands over the window the teacher is in.
TEST(QtHostFileDialog, TheBoxAfterItStandsOverItsWindowWhenNoneIsActive) {
  QtHost host;
  QWidget ownerWindow;
  ownerWindow.show();
  ui::Form owner;
  host.SetWidgetOf(owner, &ownerWindow);
  WhenModal([](QWidget& w) { dynamic_cast<QFileDialog&>(w).reject(); });
  ui::FileDialogSpec request;
  request.title = "ファイル名を付けて保存";
  request.owner = &owner;
  EXPECT_FALSE(host.SaveFileDialog(request));
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  QWidget* parent = nullptr;
  WhenModal([&](QWidget& w) {
    parent = w.parentWidget();
    Press(dynamic_cast<QMessageBox&>(w), QMessageBox::Ok);
  });
  host.MsgBox("データファイルを保存できませんでした。", ui::Buttons::OK, ui::Icon::None, "KRV");
  EXPECT_EQ(parent, &ownerWindow);
}

// The help window is a window of its own over the window that asked for it.
TEST(QtHostHelp, TheHelpWindowStandsOverItsOwner) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("krv-help.html");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<h1>KRV</h1><h2><a id=\"t100\"></a>新規作成</h2><p>x</p>");
  file.close();
  QtHost host;
  QWidget ownerWindow;
  // In the screen's bottom right corner, away from where a window lands
  // unplaced.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ownerWindow.setGeometry(area.right() - 190, area.bottom() - 130, 180, 120);
  ownerWindow.show();
  ui::Form owner;
  host.SetWidgetOf(owner, &ownerWindow);

  ASSERT_TRUE(host.ShowHelp(path.toStdString(), ui::Host::HelpCommand::Contents, 0, "", &owner));

  auto* help = ownerWindow.findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isWindow());
  EXPECT_TRUE(help->frameGeometry().contains(ownerWindow.frameGeometry().center()));
  EXPECT_TRUE(area.contains(help->frameGeometry().topLeft()));
  host.CloseHelp();
}

TEST(QtHostFontDialog, AWindowsFaceIsShownThroughTheMappingAndKeptWhenOnlyTheSizeChanges) {
  QtHost host;
  ui::Font font{"ＭＳ ゴシック", 10.0f, false, false, false};
  QString shown;
  ASSERT_TRUE(ChooseWith(
      host, font,
      [](QFontDialog& d) {
        QFont f = d.currentFont();
        f.setPointSizeF(14);
        d.setCurrentFont(f);
      },
      &shown));
  EXPECT_EQ(shown.compare(SubstituteFamily(QStringLiteral("ＭＳ ゴシック")), Qt::CaseInsensitive), 0)
      << shown.toStdString();
  EXPECT_EQ(font.name, "ＭＳ ゴシック");
  EXPECT_FLOAT_EQ(font.size, 14.0f);
}

// With the toolkit's Japanese texts, as the program runs, the dialog's own
// style text ("標準") names no style of the face; the preset names it.
TEST(QtHostFontDialog, OkWithoutAChangeKeepsTheWholeFont) {
  QTranslator japanese;
  const bool translated = japanese.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                          QApplication::installTranslator(&japanese);
  ASSERT_TRUE(translated) << "the toolkit's Japanese texts are missing (./dev installs qt6-translations-l10n)";
  QtHost host;
  for (const ui::Font& before :
       {ui::Font{"ＭＳ 明朝", 10.0f, false, false, false}, ui::Font{"ＭＳ ゴシック", 11.0f, true, false, false},
        ui::Font{"ＭＳ 明朝", 12.0f, false, true, false}}) {
    ui::Font font = before;
    ASSERT_TRUE(ChooseWith(
        host, font, [](QFontDialog&) {}, nullptr));
    EXPECT_EQ(font, before) << before.name << " " << before.size;
  }
  QApplication::removeTranslator(&japanese);
}

TEST(QtHostFontDialog, AnotherFacePickedIsStoredByItsName) {
  QtHost host;
  const QString mapped = SubstituteFamily(QStringLiteral("ＭＳ ゴシック"));
  QString other;
  for (const QString& f : QFontDatabase::families())
    if (f.compare(mapped, Qt::CaseInsensitive) != 0 && QFontDatabase::isScalable(f)) {
      other = f;
      break;
    }
  ASSERT_FALSE(other.isEmpty()) << "only one scalable face is installed (./dev installs Noto CJK and IPA faces)";
  ui::Font font{"ＭＳ ゴシック", 10.0f, false, false, false};
  ASSERT_TRUE(ChooseWith(
      host, font,
      [&](QFontDialog& d) {
        QFont f(other);
        f.setPointSizeF(10);
        d.setCurrentFont(f);
      },
      nullptr));
  EXPECT_EQ(QString::fromStdString(font.name).compare(other, Qt::CaseInsensitive), 0) << font.name;
}

}  // namespace
}  // namespace krv::qt
