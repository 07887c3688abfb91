/*
 * Keeps one block of a form description as an ordered list of property lines, verbatim groups and
 * nested controls, which it owns. An edit marks only the line it touches, and write() walks the
 * list in order, passing unedited lines through and building the others anew. adopt() and
 * release() move controls in and out of the list and tell the designer that the tree changed.
 * Parent and designer are plain pointers set by attach() for a whole subtree. The objects for
 * properties and contained controls are made on first request and then kept.
 */
#include "vbide/model/designer_control.h"

#include <algorithm>

#include "runtime/vb_string.h"
#include "vbide/model/control_collections.h"
#include "vbide/model/control_properties.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/property_format.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

// "VB.Form" gives "Form"; a progId without a dot is returned whole.
std::string_view classPart(std::string_view progId) {
    auto dot = progId.find('.');
    return dot == std::string_view::npos ? progId : progId.substr(dot + 1);
}

const ControlClass* classOf(std::string_view progId) {
    auto dot = progId.find('.');
    // VB's own classes: "VB.Form", or a class without library in old files.
    if (dot == std::string_view::npos || sameName(progId.substr(0, dot), "VB")) {
        return intrinsicClass(classPart(progId));
    }
    // A class of another library has no table entry, and propertyInfo() then asks the extender
    // class instead.
    return nullptr;
}

std::string sortKey(std::string_view name) {
    // Upper case on both sides makes the alphabetical order independent of case.
    return vb::UCase(name);
}

}  // namespace

// Members are set in the order the class declares them, so readName_ and controlClass_ are made
// from members already filled. The parameters have been moved from by then.
DesignerControl::DesignerControl(std::string progId, std::string name, TextLine beginLine)
    : progId_(std::move(progId)),
      name_(std::move(name)),
      readName_(name_),
      controlClass_(classOf(progId_)),
      beginLine_(std::move(beginLine)),
      beginEdited_(false) {}

// readName_ stays empty, which tells rename() that there is no Begin line as read to go back to.
DesignerControl::DesignerControl(std::string progId, std::string name)
    : progId_(std::move(progId)),
      name_(std::move(name)),
      controlClass_(classOf(progId_)),
      beginLine_{"", LineEnd::None},
      beginEdited_(true) {}

// Defined here because the header only declares the types behind its unique_ptr members, and
// deleting them needs the full definitions.
DesignerControl::~DesignerControl() = default;

std::string DesignerControl::className() const {
    return controlClass_ ? std::string(controlClass_->name) : std::string(classPart(progId_));
}

VBControl* DesignerControl::container() {
    // Controls on the form itself have no container control.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

VBControls& DesignerControl::containedVBControls() {
    if (!contained_) contained_ = std::make_unique<ContainedControls>(*this);
    return *contained_;
}

Properties& DesignerControl::properties() {
    if (!properties_) {
        // The list works through the host, so the host is made first. Declared first as well, it
        // is destroyed after the list.
        propertyHost_ = std::make_unique<ControlPropertyHost>(*this);
        properties_ = std::make_unique<PropertyList>(*propertyHost_);
    }
    return *properties_;
}

void DesignerControl::restoreName() {
    rename(readName_);
}

void DesignerControl::rename(std::string name) {
    name_ = std::move(name);
    // Named as it was read, it gets its line as it was read.
    beginEdited_ = readName_.empty() || name_ != readName_;
}

std::string_view DesignerControl::library() const {
    auto dot = progId_.find('.');
    // The view is made before substr, which on the string itself would return a temporary. The
    // result points into progId_ and lives no longer than the control.
    return dot == std::string::npos ? std::string_view() : std::string_view(progId_).substr(0, dot);
}

const PropertyInfo* DesignerControl::propertyInfo(std::string_view property) const {
    return (controlClass_ ? *controlClass_ : extenderClass()).find(property);
}

bool DesignerControl::isMenu() const {
    return controlClass_ && controlClass_->name == "Menu";
}

int DesignerControl::arrayIndex() const {
    const std::string* index = lineValue("Index");
    if (!index) return -1;
    // An entry of its own makes the parsing independent of what the control's class knows of
    // Index.
    static const PropertyInfo kIndex{"Index", PropertyKind::Integer, "-1"};
    return static_cast<int>(parseValue(*index, &kIndex).toLong());
}

int DesignerControl::depth() const {
    int depth = 0;
    for (const DesignerControl* up = parent_; up; up = up->parent_)
        ++depth;
    return depth;
}

std::vector<DesignerControl*> DesignerControl::children() const {
    // A snapshot in file order: later changes to items_ do not alter it, and the controls still
    // belong to items_.
    std::vector<DesignerControl*> children;
    for (const Item& item : items_) {
        if (const auto* child = std::get_if<std::unique_ptr<DesignerControl>>(&item)) {
            children.push_back(child->get());
        }
    }
    return children;
}

DesignerControl& DesignerControl::adopt(std::unique_ptr<DesignerControl> child) {
    // Taken before the pointer is moved into the list, as child is empty afterwards.
    DesignerControl& adopted = *child;
    auto place = items_.end();
    if (!child->isMenu()) {
        // Finds the first menu: with a text box and then a menu in the list, a new button goes
        // between them. Without a menu the search ends at the end, where a new menu goes too.
        place = std::find_if(items_.begin(), items_.end(), [](const Item& item) {
            const auto* control = std::get_if<std::unique_ptr<DesignerControl>>(&item);
            return control && (*control)->isMenu();
        });
    }
    items_.emplace(place, std::move(child));
    adopted.attach(designer_, this);
    // Told last, when the list and the pointers of the whole subtree are in place.
    if (designer_) designer_->treeChanged();
    return adopted;
}

std::unique_ptr<DesignerControl> DesignerControl::release(DesignerControl& child) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        auto* control = std::get_if<std::unique_ptr<DesignerControl>>(&*it);
        if (control && control->get() == &child) {
            // Moved out before the erase, which would otherwise delete the control. It keeps its
            // old parent and designer pointers until it is attached again.
            std::unique_ptr<DesignerControl> released = std::move(*control);
            items_.erase(it);
            if (designer_) designer_->treeChanged();
            return released;
        }
    }
    // Only direct children are searched; for another control nothing changes and the designer is
    // not told.
    return nullptr;
}

