#pragma once

// vbkamro menu show FORM.frm
// vbkamro menu check FORM.frm...
// vbkamro menu copy --from SOURCE.frm --to TARGET.frm [--replace]
//
// MenuKamro without its editor: shows the menu of a form file as the editor's selection
// lists do, checks menus against the editor's rules, and writes the menu of one form file
// into another.

#include <ostream>
#include <string>
#include <vector>

namespace vbkamro {

// Runs "menu ..." (args after "menu"). show and check exit 0 when the menus break no rule,
// 1 when they break only LIGHT ones, 2 for a SERIOUS one or a file that cannot be read.
// copy exits 0 when the target has the menu, 1 when the target has a menu of its own and
// --replace was not given (the target stays as it was), 2 on an error. Usage errors give 2
// with the reason in error and nothing run.
int runMenu(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            std::string& error);

}  // namespace vbkamro
