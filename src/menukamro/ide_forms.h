#pragma once

// The form-like components of the projects loaded in the IDE (forms, MDI forms, property
// pages, user controls and user documents), as the transfer windows list them.

#include <string>
#include <vector>

namespace vbide {
class VBForm;
}

namespace Kamro_Menue_UPs1 {

struct IdeForm {
    int project = 0;  // the project's number, from 1
    std::string name;
    bool hasMenu = false;
};

// Every form-like component of every loaded project, in project and component order.
std::vector<IdeForm> ideForms();
// The designer of the component of that project; error 9 when there is none.
vbide::VBForm& ideDesigner(int project, const std::string& name);

}  // namespace Kamro_Menue_UPs1
