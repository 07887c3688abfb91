/*
 * Moves one entry to the end of an INI section: the whole section is read as one string, the
 * entries to keep are copied into a new string, and that string replaces the section.
 */
#include "addin/addin_list.h"

#include <string>
#include <vector>

#include "runtime/settings/private_profile.h"
#include "runtime/vb_string.h"

namespace addin_list {

namespace {

constexpr std::string_view kFile = "VBADDIN.INI";
constexpr std::string_view kSection = "Add-Ins32";

// An entry without "=" counts as a bare key, since find then gives npos and substr takes the whole
// entry. Blanks around the key and its case don't matter.
bool isEntryOf(std::string_view entry, std::string_view progId) {
    auto equals = entry.find('=');
    std::string_view key = entry.substr(0, equals);
    return vb::Equals(vb::Trim(key), progId, vb::Compare::Text);
}

}  // namespace

void putEntryLast(std::string_view progId) {
    // Read whole: the add-in's usual buffer would cut a long list, and it is written back.
    std::string section =
        runtime::readProfileSection(kSection, kFile, runtime::kWholeProfileBuffer);
    std::string kept;
    for (std::string_view entry : runtime::profileEntries(section)) {
        if (!isEntryOf(entry, progId)) kept.append(entry).push_back('\0');
    }
    // Each entry ends in a NUL, and one more NUL closes the list: "A=1", NUL, "B=1", NUL, NUL.
    kept.append(progId).append("=1").push_back('\0');
    kept.push_back('\0');
    runtime::writeProfileSection(kSection, kept, kFile);
}

}  // namespace addin_list
