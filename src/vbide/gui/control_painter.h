#pragma once

// How the designer draws VB's controls at design time: the classic raised and
// sunken bevels, the caption with its access key underlined, pictures, and a
// labelled box for every class it does not know.

#include <QColor>
#include <QRectF>
#include <string_view>

class QPainter;

namespace vbide::model {
class DesignerControl;
}

namespace vbide::gui {

class FormResources;

// Draws the control itself, not the controls inside it, into rect (client pixels); its
// texts, lists and pictures may come from the form's binary file. A disabled control
// draws its texts greyed.
void paintControl(QPainter& painter, model::DesignerControl& control, const QRectF& rect,
                  FormResources& resources);

// A VB colour property of the control; fallback when it has none or it is no colour.
QColor colorProperty(model::DesignerControl& control, std::string_view name, QColor fallback);

// The classic 3D edge: raised as a button, sunken as a text box; depth 1 or 2.
void drawBevel(QPainter& painter, const QRect& rect, bool raised, int depth);

}  // namespace vbide::gui
