#include "qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <climits>
#include <cstdlib>
#include <memory>

#include "qt/fonts.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace krv::qt {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// A Yes/No question is left only by one of its two answers: Escape and the
// frame's close box do nothing, as on Windows. Qt would take them for No, and
// No to a save question throws the teacher's edits away.
class QuestionBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Cancel)) {
      e->accept();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (!clickedButton()) {
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }
};
}  // namespace

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

QWidget* QtHost::WidgetOf(ui::Form* form) const {
  if (!form) return nullptr;
  auto it = widgets_.find(form);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* QtHost::dialogParent() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return returnTo_ && returnTo_->isVisible() ? returnTo_.data() : nullptr;
}

ui::Answer QtHost::MsgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) {
  std::unique_ptr<QMessageBox> owned = buttons == ui::Buttons::YesNo ? std::make_unique<QuestionBox>(dialogParent())
                                                                     : std::make_unique<QMessageBox>(dialogParent());
  QMessageBox& box = *owned;
  box.setWindowTitle(q(title));
  box.setText(q(text));
  switch (icon) {
    case ui::Icon::Information: box.setIcon(QMessageBox::Information); break;
    case ui::Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case ui::Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case ui::Icon::Question: box.setIcon(QMessageBox::Question); break;
    case ui::Icon::None: break;
  }
  switch (buttons) {
    case ui::Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case ui::Buttons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case ui::Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case ui::Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // The pointer is an arrow while the teacher answers.
  const bool busy = hourglass_;
  if (busy) QApplication::restoreOverrideCursor();
  const int r = box.exec();
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  switch (r) {
    case QMessageBox::Yes: return ui::Answer::Yes;
    case QMessageBox::No: return ui::Answer::No;
    case QMessageBox::Cancel: return ui::Answer::Cancel;
    case QMessageBox::Ok: return ui::Answer::OK;
    default: return buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel;
  }
}

// The user's settings file of the program (an INI file in the user's config
// folder), or nothing when something other than a regular file stands under
// its name: QSettings reads the file as it is made, and a FIFO there would
// block that read for good. Such a store is neither read nor written.
QSettings* QtHost::settingsStore(const std::string& app) {
  const QString path =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + q(app) + "/" + q(app) + ".ini";
  const QFileInfo file(path);
  if (file.exists() && !file.isFile()) return nullptr;
  std::unique_ptr<QSettings>& store = stores_[path.toStdString()];
  if (!store) store = std::make_unique<QSettings>(path, QSettings::IniFormat);
  return store.get();
}

std::string QtHost::GetSetting(const std::string& app, const std::string& section, const std::string& key,
                               const std::string& fallback) {
  QSettings* store = settingsStore(app);
  if (!store) return fallback;
  const QVariant v = store->value(q(section + "/" + key));
  return v.isValid() ? v.toString().toStdString() : fallback;
}

void QtHost::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& value) {
  if (QSettings* store = settingsStore(app)) store->setValue(q(section + "/" + key), q(value));
}

int64_t QtHost::MonotonicMs() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer.elapsed();
}

std::string QtHost::CurrentDir() { return QDir::currentPath().toStdString(); }

bool QtHost::SetCurrentDir(const std::string& dir) { return QDir::setCurrent(q(dir)); }

std::string QtHost::ProgramDir() { return QCoreApplication::applicationDirPath().toStdString(); }

void QtHost::SetMousePointer(int pointer) {
  const bool want = pointer == ui::kPointerHourglass;
  if (want == hourglass_) return;
  hourglass_ = want;
  if (want)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

std::string QtHost::ClipboardText() {
  // Programs here end lines with LF alone; the sheet's block text ends every
  // row with CR LF.
  QString text = QApplication::clipboard()->text();
  text.replace("\r\n", "\n");
  text.replace('\n', "\r\n");
  // Text copied from an editor often lacks the line end of its last row.
  if (!text.isEmpty() && !text.endsWith("\r\n")) text += "\r\n";
  return text.toStdString();
}

void QtHost::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(q(text)); }

QWidget* QtHost::makeView(ui::Form& form, ui::Form* owner) {
  auto it = factories_.find(std::type_index(typeid(form)));
  if (it == factories_.end()) return nullptr;
  QWidget* w = it->second(form, WidgetOf(owner));
  if (w) widgets_[&form] = w;
  return w;
}

