/*
 * Runs ErrorKamro on a project file from the command line: parseErrorKamroArguments makes the
 * options, and runErrorKamro loads, scans, marks, applies and saves. The grid FA carries the work
 * between the steps: ErrKamro_Scan fills it, markCells marks the wanted cells and ErrKamro_Apply
 * carries the marks out. Guarded failures collect in session.failed, which has to be checked
 * before the next stage relies on the last. If applying or saving fails, a dialog form that the
 * run added is taken out again. The report follows the files the save wrote, while the closing
 * summary counts the marks.
 */
#include "batch/errorkamro_command.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "addin/settings/ups_ini.h"
#include "batch/batch_session.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_dialog_form.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/app_object.h"
#include "services/ups_dos.h"
#include "services/ups_fa.h"
#include "services/vb_inst.h"
#include "vbide/model/component.h"
#include "vbide/model/file_io.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace vbkamro {

namespace {

using namespace Kamro_Error;

// The results of runErrorKamro, which tell a run that found nothing to change from one that
// failed.
constexpr int kChanged = 0;
constexpr int kNothingToDo = 1;
constexpr int kFailed = 2;

// Naming no part means all three. The order is fixed here, whatever the order of the arguments,
// and summary lists the parts in the same order.
std::vector<int> chosenColumns(const ErrorKamroOptions& options) {
    if (!options.lines && !options.handlers && !options.callStack) {
        return {colLineNo, colOnError, colCallStack};
    }
    std::vector<int> columns;
    if (options.lines) columns.push_back(colLineNo);
    if (options.handlers) columns.push_back(colOnError);
    if (options.callStack) columns.push_back(colCallStack);
    return columns;
}

// What the run marked: the procedures per module in the grid's order, and the cells
// per state column.
struct Marked {
    std::vector<std::pair<std::string, int>> procedures;
    // Keyed by grid column; a column without a mark has no entry, and summary prints it as 0.
    std::map<int, int> cells;

    int procedureCount() const {
        int count = 0;
        for (const auto& module : procedures)
            count += module.second;
        return count;
    }
};

// 1 gives "1 module"; 0 and 2 give "0 modules" and "2 modules".
std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "ErrorKamro: 3 procedures in 1 module changed (line numbers inserted: 3, ...)".
std::string summary(const ErrorKamroOptions& options, const Marked& marked) {
    std::string text =
        "ErrorKamro: " + counted(marked.procedureCount(), "procedure", "procedures") + " in " +
        counted(static_cast<int>(marked.procedures.size()), "module", "modules") + " changed (";
    const char* done = options.insert ? " inserted: " : " removed: ";
    std::vector<int> columns = chosenColumns(options);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        int col = columns[i];
        if (i > 0) text += ", ";
        text += col == colLineNo    ? "line numbers"
                : col == colOnError ? "error handlers"
                                    : "call-stack lines";
        auto cells = marked.cells.find(col);
        text += done + std::to_string(cells == marked.cells.end() ? 0 : cells->second);
    }
    return text + ")";
}

bool chosenModule(const ErrorKamroOptions& options, const std::string& module) {
    // An empty list is no restriction: every module is chosen. Names are compared without regard
    // to case, as VB treats them.
    if (options.modules.empty()) return true;
    for (const std::string& name : options.modules) {
        if (vb::Equals(name, module, vb::Compare::Text)) return true;
    }
    return false;
}

std::vector<std::string> moduleRows(const runtime::GridTable& FA) {
    std::vector<std::string> modules;
    // Row 0 is left out, as in markCells. A group row carries the module's name in colName, and
    // the rows after it are that module's procedures.
    for (int row = 1; row < FA.rows(); ++row) {
        if (FA.isGroupRow(row)) modules.push_back(FA.textMatrix(row, colName));
    }
    return modules;
}

