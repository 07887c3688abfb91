/*
 * Dispatches the batch program's subcommands through a table of name, usage text and function. The
 * first argument selects the entry, and its function gets the remaining ones. A function returns
 * an exit code once it has a command to run, or nothing with a reason in error when the arguments
 * are unusable; only then is that subcommand's usage printed. Without a matching name the usage of
 * the whole table is shown.
 */
#include "batch/vbkamro_command.h"

#include <optional>

#include "batch/errorkamro_command.h"
#include "batch/menu_command.h"
#include "batch/printing_commands.h"
#include "batch/taborder_command.h"

namespace vbkamro {

namespace {

// Both are 2, so the exit code alone does not tell bad arguments from a failed run; the messages
// do.
constexpr int kUsageError = 2;
constexpr int kFailed = 2;

// Runs a subcommand on the arguments after its name; nothing, with the reason in error,
// when they make no command.
using Run = std::optional<int> (*)(const std::vector<std::string>& args,
                                   const std::string& addInFolder, std::ostream& out,
                                   std::ostream& err, std::string& error);

// A subcommand's usage is written after "usage: ", its later lines indented to match.
struct Subcommand {
    const char* name;
    const char* usage;
    Run run;
};

std::optional<int> errorKamro(const std::vector<std::string>& args, const std::string& addInFolder,
                              std::ostream& out, std::ostream& err, std::string& error) {
    auto options = parseErrorKamroArguments(args, error);
    if (!options) return std::nullopt;
    return runErrorKamro(*options, addInFolder, out, err);
}

std::optional<int> print(const std::vector<std::string>& args, const std::string& addInFolder,
                         std::ostream& out, std::ostream& err, std::string& error) {
    // Kept apart from error: unavailable printing is no mistake in the arguments, so it is
    // reported here and returned as an exit code, which keeps the usage text away.
    std::string problem;
    const PrintingCommands* printing = printingCommands(problem);
    if (!printing) {
        err << "vbkamro: " << problem << "\n";
        return kFailed;
    }
    return printing->run(args, addInFolder, out, err, error);
}

std::optional<int> menu(const std::vector<std::string>& args, const std::string&, std::ostream& out,
                        std::ostream& err, std::string& error) {
    int code = runMenu(args, out, err, error);
    // runMenu parses and runs in one call, so a filled error, not the code, marks bad arguments.
    // The code is dropped then.
    if (!error.empty()) return std::nullopt;
    return code;
}

std::optional<int> tabOrder(const std::vector<std::string>& args, const std::string&,
                            std::ostream& out, std::ostream& err, std::string& error) {
    auto options = parseTabOrderArguments(args, error);
    if (!options) return std::nullopt;
    return runTabOrder(*options, out, err);
}

// A new subcommand needs only an entry here; both the dispatch and the full usage walk this table
// in order.
constexpr Subcommand kSubcommands[] = {
    {"errorkamro",
     "vbkamro errorkamro (--insert | --remove) [--lines] [--handlers] [--callstack]\n"
     "                          [--module NAME]... PROJECT.vbp\n",
     errorKamro},
    {"print",
     "vbkamro print source [--module NAME]... [--columns N] [--frame N] -o OUT.pdf\n"
     "                            PROJECT.vbp\n"
     "       vbkamro print form [--form NAME]... -o OUT.pdf PROJECT.vbp\n",
     print},
    {"menu",
     "vbkamro menu show FORM.frm\n"
     "       vbkamro menu check FORM.frm...\n"
     "       vbkamro menu copy --from SOURCE.frm --to TARGET.frm [--replace]\n",
     menu},
    {"taborder", "vbkamro taborder --sort (down|right) [--form NAME]... PROJECT.vbp\n", tabOrder},
};

void printUsage(std::ostream& err) {
    // Only the first entry carries the word usage; the later ones get seven spaces, the same
    // width, so the commands line up.
    const char* lead = "usage: ";
    for (const Subcommand& subcommand : kSubcommands) {
        err << lead << subcommand.usage;
        lead = "       ";
    }
}

}  // namespace

int runCommand(const std::vector<std::string>& args, const std::string& addInFolder,
               std::ostream& out, std::ostream& err) {
    for (const Subcommand& subcommand : kSubcommands) {
        // The match is exact, including case. Empty arguments skip each entry and end at the full
        // usage, which also keeps begin() + 1 below valid.
        if (args.empty() || args.front() != subcommand.name) continue;
        std::string error;
        auto code = subcommand.run({args.begin() + 1, args.end()}, addInFolder, out, err, error);
        // A returned code ends the matter, even a failing one, because the subcommand has written
        // its own messages by then.
        if (code) return *code;
        err << "vbkamro: " << error << "\n"
            << "usage: " << subcommand.usage;
        return kUsageError;
    }
    printUsage(err);
    return kUsageError;
}

}  // namespace vbkamro
