#pragma once

#include <QWidget>

#include "vbide/model/model_listener.h"

class QScrollBar;

namespace vbide::model {
class Component;
}

namespace vbide::gui {

class FormSurface;

// The inside of a designer window: the form's surface at the top left, with
// scroll bars when the window is smaller than the form. It redraws the form
// whenever the model reports a change to its properties, controls or selection.
class DesignerView : public QWidget, public model::ModelListener {
    Q_OBJECT

public:
    explicit DesignerView(model::Component& component, QWidget* parent = nullptr);
    ~DesignerView() override;

    FormSurface& surface() { return *surface_; }

    void propertyChanged(VBComponent& component, VBControl* control,
                         std::string_view property) override;
    void controlsChanged(VBComponent& component) override;
    void selectedControlsChanged(VBComponent& component) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void formChanged();
    void placeSurface();

    model::Component& component_;
    FormSurface* surface_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};

}  // namespace vbide::gui
