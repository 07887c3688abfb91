/*
 * Stores the grid row by row and keeps sizes, fixed parts, current cell and selection consistent
 * while callers change them. Setters test their arguments before storing anything, then report to
 * the observer where the display is affected. Requested moves of the current cell go through
 * moveCurrent, which raises the cell events; changes of size go through keepCurrentInside, which
 * raises none. Between calls each row has as many cells as there are columns, and the fixed parts
 * never exceed the table.
 */
#include "runtime/grid/grid_table.h"

#include <algorithm>

#include "runtime/vb_color.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

[[noreturn]] void throwInvalidIndex() {
    throw VbError(vberr::InvalidPropertyIndex);
}

// Properties such as the current row or the row count are values, so a bad one ends here; a row or
// column passed to address a cell goes to throwInvalidIndex instead.
void requireValue(bool valid) {
    if (!valid) throw VbError(vberr::InvalidPropertyValue);
}

void requireColor(std::int32_t color) {
    requireValue(isVbColor(color));
}

// Empty parts are kept, so n separators give n + 1 parts: "|<A" gives "" and "<A", and an empty
// text gives one empty part. The parts are views into text, which must outlive them.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        auto end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

// The alignment a format string's "<", "^" or ">" gives its column; -1 for none.
int alignmentOfMark(char mark) {
    switch (mark) {
        case '<':
            return GridTable::flexAlignLeftCenter;
        case '^':
            return GridTable::flexAlignCenterCenter;
        case '>':
            return GridTable::flexAlignRightCenter;
        default:
            return -1;
    }
}

}  // namespace

// Two rows and two columns match the member defaults of one fixed row, one fixed column and a
// current cell at 1, 1, which is the only scrollable cell.
GridTable::GridTable()
    : rows_(2, Row{std::vector<Cell>(2)}),
      columns_(2),
      backColor_(vbWindowBackground),
      foreColor_(vbWindowText),
      backColorFixed_(vbButtonFace),
      foreColorFixed_(vbButtonText),
      backColorSel_(vbHighlight),
      foreColorSel_(vbHighlightText),
      backColorBkg_(vbWindowBackground),
      gridColor_(rgb(192, 192, 192)),
      gridColorFixed_(rgb(128, 128, 128)) {}

void GridTable::setRows(int count) {
    requireValue(count >= fixedRows_);
    // The second argument is used for added rows only; it gives them the full number of cells,
    // which cell() relies on because it does not check its indexes.
    rows_.resize(count, Row{std::vector<Cell>(columns_.size())});
    keepCurrentInside();
    changed(Change::Layout);
}

void GridTable::setCols(int count) {
    requireValue(count >= fixedCols_);
    // Rows and columns_ must be resized together. Shrinking discards the dropped columns' texts,
    // widths and alignments, so growing again brings back empty columns with default settings.
    for (Row& row : rows_)
        row.cells.resize(count);
    columns_.resize(count);
    keepCurrentInside();
    changed(Change::Layout);
}

void GridTable::setFixedRows(int count) {
    // All rows may be fixed, but no more than exist; setRows and removeItem keep to the same limit
    // from their side. The current cell is not moved, so it can end up in a fixed row.
    requireValue(count >= 0 && count <= rows());
    fixedRows_ = count;
    changed(Change::Layout);
}

void GridTable::setFixedCols(int count) {
    requireValue(count >= 0 && count <= cols());
    fixedCols_ = count;
    changed(Change::Layout);
}

void GridTable::setRow(int row) {
    requireValue(row >= 0 && row < rows());
    moveCurrent(row, col_, row, colSel_);
}

void GridTable::setCol(int col) {
    requireValue(col >= 0 && col < cols());
    moveCurrent(row_, col, rowSel_, col);
}

void GridTable::setRowSel(int row) {
    requireValue(row >= 0 && row < rows());
    moveCurrent(row_, col_, row, colSel_);
}

void GridTable::setColSel(int col) {
    requireValue(col >= 0 && col < cols());
    moveCurrent(row_, col_, rowSel_, col);
}

