#pragma once

// The VBControls collections of a designer: all its controls, the controls inside
// one control, and the selected controls.

#include <vector>

#include "vbide/api/designer.h"

namespace vbide::model {

class DesignerControl;
class FormDesigner;

class ControlList : public VBControls {
public:
    int count() const override;
    VBControl& item(int position) override;
    VBControl& item(std::string_view name) override;
    VBControl& item(std::string_view name, int arrayIndex) override;

protected:
    virtual std::vector<DesignerControl*> members() const = 0;
};

// Every control of the designer, menus included, in the order of the file.
class AllControls : public ControlList {
public:
    explicit AllControls(FormDesigner& designer) : designer_(designer) {}

    VBControl& add(std::string_view progId, VBControl* container = nullptr) override;
    void remove(VBControl& control) override;
    void clear() override;

protected:
    std::vector<DesignerControl*> members() const override;

private:
    FormDesigner& designer_;
};

// The controls directly inside one control.
class ContainedControls : public ControlList {
public:
    explicit ContainedControls(DesignerControl& owner) : owner_(owner) {}

    VBControl& add(std::string_view progId, VBControl* container = nullptr) override;
    void remove(VBControl& control) override;
    void clear() override;

protected:
    std::vector<DesignerControl*> members() const override;

private:
    DesignerControl& owner_;
};

// The selected controls; removing one only deselects it.
class SelectedControls : public ControlList {
public:
    explicit SelectedControls(FormDesigner& designer) : designer_(designer) {}

    VBControl& add(std::string_view progId, VBControl* container = nullptr) override;
    void remove(VBControl& control) override;
    void clear() override;

protected:
    std::vector<DesignerControl*> members() const override;

private:
    FormDesigner& designer_;
};

// The control behind an interface reference; raises error 5 for one that is not
// a control of this model.
DesignerControl& designerControl(VBControl& control);

}  // namespace vbide::model
