// The form description (.frm, .ctl, .pag, .dob): loaded as a form of a project, written
// back unchanged when it was understood, every property of every control read, the
// form and its controls renamed and named back, and exported.

#include <string>

#include "fuzz_target.h"
#include "runtime/vb_error.h"
#include "vbide/api/designer.h"
#include "vbide/model/component.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace {

void readEveryProperty(vbide::model::DesignerControl& control) {
    vbide::Properties& properties = control.properties();
    for (int i = 1; i <= properties.count(); ++i) {
        try {
            properties.item(i).value();
        } catch (const runtime::VbError&) {
            // a property the control does not have
        }
    }
}

// A rename and its undoing; false when either was refused.
bool renameAndBack(vbide::Property& name) {
    try {
        runtime::Variant old = name.value();
        name.setValue(std::string("SourceSaveTest"));
        name.setValue(old);
        return true;
    } catch (const runtime::VbError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = fuzzing::textOf(data, size);
    fuzzing::writeScratch("Fuzz.frm", bytes);
    std::string project = fuzzing::writeScratch("Fuzz.vbp", "Type=Exe\r\nForm=Fuzz.frm\r\n");
    vbide::model::Ide ide;
    ide.open(project);
    for (const auto& component : ide.projects().front()->components()) {
        if (component->isEditable() && component->fileBytes() != bytes)
            fuzzing::broken("a form read and written changed");
        vbide::model::FormDesigner* designer = component->formDesigner();
        if (!designer) continue;
        readEveryProperty(designer->root());
        bool undone = renameAndBack(designer->root().properties().item("Name"));
        for (vbide::model::DesignerControl* control : designer->allControls()) {
            readEveryProperty(*control);
            undone = renameAndBack(control->properties().item("Name")) && undone;
        }
        if (undone && component->isDirty()) fuzzing::broken("renames undone changed the form");
        ide.projects().front()->exportTo(fuzzing::scratchFolder() + "/export");
    }
    return 0;
}