void GridTable::select(int row, int col, int rowSel, int colSel) {
    requireValue(row >= 0 && row < rows() && rowSel >= 0 && rowSel < rows());
    requireValue(col >= 0 && col < cols() && colSel >= 0 && colSel < cols());
    moveCurrent(row, col, rowSel, colSel);
}

GridTable::Range GridTable::selection() const {
    Range range{std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                std::max(col_, colSel_)};
    // By row, the range runs from the first scrollable column to the last: 1 to 3 with four
    // columns, one of them fixed. The min keeps the left end inside the table when all columns are
    // fixed.
    if (selectionMode_ == flexSelectionByRow) {
        range.left = std::min(fixedCols_, cols() - 1);
        range.right = cols() - 1;
    } else if (selectionMode_ == flexSelectionByColumn) {
        range.top = std::min(fixedRows_, rows() - 1);
        range.bottom = rows() - 1;
    }
    return range;
}

void GridTable::setSelectionMode(int mode) {
    requireValue(mode >= flexSelectionFree && mode <= flexSelectionByColumn);
    // The stored corners stay as they are, since only selection() applies the mode; going back to
    // free selection shows them again.
    selectionMode_ = mode;
    changed(Change::Contents);
}

void GridTable::checkRow(int row) const {
    if (row < 0 || row >= rows()) throwInvalidIndex();
}

void GridTable::checkCol(int col) const {
    if (col < 0 || col >= cols()) throwInvalidIndex();
}

void GridTable::checkCell(int row, int col) const {
    checkRow(row);
    checkCol(col);
}

// Row and column become -1 independently, for example when the table keeps its rows but loses its
// columns, so both are tested.
void GridTable::requireCurrent() const {
    requireValue(row_ >= 0 && col_ >= 0);
}

std::string GridTable::text() const {
    requireCurrent();
    return cell(row_, col_).text;
}

void GridTable::setText(std::string_view text) {
    requireCurrent();
    cell(row_, col_).text = text;
    changed(Change::Contents);
}

std::string GridTable::textMatrix(int row, int col) const {
    checkCell(row, col);
    return cell(row, col).text;
}

void GridTable::setTextMatrix(int row, int col, std::string_view text) {
    checkCell(row, col);
    cell(row, col).text = text;
    changed(Change::Contents);
}

// Applies edit to the current cell or, with the repeat style, to each cell of the selection as
// widened by the mode. The check for a current cell comes first because the range would otherwise
// start at -1. The observer is told once, after the last cell.
template <class Edit>
void GridTable::fill(Edit&& edit) {
    requireCurrent();
    Range range = fillStyle_ == flexFillRepeat ? selection() : Range{row_, col_, row_, col_};
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int col = range.left; col <= range.right; ++col)
            edit(cell(row, col));
    }
    changed(Change::Contents);
}

std::int32_t GridTable::cellBackColor() const {
    requireCurrent();
    return cellBackColor(row_, col_);
}

void GridTable::setCellBackColor(std::int32_t color) {
    requireColor(color);
    fill([color](Cell& cell) { cell.backColor = color; });
}

std::int32_t GridTable::cellForeColor() const {
    requireCurrent();
    return cellForeColor(row_, col_);
}

void GridTable::setCellForeColor(std::int32_t color) {
    requireColor(color);
    fill([color](Cell& cell) { cell.foreColor = color; });
}

bool GridTable::cellFontBold() const {
    requireCurrent();
    return cell(row_, col_).bold;
}

void GridTable::setCellFontBold(bool bold) {
    fill([bold](Cell& cell) { cell.bold = bold; });
}

void GridTable::setFillStyle(int style) {
    requireValue(style == flexFillSingle || style == flexFillRepeat);
    fillStyle_ = style;
}

std::int32_t GridTable::cellBackColor(int row, int col) const {
    checkCell(row, col);
    // The fallback is chosen on each read, so cells without a colour of their own follow later
    // changes to the grid's colours and to the number of fixed rows or columns.
    return cell(row, col).backColor.value_or(isFixed(row, col) ? backColorFixed_ : backColor_);
}

