#pragma once

// The tools' entry points, as the dispatcher and the configuration window call them.
// Each entry runs its tool to the end on what the IDE reports as active. A tool that is
// not in this build yet has a placeholder that says so in a message box; when a tool
// lands, it puts its own entry in place of the placeholder (tool_entries.cpp).

#include <cstdint>
#include <functional>

class QWidget;

struct ToolEntries {
    std::function<void()> RemKamro;        // command 2, Kamro_REM
    std::function<void()> CmntKamro_Main;  // command 3, Kamro_Comment
    std::function<void()> CodeKamro_Main;  // command 4, Kamro_Comment
    // Command 5 toggles the KeyKamro window: this loads it (VB's default instance) and
    // gives it to the dispatcher, which shows or unloads it; nullptr when there is none.
    std::function<QWidget*()> Form_KeyKamro;
    std::function<void()> SwitchKamro;       // command 6, Kamro_Switch
    std::function<void()> SourcePrintKamro;  // command 7, Kamro_PrintSource
    std::function<void()> FormPrintKamro;    // command 8, Kamro_PrintForm
    // Commands 9 and 10, Kamro_TabIndex: mode 1 the tab order, mode 2 control-array indexes.
    std::function<void(std::int16_t mode)> TabIndexKamro;
    std::function<void()> ErrorKamro;  // command 11, Kamro_Error
    std::function<void()> MenueKamro;  // command 12, Kamro_Menue_UPs2

    // The tools' settings windows, shown modal by the "..." buttons of the configuration
    // window (rows 3, 4, 6 and 11).
    std::function<void()> Form_Config_Coment;
    std::function<void()> Form_Config_CodeKamro;
    std::function<void()> Form_Config_Switch;
    std::function<void()> Form_Config_Error;
};

ToolEntries& toolEntries();
