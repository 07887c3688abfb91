/*
 * Translates Qt keys to Windows virtual-key codes and those codes to names and characters.
 * Letters, digits, keypad digits and function keys are worked out by arithmetic, and the rest
 * comes from one table that serves both directions. An event filter on the application object runs
 * key events through the same translation and keeps the codes now held in a set, which keyIsDown
 * reads. That set is filled only after watchKeyState has been called with an application object in
 * existence.
 */
#include "runtime/virtual_keys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <array>
#include <iterator>
#include <set>

namespace runtime {

namespace {

// The mouse buttons use numbers that no key here has, so the filter can keep buttons and keys in
// one set.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;
constexpr int kFirstNumPad = 96;
constexpr int kFirstFunction = 112;
// Codes 112 to 135, for F1 to F24; Qt numbers its function keys in sequence too, so an offset
// converts between them.
constexpr int kFunctionKeys = 24;

// A key of the keyboard: its virtual-key code, the Qt keys that press it and, for the
// keys that are not letters, digits or function keys, its name and the character it
// types unshifted. Keypad rows count only for keys of the numeric keypad; a Qt key
// without the keypad finds its row among the others.
struct KeyRow {
    int code;
    // Entries left out of a row's initializer become 0, so a key value of 0 must never be looked
    // up here.
    std::array<int, 2> qtKeys;  // 0 where a key has fewer
    bool keypad = false;
    // Null in the rows that exist only to map a shifted digit; rowOfCode passes over those.
    const char* name = nullptr;
    // 0 where the row gives the key no character.
    char character = 0;
};

// Some Qt keys stand in two rows, told apart by the keypad flag: Key_Asterisk is 106 on the keypad
// and 56, the 8 key, elsewhere. Within rows of the same flag a Qt key must stay unique, since the
// first match wins.
const KeyRow kKeys[] = {
    {8, {Qt::Key_Backspace}, false, "Backspace"},
    {9, {Qt::Key_Tab, Qt::Key_Backtab}, false, "Tab"},
    {12, {Qt::Key_Clear}, false, "Num 5"},
    {13, {Qt::Key_Return, Qt::Key_Enter}, false, "Enter"},
    {kShift, {Qt::Key_Shift}, false, "Shift"},
    {kControl, {Qt::Key_Control}, false, "Ctrl"},
    {kAlt, {Qt::Key_Alt, Qt::Key_AltGr}, false, "Alt"},
    {19, {Qt::Key_Pause}, false, "Pause"},
    {20, {Qt::Key_CapsLock}, false, "Caps Lock"},
    {27, {Qt::Key_Escape}, false, "Esc"},
    {32, {Qt::Key_Space}, false, "Space", ' '},
    {33, {Qt::Key_PageUp}, false, "Page Up"},
    {34, {Qt::Key_PageDown}, false, "Page Down"},
    {35, {Qt::Key_End}, false, "End"},
    {36, {Qt::Key_Home}, false, "Home"},
    {37, {Qt::Key_Left}, false, "Left"},
    {38, {Qt::Key_Up}, false, "Up"},
    {39, {Qt::Key_Right}, false, "Right"},
    {40, {Qt::Key_Down}, false, "Down"},
    {44, {Qt::Key_Print, Qt::Key_SysReq}, false, "Prnt Scrn"},
    {45, {Qt::Key_Insert}, false, "Insert"},
    {46, {Qt::Key_Delete}, false, "Delete"},
    // The digits' shifted characters press the digit keys.
    {48, {Qt::Key_ParenRight}},
    {49, {Qt::Key_Exclam}},
    {50, {Qt::Key_At}},
    {51, {Qt::Key_NumberSign}},
    {52, {Qt::Key_Dollar}},
    {53, {Qt::Key_Percent}},
    {54, {Qt::Key_AsciiCircum}},
    {55, {Qt::Key_Ampersand}},
    {56, {Qt::Key_Asterisk}},
    {57, {Qt::Key_ParenLeft}},
    {91, {Qt::Key_Super_L, Qt::Key_Meta}, false, "Left Windows"},
    {92, {Qt::Key_Super_R}, false, "Right Windows"},
    {93, {Qt::Key_Menu}, false, "Application"},
    {106, {Qt::Key_Asterisk}, true, "Num *", '*'},
    {107, {Qt::Key_Plus}, true, "Num +", '+'},
    {109, {Qt::Key_Minus}, true, "Num -", '-'},
    {110, {Qt::Key_Period, Qt::Key_Comma}, true, "Num Del", '.'},
    {111, {Qt::Key_Slash}, true, "Num /", '/'},
    {144, {Qt::Key_NumLock}, false, "Num Lock"},
    {145, {Qt::Key_ScrollLock}, false, "Scroll Lock"},
    {186, {Qt::Key_Semicolon, Qt::Key_Colon}, false, ";", ';'},
    {187, {Qt::Key_Equal, Qt::Key_Plus}, false, "=", '='},
    {188, {Qt::Key_Comma, Qt::Key_Less}, false, ",", ','},
    {189, {Qt::Key_Minus, Qt::Key_Underscore}, false, "-", '-'},
    {190, {Qt::Key_Period, Qt::Key_Greater}, false, ".", '.'},
    {191, {Qt::Key_Slash, Qt::Key_Question}, false, "/", '/'},
    {192, {Qt::Key_QuoteLeft, Qt::Key_AsciiTilde}, false, "`", '`'},
    {219, {Qt::Key_BracketLeft, Qt::Key_BraceLeft}, false, "[", '['},
    {220, {Qt::Key_Backslash, Qt::Key_Bar}, false, "\\", '\\'},
    {221, {Qt::Key_BracketRight, Qt::Key_BraceRight}, false, "]", ']'},
    {222, {Qt::Key_Apostrophe, Qt::Key_QuoteDbl}, false, "'", '\''},
};

// Gives the first matching row, or null. The pointer leads into the static table, so it stays
// valid and nobody frees it.
template <class Matches>
const KeyRow* findRow(Matches&& matches) {
    auto found = std::find_if(std::begin(kKeys), std::end(kKeys), matches);
    return found == std::end(kKeys) ? nullptr : found;
}

const KeyRow* rowOfCode(int code) {
    // Requiring a name leaves out the shifted-digit rows. Callers deal with digits before they
    // come here, and may use the name of a row they get without testing it for null.
    return findRow([code](const KeyRow& row) { return row.code == code && row.name; });
}

// Works for Qt keys and virtual-key codes alike, because both number the letters by their ASCII
// capitals; the same holds for isDigit.
bool isLetter(int code) {
    return code >= 'A' && code <= 'Z';
}

bool isDigit(int code) {
    return code >= '0' && code <= '9';
}

// Presses and releases of the whole application, since watchKeyState.
class KeyStateFilter : public QObject {
public:
    using QObject::QObject;
    // Virtual-key codes now held. A set suits this because the filter may see one press several
    // times, as Qt passes an unhandled key event on to parent widgets.
    std::set<int> down;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                // A held key can repeat as pairs of release and press; taking those in would make
                // it look released for moments.
                if (key.isAutoRepeat()) break;
                // Going through the virtual-key code lets press and release agree when Shift
                // changes in between: Shift+1 arrives as Key_Exclam, its release perhaps as Key_1,
                // and both are 49.
                if (int code = virtualKeyCode(key); code != 0) {
                    if (event->type() == QEvent::KeyPress) {
                        down.insert(code);
                    } else {
                        down.erase(code);
                    }
                }
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease: {
                const auto& mouse = static_cast<const QMouseEvent&>(*event);
                // buttons() holds the state after the event, so each press or release brings all
                // three buttons up to date, not just the one that caused it.
                for (auto [button, code] : {std::pair{Qt::LeftButton, kLeftButton},
                                            std::pair{Qt::RightButton, kRightButton},
                                            std::pair{Qt::MiddleButton, kMiddleButton}}) {
                    if (mouse.buttons() & button) {
                        down.insert(code);
                    } else {
                        down.erase(code);
                    }
                }
                break;
            }
            case QEvent::ApplicationDeactivate:
                // Keys released in another program never reach this one.
                down.clear();
                break;
            default:
                break;
        }
        // The base class answers false, so the event goes on to its receiver; the filter only
        // watches.
        return QObject::eventFilter(receiver, event);
    }
};

