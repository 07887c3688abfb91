/*
 * Gives access by name to the properties of one control or form, on top of the property lines its
 * block holds. A read takes the line, else the class default, but names, outer sizes and scale
 * sizes can be computed instead. A write enters at writeProperty, which sends names with rules of
 * their own to separate methods and the rest to writeLine, where the value is converted, compared
 * and stored as text. No value is cached here, so a read sees the lines as the last write left
 * them. After a change the designer, if the control has one, is told the property's name.
 */
#include "vbide/model/control_properties.h"

#include <cmath>

#include "runtime/vb_error.h"
#include "vbide/model/component.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/form_frame.h"
#include "vbide/model/property_format.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;

namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view candidate : names) {
        if (sameName(name, candidate)) return true;
    }
    return false;
}

bool isOuterSize(std::string_view name) {
    return isOneOf(name, {"Left", "Top", "Width", "Height"});
}

// The value in the control's file, or its class default when the file leaves it out.
Variant storedValue(const DesignerControl& control, std::string_view name) {
    // info is null for a name the class does not know. A line's text is then parsed without a
    // known kind, and with no line either the result is a default Variant.
    const PropertyInfo* info = control.propertyInfo(name);
    if (const std::string* value = control.lineValue(name)) return parseValue(*value, info);
    return info ? parseValue(info->defaultText, info) : Variant();
}

}  // namespace

const PropertyInfo* ControlPropertyHost::infoOf(std::string_view name) const {
    return control_.propertyInfo(name);
}

std::vector<std::string> ControlPropertyHost::propertyNames() const {
    // A control without a class table entry lists the extender's properties, then the further ones
    // its own lines hold.
    const ControlClass& own = control_.controlClass() ? *control_.controlClass() : extenderClass();
    std::vector<std::string> names;
    for (const PropertyInfo& property : own.properties)
        names.emplace_back(property.name);
    for (const auto& item : control_.items()) {
        if (const auto* line = std::get_if<DesignerControl::PropertyLine>(&item)) {
            // A property the class knows is in the list already, line or no line.
            if (!own.find(line->name)) names.push_back(line->name);
        }
    }
    return names;
}

std::string ControlPropertyHost::propertyName(std::string_view name) const {
    // The class's spelling wins over the one in the file. A name found in neither gives an empty
    // string.
    if (const PropertyInfo* info = infoOf(name)) return std::string(info->name);
    for (const auto& item : control_.items()) {
        if (const auto* line = std::get_if<DesignerControl::PropertyLine>(&item)) {
            if (sameName(line->name, name)) return line->name;
        }
    }
    return {};
}

Variant ControlPropertyHost::readStored(std::string_view name) const {
    return storedValue(control_, name);
}

// VB5 form files keep only the client area; forms of VB4 also store the outer size.
// Only for a class that knows its client area, whose values are then numbers.
bool ControlPropertyHost::derivesOuterSize() const {
    // One stored Width turns the derivation off for all four outer values, not for Width alone.
    return !control_.parent() && infoOf("ClientWidth") && !control_.lineValue("Width") &&
           control_.lineValue("ClientWidth");
}

// 1, twips, for a class without a ScaleMode (an MDI form).
int ControlPropertyHost::scaleMode() const {
    return infoOf("ScaleMode") ? readStored("ScaleMode").toInteger() : 1;
}

double ControlPropertyHost::twipsPerScaleUnit(bool vertical) const {
    // An inch has 1440 twips, so a point is 1440 / 72 = 20 and a centimetre about 567. Characters
    // are the one unit that differs by direction. Mode 0, the user's own scale, and mode 1 both
    // take the default, so the result can be divided by: it is not zero.
    switch (scaleMode()) {
        case 2:
            return 20;
        case 3:
            return kTwipsPerPixel;
        case 4:
            return vertical ? 240 : 120;
        case 5:
            return 1440;
        case 6:
            return 1440 / 25.4;
        case 7:
            return 1440 / 2.54;
        default:
            return 1;
    }
}

FrameMetrics frameOf(const DesignerControl& root) {
    std::string_view kind = root.controlClass() ? root.controlClass()->name : "";
    bool menuBar = root.designer() && root.designer()->hasMenuBar();
    if (kind == "Form") {
        // Looks at the line itself, not the class default: a form without the line counts as style
        // 2, the style used for an MDI form too.
        const std::string* style = root.lineValue("BorderStyle");
        int borderStyle =
            style ? parseValue(*style, root.controlClass()->find("BorderStyle")).toInteger() : 2;
        return formFrame(borderStyle, menuBar);
    }
    if (kind == "MDIForm") return formFrame(2, menuBar);
    return {};
}

