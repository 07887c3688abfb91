#pragma once

#include <QTreeWidget>

#include "vbide/model/model_listener.h"

namespace vbide::model {
class Component;
class Ide;
}  // namespace vbide::model

namespace vbide::gui {

// The project window: each project, then its components grouped by kind in the
// IDE's folders. Selecting a component selects it in the model; a double click
// opens its designer, or its code window when it has none.
class ProjectExplorer : public QTreeWidget, public model::ModelListener {
    Q_OBJECT

public:
    explicit ProjectExplorer(model::Ide& ide, QWidget* parent = nullptr);
    ~ProjectExplorer() override;

    // The component of the selected item; nullptr for a project or a folder.
    model::Component* selectedComponent() const;
    QTreeWidgetItem* itemOf(const model::Component& component) const;

    void projectsChanged() override;
    void componentsChanged(VBProject& project) override;
    void selectedComponentChanged(VBComponent* component) override;
    void propertyChanged(VBComponent& component, VBControl* control,
                         std::string_view property) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void rebuild();
    void showSelection();

    model::Ide& ide_;
    bool syncing_ = false;
};

// Opens the designer of a component, or its code window when it has no designer.
void openComponent(model::Component& component);
// Opens the code window of a component that has code.
void openCode(model::Component& component);

}  // namespace vbide::gui
