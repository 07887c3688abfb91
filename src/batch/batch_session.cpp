/*
 * Puts a batch run's message service, error handler and IDE root in place for the life of a
 * BatchSession and helps the subcommands load a project and check their arguments. loadProject
 * needs no session: it catches the read error itself and writes to the stream it is given. The
 * argument helpers hand their error text back instead of printing it.
 */
#include "batch/batch_session.h"

#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "services/vb_inst.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace vbkamro {

// The handler keeps this and a reference to err, and the IDE root is a plain pointer, so the
// stream and the IDE must outlive the session.
BatchSession::BatchSession(std::ostream& err, vbide::model::Ide& ide)
    : ui(err), previousUi_(runtime::setUi(&ui)) {
    runtime::setErrorHandler([this, &err](const runtime::ErrorReport& report) {
        err << "vbkamro: " << report.module << "." << report.procedure << ": error "
            << report.number << " (" << report.description << ")\n";
        // The handler only records the failure; the run has to look at this flag after each
        // guarded step.
        failed = true;
        return runtime::kAnswerLeave;
    });
    setVBInst(&ide);
}

// Undone in the reverse order of the set-up; the handler must go before the object it points to
// does.
BatchSession::~BatchSession() {
    setVBInst(nullptr);
    runtime::setErrorHandler({});
    runtime::setUi(previousUi_);
}

vbide::model::Project* loadProject(vbide::model::Ide& ide, const std::string& path,
                                   std::ostream& err) {
    vbide::model::LoadProblems problems;
    try {
        problems = ide.open(path);
    } catch (const runtime::VbError& error) {
        err << "vbkamro: cannot read " << path << ": " << error.description() << "\n";
        return nullptr;
    }
    for (const auto& problem : problems)
        err << "vbkamro: " << problem.text() << "\n";
    // A single problem is enough to refuse the project, even if it was loaded. The pointer
    // returned below belongs to the IDE and is good only while that lives.
    if (!problems.empty() || ide.projects().empty()) return nullptr;
    return ide.projects().front().get();
}

bool takeProjectArgument(const std::string& arg, std::string_view optionPrefix,
                         std::string& project, bool& projectGiven, std::string& error) {
    // Tested first, so an unknown option after the project file is not reported as a second
    // project.
    if (arg.starts_with(optionPrefix)) {
        error = "unknown option " + arg;
        return false;
    }
    if (projectGiven) {
        error = "more than one project file: " + arg;
        return false;
    }
    project = arg;
    projectGiven = true;
    return true;
}

bool printArgumentsGiven(const std::string& output, bool projectGiven, std::string& error) {
    // When both are missing, only the output file is reported.
    if (output.empty()) {
        error = "no output file: say -o OUT.pdf";
    } else if (!projectGiven) {
        error = "no project file";
    }
    return !output.empty() && projectGiven;
}

}  // namespace vbkamro
