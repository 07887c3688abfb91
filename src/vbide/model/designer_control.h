#pragma once

// One block of a form description: the form itself or a control, with its property
// lines, its BeginProperty groups kept as they stand, and the controls inside it.
// Lines that were not changed are written back exactly as they were read.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vbide/api/designer.h"
#include "vbide/model/control_classes.h"
#include "vbide/model/text_lines.h"

namespace vbide::model {

class ContainedControls;
class ControlPropertyHost;
class FormDesigner;
class PropertyList;

class DesignerControl : public VBControl {
public:
    struct PropertyLine {
        std::string name;
        std::string value;  // the text after "=", as written
        TextLine line;
        bool edited = false;
    };
    // A BeginProperty group, or a line the reader kept without understanding it.
    struct VerbatimLines {
        std::string name;
        std::vector<TextLine> lines;
    };
    using Item = std::variant<PropertyLine, VerbatimLines, std::unique_ptr<DesignerControl>>;

    // A control read from a file, with its Begin line.
    DesignerControl(std::string progId, std::string name, TextLine beginLine);
    // A new control: its lines are made when it is written.
    DesignerControl(std::string progId, std::string name);
    ~DesignerControl() override;

    std::string className() const override;
    VBControl* container() override;
    VBControls& containedVBControls() override;
    Properties& properties() override;

    const std::string& name() const { return name_; }
    void rename(std::string name);
    // The name and the Begin line as read.
    void restoreName();
    // "VB.CommandButton"; the library part is empty for a file without one.
    const std::string& progId() const { return progId_; }
    std::string_view library() const;
    // The class table entry; nullptr for an ActiveX control.
    const ControlClass* controlClass() const { return controlClass_; }
    // What the class, or for an ActiveX control its extender, knows of a property;
    // nullptr for a property it does not know.
    const PropertyInfo* propertyInfo(std::string_view property) const;
    bool isMenu() const;
    // The control's Index: -1 when it is not a member of a control array.
    int arrayIndex() const;

    DesignerControl* parent() { return parent_; }
    const DesignerControl* parent() const { return parent_; }
    FormDesigner* designer() const { return designer_; }
    // Nesting level: 0 for the form, 1 for a control on it.
    int depth() const;

    std::vector<Item>& items() { return items_; }
    const std::vector<Item>& items() const { return items_; }
    std::vector<DesignerControl*> children() const;
    // Takes the child into the place the IDE puts it: menus after every other
    // control, other controls before the first menu.
    DesignerControl& adopt(std::unique_ptr<DesignerControl> child);
    std::unique_ptr<DesignerControl> release(DesignerControl& child);
    // Makes this block and all inside it part of the designer.
    void attach(FormDesigner* designer, DesignerControl* parent);

    // The raw value text of a property line; nullptr when the file has none.
    const std::string* lineValue(std::string_view property) const;
    // Replaces or adds (in alphabetical place) the line of a property.
    void setLineValue(std::string_view property, std::string value);
    void removeLine(std::string_view property);

    void setEndLine(TextLine line) {
        endLine_ = std::move(line);
        endRead_ = true;
    }
    void write(TextWriter& out) const;

private:
    std::string progId_;
    std::string name_;
    std::string readName_;  // "" for a control not read from a file
    const ControlClass* controlClass_;
    TextLine beginLine_;
    bool beginEdited_;
    TextLine endLine_;
    bool endRead_ = false;
    std::vector<Item> items_;
    DesignerControl* parent_ = nullptr;
    FormDesigner* designer_ = nullptr;
    std::unique_ptr<ControlPropertyHost> propertyHost_;
    std::unique_ptr<PropertyList> properties_;
    std::unique_ptr<ContainedControls> contained_;
};

}  // namespace vbide::model