// Insertion asks for every missing part, removal drops every part of ours; cells of
// the developer's own stay as they are.
Marked markCells(runtime::GridTable& FA, const ErrorKamroOptions& options) {
    Marked marked;
    std::vector<int> columns = chosenColumns(options);
    std::string module;
    for (int row = 1; row < FA.rows(); ++row) {
        if (FA.isGroupRow(row)) {
            // Holds for the procedure rows that follow, up to the next group row.
            module = FA.textMatrix(row, colName);
            continue;
        }
        if (!chosenModule(options, module)) continue;
        bool changes = false;
        for (int col : columns) {
            std::string text = FA.textMatrix(row, col);
            bool wanted = options.insert ? text.empty() : text == kStateErrKamro;
            if (!wanted) continue;
            // The text goes back as it was; the colour is the request that ErrKamro_Apply finds in
            // the grid.
            UPs_FA::FA__SetText(FA, text, row, col, options.insert ? kInsertColor : kRemoveColor,
                                runtime::vbBlack);
            ++marked.cells[col];
            changes = true;
        }
        // A procedure counts once, however many of its cells are marked: three marked cells add
        // three to cells but one to its module's count.
        if (!changes) continue;
        auto& procedures = marked.procedures;
        // Comparing with the last entry is enough, because a module's procedures stand together in
        // the grid; a module without marks gets no entry.
        if (procedures.empty() || procedures.back().first != module) {
            procedures.emplace_back(module, 0);
        }
        ++procedures.back().second;
    }
    return marked;
}

vbide::model::Component* dialogForm(vbide::model::Project& project) {
    return project.find(kDialogFormName);
}

std::string shownPath(const vbide::model::Project& project, const std::string& path) {
    // Works on the path text alone, so the file need not exist any more.
    return std::filesystem::path(path).lexically_relative(project.folder()).string();
}

// A dialog form that this run copied and added is taken out and deleted again when the
// run fails: no saved project names it.
void dropAddedForm(vbide::model::Project& project, bool hadForm) {
    vbide::model::Component* form = dialogForm(project);
    // A form that the project had before the run is never touched here.
    if (hadForm || !form) return;
    // Copied before the removal, after which form must not be used.
    std::string file = form->path();
    project.remove(*form);
    UPs_DOS::DOS_Kill_OK(file);
}

}  // namespace

std::optional<ErrorKamroOptions> parseErrorKamroArguments(const std::vector<std::string>& args,
                                                          std::string& error) {
    ErrorKamroOptions options;
    int modes = 0;
    bool projectGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--insert" || arg == "--remove") {
            options.insert = arg == "--insert";
            ++modes;
        } else if (arg == "--lines") {
            options.lines = true;
        } else if (arg == "--handlers") {
            options.handlers = true;
        } else if (arg == "--callstack") {
            options.callStack = true;
        } else if (arg == "--module") {
            // Steps on to the value, so that the next turn does not take the module name for the
            // project file.
            if (++i == args.size()) {
                error = "--module needs a module name";
                return std::nullopt;
            }
            options.modules.push_back(args[i]);
        } else if (!takeProjectArgument(arg, "--", options.project, projectGiven, error)) {
            return std::nullopt;
        }
    }
    // Counted because insert alone cannot show it: neither option gives 0, both give 2, and so
    // does the same one twice.
    if (modes != 1) {
        error = "say either --insert or --remove";
        return std::nullopt;
    }
    if (!projectGiven) {
        error = "no project file";
        return std::nullopt;
    }
    return options;
}

