/*
 * Shows an HTML help file beside a contents list and a keyword search, and routes F1 from open
 * menus to a topic number. Load puts the file into the browser, and readSections cuts the parsed
 * document into sections_, from which both lists are filled. Each list item carries its section's
 * anchor, and every jump ends in showAnchor, which also records the current anchor. The menu half
 * is independent of the window: a filter object finds the number and passes it to a callback.
 */
#include "qt/help_window.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "sheet/config.h"

namespace krv::qt {

namespace {

constexpr int kAnchorRole = Qt::UserRole;

void fillList(QListWidget& list, const std::vector<std::pair<QString, QString>>& entries) {
  // Keeps a change of the current item during the refill from reaching showAnchor, so the browser
  // does not jump while a keyword is being typed.
  const QSignalBlocker block(&list);
  list.clear();
  for (const auto& [title, anchor] : entries) {
    auto* item = new QListWidgetItem(title, &list);
    item->setData(kAnchorRole, anchor);
  }
}

QStringList titlesOf(const QListWidget& list) {
  QStringList titles;
  for (int i = 0; i < list.count(); ++i) titles << list.item(i)->text();
  return titles;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromUtf8(config::ApplicationTitle) + QStringLiteral(" ヘルプ"));

  contents_ = new QListWidget;
  auto* searchPage = new QWidget;
  keyword_ = new QLineEdit;
  results_ = new QListWidget;
  auto* keywordLabel = new QLabel(QStringLiteral("キーワード(&K):"));
  keywordLabel->setBuddy(keyword_);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(keywordLabel);
  searchLayout->addWidget(keyword_);
  searchLayout->addWidget(results_);

  tabs_ = new QTabWidget;
  tabs_->addTab(contents_, QStringLiteral("目次(&C)"));
  tabs_->addTab(searchPage, QStringLiteral("検索(&S)"));

  browser_ = new QTextBrowser;
  browser_->setOpenExternalLinks(true);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
  resize(780, 540);

  // The item is null when a list loses its current one. Activation is connected as well as the
  // change, so that Enter or a double click on the topic already current leads back to it after
  // scrolling.
  auto follow = [this](QListWidgetItem* item) {
    if (item) showAnchor(item->data(kAnchorRole).toString());
  };
  connect(contents_, &QListWidget::currentItemChanged, this, follow);
  connect(contents_, &QListWidget::itemActivated, this, follow);
  connect(results_, &QListWidget::currentItemChanged, this, follow);
  connect(results_, &QListWidget::itemActivated, this, follow);
  connect(keyword_, &QLineEdit::textChanged, this, &HelpWindow::search);
}

bool HelpWindow::Load(const QString& path) {
  QFile f(path);
  // Fails before anything is changed, so a file loaded earlier stays usable.
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString html = QString::fromUtf8(f.readAll());
  file_ = path;
  // Set before setHtml, so that relative references such as images resolve against the help file's
  // own folder.
  browser_->setSearchPaths({QFileInfo(path).absolutePath()});
  browser_->setHtml(html);
  readSections();
  std::vector<std::pair<QString, QString>> entries;
  for (const auto& s : sections_) entries.emplace_back(s.title, s.anchor);
  fillList(*contents_, entries);
  // Rebuilds the results from the new sections; they would otherwise still carry the old file's
  // anchors.
  search(keyword_->text());
  return true;
}

void HelpWindow::readSections() {
  sections_.clear();
  // Text before the first level-2 heading belongs to no section, and deeper headings count as
  // body. A heading "Print" anchored t100 with a paragraph "Paper" becomes anchor t100, title
  // "Print" and text "Print\nPaper". A heading without an anchor gets an empty one, which
  // showAnchor takes as the top of the file.
  for (QTextBlock b = browser_->document()->begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 2) {
      QString anchor;
      for (auto it = b.begin(); !it.atEnd(); ++it)
        for (const QString& name : it.fragment().charFormat().anchorNames())
          if (anchor.isEmpty()) anchor = name;
      sections_.push_back({anchor, b.text().trimmed(), b.text()});
    } else if (!sections_.empty()) {
      sections_.back().text += QLatin1Char('\n') + b.text();
    }
  }
}

void HelpWindow::showAnchor(const QString& anchor) {
  current_ = anchor;
  if (anchor.isEmpty()) {
    browser_->moveCursor(QTextCursor::Start);
    browser_->ensureCursorVisible();
    return;
  }
  browser_->scrollToAnchor(anchor);
  // The keyword counts only while the search page is in front, so callers must switch tabs before
  // calling.
  const QString word = tabs_->currentIndex() == 1 ? keyword_->text().trimmed() : QString();
  if (word.isEmpty()) return;
  // Marks the first place of the keyword within the topic.
  for (QTextBlock b = browser_->document()->begin(); b.isValid(); b = b.next()) {
    bool here = false;
    for (auto it = b.begin(); !it.atEnd() && !here; ++it)
      here = it.fragment().charFormat().anchorNames().contains(anchor);
    if (!here) continue;
    const QTextCursor found = browser_->document()->find(word, b.position());
    if (!found.isNull()) browser_->setTextCursor(found);
    // Setting the cursor may scroll to the word found; this puts the topic's heading back in
    // place.
    browser_->scrollToAnchor(anchor);
    return;
  }
}

