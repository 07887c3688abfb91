#pragma once

// The test menu: the edited menu built as a real menu bar with its drop-downs, showing
// captions with their access keys, shortcuts, check marks, greyed (disabled) items,
// separators and submenus as the finished form shows them; invisible items are left out,
// as the finished form leaves them out. Choosing an item does nothing.

#include <cstdint>

#include "menukamro/kamro_menue_ups1.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace Kamro_Menue_Test {

// Builds the menu of lines 1 to count on the bar.
void MenTest_Create(QMenuBar& bar, const Kamro_Menue_UPs1::MenuList& list, std::int16_t count);
// Appends the line at index and every following line of its level to menu (the bar or a
// drop-down), each line with a submenu as the item that opens a new drop-down filled the
// same way. Leaves index on the first line after them.
void MenTest_AppendPopup(QWidget& menu, int& index, const Kamro_Menue_UPs1::MenuList& list,
                         std::int16_t count);
// Appends one item for the line; submenu (or nullptr) is the drop-down it opens.
void MenTest_Append(QWidget& menu, const Kamro_Menue_UPs1::MenType& line, QMenu* submenu);
// Removes every item and drop-down of the bar.
void MenTest_Destroy(QMenuBar& bar);

}  // namespace Kamro_Menue_Test
