#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>
#include <string>

#include "errorkamro/kamro_error/code_patterns.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/guard.h"
#include "runtime/vb_string.h"

namespace Kamro_Error {

namespace {

constexpr int kNumberStep = 10;

// Numbers every line but labels; in a Select Case block the lines up to its first
// Case stay unnumbered, since nothing may stand between Select Case and that Case.
// Both write the new line into text and answer false for a line that stays as it is;
// text is reused from line to line, as every line of a project passes through.
class Numbering {
public:
    bool numbered(std::string_view line, std::string_view trimmed, int number, std::string& text) {
        if (errorkamro::startsWithLabel(trimmed)) return false;
        if (inSelectHead_) {
            if (trimmed.starts_with("Case ")) inSelectHead_ = false;
            return false;
        }
        if (trimmed.starts_with("Select Case ")) inSelectHead_ = true;
        char digits[16];
        text.assign(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
        text += ' ';
        text += line;
        return true;
    }

private:
    bool inSelectHead_ = false;
};

// The line without a number of ours in front, with the blank that follows it.
bool unnumbered(std::string_view line, std::string_view trimmed, std::string& text) {
    auto number = errorkamro::leadingLineNumber(trimmed);
    if (!number || vb::Val(number->digits) < kFirstGeneratedNumber) return false;
    std::size_t start = line.find_first_not_of(' ');
    std::size_t end = start + number->matchLength;
    // Only a blank goes with the number: anything else is code.
    if (end < line.size() && line[end] == ' ') ++end;
    text.assign(line.substr(0, start));
    text += line.substr(end);
    return true;
}

// The first body line. A declaration under #If, followed by its alternatives for the
// other branches, shares the body after the #End If that closes the block around it: the
// body starts there, so that what goes in serves every branch and no number lands on an
// alternative. The block's lines run from start; first is the line after the
// declaration's last line, end the End line.
int firstBodyLine(const LineRange& lines, int start, int declaration, int first, int end) {
    int nesting = 0;  // the #If blocks that the lines above leave open around the declaration
    for (int line = start; line < declaration; ++line)
        nesting = std::max(0, nesting + errorkamro::conditionalNesting(lines[line]));
    int open = nesting;
    for (int line = first; nesting > 0 && line < end; ++line) {
        open += errorkamro::conditionalNesting(lines[line]);
        if (open < nesting) return line + 1;
    }
    return first;
}

}  // namespace

void CurrentProcedure::bodyChanged(std::optional<FoundBody> found, int lines, bool kept) {
    if (!found || !kept) return;
    found->lines.reset();
    found->block.end += lines;
    found->block.count += lines;
    found->lastLine += lines;
    bodyFound = found;
}

bool leavesBodyInPlace(std::string_view line, std::string_view kindWord) {
    return errorkamro::conditionalNesting(line) == 0 && !errorkamro::isEndLine(line, kindWord);
}

void ErrKamro_FirstLast() {
    runtime::guarded("Kamro_Error", "ErrKamro_FirstLast", [&](runtime::Guard& g) {
        CurrentProcedure& current = currentProcedure();
        current.located = false;
        vbide::CodeModule* module = g([&] { return &currentCodeModule(); });
        if (!module) return;
        auto kind = static_cast<vbide::ProcKind>(current.kind);
        // Counts the statements that went through: only a range found without any
        // failure is carried.
        int done = 0;
        auto counted = [&](auto statement) {
            return g([&] {
                auto result = statement();
                ++done;
                return result;
            });
        };
        CurrentProcedure::Block block;
        block.count = counted([&] { return module->countOfLines(); });
        block.start = counted([&] { return module->procStartLine(current.name, kind); });
        block.declaration = counted([&] { return module->procBodyLine(current.name, kind); });
        // The lines after the procedure's block belong to another procedure.
        block.end =
            counted([&] { return block.start + module->procCountLines(current.name, kind) - 1; });
        if (current.bodyFound && current.bodyFound->block == block) {
            current.firstLine = current.bodyFound->firstLine;
            current.lastLine = current.bodyFound->lastLine;
            current.located = true;
            return;
        }
        current.bodyFound.reset();
        int end = std::min(block.count, block.end);
        // The declaration's continuation lines never leave its block.
        auto lines = std::make_shared<const LineRange>(
            counted([&] { return LineRange(*module, block.start, end); }));
        int line = block.declaration;
        while (line < end && (*lines)[line].ends_with(" _"))
            ++line;
        int first = line + 1;
        int last = first;
        while (last <= end && !errorkamro::isEndLine((*lines)[last], current.kindWord))
            ++last;
        current.firstLine = firstBodyLine(*lines, block.start, block.declaration, first, last);
        current.lastLine = last - 1;
        current.located = done == 5;
        if (current.carriesBody && done == 5 && last <= end) {
            current.bodyFound = {block, current.firstLine, current.lastLine, std::move(lines)};
        }
    });
}

void ErrKamro_Doit_ZNr(std::int16_t mode) {
    runtime::guarded("Kamro_Error", "ErrKamro_Doit_ZNr", [&](runtime::Guard& g) {
        ErrKamro_FirstLast();
        CurrentProcedure& current = currentProcedure();
        if (!current.located) return;
        auto found = current.takeBody();
        vbide::CodeModule* module = g([&] { return &currentCodeModule(); });
        if (!module) return;
        bool kept = true;
        Numbering numbering;
        std::string changed;
        int number = kFirstGeneratedNumber;
        bool previousContinues = false;
        // The lines ErrKamro_FirstLast has just read, unless it found the range kept.
        LineRange read;
        if (!found || !found->lines) {
            read = g([&] { return LineRange(*module, current.firstLine, current.lastLine); });
        }
        const LineRange& lines = found && found->lines ? *found->lines : read;
        for (int line = current.firstLine; line <= current.lastLine; ++line) {
            std::string_view text = lines[line];
            std::string_view trimmed = vb::TrimView(text);
            bool continues = trimmed.ends_with(" _");
            number += kNumberStep;
            // Directives and continuation lines cannot carry a number; they use up theirs.
            if (!trimmed.starts_with('#') && !previousContinues) {
                bool changes = mode == 1 ? numbering.numbered(text, trimmed, number, changed)
                                         : unnumbered(text, trimmed, changed);
                if (changes) {
                    bool replaced = false;
                    g([&] {
                        module->replaceLine(line, changed);
                        replaced = true;
                    });
                    // A number goes in front of a line that is neither a directive nor
                    // an End line and makes it neither (the line's own text follows the
                    // number and its blank); only a line that loses its number can turn
                    // out to be one.
                    kept = kept && replaced &&
                           (mode == 1 || leavesBodyInPlace(changed, current.kindWord));
                }
            }
            previousContinues = continues;
        }
        current.bodyChanged(found, 0, kept);
    });
}

}  // namespace Kamro_Error