// The QPointer turns null when the application deletes the filter, so keyIsDown then finds no
// filter rather than a dangling pointer.
QPointer<KeyStateFilter>& keyState() {
    static QPointer<KeyStateFilter> filter;
    return filter;
}

}  // namespace

int virtualKeyCode(const QKeyEvent& event) {
    int key = event.key();
    bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Keypad 5 gives 96 + 5 = 101, while the 5 of the main row keeps its ASCII value 53.
    if (isDigit(key)) return keypad ? kFirstNumPad + key - '0' : key;
    if (isLetter(key)) return key;
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) {
        return kFirstFunction + key - Qt::Key_F1;
    }
    auto pressedBy = [key](const KeyRow& row) {
        return key != 0 && std::find(row.qtKeys.begin(), row.qtKeys.end(), key) != row.qtKeys.end();
    };
    const KeyRow* row = nullptr;
    if (keypad) row = findRow([&](const KeyRow& r) { return r.keypad && pressedBy(r); });
    // Keypad keys without a row of their own end up here too: the keypad's Enter gives 13, and its
    // 7 used as Home gives 36.
    if (!row) row = findRow([&](const KeyRow& r) { return !r.keypad && pressedBy(r); });
    return row ? row->code : 0;
}

std::string keyNameText(int virtualKey) {
    if (isLetter(virtualKey) || isDigit(virtualKey)) return std::string(1, char(virtualKey));
    if (virtualKey >= kFirstNumPad && virtualKey < kFirstNumPad + 10) {
        return std::string("Num ").append(std::to_string(virtualKey - kFirstNumPad));
    }
    // 116 gives 116 - 112 + 1, so "F5".
    if (virtualKey >= kFirstFunction && virtualKey < kFirstFunction + kFunctionKeys) {
        return std::string("F").append(std::to_string(virtualKey - kFirstFunction + 1));
    }
    const KeyRow* row = rowOfCode(virtualKey);
    return row ? row->name : "";
}