void HelpWindow::search(const QString& keyword) {
  const QString word = keyword.trimmed();
  std::vector<std::pair<QString, QString>> entries;
  // The trimmed keyword is matched as one piece, inner blanks included, against heading and body.
  // Results keep the file's order.
  for (const auto& s : sections_)
    if (word.isEmpty() || s.text.contains(word, Qt::CaseInsensitive)) entries.emplace_back(s.title, s.anchor);
  fillList(*results_, entries);
}

void HelpWindow::ShowContents() {
  tabs_->setCurrentIndex(0);
  {
    const QSignalBlocker block(contents_);
    // With no current row, picking the same topic again counts as a change and is followed.
    contents_->setCurrentRow(-1);
  }
  showAnchor(QString());
}

void HelpWindow::ShowTopic(int topic) {
  const QString anchor = QStringLiteral("t%1").arg(topic);
  for (int i = 0; i < contents_->count(); ++i) {
    if (contents_->item(i)->data(kAnchorRole).toString() != anchor) continue;
    tabs_->setCurrentIndex(0);
    {
      // showAnchor is called directly instead of through the signal, which would not come if this
      // row were already current.
      const QSignalBlocker block(contents_);
      contents_->setCurrentRow(i);
    }
    showAnchor(anchor);
    return;
  }
  ShowContents();
}

void HelpWindow::ShowSearch(const QString& keyword) {
  tabs_->setCurrentIndex(1);
  keyword_->setText(keyword);
  // setText signals only a changed text, so an unchanged keyword needs this call.
  search(keyword);
  keyword_->setFocus();
}

QStringList HelpWindow::ContentsTitles() const { return titlesOf(*contents_); }

QStringList HelpWindow::SearchResults() const { return titlesOf(*results_); }

namespace {

// Answers F1 in the menus it watches.
class MenuHelpFilter : public QObject {
 public:
  MenuHelpFilter(QObject* parent, std::function<void(int)> show) : QObject(parent), show_(std::move(show)) {}
  // The topic of a menu's title, for F1 with nothing highlighted.
  void SetTitleTopic(QMenu* menu, int topic) { titles_.emplace_back(menu, topic); }
  void Watch(QMenu* menu) { menu->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu) return false;
    // Worked out before the menus are hidden, while the highlight still stands. An action without
    // a number gives 0.
    int topic = 0;
    if (QAction* a = menu->activeAction())
      topic = a->data().toInt();
    else
      topic = titleTopic(menu);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* open = qobject_cast<QMenu*>(w); open && open->isVisible()) open->hide();
    // Runs from the event loop, once this key event has been dealt with. The filter is the context
    // object, so the call is dropped if the filter is destroyed first.
    QTimer::singleShot(0, this, [show = show_, topic] { show(topic); });
    return true;
  }

 private:
  int titleTopic(QMenu* menu) const {
    // Titles registered by SetTitleTopic win; for others, such as submenus, the number on the
    // menu's own action is used.
    for (const auto& [m, topic] : titles_)
      if (m == menu) return topic;
    return menu->menuAction()->data().toInt();
  }
  std::function<void(int)> show_;
  std::vector<std::pair<QMenu*, int>> titles_;
};

}  // namespace

void InstallMenuHelp(QMenuBar& bar, const std::vector<ui::MenuItem*>& menus, std::function<void(int topic)> show) {
  auto* filter = new MenuHelpFilter(&bar, std::move(show));
  const QList<QAction*> titles = bar.actions();
  // Titles and models are paired by position, so a title without a menu still uses up its index;
  // surplus entries on either side are ignored.
  for (qsizetype i = 0; i < titles.size() && i < static_cast<qsizetype>(menus.size()); ++i)
    if (QMenu* menu = titles[i]->menu()) filter->SetTitleTopic(menu, menus[i]->HelpContextID);
  // The search is recursive and happens once: submenus below the bar are included, menus added
  // later are not watched.
  for (QMenu* menu : bar.findChildren<QMenu*>()) filter->Watch(menu);
}

void InstallMenuHelp(QMenu& menu, int titleTopic, std::function<void(int topic)> show) {
  auto* filter = new MenuHelpFilter(&menu, std::move(show));
  filter->SetTitleTopic(&menu, titleTopic);
  // findChildren leaves out the menu itself, so it is watched separately.
  filter->Watch(&menu);
  for (QMenu* sub : menu.findChildren<QMenu*>()) filter->Watch(sub);
}

}  // namespace krv::qt
