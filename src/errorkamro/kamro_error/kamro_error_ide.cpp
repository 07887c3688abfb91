/*
 * Finds the IDE objects that the procedures work on and reads code lines from them, singly or as a
 * block. LineRange fetches its lines as one text and records where each begins and how long it is,
 * so that a lookup needs no further call to the IDE. Both forms of declarationText share one
 * joining routine and differ only in where a line comes from.
 */
#include "errorkamro/kamro_error/kamro_error_ide.h"

#include <algorithm>

#include "errorkamro/kamro_error/kamro_error.h"
#include "runtime/byte_scan.h"
#include "runtime/grid/grid_table.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/vb_inst.h"

namespace Kamro_Error {

vbide::VBProject& activeProject() {
    return runtime::objectOf(VBInst().activeVBProject());
}

vbide::VBComponent* findComponent(vbide::VBProject& project, std::string_view name) {
    for (vbide::VBComponent& component : project.vbComponents()) {
        if (vb::Equals(component.name(), name, vb::Compare::Text)) return &component;
    }
    return nullptr;
}

vbide::CodeModule& currentCodeModule() {
    return runtime::objectOf(currentProcedure().module);
}

std::string lineText(const vbide::CodeModule& module, int line) {
    return module.lines(line, 1);
}

LineRange::LineRange(const vbide::CodeModule& module, int first, int last)
    : first_(first), text_(last >= first ? module.lines(first, last - first + 1) : std::string()) {
    // An empty range must hold no line at all; without this return the last statement would add an
    // empty one.
    if (last < first) return;
    // Code lines hold no CR or LF, so every LF ends a line and the CR before it.
    lines_.reserve(static_cast<std::size_t>(last - first + 1));
    // For "ab\r\ncd" the LF is at 3: the first line starts at 0 with length 3 - 1 - 0 = 2, and the
    // next starts at 4.
    std::size_t start = 0;
    runtime::forEachByte(text_, '\n', [&](std::size_t lf) {
        lines_.emplace_back(start, lf - 1 - start);
        start = lf + 1;
    });
    // No LF follows the last line, so the loop misses it; here it gets 6 - 4 = 2 characters.
    lines_.emplace_back(start, text_.size() - start);
}

namespace {

// The declaration that starts on line, its lines given by lineAt; lastLine is the
// module's last.
template <class LineAt>
std::string joinedDeclaration(const LineAt& lineAt, int line, int lastLine,
                              std::string_view joint) {
    std::string text(vb::TrimView(lineAt(line)));
    // "Sub A( _" followed by "x)" with a blank as joint gives "Sub A( x)". On lastLine the loop
    // stops, and a " _" there stays in the text.
    while (text.ends_with(" _") && line < lastLine) {
        text.resize(text.size() - 2);
        text += joint;
        text += vb::TrimView(lineAt(++line));
    }
    return text;
}

}  // namespace

std::string declarationText(const vbide::CodeModule& module, int line, std::string_view joint) {
    return joinedDeclaration([&](int at) { return lineText(module, at); }, line,
                             module.countOfLines(), joint);
}

std::string declarationText(const LineRange& lines, int line, int lastLine,
                            std::string_view joint) {
    return joinedDeclaration([&](int at) { return lines[at]; }, line, lastLine, joint);
}

StateCell stateCell(const runtime::GridTable& FA, int row, int col) {
    return {FA.textMatrix(row, col), FA.cellBackColor(row, col)};
}

}  // namespace Kamro_Error
