/*
 * Cuts the texts of a table into pieces: the format into columns, a row into cells, a body into
 * rows. parseTableFormat leaves a negative width where the format gave none, and shareRoom then
 * replaces it once the table's room is known. Cells and rows are views into the caller's text,
 * which must outlive them.
 */
#include "runtime/print/table_format.h"

#include <algorithm>

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace runtime::printing {

namespace {

// Empty parts are kept and there is at least one part: "a||b" gives "a", "" and "b", and "" gives
// one empty part.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

TableColumn parseColumn(std::string_view entry) {
    TableColumn column;
    std::size_t i = 0;
    for (; i < entry.size(); ++i) {
        char c = entry[i];
        if (c == '<') {
            column.align = CellAlign::Left;
        } else if (c == '^') {
            column.align = CellAlign::Centre;
        } else if (c == '>') {
            column.align = CellAlign::Right;
        } else if (c == '+') {
            column.wrap = true;
        } else if (c == '~') {
            column.wrap = false;
        } else if (c != ' ') {
            break;
        }
    }
    std::string_view width = entry.substr(i);
    if (vb::TrimView(width).empty()) return column;
    double twips = vb::Val(width);
    // A negative width is refused because shareRoom would take it for a missing one; "0" is a
    // given width of zero.
    if (twips < 0) throw VbError(vberr::InvalidCall, "Negative column width in a table format");
    column.width = twips;
    return column;
}

}  // namespace

std::vector<TableColumn> parseTableFormat(std::string_view format) {
    if (format.empty()) throw VbError(vberr::InvalidCall, "Empty table format");
    std::vector<TableColumn> columns;
    for (std::string_view entry : split(format, "|"))
        columns.push_back(parseColumn(entry));
    return columns;
}

void shareRoom(std::vector<TableColumn>& columns, double room) {
    double given = 0;
    int missing = 0;
    for (const TableColumn& column : columns) {
        if (column.width < 0)
            ++missing;
        else
            given += column.width;
    }
    if (missing == 0) return;
    // With a room of 9000, one width of 1440 and two missing, the share is (9000 - 1440) / 2 =
    // 3780. Given widths that overfill the room leave a share of 0.
    double share = std::max(0.0, room - given) / missing;
    for (TableColumn& column : columns) {
        if (column.width < 0) column.width = share;
    }
}

std::vector<std::string_view> tableCells(std::string_view row) {
    if (!row.empty() && row.back() == '|') row.remove_suffix(1);
    return split(row, "|");
}

std::vector<std::string_view> tableRows(std::string_view body) {
    // Without this test an empty body would give one empty row, as split returns at least one
    // part.
    if (body.empty()) return {};
    if (body.ends_with("\r\n")) body.remove_suffix(2);
    return split(body, "\r\n");
}

}  // namespace runtime::printing
