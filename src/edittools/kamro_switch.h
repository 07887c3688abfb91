#pragma once

// SwitchKamro: with a selection the two sides of every assignment in it change places,
// with a bare cursor the word there becomes its counterpart (True and False, and the
// swap-word table of the settings file).

#include <string>

namespace Kamro_Switch {

void Tauschen();
// Swaps the assignments of one piece of code in place; the text keeps its length.
void Doit_Tauschen(std::string& text);
void Wort_Tauschen();

}  // namespace Kamro_Switch
