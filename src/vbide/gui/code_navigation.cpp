/*
 * Takes the user from a designer control to its code. openDefaultEventProcedure finds the
 * control's module and default event, and openEventProcedure gets the procedure's declaration
 * line, shows the pane and places the caret.
 */
#include "vbide/gui/code_navigation.h"

#include <algorithm>

#include "vbide/gui/code_objects.h"
#include "vbide/gui/control_events.h"
#include "vbide/model/component.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::gui {

void openEventProcedure(model::ModuleCode& module, const CodeObject& object,
                        const EventInfo& event) {
    int declaration = module.createEventProc(eventProcedureName(object, event.name),
                                             eventParameters(object, event));
    int line = declaration;
    while (line < module.countOfLines() && model::continuesOnNextLine(module.lines(line, 1)))
        ++line;
    // Kept within the module in case the declaration ends on its last line.
    int body = std::min(line + 1, module.countOfLines());
    model::Pane& pane = module.pane();
    pane.show();
    pane.setSelection({body, 1, body, 1});
    // The declaration shows too.
    if (declaration < pane.topLine()) pane.setTopLine(declaration);
}

void openDefaultEventProcedure(model::DesignerControl& control) {
    if (!control.designer()) return;
    model::ModuleCode* module = control.designer()->component().moduleCode();
    if (!module) return;
    CodeObject object = codeObjectOf(control);
    if (const EventInfo* event = defaultEventOf(object.className)) {
        openEventProcedure(*module, object, *event);
    } else {
        module->pane().show();
    }
}

}  // namespace vbide::gui
