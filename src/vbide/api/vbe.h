#pragma once

#include "vbide/api/command_bars.h"
#include "vbide/api/components.h"

namespace vbide {

// The root of the IDE's extensibility model, handed to an add-in at connection.
class VBE {
public:
    virtual ~VBE() = default;
    virtual std::string version() const = 0;
    virtual VBProjects& vbProjects() = 0;
    // nullptr when nothing is loaded or selected.
    virtual VBProject* activeVBProject() = 0;
    virtual VBComponent* selectedVBComponent() = 0;
    virtual CodePane* activeCodePane() = 0;
    virtual Window* activeWindow() = 0;
    virtual CommandBars& commandBars() = 0;
    virtual Events& events() = 0;
};

}  // namespace vbide
