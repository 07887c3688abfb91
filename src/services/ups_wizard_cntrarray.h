#pragma once

// The layout of one form open in the IDE: its controls, where each lies in twips of
// the form's client area, its size and the values of a caller-chosen set of its
// properties. Row 0 describes the form, rows 1..n its controls. The callers read and
// change the table in place; every capture replaces it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/variant.h"

namespace UPs_Wizard {

// What a control lacks a property shows as in Props.
inline constexpr char kNoProperty[] = "-NC-";
inline constexpr int kMaxCntrProps = 31;

struct CntrEntry {
    std::string Name;
    // -1 for a control that is no array member.
    std::int16_t Index = 0;
    // Name, or Name(Index) for an array member; the form's Name in row 0.
    std::string DisplayName;
    // Empty for a row the capture drops.
    std::string ClassName;
    // Left and Top (X1 and Y1 of a line) in the container's units; -1 without position.
    float RawLeft = 0;
    float RawTop = 0;
    // Twips from the top-left corner of the form's client area.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // Container units (X2 - X1 and Y2 - Y1 of a line); the form's outer size in row 0.
    float Width = 0;
    float Height = 0;
    // Entry k (1..CntrPropCount) is the property CntrPropNames[k], or kNoProperty.
    std::array<runtime::Variant, kMaxCntrProps + 1> Props;
};

extern std::vector<CntrEntry> CntrArray;
// Entries 1..CntrPropCount name the properties a capture reads; entry 0 is unused.
extern std::array<std::string, kMaxCntrProps + 1> CntrPropNames;
extern std::int16_t CntrPropCount;

// Captures the form component of that name in the active project into CntrArray,
// showing the progress window. A control whose name cannot be read ends the capture
// with a message; the table then holds the rows read so far.
void VBP_CntrArray_Read(const std::string& formName, bool sortByName, bool excludeMenus);
// Orders rows 1..n by their upper-cased DisplayName, comparing character codes
// (CMD(10) before CMD(2)); equal names keep their order.
void VBP_CntrArray_Sort();

}  // namespace UPs_Wizard
