#include "vbide/gui/form_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/model/control_properties.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"

namespace vbide::gui {

using model::DesignerControl;
using model::kTwipsPerPixel;
using runtime::Variant;

namespace {

constexpr int kTimerIconSize = 28;  // pixels, as the IDE shows invisible controls
// Farther than any widget reaches, in pixels: what lies beyond is cut off, so that
// values that are absurd but valid (a position of two billion twips, a scale of
// 1E-30) never overflow where the drawing counts in whole pixels.
constexpr double kFarthestPixel = 1 << 24;

// A property's number; fallback for one that is no number or beyond a Long, which no
// length on a form can be.
double number(DesignerControl& control, std::string_view name, double fallback = 0) {
    Variant value = propertyOr(control, name, Variant(fallback));
    double read = value.isNumeric() ? value.toDouble() : fallback;
    return std::isfinite(read) && std::abs(read) <= INT32_MAX ? read : fallback;
}

QRectF withinReach(const QRectF& rect) {
    return rect.intersected(
        QRectF(-kFarthestPixel, -kFarthestPixel, 2 * kFarthestPixel, 2 * kFarthestPixel));
}

QPointF withinReach(const QPointF& point) {
    return {std::clamp(point.x(), -kFarthestPixel, kFarthestPixel),
            std::clamp(point.y(), -kFarthestPixel, kFarthestPixel)};
}

bool hasLine(const DesignerControl& control, std::string_view name) {
    return control.lineValue(name) != nullptr;
}

bool hasOwnScale(const DesignerControl& control) {
    return control.parent() && control.controlClass() &&
           control.controlClass()->find("ScaleWidth") != nullptr;
}

// A scale of 0 cannot map anything, nor can one whose unit is wider than any widget;
// such a container shows its controls in twips.
double scaleFactor(double pixels, double scaleUnits) {
    double factor = scaleUnits != 0 ? pixels / scaleUnits : kFarthestPixel + 1;
    return std::abs(factor) <= kFarthestPixel ? factor : 1.0 / kTwipsPerPixel;
}

// The size of a control that stores none, in pixels: invisible controls show as
// an icon, ActiveX controls have their extent in HIMETRIC.
QSizeF ownPixelSize(DesignerControl& control) {
    if (isClass(control, "Timer")) return {kTimerIconSize, kTimerIconSize};
    constexpr double kHimetricPerPixel = 2540.0 / 96.0;
    const std::string* extentX = control.lineValue("_ExtentX");
    const std::string* extentY = control.lineValue("_ExtentY");
    if (extentX && extentY) {
        return {vb::Val(*extentX) / kHimetricPerPixel, vb::Val(*extentY) / kHimetricPerPixel};
    }
    return {kTimerIconSize, kTimerIconSize};
}

}  // namespace

Variant propertyOr(DesignerControl& control, std::string_view name, Variant fallback) {
    try {
        return control.properties().item(name).value();
    } catch (const runtime::VbError&) {
        return fallback;
    }
}

bool isClass(const DesignerControl& control, std::string_view name) {
    return control.controlClass() && control.controlClass()->name == name;
}

QSize clientSize(model::FormDesigner& designer) {
    DesignerControl& form = designer.root();
    model::FrameMetrics frame = model::frameOf(form);
    double width = hasLine(form, "ClientWidth")
                       ? number(form, "ClientWidth")
                       : number(form, "Width") - frame.extraWidth() * kTwipsPerPixel;
    double height = hasLine(form, "ClientHeight")
                        ? number(form, "ClientHeight")
                        : number(form, "Height") - frame.extraHeight() * kTwipsPerPixel;
    return {std::max(0, static_cast<int>(std::lround(width / kTwipsPerPixel))),
            std::max(0, static_cast<int>(std::lround(height / kTwipsPerPixel)))};
}

QTransform insideToClient(DesignerControl& container) {
    if (!container.parent()) {
        QSize client = container.designer() ? clientSize(*container.designer()) : QSize();
        double sx = scaleFactor(client.width(), number(container, "ScaleWidth"));
        double sy = scaleFactor(client.height(), number(container, "ScaleHeight"));
        return QTransform(sx, 0, 0, sy, -number(container, "ScaleLeft") * sx,
                          -number(container, "ScaleTop") * sy);
    }
    QTransform outside = insideToClient(*container.parent());
    double left = number(container, "Left");
    double top = number(container, "Top");
    if (!hasOwnScale(container)) return QTransform::fromTranslate(left, top) * outside;
    QRectF inner = insideRect(container);
    double sx = scaleFactor(inner.width(), number(container, "ScaleWidth"));
    double sy = scaleFactor(inner.height(), number(container, "ScaleHeight"));
    return QTransform(sx, 0, 0, sy, inner.left() - number(container, "ScaleLeft") * sx,
                      inner.top() - number(container, "ScaleTop") * sy);
}

QLineF lineEnds(DesignerControl& line) {
    QTransform outside = insideToClient(*line.parent());
    QLineF ends = outside.map(
        QLineF(number(line, "X1"), number(line, "Y1"), number(line, "X2"), number(line, "Y2")));
    return {withinReach(ends.p1()), withinReach(ends.p2())};
}

QRectF controlRect(DesignerControl& control) {
    if (!control.parent()) {
        QSize client = control.designer() ? clientSize(*control.designer()) : QSize();
        return QRectF(QPointF(0, 0), client);
    }
    if (isClass(control, "Line")) {
        QLineF ends = lineEnds(control);
        return QRectF(ends.p1(), ends.p2()).normalized();
    }
    QTransform outside = insideToClient(*control.parent());
    QPointF corner = outside.map(QPointF(number(control, "Left"), number(control, "Top")));
    bool sized = control.controlClass() ? control.controlClass()->find("Width") != nullptr
                                        : hasLine(control, "Width");
    if (!sized) return withinReach(QRectF(corner, ownPixelSize(control)));
    return withinReach(
        outside.mapRect(QRectF(number(control, "Left"), number(control, "Top"),
                               number(control, "Width"), number(control, "Height"))));
}

QRectF insideRect(DesignerControl& container) {
    QRectF outer = controlRect(container);
    if (!container.parent()) return outer;
    if (hasOwnScale(container)) {
        int border = model::pictureBorder(container);
        return outer.adjusted(border, border, -border, -border);
    }
    return outer;
}

}  // namespace vbide::gui
