/*
 * Turns a project file into components and keeps the two in step. Loading makes a component from
 * each member line that names a new, loadable file and ties it to that line, so that adding,
 * removing and renaming edit the line along with the component. savedFile_ holds the bytes last
 * read or saved, and dirtiness and saving are judged against them. Saving stages the changed
 * files, commits them together and only then marks them saved and raises events. Exporting walks
 * the project's lines instead and reports each file that fails without stopping.
 */
#include "vbide/model/project.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "runtime/file_error.h"
#include "runtime/paths.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/model/component.h"
#include "vbide/model/file_io.h"
#include "vbide/model/ide.h"
#include "vbide/model/ide_window.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/property_format.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;
namespace fs = std::filesystem;

namespace {

// Raised for a binary project file, for two lines that name one file when either has code, and for
// an added code file that cannot be edited.
constexpr int kInvalidFileFormat = 321;
constexpr int kNameConflict = 32813;

// Any other text, an empty one included, counts as a standard executable.
ProjectType projectType(std::string_view text) {
    if (sameName(text, "OleExe")) return ProjectType::ActiveXExe;
    if (sameName(text, "OleDll")) return ProjectType::ActiveXDll;
    if (sameName(text, "Control")) return ProjectType::ActiveXControl;
    return ProjectType::StandardExe;
}

// Judges by the extension alone, in upper case, so "a.frm" and "A.FRM" are both forms. add() takes
// the type for the new project line from the loaded component, not from this first answer.
ComponentType typeOfFile(const std::string& path) {
    std::string extension = vb::UCase(fs::path(path).extension().string());
    if (extension == ".BAS") return ComponentType::StdModule;
    if (extension == ".CLS") return ComponentType::ClassModule;
    if (extension == ".FRM") return ComponentType::VBForm;
    if (extension == ".CTL") return ComponentType::UserControl;
    if (extension == ".PAG") return ComponentType::PropPage;
    if (extension == ".DOB") return ComponentType::DocObject;
    if (extension == ".RES") return ComponentType::ResFile;
    if (extension == ".DSR") return ComponentType::ActiveXDesigner;
    return ComponentType::RelatedDocument;
}

// A path of the project file, with backslashes, from the project's folder, with
// "." and ".." worked out on the text: "sub\..\..\x.bas" names a file beside the
// folder, whatever "sub" is on the disk. Its case is settled when the file is read
// (readFileAnyCase).
std::string resolve(const std::string& folder, const std::string& written) {
    // With folder "/p", "sub\a.bas" becomes "/p/sub/a.bas" and "sub\..\..\x.bas" becomes "/x.bas".
    // A path that starts with a slash is taken as absolute and the folder is left out.
    std::string path = written;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path[0] != '/') path = folder + "/" + path;
    return fs::path(path).lexically_normal().string();
}

// The path below folder, both taken as written; nullopt when it leaves folder.
std::optional<fs::path> pathBelow(const std::string& path, const std::string& folder) {
    // Below "/p", "/p/sub/a.bas" gives "sub/a.bas". "/q/a.bas" gives "../q/a.bas", whose first
    // part shows that it leaves the folder; the folder itself gives "." and is refused too.
    fs::path relative =
        fs::path(path).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
    if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
    return relative;
}

// "line 3 (UserControl=Same.ctl)".
std::string lineText(int number, const ProjectLine& line) {
    return "line " + std::to_string(number) + " (" + std::string(trimCode(line.line().text)) + ")";
}

}  // namespace

int ComponentCollection::count() const {
    return static_cast<int>(project_.components().size());
}

// Indexes run from 1 to count(): with three components, 0 and 4 both raise the error.
VBComponent& ComponentCollection::item(int index) {
    const auto& components = project_.components();
    if (index < 1 || index > static_cast<int>(components.size())) {
        throw VbError(vberr::SubscriptOutOfRange);
    }
    return *components[static_cast<std::size_t>(index - 1)];
}

VBComponent& ComponentCollection::item(std::string_view name) {
    if (Component* component = project_.find(name)) return *component;
    throw VbError(vberr::SubscriptOutOfRange);
}

VBComponent& ComponentCollection::addFile(std::string_view fileName) {
    return project_.add(std::string(fileName));
}

// The cast gives null for a component of another implementation, and the owner check refuses one
// that belongs to another project.
void ComponentCollection::remove(VBComponent& component) {
    auto* found = dynamic_cast<Component*>(&component);
    if (!found || &found->owner() != &project_) throw VbError(vberr::InvalidCall);
    project_.remove(*found);
}

