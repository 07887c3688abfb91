#pragma once

// Going from a form's objects to their code, as the IDE does.

namespace vbide::model {
class DesignerControl;
class ModuleCode;
}  // namespace vbide::model

namespace vbide::gui {

struct CodeObject;
struct EventInfo;

// Shows the module's code window with the caret on the first body line of the
// procedure of the object's event, made as the IDE makes it when the module has none.
void openEventProcedure(model::ModuleCode& module, const CodeObject& object,
                        const EventInfo& event);

// What F7 or a double-click on a control (or on the form) in its designer does: the
// procedure of its default event. For a control without events (a line, a shape) or
// one whose events are not known, the code window shows as it was.
void openDefaultEventProcedure(model::DesignerControl& control);

}  // namespace vbide::gui
