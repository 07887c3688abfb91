#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vbide/api/components.h"
#include "vbide/model/ide_events.h"
#include "vbide/model/load_problem.h"
#include "vbide/model/project_file.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

class Component;
class Ide;
class Project;

class ComponentCollection : public VBComponents {
public:
    explicit ComponentCollection(Project& project) : project_(project) {}

    int count() const override;
    VBComponent& item(int index) override;
    VBComponent& item(std::string_view name) override;
    VBComponent& addFile(std::string_view fileName) override;
    void remove(VBComponent& component) override;

private:
    Project& project_;
};

// A project over its .vbp file and the files it names.
class Project : public VBProject {
public:
    // Reads the .vbp and its components. Raises error 53 when the project file
    // cannot be read; problems with its components go to problems.
    static std::unique_ptr<Project> load(Ide& ide, const std::string& path, LoadProblems& problems);
    ~Project() override;

    std::string name() const override { return name_; }
    std::string fileName() const override { return path_; }
    ProjectType type() const override { return type_; }
    VBComponents& vbComponents() override { return collection_; }

    Ide& ide() { return ide_; }
    // The folder of the .vbp, where relative paths start.
    std::string folder() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* find(std::string_view name) const;
    Component& add(const std::string& path);
    void remove(Component& component);
    // Updates the project file after a component got a new name.
    void componentRenamed(Component& component, std::string_view oldName);
    // The project file or a component has changes that were not saved.
    bool isDirty() const;

    // Writes the changed components and the project file, if it changed, all together
    // or none of them. A file that already holds its new bytes is not written; each
    // file written is reported by the project's AfterWriteFile.
    LoadProblems save();
    ProjectFileEvents& fileEvents() { return fileEvents_; }
    // Writes the project file and every component, with their side files, into
    // folder under the same relative paths.
    LoadProblems exportTo(const std::string& folder);

private:
    Project(Ide& ide, std::string path, ProjectFile file);
    std::string relativePath(const std::string& path) const;
    void append(std::unique_ptr<Component> component);
    void nameTaken(const std::string& name);
    void nameGivenUp(std::string_view name);

    Ide& ide_;
    std::string path_;
    ProjectFile file_;
    std::string name_;
    ProjectType type_ = ProjectType::StandardExe;
    std::vector<std::unique_ptr<Component>> components_;
    // How many components bear each name: a name none bears is not searched for, and the
    // add-in's lock test renames every component to such a name and back.
    std::unordered_map<std::string, int, NameHash, SameName> nameCounts_;
    // Removed components stay alive for callers that still hold them.
    std::vector<std::unique_ptr<Component>> removed_;
    ComponentCollection collection_{*this};
    // Lines that name a file another line made a component of already, with the
    // file's path.
    std::map<const ProjectLine*, std::string> repeatedLines_;
    // The project file as read or saved last, and whether it was edited since.
    std::string savedFile_;
    bool fileChanged_ = false;
    ProjectFileEvents fileEvents_;
};

}  // namespace vbide::model
