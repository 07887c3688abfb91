#pragma once

#include <algorithm>
#include <vector>

#include "vbide/model/model_listener.h"

namespace vbide::model {

// The views that listen to one IDE.
class Listeners {
public:
    void add(ModelListener& listener) { listeners_.push_back(&listener); }
    void remove(ModelListener& listener) { std::erase(listeners_, &listener); }

    template <class Call>
    void notify(Call call) const {
        // A listener may remove itself while it is told.
        auto copy = listeners_;
        for (ModelListener* listener : copy)
            call(*listener);
    }

private:
    std::vector<ModelListener*> listeners_;
};

}  // namespace vbide::model