// The settings are read from file_, since the parameter has been moved from by then. A project
// without a name gets the default one.
Project::Project(Ide& ide, std::string path, ProjectFile file)
    : ide_(ide), path_(std::move(path)), file_(std::move(file)) {
    name_ = file_.setting("Name");
    if (name_.empty()) name_ = "Project1";
    type_ = projectType(file_.setting("Type"));
}

// Defined here because the header only declares Component, and destroying the unique_ptrs needs
// the complete type.
Project::~Project() = default;

// Trouble with the project file itself raises an error, while a component that cannot be loaded is
// left out and loading goes on. The exception is a code file named twice, which stops the load.
std::unique_ptr<Project> Project::load(Ide& ide, const std::string& path, LoadProblems& problems) {
    std::string native = runtime::nativePath(path);
    std::error_code error;
    native = fs::absolute(native, error).lexically_normal().string();
    std::string bytes = readFileOrRaise(native);
    if (isBinary(bytes)) throw VbError(kInvalidFileFormat);
    auto project = std::unique_ptr<Project>(new Project(ide, native, ProjectFile(bytes)));
    // Moved only after the lines were parsed from it; from here on these bytes are what isDirty()
    // and save() compare with.
    project->savedFile_ = std::move(bytes);
    std::string folder = project->folder();
    struct Naming {
        int number;
        const ProjectLine* line;
    };
    // Keyed by file identity, not by path text, so that two spellings of one file can meet in the
    // same entry.
    std::map<FileIdentity, Naming> named;
    int number = 0;
    for (ProjectLine& line : project->file_.lines()) {
        ++number;
        auto type = line.memberType();
        if (!type) continue;
        std::string file = resolve(folder, line.memberPath());
        auto component = Component::load(*project, *type, line.memberName(), file, problems);
        // The line stays in file_ though no component belongs to it, so a later save still writes
        // it out.
        if (!component) continue;
        if (auto identity = fileIdentity(component->path())) {
            auto [first, isNew] = named.try_emplace(*identity, Naming{number, &line});
            const Naming& earlier = first->second;
            // Two components over one file would each write it from their own view.
            if (!isNew && (hasCode(*type) || hasCode(*earlier.line->memberType()))) {
                throw VbError(kInvalidFileFormat,
                              component->path() + " is named twice in the project file, in " +
                                  lineText(earlier.number, *earlier.line) + " and in " +
                                  lineText(number, line) + "; a file can be only one component");
            }
            if (!isNew) {
                problems.push_back({project->path_, number,
                                    component->path() + " is named again (first in line " +
                                        std::to_string(earlier.number) + "); it is kept once"});
                // Remembers the path under which the component was found, so that exportTo()
                // recognises the repeat as the same file.
                project->repeatedLines_[&line] = component->path();
                continue;
            }
        }
        // A shared name is only reported here and the component is kept, whereas add() refuses it.
        // find() then returns the one loaded first.
        if (project->find(component->name())) {
            problems.push_back(
                {file, 0, "a component named " + component->name() + " is loaded already"});
        }
        component->setProjectLine(&line);
        project->append(std::move(component));
    }
    return project;
}

std::string Project::folder() const {
    return fs::path(path_).parent_path().string();
}

// Components enter components_ only through here, which keeps nameCounts_ in agreement with the
// list.
void Project::append(std::unique_ptr<Component> component) {
    nameTaken(component->name());
    components_.push_back(std::move(component));
}

void Project::nameTaken(const std::string& name) {
    ++nameCounts_[name];
}

// The name must have been counted before, as the entry is used without a check. At zero the entry
// goes, because find() takes its mere presence to mean that some component bears the name.
void Project::nameGivenUp(std::string_view name) {
    auto named = nameCounts_.find(name);
    if (--named->second == 0) nameCounts_.erase(named);
}

// The table answers for names nobody bears; only a name in use costs the walk, which yields the
// first bearer in list order.
Component* Project::find(std::string_view name) const {
    if (!nameCounts_.contains(name)) return nullptr;
    for (const auto& component : components_) {
        if (sameName(component->name(), name)) return component.get();
    }
    return nullptr;
}

// From "/p", "/p/sub/a.bas" becomes "sub\a.bas" and "/x.bas" becomes "..\x.bas". Where no relative
// path exists, the path itself is used.
std::string Project::relativePath(const std::string& path) const {
    std::string relative = fs::path(path).lexically_relative(folder()).string();
    if (relative.empty()) relative = path;
    std::replace(relative.begin(), relative.end(), '/', '\\');
    return relative;
}

