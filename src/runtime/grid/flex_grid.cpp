#include "runtime/grid/flex_grid.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/vb_color.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

// A row or column that the grid does not have.
[[noreturn]] void throwInvalidIndex() {
    throw VbError(vberr::InvalidPropertyIndex);
}

void requireValue(bool valid) {
    if (!valid) throw VbError(vberr::InvalidPropertyValue);
}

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
            return FlexGrid::flexAlignLeftCenter;
        case '^':
            return FlexGrid::flexAlignCenterCenter;
        case '>':
            return FlexGrid::flexAlignRightCenter;
        default:
            return -1;
    }
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      rows_(2, Row{std::vector<Cell>(2)}),
      columns_(2),
      backColor_(vbWindowBackground),
      foreColor_(vbWindowText),
      backColorFixed_(vbButtonFace),
      foreColorFixed_(vbButtonText),
      backColorSel_(vbHighlight),
      foreColorSel_(vbHighlightText),
      backColorBkg_(vbWindowBackground),
      gridColor_(rgb(192, 192, 192)),
      gridColorFixed_(rgb(128, 128, 128)) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::shielded(const char* procedure, const std::function<void()>& body) {
    guarded("FlexGrid", procedure, [&](Guard&) { body(); });
}

void FlexGrid::setRows(int count) {
    requireValue(count >= fixedRows_);
    rows_.resize(count, Row{std::vector<Cell>(columns_.size())});
    keepCurrentInside();
    tableChanged();
}

void FlexGrid::setCols(int count) {
    requireValue(count >= fixedCols_);
    for (Row& row : rows_)
        row.cells.resize(count);
    columns_.resize(count);
    keepCurrentInside();
    tableChanged();
}

void FlexGrid::setFixedRows(int count) {
    requireValue(count >= 0 && count <= rows());
    fixedRows_ = count;
    tableChanged();
}

void FlexGrid::setFixedCols(int count) {
    requireValue(count >= 0 && count <= cols());
    fixedCols_ = count;
    tableChanged();
}

void FlexGrid::setRow(int row) {
    requireValue(row >= 0 && row < rows());
    moveCurrent(row, col_, row, colSel_);
}

void FlexGrid::setCol(int col) {
    requireValue(col >= 0 && col < cols());
    moveCurrent(row_, col, rowSel_, col);
}

void FlexGrid::setRowSel(int row) {
    requireValue(row >= 0 && row < rows());
    moveCurrent(row_, col_, row, colSel_);
}

void FlexGrid::setColSel(int col) {
    requireValue(col >= 0 && col < cols());
    moveCurrent(row_, col_, rowSel_, col);
}

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) throwInvalidIndex();
}

void FlexGrid::requireCurrent() const {
    requireValue(row_ >= 0 && col_ >= 0);
}

std::string FlexGrid::text() const {
    requireCurrent();
    return cell(row_, col_).text;
}

void FlexGrid::setText(std::string_view text) {
    requireCurrent();
    cell(row_, col_).text = text;
    refresh();
}

std::string FlexGrid::textMatrix(int row, int col) const {
    checkCell(row, col);
    return cell(row, col).text;
}

void FlexGrid::setTextMatrix(int row, int col, std::string_view text) {
    checkCell(row, col);
    cell(row, col).text = text;
    refresh();
}

FlexGrid::Range FlexGrid::selection() const {
    Range range{std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                std::max(col_, colSel_)};
    if (selectionMode_ == flexSelectionByRow) {
        range.left = std::min(fixedCols_, cols() - 1);
        range.right = cols() - 1;
    } else if (selectionMode_ == flexSelectionByColumn) {
        range.top = std::min(fixedRows_, rows() - 1);
        range.bottom = rows() - 1;
    }
    return range;
}

template <class Change>
void FlexGrid::fill(Change&& change) {
    requireCurrent();
    Range range = fillStyle_ == flexFillRepeat ? selection() : Range{row_, col_, row_, col_};
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int col = range.left; col <= range.right; ++col)
            change(cell(row, col));
    }
    refresh();
}

std::int32_t FlexGrid::cellBackColor() const {
    requireCurrent();
    return cell(row_, col_).backColor.value_or(isFixed(row_, col_) ? backColorFixed_ : backColor_);
}

void FlexGrid::setCellBackColor(std::int32_t color) {
    toQColor(color);  // refuses what is no colour before anything changes
    fill([color](Cell& cell) { cell.backColor = color; });
}

