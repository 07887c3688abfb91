#pragma once

// The prepared error dialog form: copied from the add-in's folder next to the project
// file and added to the project, or taken out of the project and deleted again.

#include "runtime/guard.h"
#include "vbide/api/vbide.h"

namespace Kamro_Error {

// False after a message that says why the form could not be added.
bool addDialogForm(runtime::Guard& g, vbide::VBProject& project);
void removeDialogForm(runtime::Guard& g, vbide::VBProject& project, vbide::VBComponent& form);

}  // namespace Kamro_Error
