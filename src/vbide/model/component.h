#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vbide/api/components.h"
#include "vbide/model/component_file.h"
#include "vbide/model/load_problem.h"

namespace vbide::model {

class DesignerControl;
class FormDesigner;
class Ide;
class IdeWindow;
class ModuleCode;
class Project;
class ProjectLine;
class PropertyHost;
class PropertyList;

// Modules, classes and the form-like kinds: the components with code.
bool hasCode(ComponentType type);

// A member of a project over its file. Modules, classes and the form-like kinds
// have code (and a designer); resource files, related documents, designers and
// files the reader could not follow are kept as they are and never written.
class Component : public VBComponent {
public:
    // Reads the file at path (native); problems gathers what went wrong. Returns
    // nullptr when the file cannot be read at all.
    static std::unique_ptr<Component> load(Project& project, ComponentType type,
                                           std::string_view nameInProject, std::string path,
                                           LoadProblems& problems);
    ~Component() override;

    std::string name() const override { return name_; }
    // The component has the name it was loaded with.
    bool hasLoadedName() const { return name_ == loadedName_; }
    void setName(std::string_view name) override;
    ComponentType type() const override { return type_; }
    VBProject& project() override;
    int fileCount() const override;
    std::string fileNames(int index) const override;
    CodeModule* codeModule() override;
    VBForm* designer() override;
    Window& designerWindow() override;
    Properties& properties() override;
    void activate() override;
    std::int32_t flags() const override { return flags_; }
    void setFlags(std::int32_t flags) override { flags_ = flags; }

    Project& owner() { return project_; }
    Ide& ide();
    const std::string& path() const { return path_; }
    // The binary file beside it (.frx, .ctx ...); "" when there is none.
    std::string sideFilePath() const;
    ModuleCode* moduleCode() { return code_.get(); }
    FormDesigner* formDesigner() { return designer_.get(); }
    IdeWindow* designerWindowIfAny() { return designerWindow_.get(); }
    // False for a component kept as it is.
    bool isEditable() const { return file_ != nullptr && file_->understood; }
    // Saving would change the file: a change that was undone, or a rename and its
    // undoing, is no change.
    bool isDirty() const;
    // The file as it would be saved now; only for an editable component.
    std::string fileBytes() const { return file_->write(); }
    // The file as it would be saved now, when that differs from what was read or saved
    // last.
    std::optional<std::string> changedBytes() const;
    // The file now holds bytes.
    void markSaved(std::string bytes);
    // The line of the project file that names this component.
    ProjectLine* projectLine() const { return projectLine_; }
    void setProjectLine(ProjectLine* line) { projectLine_ = line; }
    // "Project1 - Form1 (Form)".
    std::string designerCaption() const;

    // Reports from the parts. Lines that are no part of the file yet change what the
    // code window shows, not the file.
    void codeChanged(int firstLine, int removedCount, int insertedCount, bool changesFile = true);
    void designerChanged(DesignerControl* control, std::string_view property);
    void controlsChanged();
    void selectionChanged();
    // The project's name or this component's name changed.
    void captionsChanged();

private:
    Component(Project& project, ComponentType type, std::string name, std::string path);
    void changed();
    bool canBeChanged() const;

    Project& project_;
    ComponentType type_;
    std::string name_;
    std::string loadedName_;
    std::string path_;
    std::unique_ptr<ComponentFile> file_;
    std::unique_ptr<ModuleCode> code_;
    std::unique_ptr<FormDesigner> designer_;
    std::unique_ptr<IdeWindow> designerWindow_;
    std::unique_ptr<PropertyHost> propertyHost_;
    std::unique_ptr<PropertyList> properties_;
    ProjectLine* projectLine_ = nullptr;
    std::int32_t flags_ = 1;
    bool edited_ = false;
    // The bytes last read or saved, and whether the file now differs from them
    // (worked out when first asked after an edit).
    std::shared_ptr<const std::string> savedBytes_;
    mutable std::optional<bool> differs_;
};

}  // namespace vbide::model
