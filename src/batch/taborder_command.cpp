/*
 * Sorts the tab order of a project's forms from the command line and saves the result. The
 * arguments are parsed into options, the project is loaded, and the chosen forms are sorted one at
 * a time in memory through the overlay model. A form whose tab values come out different has its
 * rows written back to its designer. Saving comes once, after the last form, so an error in the
 * loop leaves before the save. The report lines are held back until the save has succeeded.
 */
#include "batch/taborder_command.h"

#include <algorithm>
#include <filesystem>

#include "batch/batch_session.h"
#include "runtime/vb_string.h"
#include "tabindex/designer_rows.h"
#include "tabindex/tab_index_write_back.h"
#include "tabindex/tag_overlay_model.h"
#include "vbide/model/component.h"
#include "vbide/model/file_io.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace vbkamro {

namespace {

constexpr int kChanged = 0;
constexpr int kNothingToDo = 1;
constexpr int kFailed = 2;

using vbide::ComponentType;

// The types taken when no form is named; a named component of another type can still be chosen if
// it has a designer.
bool sortedByDefault(ComponentType type) {
    return type == ComponentType::VBForm || type == ComponentType::VBMDIForm ||
           type == ComponentType::UserControl;
}

// The components to sort, in the project's order; nothing, after a message, when a
// named one is missing or has no designer.
std::optional<std::vector<vbide::model::Component*>> chosenForms(
    vbide::model::Project& project, const std::vector<std::string>& names, std::ostream& err) {
    std::vector<vbide::model::Component*> chosen;
    for (const auto& component : project.components()) {
        // Names match without regard to case. The outer loop runs over components, so a name given
        // twice still picks its component once.
        bool named = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            return vb::Equals(name, component->name(), vb::Compare::Text);
        });
        if (names.empty() ? sortedByDefault(component->type()) : named) {
            chosen.push_back(component.get());
        }
    }
    // Checks each name in turn, so one bad name rejects the whole command before a form is
    // touched. With no names this loop does nothing.
    for (const std::string& name : names) {
        auto found = std::find_if(chosen.begin(), chosen.end(), [&](auto* component) {
            return vb::Equals(name, component->name(), vb::Compare::Text);
        });
        if (found == chosen.end() || !(*found)->designer()) {
            err << "vbkamro: the project has no form " << name << "\n";
            return std::nullopt;
        }
    }
    return chosen;
}

// One value per row, in row order, with -1 for a row without a tab index, so that two readings can
// be compared position by position.
std::vector<int> tabValues(const tabindex::TagTable& rows) {
    std::vector<int> values;
    for (const tabindex::TagRow& row : rows)
        values.push_back(hasTabIndex(row) ? tabValue(row) : -1);
    return values;
}

// Shortens a path for messages: with the project in /work/app, /work/app/forms/Main.frm is shown
// as forms/Main.frm. The result comes from the path text alone.
std::string shownPath(const vbide::model::Project& project, const std::string& path) {
    return std::filesystem::path(path).lexically_relative(project.folder()).string();
}

}  // namespace

std::optional<TabOrderOptions> parseTabOrderArguments(const std::vector<std::string>& args,
                                                      std::string& error) {
    TabOrderOptions options;
    bool sortGiven = false;
    bool projectGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool takesValue = arg == "--sort" || arg == "--form";
        // Checked before the branches below, because they step to the next argument with ++i and
        // would otherwise read past the end.
        if (takesValue && i + 1 == args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--sort") {
            const std::string& how = args[++i];
            if (how != "down" && how != "right") {
                error = "--sort takes down or right";
                return std::nullopt;
            }
            // A repeated --sort replaces the earlier direction, while a repeated --form adds
            // another name.
            options.down = how == "down";
            sortGiven = true;
        } else if (arg == "--form") {
            options.forms.push_back(args[++i]);
        } else if (!takeProjectArgument(arg, "-", options.project, projectGiven, error)) {
            return std::nullopt;
        }
    }
    if (!sortGiven) {
        error = "say how to sort: --sort down or --sort right";
        return std::nullopt;
    }
    if (!projectGiven) {
        error = "no project file";
        return std::nullopt;
    }
    return options;
}

int runTabOrder(const TabOrderOptions& options, std::ostream& out, std::ostream& err) {
    vbide::model::Ide ide;
    vbide::model::Project* project = loadProject(ide, options.project, err);
    if (!project) return kFailed;
    BatchSession session(err, ide);
    auto forms = chosenForms(*project, options.forms, err);
    if (!forms) return kFailed;

    std::vector<std::string> report;
    std::vector<vbide::model::Component*> changed;
    for (vbide::model::Component* component : *forms) {
        tabindex::TagTable rows = tabindex::designerRows(*component);
        // The values are copied before the overlay works on the rows, since the same table is read
        // again afterwards to see what the sort did.
        std::vector<int> before = tabValues(rows);
        tabindex::TagOverlayModel overlay(rows);
        overlay.Init();
        overlay.createTags();
        overlay.NeuZeigen(tabindex::kTabMode);
        overlay.autoSort(options.down ? 0 : 1);
        std::vector<int> after = tabValues(rows);
        // An unchanged form is passed over before the write check, so a read-only file matters
        // only when its form would change.
        if (after == before) continue;
        if (!component->isEditable() || !vbide::model::fileIsWritable(component->path())) {
            err << "vbkamro: " << shownPath(*project, component->path()) << " cannot be written\n";
            return kFailed;
        }
        Kamro_TabIndex::TabIndex_WriteBack(*component->designer(), rows);
        // The write-back's outcome is read from the session's flag. Leaving here skips the save,
        // so forms changed earlier in the loop exist in memory only.
        if (session.failed) {
            err << "vbkamro: nothing was saved\n";
            return kFailed;
        }
        int moved = 0;
        // Counts differing positions: 0, 1, 2 turned into 0, 2, 1 reports 2 changed.
        for (std::size_t r = 0; r < after.size(); ++r)
            moved += after[r] != before[r] ? 1 : 0;
        report.push_back(component->name() + " (" + shownPath(*project, component->path()) +
                         "): " + std::to_string(moved) + " of " +
                         std::to_string(overlay.tabTags().size()) + " tab indexes changed");
        changed.push_back(component);
    }
    if (changed.empty()) {
        out << "TabOrder: nothing to do\n";
        return kNothingToDo;
    }
    // Each failure is printed before the command gives up, so one run names all the failures that
    // save() returns.
    for (const auto& failure : project->save()) {
        err << "vbkamro: " << failure.text() << "\n";
        session.failed = true;
    }
    if (session.failed) return kFailed;
    for (const std::string& line : report)
        out << line << "\n";
    return kChanged;
}

}  // namespace vbkamro