char virtualKeyCharacter(int virtualKey) {
    if (isLetter(virtualKey) || isDigit(virtualKey)) return char(virtualKey);
    // 101 gives '5', the same character as the main row's key.
    if (virtualKey >= kFirstNumPad && virtualKey < kFirstNumPad + 10) {
        return char('0' + virtualKey - kFirstNumPad);
    }
    const KeyRow* row = rowOfCode(virtualKey);
    return row ? row->character : 0;
}

void watchKeyState() {
    // A second call changes nothing. A call before the application object exists has no effect
    // either, and has to be repeated later.
    if (keyState() || !QCoreApplication::instance()) return;
    // The application becomes the parent and deletes the filter with itself. Installed on the
    // application object, the filter sees events before the widgets they are meant for.
    keyState() = new KeyStateFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(keyState());
}

bool keyIsDown(int virtualKey) {
    Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    // This test can only answer yes, and it works without watchKeyState, even for a modifier
    // pressed before the watching began. In every other case the set decides, and without a filter
    // the answer is false.
    if ((virtualKey == kShift && modifiers & Qt::ShiftModifier) ||
        (virtualKey == kControl && modifiers & Qt::ControlModifier) ||
        (virtualKey == kAlt && modifiers & Qt::AltModifier)) {
        return true;
    }
    return keyState() && keyState()->down.count(virtualKey) > 0;
}

}  // namespace runtime
