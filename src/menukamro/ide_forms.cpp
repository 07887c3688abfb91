/*
 * Walks the projects loaded in the IDE and picks the components of type 5 to 9 that have a
 * designer; the project number and name kept in each entry are what ideDesigner takes to find that
 * designer again.
 */
#include "menukamro/ide_forms.h"

#include "menukamro/kamro_menue_ups1.h"
#include "runtime/vb_error.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

namespace Kamro_Menue_UPs1 {

namespace {

bool isFormLike(vbide::ComponentType type) {
    auto number = static_cast<int>(type);
    return number >= 5 && number <= 9;
}

}  // namespace

std::vector<IdeForm> ideForms() {
    std::vector<IdeForm> forms;
    vbide::VBProjects& projects = VBInst().vbProjects();
    for (int project = 1; project <= projects.count(); ++project) {
        for (vbide::VBComponent& component : projects.item(project).vbComponents()) {
            vbide::VBForm* designer = component.designer();
            // A component without a designer is skipped here, so hasMenu below has an object to
            // look at.
            if (!isFormLike(component.type()) || !designer) continue;
            forms.push_back({project, component.name(), hasMenu(*designer)});
        }
    }
    return forms;
}

vbide::VBForm& ideDesigner(int project, const std::string& name) {
    vbide::VBComponent& component = VBInst().vbProjects().item(project).vbComponents().item(name);
    vbide::VBForm* designer = component.designer();
    if (!designer) throw runtime::VbError(runtime::vberr::SubscriptOutOfRange);
    return *designer;
}

}  // namespace Kamro_Menue_UPs1
