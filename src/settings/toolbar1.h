// The main toolbar's format buttons: font style toggles, alignment, text
// colour, one decimal place less or more, and the column lock toggle. Each
// acts only while the selected columns lie within the present view.
#pragma once

namespace krv {

struct App;

// One decimal place less (delta -1) or more (1) in the number format of the
// selected columns; the thousands flag and the units digit stay. Another
// delta changes no code but still records and redisplays.
void Syousuu(App& app, int delta);

// Inverts the lock of each selected column; unlocking a total that the
// recalculation writes recalculates the sheet.
void ColLock(App& app);

// The buttons, by key.
void ToolBar1_Bold(App& app);       // "Bold"
void ToolBar1_Italic(App& app);     // "Italic"
void ToolBar1_Underline(App& app);  // "Underline"
void ToolBar1_Paint(App& app);      // "Paint": the text colour command
void ToolBar1_Left(App& app);       // "Left": left, or general when already left
void ToolBar1_Center(App& app);     // "Center"
void ToolBar1_Right(App& app);      // "Right"
void ToolBar1_SDec(App& app);       // "SDec"
void ToolBar1_SInc(App& app);       // "SInc"
void ToolBar1_Lock(App& app);       // "Lock"

}  // namespace krv
