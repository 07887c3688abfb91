/*
 * Loads projects and project groups, owns them, and keeps plain pointers to the project,
 * component, window and code pane in use. Opening runs from open through openProject to
 * Project::load; activating a window shows it, selects its component and then marks it active.
 * Closing clears the pointers into a project before it moves to closed_. Each notification follows
 * the change it reports, so a listener that asks back sees the new state.
 */
#include "vbide/model/ide.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "runtime/paths.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/model/component.h"
#include "vbide/model/file_io.h"
#include "vbide/model/ide_window.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"
#include "vbide/model/text_lines.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;
namespace fs = std::filesystem;

// Counts from 1: item(1) is projects_[0], while 0 and count() + 1 raise SubscriptOutOfRange.
VBProject& ProjectCollection::item(int index) {
    if (index < 1 || index > count()) throw VbError(vberr::SubscriptOutOfRange);
    return *projects_[static_cast<std::size_t>(index - 1)];
}

namespace {

// A VB3 project file names its forms and modules without saying what they are, and they
// are of VB3's own syntax: read as a project of today it would be an empty one. The name
// alone does not tell: a project of today may be saved as .mak too, and then has its Type.
bool isVb3Project(const std::string& path) {
    if (vb::UCase(fs::path(path).extension().string()) != ".MAK") return false;
    std::optional<std::string> bytes = readFileBytes(path);
    // An unreadable file is not judged here; Project::load meets it next.
    if (!bytes) return false;
    // Type= counts only at the start of a line: the first test covers the file's first line, the
    // second every later one.
    return !bytes->starts_with("Type=") && bytes->find("\nType=") == std::string::npos;
}

}  // namespace

Ide::Ide() = default;

// Defined here, where project.h is included, because destroying the owned projects needs the whole
// Project type.
Ide::~Ide() = default;

VBProject* Ide::activeVBProject() {
    if (activeProject_) return activeProject_;
    // With none chosen, the project loaded first stands in.
    return projects_.empty() ? nullptr : projects_.front().get();
}

CodePane* Ide::activeCodePane() {
    // A hidden code window yields none, but its pane stays remembered and counts again once the
    // window is shown.
    if (lastCodePane_ && lastCodePane_->codeWindow().visible()) return lastCodePane_;
    return nullptr;
}

Window* Ide::activeWindow() {
    return activeWindow_;
}

LoadProblems Ide::open(const std::string& path) {
    LoadProblems problems;
    std::string native = runtime::nativePath(path);
    if (vb::UCase(fs::path(native).extension().string()) != ".VBG") {
        // For a single project a load error goes straight to the caller; only projects of a group
        // have theirs turned into list entries.
        setActiveProject(&openProject(native, problems));
        return problems;
    }
    std::string bytes = readFileOrRaise(native);
    std::string folder = fs::path(native).parent_path().string();
    Project* startup = nullptr;
    int number = 0;
    for (const TextLine& line : splitLines(bytes)) {
        // Counted before any line is skipped, so a problem names the line as it stands in the
        // group file.
        ++number;
        auto equals = line.text.find('=');
        if (equals == std::string::npos) continue;
        std::string_view key = trimCode(std::string_view(line.text).substr(0, equals));
        bool isStartup = sameName(key, "StartupProject");
        if (!isStartup && !sameName(key, "Project")) continue;
        std::string written(trimCode(std::string_view(line.text).substr(equals + 1)));
        std::string relative = written;
        // Group files separate folders with backslashes: Client\Main.vbp is looked for as
        // Client/Main.vbp, while a problem quotes it as written.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        try {
            Project& project = openProject(folder + "/" + relative, problems);
            if (isStartup) startup = &project;
        } catch (const VbError&) {
            // One project that fails leaves the rest of the group to load.
            problems.push_back({native, number, "project " + written + " cannot be loaded"});
        }
    }
    // When the startup project is absent or failed to load, the active project stays as it was.
    if (startup) setActiveProject(startup);
    return problems;
}

