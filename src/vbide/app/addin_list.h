#pragma once

// The IDE's add-in list: section "Add-Ins32" of VBADDIN.INI in the settings folder,
// one entry per add-in, "ProgID=1" for an add-in that connects at start and
// "ProgID=0" for one that does not.

#include <string>
#include <string_view>
#include <vector>

namespace vbide::app {

inline constexpr std::string_view kAddInListFile = "VBADDIN.INI";
inline constexpr std::string_view kAddInSection = "Add-Ins32";

struct AddInEntry {
    std::string progId;
    int value = 0;  // 1: connected at start

    friend bool operator==(const AddInEntry&, const AddInEntry&) = default;
};

// In the order of the file.
std::vector<AddInEntry> readAddInList();
// Sets the entry's value; an add-in not listed yet is appended.
void setAddInValue(std::string_view progId, int value);
// Lists the add-in with value 1 unless it is listed already; true when it was added.
bool addToAddInList(std::string_view progId);
// Takes the add-in out of the list; false when it was not listed.
bool removeFromAddInList(std::string_view progId);

}  // namespace vbide::app