void GridTable::setCellBackColor(int row, int col, std::int32_t color) {
    checkCell(row, col);
    requireColor(color);
    cell(row, col).backColor = color;
    changed(Change::Contents);
}

std::int32_t GridTable::cellForeColor(int row, int col) const {
    checkCell(row, col);
    return cell(row, col).foreColor.value_or(isFixed(row, col) ? foreColorFixed_ : foreColor_);
}

void GridTable::setCellForeColor(int row, int col, std::int32_t color) {
    checkCell(row, col);
    requireColor(color);
    cell(row, col).foreColor = color;
    changed(Change::Contents);
}

bool GridTable::cellFontBold(int row, int col) const {
    checkCell(row, col);
    return cell(row, col).bold;
}

void GridTable::setCellFontBold(int row, int col, bool bold) {
    checkCell(row, col);
    cell(row, col).bold = bold;
    changed(Change::Contents);
}

void GridTable::setColor(std::int32_t& property, std::int32_t color) {
    requireColor(color);
    property = color;
    changed(Change::Contents);
}

void GridTable::setBackColor(std::int32_t color) {
    setColor(backColor_, color);
}
void GridTable::setForeColor(std::int32_t color) {
    setColor(foreColor_, color);
}
void GridTable::setBackColorFixed(std::int32_t color) {
    setColor(backColorFixed_, color);
}
void GridTable::setForeColorFixed(std::int32_t color) {
    setColor(foreColorFixed_, color);
}
void GridTable::setBackColorSel(std::int32_t color) {
    setColor(backColorSel_, color);
}
void GridTable::setForeColorSel(std::int32_t color) {
    setColor(foreColorSel_, color);
}
void GridTable::setBackColorBkg(std::int32_t color) {
    setColor(backColorBkg_, color);
}
void GridTable::setGridColor(std::int32_t color) {
    setColor(gridColor_, color);
}
void GridTable::setGridColorFixed(std::int32_t color) {
    setColor(gridColorFixed_, color);
}

int GridTable::colWidth(int col) const {
    checkCol(col);
    return columns_[col].width;
}

void GridTable::setColWidth(int col, int twips) {
    checkCol(col);
    requireValue(twips >= -1);
    columns_[col].width = twips;
    // An explicit width ends the fitting to the caption, even when it is -1: the column then has
    // the default width but no caption to fit.
    columns_[col].captionToFit.clear();
    changed(Change::Layout);
}

int GridTable::rowHeight(int row) const {
    checkRow(row);
    return rows_[row].height;
}

void GridTable::setRowHeight(int row, int twips) {
    checkRow(row);
    requireValue(twips >= -1);
    rows_[row].height = twips;
    changed(Change::Layout);
}

int GridTable::colAlignment(int col) const {
    checkCol(col);
    return columns_[col].alignment;
}

void GridTable::setColAlignment(int col, int alignment) {
    checkCol(col);
    requireValue(alignment >= flexAlignLeftTop && alignment <= flexAlignGeneral);
    columns_[col].alignment = alignment;
    changed(Change::Contents);
}

// Given "|<Name|>Sum", column 0 gets an empty text and keeps its width, column 1 is aligned left
// with "Name" and column 2 right with "Sum". An entry without a mark keeps the column's alignment.
void GridTable::setFormatString(std::string_view format) {
    std::vector<std::string_view> entries = splitAt(format, '|');
    // Columns and row 0 must exist before the loop, which writes to cell(0, col) and holds a
    // reference into columns_ that a resize could invalidate.
    if (static_cast<int>(entries.size()) > cols()) setCols(static_cast<int>(entries.size()));
    if (rows() == 0) setRows(1);
    for (int col = 0; col < static_cast<int>(entries.size()); ++col) {
        std::string_view caption = entries[col];
        Column& column = columns_[col];
        int alignment = caption.empty() ? -1 : alignmentOfMark(caption.front());
        if (alignment >= 0) {
            column.alignment = alignment;
            caption.remove_prefix(1);
        }
        cell(0, col).text = caption;
        if (!caption.empty()) {
            column.width = -1;
            column.captionToFit = caption;
        }
    }
    formatString_ = format;
    changed(Change::Layout);
}