// All checks come before the first change to file_ or components_, so a refused file leaves both
// as they were.
Component& Project::add(const std::string& path) {
    std::error_code error;
    std::string native = fs::absolute(runtime::nativePath(path), error).lexically_normal().string();
    if (!fs::is_regular_file(native, error)) throw runtime::fileError(vberr::FileNotFound, native);
    auto identity = fileIdentity(native);
    // Compares identities instead of paths, so another spelling of a loaded file is refused as
    // well. Without an identity the check is passed over.
    for (const auto& component : components_) {
        if (identity && fileIdentity(component->path()) == identity)
            throw VbError(vberr::InvalidCall);
    }
    ComponentType type = typeOfFile(native);
    LoadProblems problems;
    auto component = Component::load(*this, type, {}, native, problems);
    if (!component) {
        throw runtime::fileError(vberr::FileNotFound, native,
                                 problems.empty() ? std::string() : problems.front().reason);
    }
    // Loading a project accepts such a component and save() skips it, but a new one is not let in.
    if (hasCode(component->type()) && !component->isEditable())
        throw runtime::fileError(kInvalidFileFormat, native);
    if (find(component->name())) throw VbError(kNameConflict);
    // The component keeps the address of its new line; remove() and componentRenamed() find the
    // line through it.
    component->setProjectLine(
        &file_.addMember(component->type(), component->name(), relativePath(native)));
    fileChanged_ = true;
    append(std::move(component));
    // The local pointer is empty after the move, so the component is reached through the list,
    // before listeners run.
    Component& added = *components_.back();
    ide_.listeners().notify([this](ModelListener& listener) { listener.componentsChanged(*this); });
    return added;
}

// Selection and windows let go of the component first, then the project file and the name table.
// Listeners are told last, when the list no longer holds it.
void Project::remove(Component& component) {
    auto found = std::find_if(components_.begin(), components_.end(),
                              [&](const auto& c) { return c.get() == &component; });
    if (found == components_.end()) throw VbError(vberr::InvalidCall);
    if (ide_.selectedVBComponent() == &component) ide_.selectComponent(nullptr);
    if (IdeWindow* window = component.designerWindowIfAny()) window->setVisible(false);
    if (ModuleCode* code = component.moduleCode()) code->pane().codeWindow().setVisible(false);
    if (ProjectLine* line = component.projectLine()) file_.remove(*line);
    // The line was destroyed just above, so the pointer to it must not stay behind.
    component.setProjectLine(nullptr);
    fileChanged_ = true;
    nameGivenUp(component.name());
    // Moving the pointer out before the erase keeps the object alive, so the caller's reference
    // stays valid.
    removed_.push_back(std::move(*found));
    components_.erase(found);
    ide_.listeners().notify([this](ModelListener& listener) { listener.componentsChanged(*this); });
}

// Expects the component to bear its new name already; the old one comes as an argument because the
// component can no longer tell it.
void Project::componentRenamed(Component& component, std::string_view oldName) {
    nameGivenUp(oldName);
    nameTaken(component.name());
    ProjectLine* line = component.projectLine();
    if (line && !line->memberName().empty()) {
        // Named as it was loaded, the line is as it was read, even where it gave another
        // name than the component's file.
        if (component.hasLoadedName()) {
            line->restore();
        } else {
            // A non-empty member name implies a semicolon, so the search succeeds. Renamed to
            // "Main", "Module1; Module1.bas" keeps its tail "; Module1.bas" and becomes "Main;
            // Module1.bas".
            std::string value = line->value();
            line->setValue(component.name() + value.substr(value.find(';')));
        }
        fileChanged_ = true;
    }
    // The startup form and the icon form follow their form's name.
    for (ProjectLine* setting : file_.formSettings()) {
        auto value = unquote(std::string(trimCode(setting->value())));
        if (value && sameName(*value, oldName)) {
            setting->setValue(quote(component.name()));
            fileChanged_ = true;
        }
    }
}

// The flag only says that an edit happened; comparing the bytes settles whether anything differs.
// A rename there and back therefore leaves the project file clean, and without edits no text is
// built.
bool Project::isDirty() const {
    return (fileChanged_ && file_.write() != savedFile_) ||
           std::any_of(components_.begin(), components_.end(),
                       [](const auto& c) { return c->isDirty(); });
}

