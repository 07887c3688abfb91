#pragma once

// What the add-in shell calls of ErrorKamro.

namespace Kamro_Error {

// The tool's entry: checks the project, scans it and shows the wizard.
void ErrorKamro();
// The tool's settings window Form_Config_Error, shown modal and unloaded after.
void showSettingsWindow();

}  // namespace Kamro_Error
