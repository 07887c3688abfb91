#pragma once

// Helpers for the grids of the add-in's windows. Those that only read and write cells
// take the grid's table, so they serve a batch run's table as well as a grid on screen;
// those that save the painting state or lay an editor over a cell take the grid control.
//
// A marked row has the background colour kMarkedColor in its scrollable cells. In-place
// editing shows an editor control (fa_cell_editors.h) over the current cell and waits,
// with the window's events going on, until the user leaves it; only one edit may run at a
// time.

#include <cstdint>
#include <string>

namespace runtime {
class FlexGrid;
class GridTable;
}  // namespace runtime

namespace UPs_FA {

class FaComboBox;
class FaTextBox;

inline constexpr std::int32_t kMarkedColor = 12648447;    // RGB(255, 255, 192)
inline constexpr std::int32_t kUnmarkedColor = 16777215;  // white

// Writes text, background and text colour into one cell. The current cell stays where
// it is and no cell event is raised.
void FA__SetText(runtime::GridTable& FA, const std::string& text, int row, int col,
                 std::int32_t backColor, std::int32_t foreColor);

// Saves the current cell and the painting state on a stack of 21 entries (the oldest is
// overwritten), then turns painting off.
void FA__Push(runtime::FlexGrid& FA);
// Restores what the last push saved (a row that is gone becomes the last row) and drops
// it. A pop without a push restores row 0, column 0 and painting on.
void FA__Pop(runtime::FlexGrid& FA);
// The row the last push saved, for a caller that moves that row's content elsewhere.
std::int16_t& FA__PushedRow();

// -1 when the row is marked, else 0. Makes the row current (column 1 was looked at, the
// column is restored).
std::int16_t FA__IsMark(runtime::GridTable& FA, int row);
// Marks the row (mode not 0) or unmarks it (0); mode -2 toggles. Returns 0 when the row
// ends unmarked, else the mode. The current cell ends in the row's column 0.
std::int16_t FA__MarkRow(runtime::GridTable& FA, int row, std::int16_t mode);
// Clears the current cell when it holds more than blanks (result 0), else writes text
// into it (result -1).
void FA__Toggle(runtime::GridTable& FA, const std::string& text, std::int16_t& result);

// Edits text in place over the current cell; mode 1 takes digits only, mode 2 edits the
// text of a string literal ("" in, "" out; quotes inside stay doubled in the file's way).
// text changes only when the user confirms; it comes back without surrounding blanks.
void FA__EditText(FaTextBox& box, runtime::FlexGrid& FA, std::string& text, int maxLength,
                  std::int16_t mode);
// Edits a number; a negative number shows as an empty box, an empty box gives -1.
void FA__EditZahl(FaTextBox& box, runtime::FlexGrid& FA, std::int32_t& number, int maxLength);
// Chooses an entry of a list whose entries carry their codes as item data (the first
// entry with the code is shown chosen); code becomes the chosen entry's code.
void FA__EditCombo(FaComboBox& list, runtime::FlexGrid& FA, std::string& code);
// Chooses an entry by position; -1 for none.
void FA__EditCombo2(FaComboBox& list, runtime::FlexGrid& FA, std::int16_t& index);

// Prints the grid as a table on the print engine of the preview window: the header row
// shaded yellow, the columns as wide on the page as on the screen, relatively. A failure
// shows "Printing error !".
void FA__Print(runtime::FlexGrid& FA);

}  // namespace UPs_FA
