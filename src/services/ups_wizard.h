#pragma once

// Services the tools share.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vbide/api/enums.h"

class QListWidget;

namespace vbide {
class CodeModule;
class VBComponent;
}  // namespace vbide

namespace UPs_Wizard {

// The procedures of the module listed last by VBP_ProcedureList, entries from 1: a
// list item's data (Qt::UserRole) is the number of its entry.
struct ProcTableEntries {
    std::vector<std::string> ProcName{""};
    // -1 for the declarations section, else the IDE's procedure kind.
    std::vector<std::int32_t> ProcKind{0};
    std::int16_t ProcCount = 0;
};
extern ProcTableEntries ProcTable;

// True when a component cannot be changed: the IDE refuses to rename a component
// whose file cannot be written, so a rename there and back is the test. An empty name
// tests every component of the active project. Not guarded: a failure to rename back
// goes to the caller's guard.
bool VBP_ModuleLocked(const std::string& componentName, bool showMessage);
// The same test for one component, of whichever project.
bool VBP_ComponentLocked(vbide::VBComponent& component, bool showMessage);
// What the procedure lists show after a property procedure's name (" [GET]", " [LET]",
// " [SET]"); nothing for a Sub or Function.
std::string procKindSuffix(vbide::ProcKind kind);
// Fills the list with "(Declarations)" and the module's procedures, and ProcTable.
void VBP_ProcedureList(QListWidget& list, vbide::CodeModule& module);
// Fills the list with the active project's form-like components and selects the
// IDE's selected one.
void VBP_FormList(QListWidget& list);

// Line breaks of any kind (lone CRs and LFs from a Qt edit or a file with Unix line
// ends) as CR LF.
std::string withCrLfLines(std::string_view text);

// A text block of the settings file (in the section of the current tool prefix):
// its lines joined by CR LF, without a final CR LF. At most 99 lines are read, up
// to the first missing one.
std::string HoleBlocktext(const std::string& section);
// Replaces the section by the text's lines; empty lines are not stored.
void PutBlocktext(const std::string& section, const std::string& text);

}  // namespace UPs_Wizard
