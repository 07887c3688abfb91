#pragma once

// vbkamro print source [--module NAME]... [--columns N] [--frame N] -o OUT.pdf
//                      PROJECT.vbp
//
// SourcePrintKamro without its wizard, for documentation builds: the declarations and
// every procedure of each module named (of every module with code when none is named),
// in the module's order, in the styles, header and footer of the settings file, into one
// PDF file; each module starts on a new page.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vbkamro {

struct PrintSourceOptions {
    std::vector<std::string> modules;  // empty: every module with code
    std::optional<int> columns;        // 1 to 4; else the settings file's
    std::optional<int> frame;          // 0 to 7; else the settings file's
    std::string output;
    std::string project;
};

// The options of the arguments after "print"; nullopt, with the reason in error, when
// they make no command.
std::optional<PrintSourceOptions> parsePrintArguments(const std::vector<std::string>& args,
                                                      std::string& error);

// Prints with the settings file of addInFolder. Returns 0 when the file was written, 2 on
// an error, after a message on err; then no file is written and none is changed.
int runPrintSource(const PrintSourceOptions& options, const std::string& addInFolder,
                   std::ostream& out, std::ostream& err);

}  // namespace vbkamro