void QtHost::ShowModal(ui::Form& form, ui::Form* owner) {
  QPointer<QWidget> w = makeView(form, owner);
  if (!w) return;
  form.MarkLoaded(true);
  form.Form_Load();
  if (!form.IsLoaded()) {  // the window closed itself while loading
    delete w.data();
    widgets_.erase(&form);
    return;
  }
  if (auto* dlg = qobject_cast<QDialog*>(w.data())) {
    dlg->setModal(true);
    dlg->exec();
  } else {
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    QObject::connect(w.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
  }
  widgets_.erase(&form);
  if (w) w->deleteLater();
}

void QtHost::ShowModeless(ui::Form& form, ui::Form* owner) {
  if (QWidget* existing = WidgetOf(&form)) {
    existing->show();
    existing->raise();
    existing->activateWindow();
    return;
  }
  QWidget* w = makeView(form, owner);
  if (!w) return;
  form.MarkLoaded(true);
  form.Form_Load();
  if (!form.IsLoaded()) return;
  w->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(w, &QObject::destroyed, [this, f = &form] { widgets_.erase(f); });
  w->show();
}

void QtHost::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void QtHost::DoEvents() { QCoreApplication::processEvents(); }

void QtHost::FinishComposition() {
  // fcitx5 hands its pre-edit over on a reset and ignores the commit; other
  // input methods commit it when asked to, and then have nothing left for
  // the reset.
  QInputMethod* method = QGuiApplication::inputMethod();
  method->commit();
  method->reset();
}

namespace {

// The face's own name of its style nearest to the weight and slant. Given
// to the dialog, it selects that style by name; left to the dialog, a
// translated style text ("標準") matches none and the first style, often
// Bold, is selected.
QString StyleOf(const QString& family, bool bold, bool italic) {
  const int target = bold ? QFont::Bold : QFont::Normal;
  QString best;
  int bestScore = INT_MAX;
  for (const QString& style : QFontDatabase::styles(family)) {
    const int score = (QFontDatabase::italic(family, style) == italic ? 0 : 10000) +
                      std::abs(QFontDatabase::weight(family, style) - target);
    if (score < bestScore) {
      best = style;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

// The dialog lists installed faces only: a sheet's Windows face name is
// shown as the face that stands for it on screen. What the teacher leaves as
// it was is kept as stored: the face name, so the sheet still names the font
// that other copies of the program and the printers look for, and bold and
// italic when the style was not changed (a face may lack the stored style).
bool QtHost::ChooseFont(ui::Font& font) {
  const QString shown = SubstituteFamily(q(font.name));
  QFont preset(shown);
  if (font.size > 0) preset.setPointSizeF(font.size);
  preset.setBold(font.bold);
  preset.setItalic(font.italic);
  preset.setUnderline(font.underline);
  const QString style = StyleOf(shown, font.bold, font.italic);
  if (!style.isEmpty()) preset.setStyleName(style);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, preset, dialogParent(), QString(), QFontDialog::ScalableFonts);
  if (!ok) return false;
  const bool sameFace = chosen.family().compare(shown, Qt::CaseInsensitive) == 0;
  if (!sameFace) font.name = chosen.family().toStdString();
  font.size = static_cast<float>(chosen.pointSizeF() > 0 ? chosen.pointSizeF() : font.size);
  if (!sameFace || chosen.styleName() != style) {
    font.bold = chosen.bold();
    font.italic = chosen.italic();
  }
  font.underline = chosen.underline();
  return true;
}

namespace {

// Shows a file dialog for `request`; the chosen file's full path, or nullopt.
// The window it was opened over is made active again when it closes: some
// window managers (openbox) leave no window active after it, and assistive
// tools then hear nothing of the window the teacher is back in.
std::optional<std::string> RunFileDialog(const ui::FileDialogSpec& request, QFileDialog::AcceptMode mode,
                                         QWidget* owner, bool hourglass, QPointer<QWidget>& returnTo) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  QFileDialog dialog(owner ? owner : active.data(), q(request.title));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QStringList filters;
  for (const auto& f : request.filters) filters << q(f.name + " (" + f.patterns + ")");
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
  // The program's own folder (where the data folder starts), a folder the
  // teacher cannot read (to open from) or write to (to save into) is no
  // place to look for marks; home is.
  const QFileInfo start(q(request.initialDir));
  const bool usable = mode == QFileDialog::AcceptOpen ? start.isReadable() && start.isExecutable() : start.isWritable();
  const bool useStart =
      !request.initialDir.empty() && start.isDir() && usable &&
      QDir(start.canonicalFilePath()) != QDir(QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
  dialog.setDirectory(useStart ? start.absoluteFilePath() : QDir::homePath());
  if (!request.fileName.empty()) dialog.selectFile(q(request.fileName));
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(q(request.defaultExt));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  // The pointer is an arrow while the teacher chooses.
  if (hourglass) QApplication::restoreOverrideCursor();
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  if (active) active->activateWindow();
  returnTo = active ? active.data() : (owner ? owner->window() : nullptr);
  if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!chosen) return std::nullopt;
  return QDir::cleanPath(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath()).toStdString();
}

}  // namespace

std::optional<std::string> QtHost::OpenFileDialog(const ui::FileDialogSpec& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen, WidgetOf(request.owner), hourglass_, returnTo_);
}

std::optional<std::string> QtHost::SaveFileDialog(const ui::FileDialogSpec& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave, WidgetOf(request.owner), hourglass_, returnTo_);
}

}  // namespace krv::qt
