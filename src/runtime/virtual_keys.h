#pragma once

// Windows' key functions over Qt's keys: the virtual-key code of a key (one table maps
// Qt's keys to them, for the keyboard of the United States), the key's name as
// GetKeyNameText gives it, the character MapVirtualKey gives for it, and which keys
// are down now (GetAsyncKeyState). Key codes 1, 2 and 4 are the left, right and middle
// mouse buttons.

#include <string>

class QKeyEvent;

namespace runtime {

// The virtual-key code of a pressed or released key; 0 for a key Windows has no code for.
int virtualKeyCode(const QKeyEvent& event);
// The key's name ("F5", "Enter", "Num +", "A"); "" for a code without a key.
std::string keyNameText(int virtualKey);
// The character the key types without Shift (MapVirtualKey, map type 2), in capitals
// for letters; 0 for a key that types none.
char virtualKeyCharacter(int virtualKey);

// From now on, the keys and mouse buttons pressed anywhere in the application are
// kept track of, for keyIsDown.
void watchKeyState();
// Whether the key or mouse button is down now. Shift, Ctrl and Alt are asked of the
// system; the other keys are known from their presses and releases since watchKeyState.
bool keyIsDown(int virtualKey);

}  // namespace runtime
