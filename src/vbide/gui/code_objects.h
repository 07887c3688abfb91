#pragma once

// The objects whose events a module's code handles, as the code window's object box
// lists them: the form (or user control, property page, user document) under the name
// its code uses, each of its controls, a class module's Class.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vbide::model {
class Component;
class DesignerControl;
}  // namespace vbide::model

namespace vbide::gui {

struct EventInfo;

struct CodeObject {
    std::string name;       // as the code names it: "Form", "cmdOK"
    std::string className;  // "Form", "CommandButton"; the ActiveX class for others
    bool isArray = false;   // its procedures take the member's Index first
};

// The objects of the component's code, sorted by name; a control array once.
std::vector<CodeObject> codeObjects(model::Component& component);
// The object a control is in its form's code; the form's own object for the form.
CodeObject codeObjectOf(model::DesignerControl& control);

// The object and event a procedure name stands for ("cmdOK_Click"): the object whose
// name and "_" begin it, the longest such, and an event of its class (any name for a
// class whose events are not known). nullopt for a general procedure.
struct HandledEvent {
    const CodeObject* object;
    std::string event;
};
std::optional<HandledEvent> eventOfProcedure(const std::vector<CodeObject>& objects,
                                             std::string_view procedure);

// The procedure's name and parameters for an event of the object: "optSize_Click",
// "Index As Integer" for a member of a control array.
std::string eventProcedureName(const CodeObject& object, std::string_view event);
std::string eventParameters(const CodeObject& object, const EventInfo& event);

}  // namespace vbide::gui
