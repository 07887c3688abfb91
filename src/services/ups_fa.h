#pragma once

// Helpers for the grids of the add-in's windows. Those that only read and write cells
// take the grid's table, so they serve a batch run's table as well as a grid on screen.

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
