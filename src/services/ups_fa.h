#pragma once

// Helpers for the grids of the add-in's windows; they work on the grid's table, so
// they serve a grid on screen and a batch run's table alike.

#include <cstdint>
#include <string>

namespace runtime {
class GridTable;
}

namespace UPs_FA {

// Writes text, background and text colour into one cell. The current cell stays where
// it is and no cell event is raised.
void FA__SetText(runtime::GridTable& FA, const std::string& text, int row, int col,
                 std::int32_t backColor, std::int32_t foreColor);

}  // namespace UPs_FA
