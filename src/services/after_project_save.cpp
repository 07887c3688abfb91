/*
 * Holds each deferred action inside an event connection until the project's own file is written.
 */
#include "services/after_project_save.h"

#include <map>

#include "services/vb_inst.h"

namespace after_project_save {

namespace {

// Each entry has its own id, so a handler can erase just its own connection.
std::map<int, vbide::EventConnection> waiting;
int nextId = 0;

}  // namespace

void schedule(vbide::VBProject& project, std::function<void(vbide::VBProject&)> action) {
    int id = nextId++;
    waiting[id] = VBInst().events().fileControlEvents(project).onAfterWriteFile(
        [id, action = std::move(action)](vbide::VBProject& saved, std::string_view file) {
            if (file != saved.fileName()) return;
            waiting.erase(id);
            action(saved);
        });
}

void dropAll() {
    waiting.clear();
}

}  // namespace after_project_save
