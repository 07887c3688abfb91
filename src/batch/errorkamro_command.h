#pragma once

// vbkamro errorkamro (--insert | --remove) [--lines] [--handlers] [--callstack]
//                    [--module NAME]... PROJECT.vbp
//
// ErrorKamro without its wizard: every procedure of the project (or of the modules
// named) gets the chosen parts inserted where it lacks them, or loses the parts that
// ErrorKamro put there; the developer's own numbers and handlers are never touched.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vbkamro {

struct ErrorKamroOptions {
    bool insert = true;
    // None of the three chosen means all three.
    bool lines = false;
    bool handlers = false;
    bool callStack = false;
    std::vector<std::string> modules;  // empty: every module
    std::string project;
};

// The options of the arguments after "errorkamro"; nullopt, with the reason in error,
// when they make no command.
std::optional<ErrorKamroOptions> parseErrorKamroArguments(const std::vector<std::string>& args,
                                                          std::string& error);

// Runs the command with the dialog form and the settings file of addInFolder. Prints a
// line per changed module and a summary on out, messages on err. Returns 0 when files
// changed, 1 when there was nothing to do, 2 on an error (and then saves nothing).
int runErrorKamro(const ErrorKamroOptions& options, const std::string& addInFolder,
                  std::ostream& out, std::ostream& err);

}  // namespace vbkamro
