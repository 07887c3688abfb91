/*
 * Reads the captured rows: whether a control has a property or a position, its tab value, and its
 * name and index at capture time.
 */
#include "tabindex/tag_table.h"

#include "runtime/vb_string.h"

namespace tabindex {

namespace {

bool isNoProperty(const runtime::Variant& value) {
    return value.isString() && value.toString() == kNoProperty;
}

}  // namespace

bool hasTabIndex(const TagRow& row) {
    return !isNoProperty(row.TabIndex);
}

bool hasTabStop(const TagRow& row) {
    return !isNoProperty(row.TabStop);
}

int tabValue(const TagRow& row) {
    if (!hasTabIndex(row)) return 0;
    return static_cast<int>(vb::Val(row.TabIndex.toString()));
}

bool hasPosition(const TagRow& row) {
    return row.RawLeft != -1;
}

OldIdentity oldIdentity(const TagRow& row) {
    const std::string& shown = row.DisplayName;
    auto open = shown.find('(');
    if (open == std::string::npos) return {shown, -1};
    // For "cmdNav(3)" the bracket is at 6 and the length is 9, so one character from 7 is taken:
    // "3".
    std::string number = shown.substr(open + 1, shown.size() - open - 2);
    return {shown.substr(0, open), static_cast<int>(vb::Val(number))};
}

}  // namespace tabindex
