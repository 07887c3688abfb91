#pragma once

#include <QObject>
#include <QSize>
#include <map>

#include "vbide/api/enums.h"
#include "vbide/model/model_listener.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vbide::model {
class Component;
class Ide;
class IdeWindow;
}  // namespace vbide::model

namespace vbide::gui {

class CodeView;
class DesignerView;

// The model's code and designer windows as sub-windows of the MDI area. A window
// gets its view when the model first shows it; caption, geometry, visibility and
// activation follow the model, and what the user does to a sub-window (move,
// resize, close, activate) goes back to the model. Closing only hides a window. New
// windows cascade, code windows at a size that fits the area.
class MdiWindows : public QObject, public model::ModelListener {
    Q_OBJECT

public:
    MdiWindows(model::Ide& ide, QMdiArea& area);
    ~MdiWindows() override;

    // nullptr until the model shows the window for the first time.
    QMdiSubWindow* subWindow(const model::IdeWindow& window) const;
    CodeView* codeView(const model::Component& component) const;
    DesignerView* designerView(const model::Component& component) const;
    // The size that shows a designer's whole form and nothing more; a code
    // window's own size.
    QSize fittingSize(const model::IdeWindow& window) const;

    void windowChanged(Window& window) override;
    void activeWindowChanged(Window* window) override;
    void projectsChanged() override;
    void componentsChanged(VBProject& project) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* create(model::IdeWindow& window);
    void placeNew(model::IdeWindow& window);
    void show(model::IdeWindow& window, QMdiSubWindow& sub);
    void subWindowActivated(QMdiSubWindow* sub);
    void activateTopmost();
    model::IdeWindow* windowOf(const QObject* sub) const;
    QWidget* viewOf(const model::Component& component, WindowType type) const;
    void dropGoneWindows();

    model::Ide& ide_;
    QMdiArea& area_;
    std::map<model::IdeWindow*, QMdiSubWindow*> views_;
    bool syncing_ = false;
    int cascade_ = 0;  // the next new window's step down the cascade
};

}  // namespace vbide::gui