// Runs in phases: stage each changed file, give up if any could not be staged, commit, mark as
// saved, raise events. Up to the commit, a failure only adds to the problems.
LoadProblems Project::save() {
    LoadProblems problems;
    DurableWrites writes;
    // What to do once each file is on the disk; files that hold their bytes already
    // are saved without a write.
    std::map<std::string, std::function<void()>> onSaved;
    using Saved = std::function<void(std::string)>;
    auto save = [&](const std::string& path, std::string bytes, Saved saved) {
        if (fileHolds(path, bytes)) {
            saved(std::move(bytes));
        } else if (std::string failure = writes.stage(path, bytes); !failure.empty()) {
            problems.push_back({path, 0, "not saved: " + failure});
        } else {
            // Keeps the bytes until the commit has succeeded; marking them as saved earlier would
            // hide unsaved changes if it failed.
            onSaved[path] = [saved = std::move(saved), bytes = std::move(bytes)]() mutable {
                saved(std::move(bytes));
            };
        }
    };
    for (const auto& component : components_) {
        if (!component->isEditable()) continue;
        if (auto bytes = component->changedBytes()) {
            Component* saved = component.get();
            save(saved->path(), std::move(*bytes),
                 [saved](std::string written) { saved->markSaved(std::move(written)); });
        }
    }
    // Without edits savedFile_ stands in for the new text, so the comparison fails and nothing is
    // staged.
    if (std::string bytes = fileChanged_ ? file_.write() : savedFile_; bytes != savedFile_) {
        save(path_, std::move(bytes), [this](std::string written) {
            savedFile_ = std::move(written);
            fileChanged_ = false;
        });
    }
    // The save changes all of its files or none: a project half old and half new may
    // no longer load.
    auto notSavedWith = [&](std::string failed) {
        // The failed path is a copy because it can come from the first entry of problems, which
        // push_back may move. It is skipped since it has its own message already.
        for (const auto& [path, saved] : onSaved) {
            if (path != failed)
                problems.push_back({path, 0, "not saved, as " + failed + " could not be"});
        }
    };
    if (!problems.empty()) {
        notSavedWith(problems.front().file);
        return problems;
    }
    if (auto failure = writes.commit()) {
        problems.push_back({failure->path, 0, "not saved: " + failure->reason});
        notSavedWith(failure->path);
        return problems;
    }
    // All files are marked before the first event, so a handler does not meet a half-updated
    // state. The project file's event comes after those of the components.
    for (auto& [path, saved] : onSaved)
        saved();
    for (const auto& [path, saved] : onSaved) {
        if (path != path_) fileEvents_.afterWriteFile(*this, path);
    }
    if (onSaved.contains(path_)) fileEvents_.afterWriteFile(*this, path_);
    return problems;
}

// Follows the lines of the project file, so members without a component are exported too. One
// file's failure is noted and the rest go on.
LoadProblems Project::exportTo(const std::string& target) {
    LoadProblems problems;
    // Each file once, however often the project names it.
    std::set<std::string> exported;
    auto put = [&](const std::string& source, std::string_view bytes) {
        // Only files of the project's folder tree, and only into the target's tree: the
        // relative path holds no "..".
        auto relative = pathBelow(source, folder());
        if (!relative) {
            problems.push_back({source, 0, "outside the project folder; not exported"});
            return;
        }
        std::string failure = writeFileAtomically((fs::path(target) / *relative).string(), bytes);
        if (!failure.empty()) problems.push_back({source, 0, "not exported: " + failure});
    };
    auto copy = [&](std::string source) {
        // A second request for the same path ends here, as when two components share a side file.
        if (!exported.insert(source).second) return;
        std::string why;
        if (auto bytes = readFileAnyCase(source, &why)) {
            put(source, *bytes);
        } else {
            problems.push_back({source, 0, why + "; not exported"});
        }
    };
    for (ProjectLine& line : file_.lines()) {
        if (!line.isMember()) continue;
        auto owner = std::find_if(components_.begin(), components_.end(),
                                  [&](const auto& c) { return c->projectLine() == &line; });
        // Such a line either repeats a file or could not be loaded. A repeat uses the recorded
        // path, which matches the entry in exported; resolving the line anew might spell it
        // differently.
        if (owner == components_.end()) {
            auto repeated = repeatedLines_.find(&line);
            copy(repeated != repeatedLines_.end() ? repeated->second
                                                  : resolve(folder(), line.memberPath()));
            continue;
        }
        Component& component = **owner;
        if (component.isEditable()) {
            // Recorded so that a later line repeating this file does not copy the disk's version
            // over the bytes written here.
            exported.insert(component.path());
            put(component.path(), component.fileBytes());
        } else {
            copy(component.path());
        }
        if (std::string side = component.sideFilePath(); !side.empty()) copy(side);
    }
    // Written from the lines as they stand now, so edits that were not saved yet are in the
    // export.
    put(path_, file_.write());
    return problems;
}

}  // namespace vbide::model
