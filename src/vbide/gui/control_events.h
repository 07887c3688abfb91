#pragma once

// The events of VB's own classes, as the code window's procedure box lists them and
// as the IDE declares their procedures, and the event a double-click opens.

#include <string_view>
#include <vector>

namespace vbide::gui {

struct EventInfo {
    std::string_view name;
    std::string_view parameters;  // "KeyCode As Integer, Shift As Integer"
};

// The events of a class ("CommandButton", "Form", "Class" for a class module), sorted by
// name; empty for a class VB does not define (an ActiveX control).
const std::vector<EventInfo>& eventsOf(std::string_view className);
// The event of the class that a double-click opens; nullptr when it has none.
const EventInfo* defaultEventOf(std::string_view className);

}  // namespace vbide::gui
