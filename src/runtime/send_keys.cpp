/*
 * Turns a SendKeys string into a flat list of key strokes, each with its Qt key, modifiers and
 * text. One pass over the characters gathers modifiers until a key uses them up, and a second set
 * of modifiers holds for the length of a parenthesised group. Plain characters become strokes
 * directly, while names in braces go through the function keys and the name table first. Nothing
 * is sent from here: the strokes are only returned, and malformed input throws before the caller
 * gets a list.
 */
#include "runtime/send_keys.h"

#include <map>

#include "runtime/ansi.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace {

// The names are in upper case because namedStroke looks them up after UCase. The table is built at
// the first call and kept.
const std::map<std::string, int>& namedKeys() {
    static const std::map<std::string, int> keys = {
        {"BACKSPACE", Qt::Key_Backspace},
        {"BS", Qt::Key_Backspace},
        {"BKSP", Qt::Key_Backspace},
        {"BREAK", Qt::Key_Pause},
        {"CAPSLOCK", Qt::Key_CapsLock},
        {"DELETE", Qt::Key_Delete},
        {"DEL", Qt::Key_Delete},
        {"DOWN", Qt::Key_Down},
        {"END", Qt::Key_End},
        {"ENTER", Qt::Key_Return},
        {"ESC", Qt::Key_Escape},
        {"HELP", Qt::Key_Help},
        {"HOME", Qt::Key_Home},
        {"INSERT", Qt::Key_Insert},
        {"INS", Qt::Key_Insert},
        {"LEFT", Qt::Key_Left},
        {"NUMLOCK", Qt::Key_NumLock},
        {"PGDN", Qt::Key_PageDown},
        {"PGUP", Qt::Key_PageUp},
        {"PRTSC", Qt::Key_Print},
        {"RIGHT", Qt::Key_Right},
        {"SCROLLLOCK", Qt::Key_ScrollLock},
        {"TAB", Qt::Key_Tab},
        {"UP", Qt::Key_Up},
    };
    return keys;
}

KeyStroke characterStroke(char c, Qt::KeyboardModifiers modifiers) {
    QString text = fromAnsi(std::string_view(&c, 1));
    // Qt numbers the Latin letter keys by their capitals, so "a" gives 65, the same as Qt::Key_A,
    // while the text keeps the case it was written in. With Ctrl or Alt the stroke carries no
    // text.
    int key = text.toUpper().at(0).unicode();
    return {key, modifiers, modifiers & (Qt::ControlModifier | Qt::AltModifier) ? QString() : text};
}

KeyStroke namedStroke(const std::string& name, Qt::KeyboardModifiers modifiers) {
    std::string upper = vb::UCase(name);
    // "F5" gives Key_F1 + 4. A lone "F" is too short and ends up as the plain character; "F0" and
    // "F17" are out of range, are not in the table either, and raise the error.
    if (upper.size() >= 2 && upper[0] == 'F') {
        bool digits = upper.find_first_not_of("0123456789", 1) == std::string::npos;
        int number = digits ? std::stoi(upper.substr(1)) : 0;
        if (number >= 1 && number <= 16) return {Qt::Key_F1 + number - 1, modifiers, {}};
    }
    auto it = namedKeys().find(upper);
    if (it != namedKeys().end()) return {it->second, modifiers, {}};
    // This uses the name as written and not its upper-case form, so "{a}" still types a small
    // letter. It also serves "{+}" and "{%}".
    if (name.size() == 1) return characterStroke(name[0], modifiers);
    throw VbError(vberr::InvalidCall);
}

}  // namespace

std::vector<KeyStroke> parseSendKeys(std::string_view keys) {
    std::vector<KeyStroke> strokes;
    Qt::KeyboardModifiers pending;
    Qt::KeyboardModifiers group;
    bool inGroup = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char c = keys[i];
        // The group's modifiers add to the key's own: in "+(^ab)" the a gets Shift and Ctrl, the b
        // only Shift.
        Qt::KeyboardModifiers modifiers = pending | group;
        switch (c) {
            case '+':
                pending |= Qt::ShiftModifier;
                // continue passes over the reset below the switch, so the modifier lives on to the
                // next key; the cases that produce a key use break and reach the reset.
                continue;
            case '^':
                pending |= Qt::ControlModifier;
                continue;
            case '%':
                pending |= Qt::AltModifier;
                continue;
            case '(':
                // Groups do not nest, as there is only one set of group modifiers to restore.
                if (inGroup) throw VbError(vberr::InvalidCall);
                inGroup = true;
                group = pending;
                pending = {};
                continue;
            case ')':
                if (!inGroup) throw VbError(vberr::InvalidCall);
                inGroup = false;
                group = {};
                continue;
            case '~':
                strokes.push_back({Qt::Key_Return, modifiers, {}});
                break;
            case '{': {
                // "{}}" names the closing brace itself.
                auto close = keys.find('}', i + 2);
                // The search starts past the first character inside the braces, so "{}" on its own
                // finds no end and is refused.
                if (close == std::string_view::npos) throw VbError(vberr::InvalidCall);
                std::string inside(keys.substr(i + 1, close - i - 1));
                int count = 1;
                auto blank = inside.rfind(' ');
                // "{LEFT 3}" splits at the blank into LEFT and 3. A blank in first place is the
                // key itself, as in "{ }".
                if (blank != std::string::npos && blank > 0) {
                    count = static_cast<int>(vb::Val(inside.substr(blank + 1)));
                    inside.resize(blank);
                }
                KeyStroke stroke = namedStroke(inside, modifiers);
                // A negative count would turn into a huge size, so it is raised to 0 and adds no
                // stroke.
                strokes.insert(strokes.end(), static_cast<std::size_t>(std::max(count, 0)), stroke);
                i = close;
                break;
            }
            case '}':
                throw VbError(vberr::InvalidCall);
            default:
                strokes.push_back(characterStroke(c, modifiers));
                break;
        }
        pending = {};
    }
    if (inGroup) throw VbError(vberr::InvalidCall);
    return strokes;
}

}  // namespace runtime
