#include "edittools/kamro_switch.h"

#include <algorithm>

#include "addin/settings/ups_ini.h"
#include "edittools/edittools_entry.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"

namespace Kamro_Switch {

namespace {

// The command's code window and its selection, taken once at its start.
struct RunState {
    vbide::CodePane* pane = nullptr;
    vbide::Selection selection;
};
RunState run;

constexpr std::string_view kWordStartStops = " .:(),;";
constexpr std::string_view kWordEndStops = " :$%&()!,;.#'-+*/\\=@\"";
constexpr std::string_view kAssignment = " = ";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Whether a line ends in VB's line continuation.
bool continues(std::string_view line) {
    std::string_view code = vb::TrimView(line);
    return code.size() >= 2 && code.substr(code.size() - 2) == " _";
}

// The first " = " of the statement that lies outside string literals; npos when none.
std::size_t assignmentSign(std::string_view statement) {
    bool inString = false;
    for (std::size_t i = 0; i + kAssignment.size() <= statement.size(); ++i) {
        if (statement[i] == '"') inString = !inString;
        if (!inString && statement.substr(i, kAssignment.size()) == kAssignment) return i;
    }
    return std::string_view::npos;
}

// The keyword that stays in front of a swapped assignment ("Let", "Set"), or "".
std::string_view assignmentKeyword(std::string_view target) {
    for (std::string_view keyword : {"Let", "Set"}) {
        if (target.size() > keyword.size() && isBlank(target[keyword.size()]) &&
            vb::Equals(target.substr(0, keyword.size()), keyword, vb::Compare::Text)) {
            return target.substr(0, keyword.size() + 1);
        }
    }
    return {};
}

// Something a value can be assigned to: a name, member, element or field, with no blank
// outside its brackets. "If a = b Then" or "For i = 1 To 9" have none.
bool isTarget(std::string_view target) {
    if (target.empty()) return false;
    int depth = 0;
    bool inString = false;
    for (char c : target) {
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth == 0 && isBlank(c)) return false;
    }
    return true;
}

// "a = b" as "b = a": the indentation stays, so does a Let or Set, and the blanks
// at the end go after the new right side. Anything else stays as it is.
void swapStatement(std::string& text, std::size_t start, std::size_t length) {
    std::string_view statement = std::string_view(text).substr(start, length);
    std::size_t sign = assignmentSign(statement);
    if (sign == std::string_view::npos) return;
    std::size_t indent = std::min(statement.find_first_not_of(" \t"), sign);
    std::string_view left = vb::TrimView(statement.substr(indent, sign - indent));
    std::string_view keyword = assignmentKeyword(left);
    std::string_view target = vb::TrimView(left.substr(keyword.size()));
    std::string_view value = vb::TrimView(statement.substr(sign + kAssignment.size()));
    if (!isTarget(target) || value.empty()) return;
    std::string swapped(statement.substr(0, indent));
    swapped.append(keyword).append(value).append(kAssignment).append(target);
    swapped.resize(length, ' ');
    text.replace(start, length, swapped);
}

// A statement that begins with Rem is a comment up to the end of its line.
bool startsRemark(std::string_view text, std::size_t at) {
    std::size_t first = text.find_first_not_of(" \t", at);
    if (first == std::string_view::npos || text.size() - first < 3) return false;
    bool keyword = vb::Equals(text.substr(first, 3), "Rem", vb::Compare::Text);
    return keyword && (text.size() == first + 3 || isBlank(text[first + 3]));
}

std::string selectedPiece(const std::string& line, int lineNumber) {
    const vbide::Selection& selection = run.selection;
    std::string piece = line;
    if (lineNumber == selection.endLine) piece = vb::Left(piece, selection.endColumn);
    if (lineNumber == selection.startLine) piece = vb::Mid(piece, selection.startColumn);
    return piece;
}

std::string withUncutParts(const std::string& line, int lineNumber, const std::string& piece) {
    const vbide::Selection& selection = run.selection;
    std::string whole = piece;
    if (lineNumber == selection.endLine) whole += vb::Mid(line, selection.endColumn + 1);
    if (lineNumber == selection.startLine)
        whole = vb::Left(line, selection.startColumn - 1) + whole;
    return whole;
}

void showWordError(int number) {
    runtime::ui().beep();
    runtime::ui().msgBox("SwitchKamro-Error: " + vb::NumberText(number));
}

}  // namespace

