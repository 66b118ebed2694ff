// The binder dialog ("バインダ"): opens or creates a binder file, lists its
// data files and registers or removes them. The action chosen is left in
// BindAction (1 open, 2 new file with the same roster, 3 register, 4 remove,
// 5 close; 0 none) and the data file it works on in ChosenFile, for the
// binder command to carry out once the dialog has closed.
//
// Binder and data files are bare names in one folder, DataDir: a binder
// name with a folder part is refused, and only data files of that folder
// are registered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace krv {

struct App;

class FrmBind : public ui::Form {
 public:
  explicit FrmBind(App& app);

  ui::Label Label1{"Label1"};
  ui::TextBox txtBinderFileName{"txtBinderFileName"};
  ui::CommandButton cmdBinderOpen{"cmdBinderOpen"};
  ui::Label Label2{"Label2"};
  ui::ListBox lstBinder{"lstBinder"};
  ui::CommandButton cmdOpen{"cmdOpen"};
  ui::CommandButton cmdNew{"cmdNew"};
  ui::CommandButton cmdSet{"cmdSet"};
  ui::CommandButton cmdRemove{"cmdRemove"};
  ui::CommandButton cmdCancel{"cmdCancel"};

  // The controls in tab order (the first one takes the focus).
  std::vector<ui::Control*> TabOrder();

  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void cmdBinderOpen_Click();
  void txtBinderFileName_LostFocus();
  void cmdOpen_Click();
  void lstBinder_DblClick();
  void cmdNew_Click();
  void cmdSet_Click();
  void cmdRemove_Click();
  void cmdCancel_Click();

  // Opens the binder named by BindPath in DataDir for reading and writing
  // and lists its data files (a missing one is offered for creation, one of
  // another version for re-creation). 1 when a binder is open, else 0 with
  // the list empty.
  int BinderOpen();
  // Rewrites the open binder from the list. 1 when written, else 0 (a
  // message was shown; the binder file is as it was).
  int BinderSave();

  // The data file, a bare name of the binder's folder, that the action
  // chosen works on.
  std::string ChosenFile;

 private:
  bool CreateBinder(const std::string& path);
  bool WriteBinder(const std::vector<std::string>& names);
  void FillList();
  void Choose(int action, const std::string& file);
  // The file dialog of "参照" and "登録"; the chosen full path or nothing.
  std::optional<std::string> AskFile(const char* title, bool binder);

  App& app_;
  // The dialog's file name field, kept between its uses while it is open.
  std::string dialogFileName_;
};

// The File menu's "バインダ(&B)...": the save prompt, a binder chosen when
// none is open, the binder dialog, then the action chosen there. Closing the
// dialog without an action leaves the sheet, its binder and its folder as
// they were.
void mnuBinder_Click(App& app);

}  // namespace krv
