#pragma once

#include <string>
#include <string_view>

#include "runtime/variant.h"
#include "vbide/api/collection.h"

namespace vbide {

using runtime::Variant;

class Property {
public:
    virtual ~Property() = default;
    virtual std::string name() const = 0;
    virtual Variant value() const = 0;
    // A value the property cannot take raises error 380.
    virtual void setValue(const Variant& value) = 0;
};

// The properties of a control or of a component, by 1-based position or by name
// (without regard to case); a name the object does not have raises error 438.
class Properties : public Enumerable<Properties, Property> {
public:
    virtual ~Properties() = default;
    virtual int count() const = 0;
    virtual Property& item(int index) = 0;
    virtual Property& item(std::string_view name) = 0;
};

class VBControls;

class VBControl {
public:
    virtual ~VBControl() = default;
    // The IDE's class name: "CommandButton", "Menu", ...
    virtual std::string className() const = 0;
    // The control that holds this one; nullptr when it sits on the form itself.
    virtual VBControl* container() = 0;
    virtual VBControls& containedVBControls() = 0;
    virtual Properties& properties() = 0;
};

// The controls of a designer (menus included) or those inside one control, in
// z-order. Positions count from 1; a missing name or position raises error 9.
class VBControls : public Enumerable<VBControls, VBControl> {
public:
    virtual ~VBControls() = default;
    virtual int count() const = 0;
    virtual VBControl& item(int position) = 0;
    virtual VBControl& item(std::string_view name) = 0;
    virtual VBControl& item(std::string_view name, int arrayIndex) = 0;
    // Adds a control of the class ("VB.Menu") inside container, or inside the
    // collection's own control when container is nullptr (the form, for the
    // designer's collection). The new control is named after its class with the
    // lowest free number (Menu1, Menu2, ...).
    virtual VBControl& add(std::string_view progId, VBControl* container = nullptr) = 0;
    // Removes the control and everything inside it.
    virtual void remove(VBControl& control) = 0;
    // Empties the collection; for the selected controls this only deselects.
    virtual void clear() = 0;
};

// The designer of a form, MDI form, user control, property page or user document.
class VBForm {
public:
    virtual ~VBForm() = default;
    virtual VBControls& vbControls() = 0;
    virtual VBControls& selectedVBControls() = 0;
};

}  // namespace vbide
