#pragma once

// The rows the tab order and index editor works on: the captured controls of one form
// with their TabIndex and TabStop, the names and indexes as edited, and where each
// control lies on the form.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/variant.h"

namespace tabindex {

// What a property holds for a control that does not have it.
inline constexpr const char* kNoProperty = "-NC-";

struct TagRow {
    std::string Name;
    std::int16_t Index = -1;  // -1: not a member of a control array
    // The name and index at capture time, "cmdNav(3)": the write-back finds the
    // control in the designer by it.
    std::string DisplayName;
    std::string ClassName;
    float RawLeft = -1;  // -1 for a control without a position
    std::int32_t X = 0;  // twips from the form's client area
    std::int32_t Y = 0;
    runtime::Variant TabIndex{kNoProperty};
    runtime::Variant TabStop{kNoProperty};
};

// Row 0 is the form itself, rows 1..n its controls.
using TagTable = std::vector<TagRow>;

bool hasTabIndex(const TagRow& row);
bool hasTabStop(const TagRow& row);
// The TabIndex as a number (0 for a control without one).
int tabValue(const TagRow& row);
bool hasPosition(const TagRow& row);

// The captured name and index of a row: the text before the first "(", and the number
// between it and the last character (-1 without "(").
struct OldIdentity {
    std::string name;
    int index = -1;
};
OldIdentity oldIdentity(const TagRow& row);

}  // namespace tabindex
