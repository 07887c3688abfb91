/*
 * Reads a form in the designer into a table for the work on tab order: the form's row first, then
 * a row for each control except menus. Positions are carried outward through the containers and
 * then taken relative to the form's scale origin, so X and Y are in its scale units. Missing tab
 * properties are replaced by a marker, whereas a failed read of a control's Name or Index goes to
 * the caller.
 */
#include "tabindex/designer_rows.h"

#include <cmath>

#include "runtime/vb_error.h"
#include "vbide/api/vbide.h"

namespace tabindex {

namespace {

using runtime::Variant;

Variant propertyOr(vbide::Properties& properties, const char* name, Variant missing) {
    try {
        return properties.item(name).value();
    } catch (const runtime::VbError&) {
        return missing;
    }
}

// A missing property counts as 0, so an absent offset changes nothing in the sums.
double number(vbide::Properties& properties, const char* name) {
    return propertyOr(properties, name, Variant(0.0)).toDouble();
}

// A property that exists but holds an empty value counts as missing too.
bool has(vbide::Properties& properties, const char* name) {
    return !propertyOr(properties, name, Variant()).isEmpty();
}

// Left and top of a control on the form, through the containers; false for a control
// without a position.
bool placeOnForm(vbide::VBControl& control, double& left, double& top) {
    vbide::Properties& own = control.properties();
    if (has(own, "Left")) {
        left = number(own, "Left");
        top = number(own, "Top");
    } else if (has(own, "X1")) {
        left = number(own, "X1");
        top = number(own, "Y1");
    } else {
        return false;
    }
    // Works from the innermost container outward until there is none left.
    for (vbide::VBControl* up = control.container(); up; up = up->container()) {
        vbide::Properties& box = up->properties();
        if (has(box, "ScaleWidth")) {
            // The origin is subtracted before scaling because it is in the container's own units.
            // With ScaleLeft 0, ScaleWidth 100, Width 2000 and Left 300, a left of 25 becomes 2000
            // * 0.25 = 500, and then 800 by the addition below.
            left -= number(box, "ScaleLeft");
            top -= number(box, "ScaleTop");
            double scaleWidth = number(box, "ScaleWidth");
            double scaleHeight = number(box, "ScaleHeight");
            // A scale of 0 leaves the value unscaled, which avoids a division by zero.
            if (scaleWidth != 0) left = number(box, "Width") * (left / scaleWidth);
            if (scaleHeight != 0) top = number(box, "Height") * (top / scaleHeight);
        }
        // Applies to every container; one without a ScaleWidth shares the units around it and just
        // shifts the position.
        left += number(box, "Left");
        top += number(box, "Top");
    }
    return true;
}

}  // namespace

TagTable designerRows(vbide::VBComponent& component) {
    TagRow formRow;
    formRow.Name = component.name();
    formRow.DisplayName = formRow.Name;
    TagTable rows{formRow};
    vbide::VBForm* designer = component.designer();
    // Without a designer the table consists of the form's row alone.
    if (!designer) return rows;
    bool mdi = component.type() == vbide::ComponentType::VBMDIForm;
    vbide::Properties& form = component.properties();
    double scaleLeft = mdi ? 0 : number(form, "ScaleLeft");
    double scaleTop = mdi ? 0 : number(form, "ScaleTop");
    for (vbide::VBControl& control : designer->vbControls()) {
        if (control.className() == "Menu") continue;
        vbide::Properties& own = control.properties();
        TagRow row;
        row.Name = own.item("Name").value().toString();
        row.Index = own.item("Index").value().toInteger();
        row.DisplayName =
            row.Index < 0 ? row.Name : row.Name + "(" + std::to_string(row.Index) + ")";
        row.ClassName = control.className();
        double left = 0;
        double top = 0;
        // A control without a position still gets its row, with RawLeft, X and Y left as TagRow
        // sets them.
        if (placeOnForm(control, left, top)) {
            // The control's own value in its container's units, read again because left now holds
            // the position on the form.
            row.RawLeft = static_cast<float>(number(own, has(own, "Left") ? "Left" : "X1"));
            row.X = static_cast<std::int32_t>(std::lround(left - scaleLeft));
            row.Y = static_cast<std::int32_t>(std::lround(top - scaleTop));
        }
        // The marker keeps a control that lacks the property distinct from one whose TabIndex is
        // 0.
        row.TabIndex = propertyOr(own, "TabIndex", Variant(kNoProperty));
        row.TabStop = propertyOr(own, "TabStop", Variant(kNoProperty));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tabindex
