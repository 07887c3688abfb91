#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "vbide/api/designer.h"
#include "vbide/model/control_collections.h"

namespace vbide::model {

class Component;
class DesignerControl;

// The designer of a form, MDI form, user control, property page or user document
// over the control tree of its file.
class FormDesigner : public VBForm {
public:
    FormDesigner(Component& component, DesignerControl& root);
    ~FormDesigner() override;

    VBControls& vbControls() override { return all_; }
    VBControls& selectedVBControls() override { return selected_; }

    Component& component() { return component_; }
    DesignerControl& root() { return root_; }
    const DesignerControl& root() const { return root_; }

    // Every control but the form, in the order of the file (parents first).
    std::vector<DesignerControl*> allControls() const;
    // A new control of the class ("VB.Menu") inside container, named after the
    // class with the lowest free number.
    DesignerControl& addControl(std::string_view progId, DesignerControl& container);
    // Removes the control with everything inside it.
    void removeControl(DesignerControl& control);

    void select(DesignerControl& control, bool selected);
    void clearSelection();
    std::vector<DesignerControl*> selection() const { return selection_; }

    // A control of this designer, the form included, bears the name.
    bool nameInUse(std::string_view name) const;
    // The form shows a menu bar: it has a visible top-level menu.
    bool hasMenuBar() const;

    // Called by the controls when a property changed.
    void propertyChanged(DesignerControl& control, std::string_view property);
    // Called by the controls when one was put into or taken out of another.
    void treeChanged() { flat_.reset(); }

private:
    Component& component_;
    DesignerControl& root_;
    AllControls all_{*this};
    SelectedControls selected_{*this};
    std::vector<DesignerControl*> selection_;
    // The tree in file order, walked once between changes: the object model's
    // collections index into it, control by control.
    mutable std::optional<std::vector<DesignerControl*>> flat_;
    // Removed controls stay alive, so that a reference a caller kept does no harm.
    std::vector<std::unique_ptr<DesignerControl>> removed_;
};

}  // namespace vbide::model
