#pragma once

#include <QMainWindow>
#include <string>

#include "vbide/model/model_listener.h"

class QAction;
class QMdiArea;

namespace vbide::model {
class Ide;
}

namespace vbide::gui {

class CommandBarViews;
class MdiWindows;
class ProjectExplorer;
class PropertiesWindow;

// The IDE's main window: menus, command bars, the project window and the MDI area
// with the code and designer windows. It asks about unsaved changes before a
// project closes and shows the loader's problems once per project opened.
class MainWindow : public QMainWindow, public model::ModelListener {
    Q_OBJECT

public:
    explicit MainWindow(model::Ide& ide, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a project (.vbp) or a group (.vbg) after closing what is open; false
    // when the user kept the open projects or the file cannot be read.
    bool openProject(const std::string& path);
    // Asks about unsaved changes (Yes saves, No discards); false on Cancel.
    bool confirmClose();
    // Writes every changed project; false when some file could not be written.
    bool saveProjects();
    void closeProjects();

    model::Ide& ide() { return ide_; }
    QMdiArea& mdiArea() { return *area_; }
    ProjectExplorer& explorer() { return *explorer_; }
    PropertiesWindow& properties() { return *properties_; }
    MdiWindows& windows() { return *windows_; }
    CommandBarViews& commandBars() { return *bars_; }
    QAction& addInManagerAction() { return *addInManager_; }

    void projectsChanged() override;
    void selectedComponentChanged(VBComponent* component) override;

signals:
    // The window closed for good (the user kept no unsaved change from it): the IDE ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void showTitle();
    void chooseProject();
    void viewCode();
    void viewObject();
    void viewProperties();
    void about();

    model::Ide& ide_;
    QMdiArea* area_;
    ProjectExplorer* explorer_;
    PropertiesWindow* properties_;
    MdiWindows* windows_;
    CommandBarViews* bars_;
    QAction* addInManager_ = nullptr;
    QAction* viewCode_ = nullptr;
    QAction* viewObject_ = nullptr;
};

}  // namespace vbide::gui