std::int32_t FlexGrid::cellForeColor() const {
    requireCurrent();
    return cell(row_, col_).foreColor.value_or(isFixed(row_, col_) ? foreColorFixed_ : foreColor_);
}

void FlexGrid::setCellForeColor(std::int32_t color) {
    toQColor(color);
    fill([color](Cell& cell) { cell.foreColor = color; });
}

bool FlexGrid::cellFontBold() const {
    requireCurrent();
    return cell(row_, col_).bold;
}

void FlexGrid::setCellFontBold(bool bold) {
    fill([bold](Cell& cell) { cell.bold = bold; });
}

void FlexGrid::setFillStyle(int style) {
    requireValue(style == flexFillSingle || style == flexFillRepeat);
    fillStyle_ = style;
}

void FlexGrid::setColor(std::int32_t& property, std::int32_t color) {
    toQColor(color);
    property = color;
    refresh();
}

void FlexGrid::setBackColor(std::int32_t color) {
    setColor(backColor_, color);
}
void FlexGrid::setForeColor(std::int32_t color) {
    setColor(foreColor_, color);
}
void FlexGrid::setBackColorFixed(std::int32_t color) {
    setColor(backColorFixed_, color);
}
void FlexGrid::setForeColorFixed(std::int32_t color) {
    setColor(foreColorFixed_, color);
}
void FlexGrid::setBackColorSel(std::int32_t color) {
    setColor(backColorSel_, color);
}
void FlexGrid::setForeColorSel(std::int32_t color) {
    setColor(foreColorSel_, color);
}
void FlexGrid::setBackColorBkg(std::int32_t color) {
    setColor(backColorBkg_, color);
}
void FlexGrid::setGridColor(std::int32_t color) {
    setColor(gridColor_, color);
}
void FlexGrid::setGridColorFixed(std::int32_t color) {
    setColor(gridColorFixed_, color);
}

void FlexGrid::setRedraw(bool redraw) {
    if (redraw == redraw_) return;
    if (!redraw) {
        // Taken while painting is still on: this is what stays on screen meanwhile.
        frozen_ = isVisible() ? viewport()->grab() : QPixmap();
        redraw_ = false;
        return;
    }
    redraw_ = true;
    frozen_ = QPixmap();
    syncScrollBars();
    viewport()->update();
}

int FlexGrid::colWidth(int col) const {
    if (col < 0 || col >= cols()) throwInvalidIndex();
    int width = columns_[col].width;
    return width >= 0 ? width : colWidthPixels(col) * kTwipsPerPixel;
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols()) throwInvalidIndex();
    requireValue(twips >= -1);
    columns_[col].width = twips;
    tableChanged();
}

int FlexGrid::rowHeight(int row) const {
    if (row < 0 || row >= rows()) throwInvalidIndex();
    int height = rows_[row].height;
    return height >= 0 ? height : rowHeightPixels(row) * kTwipsPerPixel;
}

void FlexGrid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rows()) throwInvalidIndex();
    requireValue(twips >= -1);
    rows_[row].height = twips;
    tableChanged();
}

int FlexGrid::colAlignment(int col) const {
    if (col < 0 || col >= cols()) throwInvalidIndex();
    return columns_[col].alignment;
}

void FlexGrid::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= cols()) throwInvalidIndex();
    requireValue(alignment >= flexAlignLeftTop && alignment <= flexAlignGeneral);
    columns_[col].alignment = alignment;
    refresh();
}

void FlexGrid::setFormatString(std::string_view format) {
    std::vector<std::string_view> entries = splitAt(format, '|');
    if (static_cast<int>(entries.size()) > cols()) setCols(static_cast<int>(entries.size()));
    if (rows() == 0) setRows(1);
    QFontMetrics metrics(font());
    for (int col = 0; col < static_cast<int>(entries.size()); ++col) {
        std::string_view caption = entries[col];
        int alignment = caption.empty() ? -1 : alignmentOfMark(caption.front());
        if (alignment >= 0) {
            columns_[col].alignment = alignment;
            caption.remove_prefix(1);
        }
        cell(0, col).text = caption;
        if (!caption.empty()) {
            int pixels = metrics.horizontalAdvance(fromAnsi(caption)) + 2 * kTextPadding + 1;
            columns_[col].width = pixels * kTwipsPerPixel;
        }
    }
    formatString_ = format;
    tableChanged();
}