int runErrorKamro(const ErrorKamroOptions& options, const std::string& addInFolder,
                  std::ostream& out, std::ostream& err) {
    // Declared before the session, so that it still exists when the session's destructor takes
    // back the IDE root.
    vbide::model::Ide ide;
    vbide::model::Project* loaded = loadProject(ide, options.project, err);
    if (!loaded) return kFailed;
    vbide::model::Project& project = *loaded;

    BatchSession session(err, ide);
    // Without this the question would get the answer that changes nothing, and the dialog form
    // would stay in the project.
    session.ui.agree(std::string(kRemoveFormQuestion), runtime::vbYes);
    // These lines do what the add-in's set-up does when it connects, which a batch run does not go
    // through.
    App().Path = addInFolder;
    App().EXEName = "vbkamro";
    UPs_Ini::Ini_Init(addInFolder + "/VBKAMRO5.INI");
    if (!projectReady()) return kFailed;

    runtime::GridTable FA;
    ErrKamro_Scan(FA);
    // A guarded failure shows only in this flag, and the grid may then be incomplete.
    if (session.failed) return kFailed;
    std::vector<std::string> modules = moduleRows(FA);
    // A name that matches no module stops the run before anything is marked, instead of quietly
    // changing fewer modules than asked.
    for (const std::string& name : options.modules) {
        auto same = [&](const std::string& module) {
            return vb::Equals(name, module, vb::Compare::Text);
        };
        if (std::none_of(modules.begin(), modules.end(), same)) {
            err << "vbkamro: the project has no module " << name << " with code\n";
            return kFailed;
        }
    }

    loadDisplaySettings();
    // Must follow loadDisplaySettings, which could otherwise put another value over the 0.
    if (!endAllowed(project.type())) displaySettings().cmd_End = 0;
    Marked marked = markCells(FA, options);
    // The state before the run; the later steps compare with it to tell an added form from a
    // removed or a kept one.
    bool hadForm = dialogForm(project) != nullptr;
    // Asked after markCells, so that the marks for removal are already in the grid.
    bool formGoes = !options.insert && hadForm && !entriesRemain(FA);
    if (session.failed) return kFailed;
    // A removal can have no procedure to change and still have work to do, when only the dialog
    // form is left over.
    if (marked.procedures.empty() && !formGoes) {
        out << "ErrorKamro: nothing to do\n";
        return kNothingToDo;
    }
    // Adding or removing the dialog form changes the project file: it must take the
    // change, or the run would leave a project that names a file it does not have.
    if (options.insert != hadForm && !vbide::model::fileIsWritable(project.fileName())) {
        // Reached when inserting into a project without the form or removing from one that has it;
        // in the other two cases insert equals hadForm and the project file is not tested.
        err << "vbkamro: " << project.fileName() << " is read-only\n";
        return kFailed;
    }

    // Copied now, because the component may be gone when the report needs its path.
    std::string formFile = hadForm ? dialogForm(project)->path() : std::string();
    // The run changes the project's files all together or not at all: the removed form's
    // file goes only once the project without it is saved.
    DeferredFormDeletion formDeletion;
    // Preset to failure: unless ErrKamro_Apply sets another value, the run saves nothing.
    std::int16_t result = -1;
    ErrKamro_Apply(FA, result);
    if (result == -1 || session.failed) {
        dropAddedForm(project, hadForm);
        err << "vbkamro: nothing was saved\n";
        return kFailed;
    }

    // The save serialises each changed file once and writes only those whose bytes
    // change; the report names what it wrote.
    std::vector<std::string> written;
    // Connected before the save, or the files it writes would go unrecorded. The name is copied,
    // since the view need not outlast the call.
    vbide::EventConnection sink = project.fileEvents().onAfterWriteFile(
        [&](vbide::VBProject&, std::string_view file) { written.emplace_back(file); });
    // Each failure is printed before the run gives up, not just the first.
    for (const auto& failure : project.save()) {
        err << "vbkamro: " << failure.text() << "\n";
        session.failed = true;
    }
    if (session.failed) {
        dropAddedForm(project, hadForm);
        err << "vbkamro: nothing was saved\n";
        return kFailed;
    }
    auto wasWritten = [&](const vbide::model::Component& component) {
        return std::find(written.begin(), written.end(), component.path()) != written.end();
    };
    std::vector<std::string> report;
    for (const auto& [module, procedures] : marked.procedures) {
        vbide::model::Component* component = project.find(module);
        // A marked module whose file was not written gets no line in the report, though summary
        // still counts its marks.
        if (!component || !wasWritten(*component)) continue;
        report.push_back(module + " (" + shownPath(project, component->path()) +
                         "): " + counted(procedures, "procedure", "procedures"));
    }
    // Looked up again, because applying may have added or removed the form. One that stayed is
    // reported only if its file was written.
    vbide::model::Component* form = dialogForm(project);
    if (form && !hadForm) {
        report.push_back("ErrKamro (" + shownPath(project, form->path()) + "): dialog form added");
    } else if (!form && hadForm) {
        report.push_back("ErrKamro (" + shownPath(project, formFile) + "): dialog form removed");
    } else if (form && wasWritten(*form)) {
        report.push_back("ErrKamro (" + shownPath(project, form->path()) +
                         "): display settings written");
    }
    // The project is whole without the file; one left behind is only in the way.
    for (const std::string& file : formDeletion.deleteFiles())
        err << "vbkamro: " << file << ": removed from the project but not deleted\n";
    for (const std::string& line : report)
        out << line << "\n";
    out << summary(options, marked) << "\n";
    // Marks alone do not count as a change: without a line in the report the result is
    // kNothingToDo.
    return report.empty() ? kNothingToDo : kChanged;
}

}  // namespace vbkamro
