// The help window: the program's help file with its contents and a keyword
// search. Every topic of the file is a level-2 heading anchored "t" followed
// by its number (<h2><a id="t100"></a>...</h2>).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/controls.h"

class QLineEdit;
class QMenu;
class QMenuBar;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace krv::qt {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Reads the help file; false when it cannot be read.
  bool Load(const QString& path);
  const QString& File() const { return file_; }

  // The contents page, the top of the file shown.
  void ShowContents();
  // One numbered topic; the contents when the file has no such topic.
  void ShowTopic(int topic);
  // The keyword search, preset with `keyword` (empty: every topic listed).
  void ShowSearch(const QString& keyword);

  // What the window offers, for tests and the views.
  QStringList ContentsTitles() const;
  QStringList SearchResults() const;
  QString CurrentAnchor() const { return current_; }

 private:
  struct Section {
    QString anchor;  // "t100"
    QString title;
    QString text;  // heading and body, for the search
  };
  void readSections();
  void showAnchor(const QString& anchor);
  void search(const QString& keyword);

  QTabWidget* tabs_ = nullptr;
  QListWidget* contents_ = nullptr;
  QLineEdit* keyword_ = nullptr;
  QListWidget* results_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  std::vector<Section> sections_;
  QString file_;
  QString current_;
};

// F1 while a menu is open asks for the help topic of its highlighted item:
// the number each QAction carries as its data (the item's HelpContextID), or,
// with nothing highlighted, the menu title's. The menus close first.
// `menus` are the models of the bar's menus, left to right.
void InstallMenuHelp(QMenuBar& bar, const std::vector<ui::MenuItem*>& menus, std::function<void(int topic)> show);
// The same for a pop-up menu, whose title topic is `titleTopic`.
void InstallMenuHelp(QMenu& menu, int titleTopic, std::function<void(int topic)> show);

}  // namespace krv::qt
