#pragma once

// vbkamro print form [--form NAME]... -o OUT.pdf PROJECT.vbp
//
// FormPrintKamro without its wizard: the control table, bitmap and control map of each
// form named (of every form when none is named), with the settings file's choices, into
// one PDF file; each form starts on a new page. The bitmap is the IDE stand-in's own
// drawing of the designer, made without a display.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vbkamro {

struct PrintFormOptions {
    std::vector<std::string> forms;  // empty: every form of the project
    std::string output;
    std::string project;
};

// The options of the arguments after "print" (starting with "form"); nullopt, with the
// reason in error, when they make no command.
std::optional<PrintFormOptions> parsePrintFormArguments(const std::vector<std::string>& args,
                                                        std::string& error);

// Returns 0 when the file was written, 2 on an error, after a message on err; then no
// file is written. Needs a QApplication.
int runPrintForm(const PrintFormOptions& options, const std::string& addInFolder, std::ostream& out,
                 std::ostream& err);

}  // namespace vbkamro
