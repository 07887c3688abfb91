#pragma once

// The IDE's events an add-in binds to: the clicks of command-bar buttons and the
// writes of each project's files.

#include <string_view>
#include <utility>

#include "vbide/api/events.h"
#include "vbide/model/handler_list.h"

namespace vbide::model {

class ProjectFileEvents : public FileControlEvents {
public:
    EventConnection onAfterWriteFile(AfterWriteFileHandler handler) override {
        return handlers_.bind(std::move(handler));
    }
    void afterWriteFile(VBProject& project, std::string_view file) {
        handlers_.fire(project, file);
    }

private:
    HandlerList<AfterWriteFileHandler> handlers_;
};

class IdeEvents : public Events {
public:
    CommandBarEvents& commandBarEvents(CommandBarButton& control) override;
    FileControlEvents& fileControlEvents(VBProject& project) override;
};

}  // namespace vbide::model
