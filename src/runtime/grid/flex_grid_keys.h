#pragma once

// Qt's keyboard and mouse input in VB's numbers: key codes (vbKeyLeft is 37), the
// shift state (1 Shift, 2 Ctrl, 4 Alt) and mouse buttons (1 left, 2 right, 4 middle).

#include <Qt>

class QKeyEvent;

namespace runtime {

// The VB key code of a key, or 0 for a key VB has no code for.
int vbKeyCode(const QKeyEvent& event);
int vbShiftState(Qt::KeyboardModifiers modifiers);
int vbMouseButtons(Qt::MouseButtons buttons);

}  // namespace runtime
