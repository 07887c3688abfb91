#pragma once

// A menu's Shortcut: the number of its entry in the shortcut table (0 none, 1-26
// Ctrl+A..Z, 27-38 F1..F12, 39-50 Ctrl+F1..F12, 51-62 Shift+F1..F12, 63-74
// Shift+Ctrl+F1..F12, 75 Ctrl+Ins, 76 Shift+Ins, 77 Del, 78 Shift+Del, 79 Alt+Bksp),
// written in the form file as the entry's key code ("^O", "{F5}", "+^{F2}").

#include <optional>
#include <string>
#include <string_view>

namespace vbide::model {

inline constexpr int kShortcutCount = 80;

// "" for 0; the number must be 0..79.
std::string shortcutCode(int number);
// The entry with this code, without regard to case; nullopt for an unknown code.
std::optional<int> shortcutNumber(std::string_view code);

}  // namespace vbide::model
