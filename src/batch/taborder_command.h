#pragma once

// vbkamro taborder --sort (down|right) [--form NAME]... PROJECT.vbp
//
// TabKamro's auto sort without its overlay: the tab order of each form named (of
// every form, MDI form and user control when none is named) is numbered column by
// column ("down") or row by row ("right") from the controls' places, and written
// back into the form files.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vbkamro {

struct TabOrderOptions {
    bool down = true;                // column by column; else row by row
    std::vector<std::string> forms;  // empty: every form, MDI form and user control
    std::string project;
};

// The options of the arguments after "taborder"; nullopt, with the reason in error,
// when they make no command.
std::optional<TabOrderOptions> parseTabOrderArguments(const std::vector<std::string>& args,
                                                      std::string& error);

// Prints a line per changed form on out, messages on err. Returns 0 when files
// changed, 1 when there was nothing to do, 2 on an error (and then saves nothing).
int runTabOrder(const TabOrderOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vbkamro
