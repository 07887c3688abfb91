#pragma once

// What the add-in shell calls of MenuKamro.

namespace Kamro_Menue_UPs2 {

// The tool's entry: loads the menu of the form selected in the IDE into the editor and
// shows the editor until the user closes it.
void MenueKamro();

}  // namespace Kamro_Menue_UPs2
