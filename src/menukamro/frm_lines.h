#pragma once

// The lines of a form file as the menu reader and writer walk them: each line with the
// line end it has, so that lines written back keep their bytes, and the block structure
// of its form description.

#include <string_view>
#include <vector>

namespace Kamro_Menue_UPs1 {

struct RawLine {
    std::string_view text;
    std::string_view end;  // "\r\n", "\n", "\r", or "" for a last line without one
};

// The lines of a text, whatever line ends it uses.
std::vector<RawLine> splitLines(std::string_view text);

// A trimmed line that opens a block ("Begin", also "BeginProperty") or closes one ("End",
// also "EndProperty").
inline bool opensBlock(std::string_view trimmed) {
    return trimmed.starts_with("Begin");
}
inline bool closesBlock(std::string_view trimmed) {
    return trimmed.starts_with("End");
}

// A trimmed line that opens a menu block, depth being the block depth it opens (the form's
// own block is depth 1). The form itself is never one of its menus, whatever class its
// Begin line names: taking it for one would replace the whole form with a menu.
inline bool opensMenu(std::string_view trimmed, std::string_view menuPrefix, int depth) {
    return depth > 1 && trimmed.starts_with(menuPrefix);
}

}  // namespace Kamro_Menue_UPs1
