// Mirrors control models into Qt widgets and feeds user actions back.
#pragma once

#include <QString>

#include "ui/controls.h"

#include <functional>

class QAbstractButton;
class QAction;
class QObject;
class QComboBox;
class QLineEdit;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace krv::qt {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// Runs `act` with the button's new state whenever anything but its model
// changes it: a click, a key, or an assistive tool's press or toggle action
// (which toggles the button without a click). A change to `modelState()` is
// the model being mirrored and runs nothing.
void OnUserToggle(QAbstractButton& button, std::function<bool()> modelState, std::function<void(bool)> act);
void OnUserToggle(QAction& action, std::function<bool()> modelState, std::function<void(bool)> act);

// Calls fn on every notice of `model` for as long as `owner` lives (the widget
// that mirrors the model); any number of listeners can share one model.
void Listen(QObject* owner, ui::Control& model, std::function<void(ui::Control&, const ui::Notice&)> fn);
// The same for property changes only.
void ListenToProperties(QObject* owner, ui::Control& model, std::function<void()> fn);
// The changes of a grid model, as its k* bits.
void Listen(QObject* owner, ui::Grid& grid, std::function<void(unsigned what)> fn);

// A menu of the menu bar (or a submenu) with its items, recursively.
QMenu* BindMenu(ui::MenuItem& menu, QWidget* parent);
void BindMenuBar(const std::vector<ui::MenuItem*>& menus, QMenuBar& bar);
// The same items as a pop-up menu (the grid's context menu).
QMenu* BindPopup(ui::MenuItem& menu, QWidget* parent);

void BindToolbar(ui::Toolbar& model, QToolBar& bar);
// The model's SelStart and SelLength follow the widget's caret and selection;
// a program write moves them. The model's Paste, when set, takes the place of
// the widget's own paste (its keys and its context menu's item).
void BindLineEdit(ui::TextBox& model, QLineEdit& edit);
// The line edit's own context menu (deleted when closed), its paste going to
// the model's Paste when set.
QMenu* LineEditMenu(QLineEdit& edit, ui::TextBox& model);
void BindComboBox(ui::ComboBox& model, QComboBox& combo);
void BindLabel(ui::Panel& model, QLabel& label);
// Places a widget by its model's Left/Top/Width/Height (twips) and visibility,
// and names it as its model does (BindAccessibleName).
void BindGeometry(ui::Control& model, QWidget& widget);
// The model's name to assistive tools, where it has one, is the widget's.
void BindAccessibleName(const ui::Control& model, QWidget& widget);

}  // namespace krv::qt
