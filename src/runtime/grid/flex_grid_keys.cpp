/*
 * Turns Qt's key, modifier and mouse button values into VB's numbers and keeps no state between
 * calls. A key with the keypad modifier is tried against the number pad codes first, then letters,
 * digits and function keys are converted by arithmetic, and the rest are looked up in a fixed
 * table. Modifiers and buttons become sums of bits.
 */
#include "runtime/grid/flex_grid_keys.h"

#include <QKeyEvent>
#include <unordered_map>

namespace runtime {

namespace {

const std::unordered_map<int, int>& namedKeys() {
    // Qt names a key by the character it gives, VB by the key itself, so the plain and shifted
    // characters of a US key share a code: semicolon and colon are both 186.
    static const std::unordered_map<int, int> codes = {
        {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
        {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
        {Qt::Key_Home, 36},        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},        {Qt::Key_Print, 44},
        {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
        {Qt::Key_Help, 47},        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
        {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
        {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
        {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},
        {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
        {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
    };
    return codes;
}

// The number pad's own codes: digits 96 to 105, then * + separator - . /
int keypadCode(int key) {
    // Keypad 7 gives 96 + 7 = 103.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            return 0;
    }
}

}  // namespace

int vbKeyCode(const QKeyEvent& event) {
    int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        // A 0 falls through to the general codes, so keypad Enter gives 13, and with Num Lock off
        // keypad 4 arrives as Left and gives 37.
        if (int code = keypadCode(key)) return code;
    }
    // Qt's values for these keys are the character codes VB uses: A is 65, with or without Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    auto named = namedKeys().find(key);
    return named != namedKeys().end() ? named->second : 0;
}

int vbShiftState(Qt::KeyboardModifiers modifiers) {
    // Shift with Ctrl gives 1 + 2 = 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int vbMouseButtons(Qt::MouseButtons buttons) {
    // Accepts a single button as well as the set of those held: left and right together give 3,
    // none gives 0.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace runtime
