#pragma once

// The design-time properties of VB's own control classes, with their kinds and the
// values they have when a form file leaves them out.

#include <string_view>
#include <utility>
#include <vector>

namespace vbide::model {

enum class PropertyKind {
    String,
    Boolean,
    Integer,
    Long,
    Single,
    Color,     // &H8000000F&
    Enum,      // 1  'Fixed Single
    Shortcut,  // ^O, {F5}: the number of its entry in the shortcut table
    Raw,       // pictures, lists: the file's text as it stands, ".frx" references
};

using EnumNames = std::vector<std::pair<int, std::string_view>>;

struct PropertyInfo {
    std::string_view name;
    PropertyKind kind = PropertyKind::String;
    // The value in form-file syntax ("&H8000000F&", "-1", "\"\"").
    std::string_view defaultText;
    const EnumNames* names = nullptr;
};

struct ControlClass {
    std::string_view name;      // "CommandButton"
    std::string_view baseName;  // "Command": new controls are Command1, Command2, ...
    bool holdsControls = false;
    std::vector<PropertyInfo> properties;

    const PropertyInfo* find(std::string_view property) const;
};

// nullptr for a class that is not one of VB's own (an ActiveX control).
const ControlClass* intrinsicClass(std::string_view className);
// What every control has from its extender: the properties of an unknown class
// besides those in its file.
const ControlClass& extenderClass();

}  // namespace vbide::model
