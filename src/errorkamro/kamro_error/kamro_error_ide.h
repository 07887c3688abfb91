#pragma once

// What the procedures of Kamro_Error share: the IDE objects they work on and the
// cells of the procedure grid.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vbide/api/vbide.h"

namespace runtime {
class GridTable;
}  // namespace runtime

namespace Kamro_Error {

// Line numbers from this one on are ErrorKamro's; those below belong to the developer.
inline constexpr int kFirstGeneratedNumber = 50000;

vbide::VBProject& activeProject();
// The project's component of that name (compared without case), nullptr when none.
vbide::VBComponent* findComponent(vbide::VBProject& project, std::string_view name);
// The code module of the current procedure's component (error 91 when none is set).
vbide::CodeModule& currentCodeModule();
std::string lineText(const vbide::CodeModule& module, int line);

// Lines first to last of a module, read at once: the procedures go through every line
// of a project, and one read of many lines costs far less than many reads of one.
class LineRange {
public:
    LineRange() = default;
    LineRange(const vbide::CodeModule& module, int first, int last);
    // line from first to last; std::out_of_range for a line the module did not have.
    std::string_view operator[](int line) const {
        const auto& [start, length] = lines_.at(static_cast<std::size_t>(line - first_));
        return std::string_view(text_).substr(start, length);
    }

private:
    int first_ = 1;
    std::string text_;
    std::vector<std::pair<std::size_t, std::size_t>> lines_;  // start and length in text_
};

// A line that, written into a procedure's body or taken out of it, moves neither the
// body's start nor its end as ErrKamro_FirstLast finds them: no directive, no End line.
bool leavesBodyInPlace(std::string_view line, std::string_view kindWord);

// The declaration that starts on line: its lines trimmed, each continuation's " _" cut
// off and joint put in its place.
std::string declarationText(const vbide::CodeModule& module, int line, std::string_view joint);
// The same from lines read before, which reach to lastLine, the module's last line.
std::string declarationText(const LineRange& lines, int line, int lastLine, std::string_view joint);

// A state cell of the grid.
struct StateCell {
    std::string text;
    std::int32_t color = 0;
};
StateCell stateCell(const runtime::GridTable& FA, int row, int col);

}  // namespace Kamro_Error
