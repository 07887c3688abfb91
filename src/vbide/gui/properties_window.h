#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "vbide/model/model_listener.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace vbide::model {
class Component;
class DesignerControl;
class Ide;
struct PropertyInfo;
}  // namespace vbide::model

namespace vbide::gui {

class FormResources;

// The Properties window: every property of the control selected in the active
// designer (the form itself when none is), by name, with its value as the form file
// has it or as the class has it by default. Texts, numbers, colours, booleans,
// enumerations and shortcuts can be edited; what is typed goes through the control's
// Properties collection, which writes the line in the IDE's layout and leaves every
// other line as it was. Values kept in the form's binary file and pictures are shown,
// not edited.
class PropertiesWindow : public QWidget, public model::ModelListener {
    Q_OBJECT

public:
    explicit PropertiesWindow(model::Ide& ide, QWidget* parent = nullptr);
    ~PropertiesWindow() override;

    QTreeWidget& list() { return *list_; }
    // The control whose properties show; nullptr when nothing with a designer is selected.
    model::DesignerControl* shown() const { return shown_; }
    // The row of a property; nullptr when the control has no such property.
    QTreeWidgetItem* row(const std::string& property) const;
    // Gives the property the value typed (as the value column shows values); a value
    // it cannot take is refused with VB's message. False when refused.
    bool setValue(const std::string& property, const QString& text);
    // What the editor of the property offers to choose from; empty for typed values.
    QStringList choices(const std::string& property) const;
    bool isEditable(const std::string& property) const;

    void selectedComponentChanged(VBComponent* component) override;
    void selectedControlsChanged(VBComponent& component) override;
    void propertyChanged(VBComponent& component, VBControl* control,
                         std::string_view property) override;
    void controlsChanged(VBComponent& component) override;
    void projectsChanged() override;

private:
    void showSelected();
    void fill();
    void showTitle();
    void refreshValues();
    const model::PropertyInfo* infoOf(const std::string& property) const;
    QString valueText(const std::string& property) const;

    model::Ide& ide_;
    QLabel* object_;
    QTreeWidget* list_;
    model::Component* component_ = nullptr;
    model::DesignerControl* shown_ = nullptr;
    std::unique_ptr<FormResources> resources_;
};

}  // namespace vbide::gui
