#pragma once

// What the add-in shell calls of RemKamro and SwitchKamro. KeyKamro is its window,
// Form_KeyKamro (form_keykamro.h), which the shell shows and unloads.

namespace Kamro_REM {

// Comments the selected lines of the active code window out, or back in.
void RemKamro();

}  // namespace Kamro_REM

namespace Kamro_Switch {

// Swaps the assignments of the selection, or the word at the cursor.
void SwitchKamro();
// The swap-word table's window Form_Config_Switch, shown modal and unloaded after.
void showSettingsWindow();

}  // namespace Kamro_Switch