int pictureBorder(const DesignerControl& picture) {
    // Both values fall back to the class default, so a picture box without these lines gets the
    // border its class starts with.
    if (storedValue(picture, "BorderStyle").toInteger() != 1) return 0;
    return storedValue(picture, "Appearance").toInteger() == 1 ? kPictureBorder3D
                                                               : kPictureBorderFlat;
}

Variant ControlPropertyHost::readProperty(std::string_view name) const {
    if (sameName(name, "Name")) {
        // The form's name is its component's, which its Begin line may not repeat.
        if (!control_.parent() && control_.designer())
            return Variant(control_.designer()->component().name());
        return Variant(control_.name());
    }
    // Outside a control array this reads -1. A VB Integer has 16 bits, hence the cast.
    if (sameName(name, "Index")) return Variant(static_cast<std::int16_t>(control_.arrayIndex()));
    if (derivesOuterSize() && isOuterSize(name)) {
        FrameMetrics frame = frameOf(control_);
        double twips = 0;
        if (sameName(name, "Width")) {
            // Frame sizes are in pixels, client sizes in twips. With 8 extra pixels at 15 twips
            // each, a ClientWidth of 4680 reads as a Width of 4800.
            twips = readStored("ClientWidth").toDouble() + frame.extraWidth() * kTwipsPerPixel;
        } else if (sameName(name, "Height")) {
            twips = readStored("ClientHeight").toDouble() + frame.extraHeight() * kTwipsPerPixel;
        } else if (sameName(name, "Left")) {
            // The client area starts inside the frame, so the outer corner lies further left by
            // the offset.
            twips = readStored("ClientLeft").toDouble() - frame.clientOffsetX() * kTwipsPerPixel;
        } else {
            twips = readStored("ClientTop").toDouble() - frame.clientOffsetY() * kTwipsPerPixel;
        }
        return Variant(static_cast<float>(twips));
    }
    bool scaleSize = isOneOf(name, {"ScaleWidth", "ScaleHeight"});
    // A stored scale is returned as it stands by the last line; only a missing one is worked out,
    // and only for a class that has the property.
    if (scaleSize && !control_.lineValue(name) && infoOf(name)) {
        bool vertical = sameName(name, "ScaleHeight");
        double inner = 0;
        if (!control_.parent()) {
            inner = readStored(vertical ? "ClientHeight" : "ClientWidth").toDouble();
        } else {
            // A nested control stores its outer size, so the border goes off on both sides. A
            // Width of 1500 with 2 pixels a side at 15 twips leaves 1440, which is 1 in inches.
            inner = readStored(vertical ? "Height" : "Width").toDouble() -
                    2 * pictureBorder(control_) * kTwipsPerPixel;
        }
        return Variant(static_cast<float>(inner / twipsPerScaleUnit(vertical)));
    }
    return readStored(name);
}

void ControlPropertyHost::writeProperty(std::string_view name, const Variant& value) {
    if (sameName(name, "Name")) return writeName(value);
    if (sameName(name, "Index")) return writeIndex(value);
    // This has to come before writeLine: a Width line added there would end the derivation of all
    // four outer values.
    if (derivesOuterSize() && isOuterSize(name)) return writeOuterSize(name, value);
    // Without a container the menu sits directly on the form. Zero is let through because it only
    // clears the shortcut.
    if (sameName(name, "Shortcut") && control_.isMenu() && !control_.container() &&
        value.toInteger() != 0) {
        // A top-level menu cannot have a shortcut key.
        throw VbError(vberr::InvalidPropertyValue);
    }
    writeLine(name, value);
}

void ControlPropertyHost::writeLine(std::string_view name, const Variant& value) {
    const PropertyInfo* info = infoOf(name);
    // Converted first, so that the comparisons below are made in the property's own type.
    Variant converted = convertValue(value, info);
    const std::string* existing = control_.lineValue(name);
    // Equal values alone are not enough: a string and a number that compare equal still count as a
    // change. With no change the line keeps its text and the designer hears nothing.
    if (existing && parseValue(*existing, info) == converted &&
        parseValue(*existing, info).isString() == converted.isString()) {
        return;
    }
    // A default value adds no line, but a line that is already there is rewritten with it.
    if (!existing && info && parseValue(info->defaultText, info) == converted) return;
    if (info && info->kind == PropertyKind::Shortcut && converted.toInteger() == 0) {
        // "No shortcut" has no key code: the line goes.
        control_.removeLine(name);
    } else {
        // A new line takes the class's spelling of the name; an existing one keeps its own.
        control_.setLineValue(info ? info->name : name, formatValue(converted, info));
    }
    // Looked up after the line is set, as a name the class does not know can be found only there.
    if (control_.designer()) control_.designer()->propertyChanged(control_, propertyName(name));
}

