/*
 * Presents a form's controls as VB-style collections: all of them, those inside one container, or
 * those selected. ControlList does the counting and looking up on top of members(), which each
 * collection answers from the designer or from its owner. Changes are passed on to the
 * FormDesigner, and failures surface as VbError.
 */
#include "vbide/model/control_collections.h"

#include "runtime/vb_error.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;

// The pointer form of dynamic_cast yields nullptr for a foreign VBControl, which becomes a VB
// error here instead of std::bad_cast.
DesignerControl& designerControl(VBControl& control) {
    auto* found = dynamic_cast<DesignerControl*>(&control);
    if (!found) throw VbError(vberr::InvalidCall);
    return *found;
}

int ControlList::count() const {
    return static_cast<int>(members().size());
}

VBControl& ControlList::item(int position) {
    // Positions count from 1, so 1 reads element 0 and 0 is refused. The list is a local copy, but
    // the reference returned is to the control itself.
    auto list = members();
    if (position < 1 || position > static_cast<int>(list.size())) {
        throw VbError(vberr::SubscriptOutOfRange);
    }
    return *list[static_cast<std::size_t>(position - 1)];
}

VBControl& ControlList::item(std::string_view name) {
    for (DesignerControl* control : members()) {
        if (sameName(control->name(), name)) return *control;
    }
    throw VbError(vberr::SubscriptOutOfRange);
}

// Members of a control array share a name; the overload without an index returns the first of
// them.
VBControl& ControlList::item(std::string_view name, int arrayIndex) {
    for (DesignerControl* control : members()) {
        if (sameName(control->name(), name) && control->arrayIndex() == arrayIndex) return *control;
    }
    throw VbError(vberr::SubscriptOutOfRange);
}

// Without a container the control goes on the form itself.
VBControl& AllControls::add(std::string_view progId, VBControl* container) {
    return designer_.addControl(progId, container ? designerControl(*container) : designer_.root());
}

void AllControls::remove(VBControl& control) {
    designer_.removeControl(designerControl(control));
}

void AllControls::clear() {
    for (DesignerControl* child : designer_.root().children())
        designer_.removeControl(*child);
}

std::vector<DesignerControl*> AllControls::members() const {
    return designer_.allControls();
}

// Here a missing container means the owner, not the form. An owner without a designer cannot add
// anything.
VBControl& ContainedControls::add(std::string_view progId, VBControl* container) {
    FormDesigner* designer = owner_.designer();
    if (!designer) throw VbError(vberr::ObjectNotSet);
    return designer->addControl(progId, container ? designerControl(*container) : owner_);
}

void ContainedControls::remove(VBControl& control) {
    FormDesigner* designer = owner_.designer();
    if (!designer) throw VbError(vberr::ObjectNotSet);
    designer->removeControl(designerControl(control));
}

void ContainedControls::clear() {
    for (DesignerControl* child : owner_.children())
        remove(*child);
}

std::vector<DesignerControl*> ContainedControls::members() const {
    return owner_.children();
}

VBControl& SelectedControls::add(std::string_view, VBControl*) {
    throw VbError(vberr::NoSuchMember);
}

// Only deselects: the control stays on the form.
void SelectedControls::remove(VBControl& control) {
    designer_.select(designerControl(control), false);
}

void SelectedControls::clear() {
    designer_.clearSelection();
}

std::vector<DesignerControl*> SelectedControls::members() const {
    return designer_.selection();
}

}  // namespace vbide::model
