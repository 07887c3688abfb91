/*
 * Opens the project in an IDE model of its own and exports it, telling three kinds of trouble
 * apart: a thrown VbError ends with 2, load problems are printed without touching the exit code,
 * and failed writes give 1.
 */
#include "vbide/app/export_command.h"

#include <ostream>

#include "runtime/vb_error.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace vbide::app {

int exportCommand(const std::string& folder, const std::string& project, std::ostream& errors) {
    model::Ide ide;
    model::LoadProblems problems;
    model::Project* loaded = nullptr;
    try {
        loaded = &ide.openProject(project, problems);
    } catch (const runtime::VbError& error) {
        errors << "vbide: cannot load " << project << ": " << error.description() << "\n";
        return 2;
    }
    for (const model::LoadProblem& problem : problems)
        errors << problem.text() << "\n";
    model::LoadProblems failures = loaded->exportTo(folder);
    for (const model::LoadProblem& failure : failures)
        errors << failure.text() << "\n";
    return failures.empty() ? 0 : 1;
}

}  // namespace vbide::app
