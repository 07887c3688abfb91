#pragma once

// The menu editor's procedures: the validation of a menu against the rules a form's menu
// must obey, the line operations on the edited menu and its grid, and the save flow.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "menukamro/kamro_menue_ups1.h"

namespace runtime {
class GridTable;
}

namespace Kamro_Menue_UPs2 {

using Kamro_Menue_UPs1::MenType;
using Kamro_Menue_UPs1::MenuList;

// The editor grid's columns.
enum MenuColumn : int {
    colNo = 0,
    colCaption = 1,
    colName = 2,
    colIndex = 3,
    colShortcut = 4,
    colVisible = 5,
    colEnabled = 6,
    colChecked = 7,
    colWindowList = 8,
    colNegotiate = 9,
    colHelpId = 10,
    colTag = 11,
};
inline constexpr int kMenuColumns = 12;
inline constexpr const char* kMenuFormat =
    "<No|<Caption|>Name|<(n)|^Shortcut|^V|^E|^C|^W|^NP|>?-ID|<Tag";

// The validation rules, by their error bit 0 to 16: the column where a line's breach
// shows, whether it is SERIOUS (else LIGHT), and the message of the tooltip, which shows
// in a label where "&&" reads as one ampersand.
struct MenuRule {
    int column;
    bool serious;
    std::string_view message;
};
inline constexpr int kRuleCount = 17;
extern const std::array<MenuRule, kRuleCount> Menu_Rules;
// Entry k is the rule bit of rule k.
extern const std::array<std::int32_t, kRuleCount> Error_Masks;
inline constexpr std::int32_t kLightColor = 16711680;  // blue
inline constexpr std::int32_t kSeriousColor = 255;     // red

// Sets each line's ErrorBits by the rules; returns the error level: 0 none, 1 only LIGHT
// errors, 2 at least one SERIOUS error.
std::int16_t menuErrorLevel(MenuList& list, std::int16_t count);
// The validation as the editor runs it: the lines' ErrorBits, Menu_ErrorLevel, and the
// grid's rows coloured (blue LIGHT, red SERIOUS; "???" in an empty offending cell).
void Menu_Pruefen(runtime::GridTable& FA, MenuList& list, std::int16_t count);

// The texts of a line's row, cell by cell, as the editor grid shows it.
std::array<std::string, kMenuColumns> menuRowCells(const MenType& line, int row);
// Writes the line into grid row row, or appends it as a new last row (row 0).
void MenType2FA(runtime::GridTable& FA, const MenType& line, int row);
// Appends a copy of the line to the list and a row to the grid; a full list refuses it
// with a message and sets full to -1.
void AddMen2FA_neu(runtime::GridTable& FA, const MenType& line, MenuList& list, std::int16_t& count,
                   std::int16_t& full);
// Deletes line row, or every marked line when row is 0; marks of the others stay.
void Delete_Markierte(runtime::GridTable& FA, MenuList& list, std::int16_t& count, int row);
// action 0 lowers the level, 1 raises it, 3 moves up, 4 moves down: line row, or every
// marked line when row is 0. A moved row's position saved by FA__Push moves with it.
void Zeilen_Move(int action, runtime::GridTable& FA, MenuList& list, std::int16_t count, int row);
void swap(MenType& a, MenType& b);

// The save into a form file, behind the error gate and the file dialog.
void Save_Menu_Dialog();

}  // namespace Kamro_Menue_UPs2
