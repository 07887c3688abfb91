#pragma once

// Where a designer draws a form and its controls, in pixels of the form's client
// area. Positions go through every container: a frame moves its controls by its
// own position; a picture box and the form map them through their scale.

#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <string_view>

#include "runtime/variant.h"

namespace vbide::model {
class DesignerControl;
class FormDesigner;
}  // namespace vbide::model

namespace vbide::gui {

// A property's value, or fallback when the control has no such property.
runtime::Variant propertyOr(model::DesignerControl& control, std::string_view name,
                            runtime::Variant fallback);

// Whether the control is of VB's own class name; false for ActiveX controls.
bool isClass(const model::DesignerControl& control, std::string_view name);

QSize clientSize(model::FormDesigner& designer);

// Maps the coordinates of the controls inside container (the form included) to
// client pixels.
QTransform insideToClient(model::DesignerControl& container);
// The control's rectangle in client pixels; a timer is a fixed icon at its place,
// a line the rectangle its ends span.
QRectF controlRect(model::DesignerControl& control);
// A line control's ends in client pixels.
QLineF lineEnds(model::DesignerControl& line);
// The client area of a container control, where its controls show.
QRectF insideRect(model::DesignerControl& container);

}  // namespace vbide::gui