void ControlPropertyHost::writeName(const Variant& value) {
    std::string name = value.toString();
    // The root's name belongs to the component, where readProperty gets it as well. Without a
    // designer there is no component to rename.
    if (!control_.parent()) {
        if (!control_.designer()) throw VbError(vberr::ObjectNotSet);
        control_.designer()->component().setName(name);
        return;
    }
    // Compared exactly rather than with sameName, so a mere change of spelling is still stored.
    if (name == control_.name()) return;
    if (!isValidName(name)) throw VbError(vberr::InvalidPropertyValue);
    FormDesigner* designer = control_.designer();
    if (designer) {
        // Controls share a name only as members of one control array.
        if (sameName(designer->root().name(), name)) throw VbError(vberr::InvalidPropertyValue);
        for (DesignerControl* other : designer->allControls()) {
            if (other == &control_ || !sameName(other->name(), name)) continue;
            // Both need an Index, the two must differ, and the progId must match: a button with
            // Index 1 may take the name of a button with Index 0, but a text box may not.
            if (control_.arrayIndex() < 0 || other->arrayIndex() < 0 ||
                other->arrayIndex() == control_.arrayIndex() ||
                !sameName(other->progId(), control_.progId())) {
                throw VbError(vberr::InvalidPropertyValue);
            }
        }
    }
    control_.rename(std::move(name));
    if (designer) designer->propertyChanged(control_, "Name");
}

void ControlPropertyHost::writeIndex(const Variant& value) {
    int index = value.toInteger();
    if (index < -1) throw VbError(vberr::InvalidPropertyValue);
    if (index == control_.arrayIndex()) return;
    if (FormDesigner* designer = control_.designer()) {
        for (DesignerControl* other : designer->allControls()) {
            if (other == &control_ || !sameName(other->name(), control_.name())) continue;
            // With members 0 and 1 under one name, writing 1 or -1 to member 0 is refused and 2 is
            // accepted. Only a control that shares its name with no other can lose its Index.
            if (index < 0 || other->arrayIndex() == index)
                throw VbError(vberr::InvalidPropertyValue);
        }
    }
    if (index < 0) {
        // arrayIndex() reads a missing line as -1.
        control_.removeLine("Index");
    } else {
        control_.setLineValue("Index", std::to_string(index));
    }
    if (control_.designer()) control_.designer()->propertyChanged(control_, "Index");
}

// The inverse of the outer size in readProperty: what is added there is taken off here, and the
// client property is stored.
void ControlPropertyHost::writeOuterSize(std::string_view name, const Variant& value) {
    FrameMetrics frame = frameOf(control_);
    double twips = value.toDouble();
    bool vertical = sameName(name, "Height") || sameName(name, "Top");
    std::string_view client;
    if (sameName(name, "Width")) {
        client = "ClientWidth";
        twips -= frame.extraWidth() * kTwipsPerPixel;
    } else if (sameName(name, "Height")) {
        client = "ClientHeight";
        twips -= frame.extraHeight() * kTwipsPerPixel;
    } else if (sameName(name, "Left")) {
        client = "ClientLeft";
        twips += frame.clientOffsetX() * kTwipsPerPixel;
    } else {
        client = "ClientTop";
        twips += frame.clientOffsetY() * kTwipsPerPixel;
    }
    // Tested after the frame is taken off, so a width smaller than the frame itself is refused
    // before anything is stored.
    if (twips < 0) throw VbError(vberr::InvalidPropertyValue);
    writeLine(client, Variant(static_cast<std::int32_t>(std::lround(twips))));
    // A resized form keeps its scale in step unless the scale is the user's own.
    std::string_view scale = vertical ? "ScaleHeight" : "ScaleWidth";
    bool resized = sameName(client, "ClientWidth") || sameName(client, "ClientHeight");
    // Without a scale line nothing needs rewriting, since readProperty works the scale out from
    // the new client size.
    if (resized && control_.lineValue(scale) && scaleMode() != 0) {
        writeLine(scale, Variant(static_cast<float>(twips / twipsPerScaleUnit(vertical))));
    }
    // writeLine reports only the properties it stores; this reports the outer one the caller set.
    if (control_.designer()) control_.designer()->propertyChanged(control_, propertyName(name));
}

}  // namespace vbide::model
