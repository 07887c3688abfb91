/*
 * Finds the event source for an API object by casting it down to the model's own button or project
 * class, which holds the handlers; an object of another class raises InvalidCall.
 */
#include "vbide/model/ide_events.h"

#include "runtime/vb_error.h"
#include "vbide/model/command_bar_model.h"
#include "vbide/model/project.h"

namespace vbide::model {

CommandBarEvents& IdeEvents::commandBarEvents(CommandBarButton& control) {
    auto* button = dynamic_cast<BarButton*>(&control);
    if (!button) throw runtime::VbError(runtime::vberr::InvalidCall);
    return button->events();
}

FileControlEvents& IdeEvents::fileControlEvents(VBProject& project) {
    auto* ours = dynamic_cast<Project*>(&project);
    if (!ours) throw runtime::VbError(runtime::vberr::InvalidCall);
    return ours->fileEvents();
}

}  // namespace vbide::model
