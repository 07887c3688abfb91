#include "menukamro/frm_lines.h"

namespace Kamro_Menue_UPs1 {

std::vector<RawLine> splitLines(std::string_view text) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A plain loop: find_first_of looks each byte up in the set with a call of its own.
        std::size_t stop = start;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        if (stop == text.size()) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        std::size_t endLength =
            text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n' ? 2 : 1;
        lines.push_back({text.substr(start, stop - start), text.substr(stop, endLength)});
        start = stop + endLength;
    }
    return lines;
}

}  // namespace Kamro_Menue_UPs1
