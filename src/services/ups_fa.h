#pragma once

// Helpers for the grid control of the add-in's windows.

#include <cstdint>
#include <string>

namespace runtime {
class FlexGrid;
}

namespace UPs_FA {

// Writes text, background and text colour into one cell through the grid's current
// cell, and makes the cell that was current before current again.
void FA__SetText(runtime::FlexGrid& FA, const std::string& text, int row, int col,
                 std::int32_t backColor, std::int32_t foreColor);

}  // namespace UPs_FA
