/*
 * Turns shortcut numbers into key codes by arithmetic and a small table, and reads a code back by
 * making each one in turn and comparing.
 */
#include "vbide/model/shortcut_codes.h"

#include "runtime/vb_string.h"

namespace vbide::model {

std::string shortcutCode(int number) {
    if (number <= 0) return {};
    if (number <= 26) return std::string("^") + static_cast<char>('A' + number - 1);
    if (number <= 74) {
        static constexpr std::string_view kModifiers[] = {"", "^", "+", "+^"};
        // For 52, 25 / 12 gives group 2, "+", and 25 % 12 + 1 gives key 2: "+{F2}".
        int group = (number - 27) / 12;
        int key = (number - 27) % 12 + 1;
        return std::string(kModifiers[group]) + "{F" + std::to_string(key) + "}";
    }
    static constexpr std::string_view kEditing[] = {"^{INSERT}", "+{INSERT}", "{DEL}", "+{DEL}",
                                                    "%{BKSP}"};
    return std::string(kEditing[number - 75]);
}

std::optional<int> shortcutNumber(std::string_view code) {
    std::string wanted = vb::UCase(vb::Trim(code));
    // Starts at 0, whose code is empty, so a blank code reads as 0.
    for (int number = 0; number < kShortcutCount; ++number) {
        if (shortcutCode(number) == wanted) return number;
    }
    return std::nullopt;
}

}  // namespace vbide::model