void Doit_Tauschen(std::string& text) {
    runtime::guarded("Kamro_Switch", "Doit_Tauschen", [&](runtime::Guard&) {
        std::size_t start = 0;
        bool inString = false;
        bool inComment = startsRemark(text, 0);
        auto endStatement = [&](std::size_t at) {
            if (!inString && !inComment && at - start >= 3) swapStatement(text, start, at - start);
            start = at + 1;
            inString = false;
            inComment = startsRemark(text, start);
        };
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c == '\r' || c == '\n') {
                // A line break also ends a comment or an open string.
                endStatement(i);
            } else if (inComment) {
                continue;
            } else if (c == '"') {
                inString = !inString;
            } else if (c == ':' && !inString) {
                endStatement(i);
            } else if (c == '\'' && !inString) {
                endStatement(i);
                inComment = true;
            }
        }
        if (!vb::EndsWith(text, vb::vbCr)) endStatement(text.size());
    });
}

void Tauschen() {
    runtime::guarded("Kamro_Switch", "Tauschen", [&](runtime::Guard& g) {
        vbide::CodeModule& module = run.pane->codeModule();
        const vbide::Selection& selection = run.selection;
        int count = g([&] { return module.countOfLines(); });
        int first = selection.startLine;
        int last = std::min(selection.endLine, count);
        // A statement continued over several lines stays as it is: its parts cannot change
        // places line by line.
        bool continued = first > 1 && continues(g([&] { return module.lines(first - 1, 1); }));
        for (int lineNumber = first; lineNumber <= last; ++lineNumber) {
            std::string line = g([&] { return module.lines(lineNumber, 1); });
            bool partOfContinued = continued || continues(line);
            continued = continues(line);
            if (partOfContinued) continue;
            std::string piece = selectedPiece(line, lineNumber);
            Doit_Tauschen(piece);
            std::string changed = withUncutParts(line, lineNumber, piece);
            if (changed != line) g([&] { module.replaceLine(lineNumber, changed); });
        }
        g([&] { run.pane->setSelection(selection); });
    });
}

// Not under the common guard: any failure ends the command with its error number.
void Wort_Tauschen() {
    try {
        vbide::CodeModule& module = run.pane->codeModule();
        int lineNumber = run.selection.startLine;
        std::string line = module.lines(lineNumber, 1);
        long length = static_cast<long>(line.size());
        long start = 1;
        for (long i = run.selection.startColumn; i >= 1; --i) {
            if (i > length || kWordStartStops.find(line[i - 1]) != std::string_view::npos) {
                start = i + 1;
                break;
            }
        }
        long end = start;
        while (end <= length && kWordEndStops.find(line[end - 1]) == std::string_view::npos)
            ++end;
        std::string word = vb::Mid(line, start, end - start);
        if (word.empty()) {
            runtime::ui().beep();
            return;
        }
        UPs_Ini::Ini_Kamro("Switch");
        std::string upper = vb::UCase(word);
        std::string counterpart = upper == "TRUE"    ? "False"
                                  : upper == "FALSE" ? "True"
                                                     : UPs_Ini::Ini_GetString("Words", word, "");
        if (counterpart.empty()) {
            runtime::ui().beep();
            return;
        }
        module.replaceLine(lineNumber,
                           vb::Left(line, start - 1) + counterpart + vb::Mid(line, end));
        int column = static_cast<int>(start);
        run.pane->setSelection({lineNumber, column, lineNumber, column});
    } catch (...) {
        showWordError(runtime::describeCurrentException("Kamro_Switch", "Wort_Tauschen").number);
    }
}

void SwitchKamro() {
    runtime::guarded("Kamro_Switch", "SwitchKamro", [&](runtime::Guard& g) {
        try {
            run.pane = &runtime::objectOf(VBInst().activeCodePane());
            run.selection = run.pane->getSelection();
        } catch (const runtime::VbError&) {
            runtime::ui().beep();
            runtime::ui().msgBox("No active code module !");
            return;
        }
        std::string component = g([] { return run.pane->codeModule().parent().name(); });
        if (g([&] { return UPs_Wizard::VBP_ModuleLocked(component, true); })) return;
        if (run.selection.isCaret()) {
            Wort_Tauschen();
        } else {
            Tauschen();
        }
    });
}

}  // namespace Kamro_Switch
