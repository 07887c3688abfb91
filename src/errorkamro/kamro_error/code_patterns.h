#pragma once

// The patterns ErrorKamro reads code lines with, each written out by hand: a scan asks
// them of every line of a project, and the End line of every body line several times.
// Each answers exactly as the pattern in its comment would.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace errorkamro {

// "^{[0-9]+}:?": the line starts with a line number.
struct LineNumber {
    std::string digits;
    std::size_t matchLength = 0;  // the digits and the colon after them, if any
};
std::optional<LineNumber> leadingLineNumber(std::string_view line);

// "^[^ ]+:": the line starts with a label.
bool startsWithLabel(std::string_view line);

// "Err", without case: every line onErrorLabel or holdsCallStackCall finds holds it, and
// few others do, so most lines can be passed over after this one look.
bool holdsErr(std::string_view line);

// "On Error GoTo {[^ ]+}": the label the line jumps to on an error.
std::optional<std::string> onErrorLabel(std::string_view line);

// The line calls the error dialog's call stack ("ErrKamro.CallStack ", without case).
bool holdsCallStackCall(std::string_view line);

// "^[^ ]*:? ?End " and the kind word, after the line's leading blanks: the line closes
// a procedure of that kind, labelled, numbered or indented or not.
bool isEndLine(std::string_view line, std::string_view kindWord);

// How the line changes the nesting of conditional compilation: 1 when it opens a block
// ("#If "), -1 when it closes one ("#End If"), 0 for any other line; leading blanks and
// the case of the words do not matter.
int conditionalNesting(std::string_view line);

// "^((Public|Private|Friend) )?(Static )?(Sub|Function|Property (Get|Let|Set)) [A-Za-z]" on
// the trimmed logical line: the line declares a procedure.
bool declaresProcedure(std::string_view line);

}  // namespace errorkamro
