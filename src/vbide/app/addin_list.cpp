/*
 * Reads and changes the add-in list straight in its profile file on each call, with no copy held
 * here between calls.
 */
#include "vbide/app/addin_list.h"

#include "runtime/settings/private_profile.h"
#include "runtime/vb_string.h"

namespace vbide::app {

std::vector<AddInEntry> readAddInList() {
    // Read whole: a list longer than the add-in's own buffer must not come back cut.
    std::string section =
        runtime::readProfileSection(kAddInSection, kAddInListFile, runtime::kWholeProfileBuffer);
    std::vector<AddInEntry> entries;
    for (std::string_view entry : runtime::profileEntries(section)) {
        // Splits at the first equals sign: "A.B=1" gives "A.B" and 1, a value that starts with no
        // number gives 0, and an entry without the sign is skipped.
        auto equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        entries.push_back({std::string(entry.substr(0, equals)),
                           static_cast<int>(vb::Val(entry.substr(equals + 1)))});
    }
    return entries;
}

void setAddInValue(std::string_view progId, int value) {
    runtime::writeProfileString(kAddInSection, progId, std::to_string(value), kAddInListFile);
}

bool addToAddInList(std::string_view progId) {
    for (const AddInEntry& entry : readAddInList()) {
        // An entry with value 0 also counts as listed, so a switched-off add-in stays off.
        if (vb::Equals(entry.progId, progId, vb::Compare::Text)) return false;
    }
    setAddInValue(progId, 1);
    return true;
}

bool removeFromAddInList(std::string_view progId) {
    return runtime::deleteProfileKey(kAddInSection, progId, kAddInListFile);
}

}  // namespace vbide::app
