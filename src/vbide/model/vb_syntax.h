#pragma once

// What the IDE recognises in a code line: procedure declarations and their ends,
// comments and directives, continuations, attribute lines, names.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/byte_scan.h"
#include "vbide/api/enums.h"

namespace vbide::model {

struct ProcedureDeclaration {
    std::string name;
    ProcKind kind = ProcKind::Proc;
};

// Blanks and tabs, which VB treats alike in code.
constexpr bool isCodeSpace(char c) {
    return c == ' ' || c == '\t';
}

// The line without leading and trailing blanks and tabs. Inline, as the next one: every
// edit asks them of the lines it touches. Indentation is mostly blanks, skipped many at a
// time.
inline std::string_view trimCode(std::string_view line) {
    std::size_t first = runtime::leadingCount(line, ' ');
    while (first < line.size() && isCodeSpace(line[first]))
        ++first;
    std::size_t last = line.size();
    while (last > first && isCodeSpace(line[last - 1]))
        --last;
    return line.substr(first, last - first);
}

// The line goes on in the next one: it ends in a blank and "_".
constexpr bool continuesOnNextLine(std::string_view line) {
    std::size_t last = line.size();
    while (last > 0 && isCodeSpace(line[last - 1]))
        --last;
    return last >= 2 && line[last - 1] == '_' && isCodeSpace(line[last - 2]);
}

// A continued line without its "_" and the blanks after it; the blank before the "_"
// stays and separates it from the next line in the joined logical line, as in VB, where
// a continuation stands for a blank.
constexpr std::string_view withoutContinuation(std::string_view line) {
    std::size_t last = line.size();
    while (last > 0 && isCodeSpace(line[last - 1]))
        --last;
    return line.substr(0, last - 1);
}

// A logical line (continuations joined) that declares a Sub, Function or Property.
std::optional<ProcedureDeclaration> procedureDeclaration(std::string_view line);

// "End Sub", "End Function" or "End Property", also after a line number or label.
bool endsProcedure(std::string_view line);

// Blank, a comment, or a conditional-compilation directive.
bool isBlankCommentOrDirective(std::string_view line);

// A hidden "Attribute ..." line.
bool isAttributeLine(std::string_view line);

// A name VB accepts for a module, form or control: a letter, then letters, digits
// or "_", at most 40 characters.
bool isValidName(std::string_view name);

bool sameName(std::string_view a, std::string_view b);

// Names as keys of hash tables, without case as sameName compares them, looked up
// without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

}  // namespace vbide::model
