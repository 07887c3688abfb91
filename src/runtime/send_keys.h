#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace runtime {

struct KeyStroke {
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;

    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// VB's SendKeys syntax: "+" Shift, "^" Ctrl, "%" Alt (for the next key or a
// parenthesised group), "~" Enter, "{NAME}" or "{NAME n}" a named key n times,
// "{+}" and the like a literal character. Malformed input raises error 5.
std::vector<KeyStroke> parseSendKeys(std::string_view keys);

}  // namespace runtime