Project& Ide::openProject(const std::string& path, LoadProblems& problems) {
    if (isVb3Project(path)) {
        throw VbError(vberr::InvalidFileFormat,
                      "it is a Visual Basic 3 project; VB3 projects are not supported (save it "
                      "as a .vbp project with Visual Basic 4 or later first)");
    }
    // A load that throws adds nothing to projects_. The reference returned below stays good as the
    // vector grows, since each project is held by its own pointer.
    projects_.push_back(Project::load(*this, path, problems));
    Project& project = *projects_.back();
    listeners_.notify([](ModelListener& listener) { listener.projectsChanged(); });
    return project;
}

// Clears whatever points into the project, without telling listeners; closeProject does that
// afterwards.
void Ide::forget(Project& project) {
    for (const auto& component : project.components()) {
        if (selected_ == component.get()) selected_ = nullptr;
        if (activeWindow_ && &activeWindow_->component() == component.get())
            activeWindow_ = nullptr;
        if (lastCodePane_ && &lastCodePane_->codeWindow().component() == component.get()) {
            lastCodePane_ = nullptr;
        }
    }
    if (activeProject_ == &project) activeProject_ = nullptr;
}

void Ide::closeProject(Project& project) {
    auto found = std::find_if(projects_.begin(), projects_.end(),
                              [&](const auto& p) { return p.get() == &project; });
    if (found == projects_.end()) throw VbError(vberr::InvalidCall);
    forget(project);
    // Moved, not destroyed, so references held by callers stay valid; the erase then drops the
    // emptied slot.
    closed_.push_back(std::move(*found));
    projects_.erase(found);
    listeners_.notify([](ModelListener& listener) {
        listener.projectsChanged();
        listener.selectedComponentChanged(nullptr);
    });
}

// Sends no notification: open calls it after openProject has already announced projectsChanged.
void Ide::setActiveProject(Project* project) {
    activeProject_ = project;
}

void Ide::selectComponent(Component* component) {
    if (selected_ == component) return;
    selected_ = component;
    // Selecting a component brings its project along; clearing the selection leaves the active
    // project alone.
    if (component) activeProject_ = &component->owner();
    listeners_.notify(
        [component](ModelListener& listener) { listener.selectedComponentChanged(component); });
}

void Ide::activateWindow(IdeWindow& window) {
    window.setVisible(true);
    selectComponent(&window.component());
    // Only code windows change this, so moving to a designer keeps the last code pane.
    if (window.type() == WindowType::CodeWindow)
        lastCodePane_ = &window.component().moduleCode()->pane();
    // Tested late, so the selection is brought back to this window's component even when the
    // window was already active.
    if (activeWindow_ == &window) return;
    activeWindow_ = &window;
    listeners_.notify(
        [&window](ModelListener& listener) { listener.activeWindowChanged(&window); });
}

void Ide::windowHidden(IdeWindow& window) {
    // Hiding a window in the background changes nothing here; hiding the active one leaves none
    // active, as no other window takes over.
    if (activeWindow_ != &window) return;
    activeWindow_ = nullptr;
    listeners_.notify([](ModelListener& listener) { listener.activeWindowChanged(nullptr); });
}

void Ide::placeNewWindow(IdeWindow& window, int width, int height) {
    constexpr int kStep = 24;
    constexpr int kCascade = 10;
    // Offsets run 0, 24, up to 216 for the tenth window, and the eleventh starts again at 0.
    int offset = (windowsPlaced_++ % kCascade) * kStep;
    window.setGeometry(offset, offset, std::max(width, 200), std::max(height, 120));
}

std::vector<IdeWindow*> Ide::windows() const {
    std::vector<IdeWindow*> windows;
    for (const auto& project : projects_) {
        for (const auto& component : project->components()) {
            if (ModuleCode* code = component->moduleCode())
                windows.push_back(&code->pane().codeWindow());
            // Listed only if it already exists; asking for the windows creates no designer.
            if (IdeWindow* designer = component->designerWindowIfAny()) windows.push_back(designer);
        }
    }
    return windows;
}

}  // namespace vbide::model