int FlexGrid::cellLeft() {
    return currentCellArea().left() * kTwipsPerPixel;
}
int FlexGrid::cellTop() {
    return currentCellArea().top() * kTwipsPerPixel;
}
int FlexGrid::cellWidth() {
    return currentCellArea().width() * kTwipsPerPixel;
}
int FlexGrid::cellHeight() {
    return currentCellArea().height() * kTwipsPerPixel;
}

void FlexGrid::addItem(std::string_view text, int index) {
    int at = index == -1 ? rows() : index;
    if (at < fixedRows_ || at > rows()) throwInvalidIndex();
    Row added{std::vector<Cell>(columns_.size())};
    std::vector<std::string_view> parts = splitAt(text, '\t');
    for (std::size_t col = 0; col < parts.size() && col < added.cells.size(); ++col) {
        added.cells[col].text = parts[col];
    }
    rows_.insert(rows_.begin() + at, std::move(added));
    keepCurrentInside();
    tableChanged();
}

void FlexGrid::removeItem(int row) {
    if (row < fixedRows_ || row >= rows()) throwInvalidIndex();
    rows_.erase(rows_.begin() + row);
    keepCurrentInside();
    tableChanged();
}

void FlexGrid::clear() {
    for (Row& row : rows_) {
        std::fill(row.cells.begin(), row.cells.end(), Cell{});
        row.group = false;
    }
    refresh();
}

bool FlexGrid::isGroupRow(int row) const {
    if (row < 0 || row >= rows()) throwInvalidIndex();
    return rows_[row].group;
}

void FlexGrid::setGroupRow(int row, bool group) {
    if (row < 0 || row >= rows()) throwInvalidIndex();
    rows_[row].group = group;
    refresh();
}

void FlexGrid::setMousePointer(int pointer) {
    requireValue((pointer >= 0 && pointer <= 15) || pointer == 99);
    mousePointer_ = pointer;
    applyPointer();
}

void FlexGrid::setMouseIcon(const QCursor& icon) {
    mouseIcon_ = icon;
    applyPointer();
}

void FlexGrid::setSelectionMode(int mode) {
    requireValue(mode >= flexSelectionFree && mode <= flexSelectionByColumn);
    selectionMode_ = mode;
    refresh();
}

void FlexGrid::setHighLight(int highLight) {
    requireValue(highLight >= flexHighlightNever && highLight <= flexHighlightWithFocus);
    highLight_ = highLight;
    refresh();
}

void FlexGrid::setFocusRect(int focusRect) {
    requireValue(focusRect >= flexFocusNone && focusRect <= flexFocusHeavy);
    focusRect_ = focusRect;
    refresh();
}

std::string FlexGrid::toolTipText() const {
    return toAnsi(toolTip());
}

void FlexGrid::setToolTipText(std::string_view text) {
    setToolTip(fromAnsi(text));
}

void FlexGrid::setEditable(bool editable) {
    if (!editable) finishEdit(true);
    editable_ = editable;
}

void FlexGrid::moveCurrent(int row, int col, int rowSel, int colSel) {
    bool cellMoves = row != row_ || col != col_;
    if (!cellMoves && rowSel == rowSel_ && colSel == colSel_) return;
    if (cellMoves) {
        shielded("LeaveCell", [&] { emit leaveCell(); });
        // A handler may have shrunk the table meanwhile.
        if (std::max(row, rowSel) >= rows() || std::max(col, colSel) >= cols()) return;
    }
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    refresh();
    if (cellMoves) {
        shielded("RowColChange", [&] { emit rowColChange(); });
        shielded("EnterCell", [&] { emit enterCell(); });
    }
    shielded("SelChange", [&] { emit selChange(); });
}

// Structural changes keep the current cell's numbers where they still exist; a table
// that gains its first row or column gets a current cell, one that loses its last has
// none.
void FlexGrid::keepCurrentInside() {
    auto keep = [](int& current, int& selected, int count, int first) {
        if (count == 0) {
            current = selected = -1;
            return;
        }
        current = current < 0 ? std::min(first, count - 1) : std::min(current, count - 1);
        selected = selected < 0 ? current : std::min(selected, count - 1);
    };
    keep(row_, rowSel_, rows(), fixedRows_);
    keep(col_, colSel_, cols(), fixedCols_);
}

void FlexGrid::tableChanged() {
    scheduleLayout();
    refresh();
}

void FlexGrid::refresh() {
    if (redraw_) viewport()->update();
}

}  // namespace runtime
