#include "files/binder_switch.h"

#include <string>

#include "files/binder_entry.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/reader.h"
#include "files/writer.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"

namespace krv {

namespace {

// The question before a modified sheet is given up. False when the switch
// stops: Cancel, or Yes and the save failed. A No is acted on only when the
// switch goes ahead (LeaveSheet), so that a switch given up later keeps the
// changes.
bool OfferToSave(App& app) {
  if (app.s.Modified <= 0) return true;
  switch (app.host.MsgBox("編集中のデータファイルを保存しますか？", ui::Buttons::YesNoCancel, ui::Icon::None, "KRV")) {
    case ui::Answer::Yes: return SaveData(app) != 0;
    case ui::Answer::No: return true;
    default: return false;
  }
}

// The sheet shown so far is given up: its changes (saved or declined) and
// its data file.
void LeaveSheet(App& app) {
  app.s.Modified = 0;
  CloseDataFile(app);
}

// Another data file of the binder becomes the sheet. False when it could not
// be loaded (the reader has reported it and dealt with the sheet).
bool SwitchToFile(App& app, const std::string& name) {
  LeaveSheet(app);
  app.frmMain.cmbBinder.Text = name;
  SettleDataDir(app);
  app.s.DataFileName = name;
  if (LoadData2(app, 1) == 0) return false;
  ShowSwitchedSheet(app);
  return true;
}

// "<追加作成>": a new data file with the roster of this one (Yes) or a new
// roster chosen in the settings dialog (No). False when it was given up.
bool StartNewFile(App& app) {
  Sheet& s = app.s;
  const ui::Answer answer =
      app.host.MsgBox("同じ名簿でデータファイルを作成しますか？", ui::Buttons::YesNoCancel, ui::Icon::None, "KRV");
  if (answer == ui::Answer::Cancel) return false;
  const bool sameRoster = answer == ui::Answer::Yes;
  if (!sameRoster && !AskNewSheetSettings(app)) return false;

  LeaveSheet(app);
  ResetForNewSheet(app, sameRoster ? 1 : 0);
  if (!sameRoster) s.RowIdx.fill(0);
  ShowNewFileOfBinder(app);
  return true;
}

}  // namespace

void cmbBinder_Click(App& app) {
  auto& m = app.frmMain;
  auto& list = m.cmbBinder;
  const int index = list.ListIndex;
  if (index < 0 || index >= list.ListCount()) {
    Tell(app, kChooseDataFile);
    return;
  }
  const std::string chosen = list.List()[static_cast<std::size_t>(index)];
  const bool addNew = index == list.ListCount() - 1 && chosen == kBinderAddNew;

  // A file that cannot be read is reported before anything is given up.
  if (!addNew && !BinderEntryReadable(app, chosen)) return ShowBinderListText(app);
  if (!OfferToSave(app)) return ShowBinderListText(app);

  if (addNew) {
    if (!StartNewFile(app)) return ShowBinderListText(app);
  } else if (!SwitchToFile(app, chosen)) {
    return;
  }
  SetMainCaption(app, true);
  ShowBinderListText(app);
  m.Grid1.SetFocus();
}

}  // namespace krv