const std::string& GridTable::captionToFit(int col) const {
    checkCol(col);
    return columns_[col].captionToFit;
}

void GridTable::addItem(std::string_view text, int index) {
    int at = index == -1 ? rows() : index;
    // Inserting at fixedRows_ is allowed and gives the first scrollable row; at equal to rows()
    // appends. With one fixed row and four rows, 1 to 4 are valid.
    if (at < fixedRows_ || at > rows()) throwInvalidIndex();
    Row added{std::vector<Cell>(columns_.size())};
    // The texts between tabs fill the cells from the left; those beyond the last column
    // are dropped. Taken straight from the text: a scan adds a row for every procedure.
    for (Cell& cell : added.cells) {
        std::size_t tab = text.find('\t');
        cell.text = text.substr(0, tab);
        if (tab == std::string_view::npos) break;
        text.remove_prefix(tab + 1);
    }
    rows_.insert(rows_.begin() + at, std::move(added));
    // The current cell keeps its number, not its text: with row 3 current, an insert at 2 leaves 3
    // current, which now holds the former row 2.
    keepCurrentInside();
    changed(Change::Layout);
}

void GridTable::removeItem(int row) {
    // Refusing fixed rows also guarantees that at least fixedRows_ rows remain after the removal.
    if (row < fixedRows_ || row >= rows()) throwInvalidIndex();
    rows_.erase(rows_.begin() + row);
    keepCurrentInside();
    changed(Change::Layout);
}

void GridTable::clear() {
    // Fixed rows are emptied too, so captions disappear. Row heights, column widths, alignments
    // and the stored format string stay.
    for (Row& row : rows_) {
        std::fill(row.cells.begin(), row.cells.end(), Cell{});
        row.group = false;
        row.data = 0;
    }
    changed(Change::Contents);
}

bool GridTable::isGroupRow(int row) const {
    checkRow(row);
    return rows_[row].group;
}

void GridTable::setGroupRow(int row, bool group) {
    checkRow(row);
    rows_[row].group = group;
    changed(Change::Contents);
}

std::int32_t GridTable::rowData(int row) const {
    checkRow(row);
    return rows_[row].data;
}

void GridTable::setRowData(int row, std::int32_t value) {
    checkRow(row);
    rows_[row].data = value;
}

void GridTable::moveCurrent(int row, int col, int rowSel, int colSel) {
    bool cellMoves = row != row_ || col != col_;
    // A move to the same place raises nothing. If only the selection's other corner differs,
    // SelChange is the only event.
    if (!cellMoves && rowSel == rowSel_ && colSel == colSel_) return;
    if (cellMoves) {
        // Raised before the new position is stored, so a handler still reads the cell being left.
        // A position the handler sets itself is overwritten below.
        raise(CellEvent::LeaveCell);
        // A handler may have shrunk the table meanwhile.
        if (std::max(row, rowSel) >= rows() || std::max(col, colSel) >= cols()) return;
    }
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    changed(Change::Contents);
    if (cellMoves) {
        raise(CellEvent::RowColChange);
        raise(CellEvent::EnterCell);
    }
    raise(CellEvent::SelChange);
}

// Structural changes keep the current cell's numbers where they still exist; a table
// that gains its first row or column gets a current cell, one that loses its last has
// none.
void GridTable::keepCurrentInside() {
    // Handles one dimension at a time. With current 4, selected 2 and a new count of 3, current
    // becomes 2 and selected stays 2.
    auto keep = [](int& current, int& selected, int count, int first) {
        if (count == 0) {
            current = selected = -1;
            return;
        }
        // A table can lose its last row or column only when none is fixed, so the first one
        // regained makes 0 current. The selection is set second because it may copy the new
        // current value.
        current = current < 0 ? std::min(first, count - 1) : std::min(current, count - 1);
        selected = selected < 0 ? current : std::min(selected, count - 1);
    };
    keep(row_, rowSel_, rows(), fixedRows_);
    keep(col_, colSel_, cols(), fixedCols_);
}

}  // namespace runtime
