#pragma once

// What every subcommand of a batch run needs: the project loaded into the IDE stand-in,
// and the run's services, error handler and IDE root, given back when the run ends.

#include <ostream>
#include <string>
#include <string_view>

#include "batch/batch_ui.h"

namespace vbide::model {
class Ide;
class Project;
}  // namespace vbide::model

namespace vbkamro {

class BatchSession {
public:
    // A guarded failure is written to err and marks the run as failed.
    BatchSession(std::ostream& err, vbide::model::Ide& ide);
    ~BatchSession();
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    BatchUi ui;
    bool failed = false;

private:
    runtime::Ui* previousUi_;
};

// Takes an argument that is no option's value as the run's project file. False, with
// the error, for an unknown option (it starts with optionPrefix) or a second project.
bool takeProjectArgument(const std::string& arg, std::string_view optionPrefix,
                         std::string& project, bool& projectGiven, std::string& error);
// The arguments every printing command needs: an output file and a project. False, with
// the error, when one is missing.
bool printArgumentsGiven(const std::string& output, bool projectGiven, std::string& error);

// Loads the project file; its problems go to err. Nothing when it cannot be used.
vbide::model::Project* loadProject(vbide::model::Ide& ide, const std::string& path,
                                   std::ostream& err);

}  // namespace vbkamro
