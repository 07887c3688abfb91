#pragma once

// Work the add-in leaves until the IDE has saved a project, such as deleting the file
// of a component taken out of it: the IDE writes the project file last, once every
// other file of the save is on the disk, so from then on the project on the disk no
// longer needs what the work takes away.

#include <functional>

#include "vbide/api/vbide.h"

namespace after_project_save {

// Runs action once, after the next save that writes project's file. Work still waiting
// when the add-in disconnects is dropped undone.
void schedule(vbide::VBProject& project, std::function<void(vbide::VBProject&)> action);
void dropAll();

}  // namespace after_project_save
