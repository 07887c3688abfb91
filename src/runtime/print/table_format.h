#pragma once

// The format text of a table: one entry per column, separated by "|". An entry is any
// of the flags "<" (left-aligned, the default), "^" (centred), ">" (right-aligned),
// "+" (the cell's text wraps onto more lines, the default) and "~" (the text stays on
// one line and is cut at the cell's edge), followed by the column's width in twips.
// A column without a width shares what the given widths leave of the table's room.
// Header and body texts hold one cell per "|"-separated part; a final "|" ends the
// last cell rather than start another; the body's rows are separated by CR LF.

#include <string_view>
#include <vector>

namespace runtime::printing {

enum class CellAlign { Left, Centre, Right };

struct TableColumn {
    CellAlign align = CellAlign::Left;
    bool wrap = true;
    double width = -1;  // twips; negative when the format gave none
};

std::vector<TableColumn> parseTableFormat(std::string_view format);

// Gives the columns without a width their share of room (twips).
void shareRoom(std::vector<TableColumn>& columns, double room);

// The cells of one row.
std::vector<std::string_view> tableCells(std::string_view row);
// The rows of a body text.
std::vector<std::string_view> tableRows(std::string_view body);

}  // namespace runtime::printing