void DesignerControl::attach(FormDesigner* designer, DesignerControl* parent) {
    designer_ = designer;
    parent_ = parent;
    for (DesignerControl* child : children())
        child->attach(designer, this);
}

// The first matching line counts. The pointer leads into items_, so use it before lines or
// controls are added or removed.
const std::string* DesignerControl::lineValue(std::string_view property) const {
    for (const Item& item : items_) {
        if (const auto* line = std::get_if<PropertyLine>(&item)) {
            if (sameName(line->name, property)) return &line->value;
        }
    }
    return nullptr;
}

void DesignerControl::setLineValue(std::string_view property, std::string value) {
    for (Item& item : items_) {
        if (auto* line = std::get_if<PropertyLine>(&item)) {
            if (sameName(line->name, property)) {
                line->value = std::move(value);
                // Set back to the value it was read with, it gets its line as read.
                auto read = splitPropertyLine(trimCode(line->line.text));
                // When the text as read cannot be split, there is nothing to go back to and the
                // line counts as edited.
                line->edited = !read || read->value != line->value;
                return;
            }
        }
    }
    // The IDE writes properties in alphabetical order, before the nested controls.
    std::string key = sortKey(property);
    // Finds the first item that must come after the new line: between Caption and Height, Enabled
    // goes before Height. Named groups take part in the order, unnamed ones are passed over, and
    // the first nested control ends the search.
    auto place = std::find_if(items_.begin(), items_.end(), [&](const Item& item) {
        if (std::holds_alternative<std::unique_ptr<DesignerControl>>(item)) return true;
        if (const auto* line = std::get_if<PropertyLine>(&item)) return sortKey(line->name) > key;
        const auto& group = std::get<VerbatimLines>(item);
        return !group.name.empty() && sortKey(group.name) > key;
    });
    items_.insert(place,
                  PropertyLine{std::string(property), std::move(value), {"", LineEnd::None}, true});
}

void DesignerControl::removeLine(std::string_view property) {
    std::erase_if(items_, [&](const Item& item) {
        const auto* line = std::get_if<PropertyLine>(&item);
        return line && sameName(line->name, property);
    });
}

void DesignerControl::write(TextWriter& out) const {
    // Three spaces a level: a control on the form has depth 1, so its Begin line gets 3 spaces and
    // its properties 6. The depth comes from the parent pointers, which must be set by now.
    std::string indent(static_cast<std::size_t>(3 * depth()), ' ');
    if (beginEdited_) {
        out.add(indent + "Begin " + progId_ + " " + name_ + " ", beginLine_.end);
    } else {
        out.add(beginLine_);
    }
    int propertyIndent = 3 * (depth() + 1);
    for (const Item& item : items_) {
        if (const auto* line = std::get_if<PropertyLine>(&item)) {
            if (line->edited) {
                // Only the text is new; the line end stays the one stored with the line.
                out.add(propertyLine(propertyIndent, line->name, line->value), line->line.end);
            } else {
                out.add(line->line);
            }
        } else if (const auto* group = std::get_if<VerbatimLines>(&item)) {
            for (const TextLine& text : group->lines)
                out.add(text);
        } else {
            // A nested control writes its whole block at its place in the list, indented by its
            // own depth.
            std::get<std::unique_ptr<DesignerControl>>(item)->write(out);
        }
    }
    // A block that was given no End line, such as a new control, gets one made to match its Begin.
    if (endRead_) {
        out.add(endLine_);
    } else {
        out.add(indent + "End", LineEnd::None);
    }
}

}  // namespace vbide::model
