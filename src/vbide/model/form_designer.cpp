/*
 * Adds, removes, selects and lists the controls in a form's tree, and tells the Component after
 * each change. The tree itself owns the controls; the selection and the flat list hold plain
 * pointers into it, so both must follow each removal. The flat list is built on demand by
 * allControls and dropped through treeChanged. Calls that do not fit the tree raise InvalidCall
 * before anything is changed.
 */
#include "vbide/model/form_designer.h"

#include <algorithm>

#include "runtime/vb_error.h"
#include "vbide/model/component.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;

namespace {

// Each control is followed at once by its own contents: a frame holding an option button, then a
// command button, gives frame, option, command. The starting control is not included.
void collect(const DesignerControl& control, std::vector<DesignerControl*>& out) {
    for (DesignerControl* child : control.children()) {
        out.push_back(child);
        collect(*child, out);
    }
}

// A control does not hold itself, so removeControl tests for the control separately.
bool holds(const DesignerControl& container, const DesignerControl& control) {
    for (const DesignerControl* up = control.parent(); up; up = up->parent()) {
        if (up == &container) return true;
    }
    return false;
}

}  // namespace

// The root gets no parent, and that is how removeControl and select recognise the form and refuse
// it.
FormDesigner::FormDesigner(Component& component, DesignerControl& root)
    : component_(component), root_(root) {
    root_.attach(this, nullptr);
}

// Defined here, where DesignerControl is a complete type, as destroying the controls in removed_
// requires.
FormDesigner::~FormDesigner() = default;

// The caller gets a copy of the list, so it can add or remove controls while looping over it.
std::vector<DesignerControl*> FormDesigner::allControls() const {
    if (!flat_) {
        flat_.emplace();
        collect(root_, *flat_);
    }
    return *flat_;
}

DesignerControl& FormDesigner::addControl(std::string_view progId, DesignerControl& container) {
    if (container.designer() != this || !(container.parent() || &container == &root_)) {
        throw VbError(vberr::InvalidCall);
    }
    // A class without a library is taken as VB's, so "Menu" means "VB.Menu".
    auto dot = progId.find('.');
    std::string_view library = dot == std::string_view::npos ? "VB" : progId.substr(0, dot);
    std::string_view className = dot == std::string_view::npos ? progId : progId.substr(dot + 1);
    if (className.empty()) throw VbError(vberr::InvalidCall);
    const ControlClass* known = sameName(library, "VB") ? intrinsicClass(className) : nullptr;
    if (sameName(library, "VB") && !known) throw VbError(vberr::InvalidCall);
    bool menu = known && known->name == "Menu";
    // Menus go into the form or into menus; other controls into containers.
    bool fits = menu ? (&container == &root_ || container.isMenu())
                     : !container.isMenu() &&
                           (!container.controlClass() || container.controlClass()->holdsControls);
    // A container without a known class, such as one from another library, is taken to accept
    // controls.
    if (!fits) throw VbError(vberr::InvalidCall);

    std::string progIdText = known ? "VB." + std::string(known->name)
                                   : std::string(library) + "." + std::string(className);
    std::string base(known ? known->baseName : className);
    // Counts up from 1 to the first free name: with Text1 and Text3 in use, the new control is
    // Text2.
    int number = 1;
    while (nameInUse(base + std::to_string(number)))
        ++number;
    auto control = std::make_unique<DesignerControl>(progIdText, base + std::to_string(number));
    DesignerControl& added = container.adopt(std::move(control));
    component_.controlsChanged();
    return added;
}

void FormDesigner::removeControl(DesignerControl& control) {
    if (control.designer() != this || !control.parent()) throw VbError(vberr::InvalidCall);
    // The selection must lose the control and everything inside it, or it would point at controls
    // no longer on the form.
    std::erase_if(selection_, [&](DesignerControl* selected) {
        return selected == &control || holds(control, *selected);
    });
    removed_.push_back(control.parent()->release(control));
    // Once detached, the control fails the designer check, so removing or selecting it again
    // raises InvalidCall.
    removed_.back()->attach(nullptr, nullptr);
    component_.controlsChanged();
}

void FormDesigner::select(DesignerControl& control, bool selected) {
    auto found = std::find(selection_.begin(), selection_.end(), &control);
    // Nothing to do when the state is already as asked, which keeps duplicates out of the
    // selection and spares the component a needless notice.
    if (selected == (found != selection_.end())) return;
    if (selected) {
        if (control.designer() != this || !control.parent()) throw VbError(vberr::InvalidCall);
        selection_.push_back(&control);
    } else {
        selection_.erase(found);
    }
    component_.selectionChanged();
}

void FormDesigner::clearSelection() {
    if (selection_.empty()) return;
    selection_.clear();
    component_.selectionChanged();
}

bool FormDesigner::nameInUse(std::string_view name) const {
    // The form is tested separately because allControls leaves it out.
    if (sameName(root_.name(), name)) return true;
    auto all = allControls();
    return std::any_of(all.begin(), all.end(), [&](const DesignerControl* control) {
        return sameName(control->name(), name);
    });
}

// Only direct children of the form count, so a visible submenu under a hidden menu gives no bar.
bool FormDesigner::hasMenuBar() const {
    for (DesignerControl* child : root_.children()) {
        if (child->isMenu() && child->properties().item("Visible").value().toBoolean()) return true;
    }
    return false;
}

// The flat list stays valid here: it holds pointers, so even a changed name is seen by nameInUse.
void FormDesigner::propertyChanged(DesignerControl& control, std::string_view property) {
    component_.designerChanged(&control, property);
}

}  // namespace vbide::model
