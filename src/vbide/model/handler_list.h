#pragma once

// The handlers bound to one event of the IDE, in the order they were bound.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "vbide/api/events.h"

namespace vbide::model {

template <typename Handler>
class HandlerList {
public:
    // The connection may outlive the list.
    EventConnection bind(Handler handler) {
        int id = handlers_->nextId++;
        handlers_->list.emplace_back(id, std::move(handler));
        std::weak_ptr<Handlers> weak = handlers_;
        return EventConnection([weak, id] {
            if (auto handlers = weak.lock()) {
                std::erase_if(handlers->list,
                              [id](const auto& entry) { return entry.first == id; });
            }
        });
    }

    // Runs every bound handler; a handler may unbind itself or others meanwhile. A
    // handler that fails does not stop the others, nor the IDE.
    template <typename... Args>
    void fire(Args&... args) {
        auto list = handlers_->list;
        for (auto& [id, handler] : list) {
            bool bound = std::any_of(handlers_->list.begin(), handlers_->list.end(),
                                     [id = id](const auto& entry) { return entry.first == id; });
            if (!bound) continue;
            try {
                handler(args...);
            } catch (...) {
                // An add-in's failure must not take the IDE down.
            }
        }
    }

private:
    struct Handlers {
        int nextId = 0;
        std::vector<std::pair<int, Handler>> list;
    };
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace vbide::model
