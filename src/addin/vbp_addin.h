#pragma once

// The add-in's set-up and tear-down, its toolbar, and the one dispatcher through which
// every command (toolbar button or hot key) reaches a tool.

#include <array>
#include <cstdint>
#include <string>

#include "addin/command_table.h"
#include "vbide/api/vbide.h"

namespace vbp_AddIn {

// The toolbar "VBKamro" while the add-in is connected, else nullptr.
extern vbide::CommandBar* Toolbar;
// Its buttons by number, 1 to 20 (entry 0 stays empty).
extern std::array<vbide::CommandBarButton*, command_table::kButtonCount + 1> ToolbarButtons;
// True while the dispatcher runs a command.
extern bool BusyFlag;

// The set-up: settings, help, toolbar, hidden windows, the IDE's add-in list. failed
// stays true unless every step ran; the set-up has no guard of its own.
void AddIn_OnConnection(bool& failed);
// Stores the toolbar's place and deletes the toolbar.
void AddIn_OnDisconnection();
// Runs command number (1 to 20) to its end; a command that arrives meanwhile only beeps.
void AddIn_MenuHandler_All(std::int16_t number);

// The add-in's library file, whose folder holds its settings, help book and dialog
// form. By default the file this code was loaded from; tests name their own.
void setAddInLibrary(std::string file);

}  // namespace vbp_AddIn
