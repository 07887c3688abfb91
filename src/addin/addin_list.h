#pragma once

// The IDE's add-in list: section "Add-Ins32" of VBADDIN.INI in the Windows folder (here
// the IDE's settings folder).

#include <string_view>

namespace addin_list {

// Puts "progId=1" last in the list: an earlier entry of the ProgID, whatever its value,
// goes, and every other entry stays as it was. A list of any length is written back
// whole.
void putEntryLast(std::string_view progId);

}  // namespace addin_list
