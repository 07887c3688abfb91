#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vbide/api/vbe.h"
#include "vbide/model/command_bar_model.h"
#include "vbide/model/component.h"
#include "vbide/model/ide_events.h"
#include "vbide/model/listeners.h"
#include "vbide/model/load_problem.h"

namespace vbide::model {

class Component;
class IdeWindow;
class Pane;
class Project;

class ProjectCollection : public VBProjects {
public:
    explicit ProjectCollection(const std::vector<std::unique_ptr<Project>>& projects)
        : projects_(projects) {}

    int count() const override { return static_cast<int>(projects_.size()); }
    VBProject& item(int index) override;

private:
    const std::vector<std::unique_ptr<Project>>& projects_;
};

// The root of the IDE's object model, usable with no window at all: loaded
// projects, what is selected and active, windows, command bars and events.
class Ide : public VBE {
public:
    Ide();
    ~Ide() override;

    std::string version() const override { return "5.00"; }
    VBProjects& vbProjects() override { return projectCollection_; }
    VBProject* activeVBProject() override;
    VBComponent* selectedVBComponent() override { return selected_; }
    CodePane* activeCodePane() override;
    Window* activeWindow() override;
    CommandBars& commandBars() override { return bars_; }
    Events& events() override { return events_; }

    // Loads a project (.vbp) or a group of projects (.vbg). Raises error 53 when
    // the file itself cannot be read; every other problem is in the list.
    LoadProblems open(const std::string& path);
    Project& openProject(const std::string& path, LoadProblems& problems);
    void closeProject(Project& project);
    const std::vector<std::unique_ptr<Project>>& projects() const { return projects_; }
    void setActiveProject(Project* project);

    void selectComponent(Component* component);
    // Shows the window and makes it the active one.
    void activateWindow(IdeWindow& window);
    void windowHidden(IdeWindow& window);
    // Where a new window goes: each one a little below and right of the last.
    void placeNewWindow(IdeWindow& window, int width, int height);
    // The windows of every loaded component.
    std::vector<IdeWindow*> windows() const;

    BarCollection& bars() { return bars_; }
    Listeners& listeners() { return listeners_; }
    void addListener(ModelListener& listener) { listeners_.add(listener); }
    void removeListener(ModelListener& listener) { listeners_.remove(listener); }

private:
    void forget(Project& project);

    Listeners listeners_;
    std::vector<std::unique_ptr<Project>> projects_;
    // Closed projects stay alive for callers that still hold them.
    std::vector<std::unique_ptr<Project>> closed_;
    ProjectCollection projectCollection_{projects_};
    Project* activeProject_ = nullptr;
    Component* selected_ = nullptr;
    IdeWindow* activeWindow_ = nullptr;
    Pane* lastCodePane_ = nullptr;
    BarCollection bars_{listeners_};
    IdeEvents events_;
    int windowsPlaced_ = 0;
};

}  // namespace vbide::model
