/*
 * Builds the list of objects whose events a module can handle, and matches procedure names against
 * it. codeObjectOf describes one control, codeObjects gathers and sorts them for a component, and
 * eventOfProcedure splits a name such as "cmdOK_Click" back into object and event. The two
 * functions at the end go the other way, from object and event to a procedure's name and
 * parameters.
 */
#include "vbide/gui/code_objects.h"

#include <algorithm>

#include "runtime/vb_string.h"
#include "vbide/gui/control_events.h"
#include "vbide/model/component.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"

namespace vbide::gui {

namespace {

// The class a control's events come from: VB's own class, else the ActiveX class
// after its library ("MSComctlLib.ListView" gives "ListView").
std::string classOf(const model::DesignerControl& control) {
    if (control.controlClass()) return std::string(control.controlClass()->name);
    const std::string& progId = control.progId();
    auto dot = progId.rfind('.');
    return dot == std::string::npos ? progId : progId.substr(dot + 1);
}

bool sameText(std::string_view a, std::string_view b) {
    return vb::Equals(a, b, vb::Compare::Text);
}

}  // namespace

CodeObject codeObjectOf(model::DesignerControl& control) {
    // The control without a parent is the designer's root, and code calls it by its class:
    // procedures are named "Form_Load", whatever the form's own name is.
    if (!control.parent()) return {classOf(control), classOf(control), false};
    return {control.name(), classOf(control), control.arrayIndex() >= 0};
}

std::vector<CodeObject> codeObjects(model::Component& component) {
    std::vector<CodeObject> objects;
    if (model::FormDesigner* designer = component.formDesigner()) {
        objects.push_back(codeObjectOf(designer->root()));
        for (model::DesignerControl* control : designer->allControls()) {
            CodeObject object = codeObjectOf(*control);
            // The members of a control array share one name, so the first stands for all of them.
            bool listed = std::any_of(objects.begin(), objects.end(), [&](const CodeObject& o) {
                return sameText(o.name, object.name);
            });
            if (!listed) objects.push_back(std::move(object));
        }
    } else if (component.type() == ComponentType::ClassModule) {
        objects.push_back({"Class", "Class", false});
    }
    std::sort(objects.begin(), objects.end(), [](const CodeObject& a, const CodeObject& b) {
        return vb::UCase(a.name) < vb::UCase(b.name);
    });
    return objects;
}

std::optional<HandledEvent> eventOfProcedure(const std::vector<CodeObject>& objects,
                                             std::string_view procedure) {
    std::optional<HandledEvent> found;
    for (const CodeObject& object : objects) {
        std::size_t length = object.name.size();
        // At least one character must follow the underscore: "cmdOK_" has 6 characters, no more
        // than 5 + 1, and is passed over. The size test comes first because it keeps
        // procedure[length] within the text.
        if (procedure.size() <= length + 1 || procedure[length] != '_' ||
            !sameText(procedure.substr(0, length), object.name)) {
            continue;
        }
        // The longest name wins. With objects "txt" and "txt_Name" of unknown classes,
        // "txt_Name_Change" goes to "txt_Name" with event "Change", in whichever order they are
        // listed.
        if (found && found->object->name.size() >= length) continue;
        std::string_view event = procedure.substr(length + 1);
        const std::vector<EventInfo>& events = eventsOf(object.className);
        if (events.empty()) {
            found = HandledEvent{&object, std::string(event)};
            continue;
        }
        for (const EventInfo& known : events) {
            // The event is returned in the spelling of the known list, not in that of the code.
            // The result points into objects, so that vector must outlive it unchanged.
            if (sameText(known.name, event)) found = HandledEvent{&object, std::string(known.name)};
        }
    }
    return found;
}

std::string eventProcedureName(const CodeObject& object, std::string_view event) {
    return object.name + "_" + std::string(event);
}

std::string eventParameters(const CodeObject& object, const EventInfo& event) {
    if (!object.isArray) return std::string(event.parameters);
    // Parameters of the event itself follow the index after a comma; an event without any gets the
    // index alone, with no comma left over.
    std::string parameters = "Index As Integer";
    if (!event.parameters.empty()) parameters += ", " + std::string(event.parameters);
    return parameters;
}

}  // namespace vbide::gui
