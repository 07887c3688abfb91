#include "edittools/kamro_rem.h"

#include "edittools/edittools_entry.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"

namespace Kamro_REM {

namespace {

// Where a line's first character after its indentation stands; npos for a blank line.
std::size_t firstCharacter(const std::string& line) {
    return line.find_first_not_of(" \t");
}

bool isCommentLine(const std::string& line) {
    std::size_t first = firstCharacter(line);
    return first != std::string::npos && line[first] == '\'';
}

void showError(int number) {
    runtime::ui().beep();
    runtime::ui().msgBox("Error: " + vb::NumberText(number), runtime::vbOKOnly, "RemKamro");
}

}  // namespace

void toggleComments(std::vector<std::string>& lines) {
    // Only the sign counts; a wide counter takes any number of lines.
    long long balance = 0;
    for (const std::string& line : lines)
        balance += isCommentLine(line) ? 1 : -1;
    for (std::string& line : lines) {
        if (balance < 0) {
            line.insert(0, 1, '\'');
        } else if (isCommentLine(line)) {
            line.erase(firstCharacter(line), 1);
        }
    }
}

// Not under the common guard: any failure after the selection is read ends the command
// with its error number.
void RemKamro() {
    vbide::CodePane* pane = nullptr;
    vbide::Selection selection;
    try {
        pane = &runtime::objectOf(VBInst().activeCodePane());
        selection = pane->getSelection();
    } catch (const runtime::VbError&) {
        runtime::ui().beep();
        runtime::ui().msgBox("No active code module !");
        return;
    }
    try {
        vbide::CodeModule& module = pane->codeModule();
        int lastLine = selection.endLine;
        // A selection that only touches the beginning of its last line leaves it out.
        if (selection.endColumn == 1 && lastLine > selection.startLine) --lastLine;
        if (UPs_Wizard::VBP_ModuleLocked(module.parent().name(), true)) return;
        if (module.countOfLines() == 0) {
            runtime::ui().beep();
            return;
        }
        std::vector<std::string> lines;
        for (int line = selection.startLine; line <= lastLine; ++line)
            lines.push_back(module.lines(line, 1));
        std::vector<std::string> toggled = lines;
        toggleComments(toggled);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (toggled[i] != lines[i])
                module.replaceLine(selection.startLine + static_cast<int>(i), toggled[i]);
        }
        pane->setSelection(selection);
    } catch (...) {
        showError(runtime::describeCurrentException("Kamro_REM", "RemKamro").number);
    }
}

}  // namespace Kamro_REM
