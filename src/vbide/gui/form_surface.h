#pragma once

#include <QWidget>

#include "vbide/gui/form_resources.h"
#include "vbide/model/form_frame.h"

namespace vbide::model {
class DesignerControl;
class FormDesigner;
}  // namespace vbide::model

namespace vbide::gui {

// The form as its designer shows it: frame, caption bar, menu bar and every
// control at its place. Its window class is the one the add-ins' window search
// looks for ("ThunderForm", "ThunderMDIForm", ...), its text is the form's caption,
// and its contents rectangle is the form's client area.
class FormSurface : public QWidget {
    Q_OBJECT

public:
    FormSurface(model::FormDesigner& designer, QWidget* parent = nullptr);

    // Takes size, caption and drawing from the form again.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Opens the code of the control (or the form) at its default event's procedure.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintFrame(QPainter& painter, const model::FrameMetrics& frame);
    void paintMenuBar(QPainter& painter, const QRect& bar);
    void paintClientArea(QPainter& painter);
    void paintSelection(QPainter& painter);
    // The control under a point of the widget; the form for its client area, nullptr
    // outside it.
    model::DesignerControl* controlAt(QPointF point);

    model::FormDesigner& designer_;
    FormResources resources_;
};

}  // namespace vbide::gui
