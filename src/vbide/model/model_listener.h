#pragma once

// What a view of the IDE learns about changes to the model. Every function has an
// empty default, so a view overrides only what it shows.

#include <string_view>

namespace vbide {
class CodeModule;
class CodePane;
class VBComponent;
class VBControl;
class VBProject;
class Window;
}  // namespace vbide

namespace vbide::model {

class ModelListener {
public:
    virtual ~ModelListener() = default;

    // Lines from firstLine on changed: removedCount lines went, insertedCount came.
    virtual void codeLinesChanged(CodeModule& /*module*/, int /*firstLine*/, int /*removedCount*/,
                                  int /*insertedCount*/) {}
    // Selection or top line.
    virtual void codePaneChanged(CodePane& /*pane*/) {}
    // A property of the form (control nullptr) or of a control changed.
    virtual void propertyChanged(VBComponent& /*component*/, VBControl* /*control*/,
                                 std::string_view /*property*/) {}
    // Controls were added to or removed from the designer.
    virtual void controlsChanged(VBComponent& /*component*/) {}
    virtual void selectedControlsChanged(VBComponent& /*component*/) {}
    // Caption, visibility or geometry of a window, or which window is active.
    virtual void windowChanged(Window& /*window*/) {}
    virtual void activeWindowChanged(Window* /*window*/) {}
    virtual void selectedComponentChanged(VBComponent* /*component*/) {}
    // A bar, one of its buttons, or the set of bars changed.
    virtual void commandBarsChanged() {}
    virtual void componentsChanged(VBProject& /*project*/) {}
    virtual void projectsChanged() {}
};

}  // namespace vbide::model
