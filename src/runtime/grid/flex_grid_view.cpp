// The grid's geometry, scrolling and painting.

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "runtime/ansi.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/vb_error.h"
#include "runtime/vb_qcolor.h"

namespace runtime {

namespace {

// Used for a column with neither a set width nor a caption to fit; shownColWidth reports it as 64
// * 15 = 960 twips.
constexpr int kDefaultColWidthPixels = 64;

int pixelsOf(int twips) {
    // Rounds to the nearest pixel: 22 twips give 1, 23 give 2. Callers pass no negative values,
    // which mean "not set".
    return (twips + FlexGrid::kTwipsPerPixel / 2) / FlexGrid::kTwipsPerPixel;
}

// The last index the first scrollable item can have while the items from it to the
// end still fit into extent (minus the fixed items) - so no blank space is scrolled in.
int lastFirstItem(const std::vector<int>& starts, int fixed, int count, int extent) {
    if (count <= fixed) return fixed;
    // starts holds count + 1 edges. With one fixed row and five rows of 20 pixels in an extent of
    // 70, 50 are available: rows 3 and 4 need 40 and fit, adding row 2 would need 60, so the
    // result is 3.
    int available = extent - starts[fixed];
    // Starting from the last item keeps it reachable even when it alone is larger than the space.
    int first = count - 1;
    while (first > fixed && starts[count] - starts[first - 1] <= available)
        --first;
    return first;
}

// The item whose span holds position, searching from item first on; -1 past the end.
int itemAt(const std::vector<int>& starts, int first, int position) {
    auto from = starts.begin() + first;
    // Finds the first edge beyond position; the item before it holds the position. Hidden items
    // have no span and are passed over: with edges 0, 20, 20, 40, position 20 gives item 2, not
    // the hidden item 1.
    auto after = std::upper_bound(from, starts.end(), position);
    if (after == from || after == starts.end()) return -1;
    return static_cast<int>(after - starts.begin()) - 1;
}

Qt::Alignment textAlignment(int alignment, const QString& text) {
    if (alignment == GridTable::flexAlignGeneral) {
        bool number = false;
        // Read in the C locale, so what counts as a number does not depend on the user's settings:
        // "12.5" goes to the right, "abc" to the left.
        QLocale::c().toDouble(text.trimmed(), &number);
        alignment = number ? GridTable::flexAlignRightCenter : GridTable::flexAlignLeftCenter;
    }
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The value counts down each column of positions in threes, so 4 is 4 / 3 = 1 and 4 % 3 = 1,
    // centred both ways. It must lie in 0 to 8 here.
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

}  // namespace

int FlexGrid::defaultRowHeightPixels() const {
    return QFontMetrics(font()).height() + 4;
}

int FlexGrid::rowHeightPixels(int row) const {
    int twips = table_.rowHeight(row);
    // A negative height means none is set; 0 is a real height and hides the row.
    return twips >= 0 ? pixelsOf(twips) : defaultRowHeightPixels();
}

// A column captioned by the format string is as wide as its caption until a width is
// set for it.
int FlexGrid::colWidthPixels(int col) const {
    int twips = table_.colWidth(col);
    if (twips >= 0) return pixelsOf(twips);
    const std::string& caption = table_.captionToFit(col);
    if (caption.empty()) return kDefaultColWidthPixels;
    // Matches what paintCell takes off: 3 pixels on the left and 3 on the right plus the grid
    // line. A caption of 50 pixels gives a column of 57.
    return QFontMetrics(font()).horizontalAdvance(fromAnsi(caption)) + 2 * kTextPadding + 1;
}

int FlexGrid::shownColWidth(int col) const {
    int twips = table_.colWidth(col);
    // A set width is returned unrounded: 1000 twips stay 1000, though the column is drawn 67
    // pixels wide, which is 1005.
    return twips >= 0 ? twips : colWidthPixels(col) * kTwipsPerPixel;
}

int FlexGrid::shownRowHeight(int row) const {
    int twips = table_.rowHeight(row);
    return twips >= 0 ? twips : rowHeightPixels(row) * kTwipsPerPixel;
}

// Rebuilds the running sums of heights and widths if something has changed since the last use.
// Heights 20, 0 and 30 give 0, 20, 20, 50, so a row's size is the difference of two neighbours and
// the last entry is the total. It is const because painting and hit tests call it.
void FlexGrid::ensurePositions() const {
    if (!positionsDirty_) return;
    // Measured once, not per row, since the font is the same for all rows.
    int defaultHeight = defaultRowHeightPixels();
    int rows = table_.rows();
    rowTops_.assign(rows + 1, 0);
    for (int row = 0; row < rows; ++row) {
        int twips = table_.rowHeight(row);
        rowTops_[row + 1] = rowTops_[row] + (twips >= 0 ? pixelsOf(twips) : defaultHeight);
    }
    int cols = table_.cols();
    colLefts_.assign(cols + 1, 0);
    for (int col = 0; col < cols; ++col)
        colLefts_[col + 1] = colLefts_[col] + colWidthPixels(col);
    positionsDirty_ = false;
}

// Bulk changes (thousands of AddItem calls) cost one layout pass, not one each; with
// redraw off even the scroll bars wait until it comes on again.
void FlexGrid::scheduleLayout() {
    // Marked at once, so cell places asked for before the posted call runs are already measured
    // anew; just the scroll bars wait.
    positionsDirty_ = true;
    if (layoutPosted_) return;
    layoutPosted_ = true;
    // Queued with the grid as context, so Qt drops the call if the grid is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so a change made while it runs can post another pass.
            layoutPosted_ = false;
            if (redraw_) shielded("Layout", [this] { syncScrollBars(); });
        },
        Qt::QueuedConnection);
}

// The bars count rows and columns, not pixels, and value 0 is the first scrollable one. With 10
// rows, one fixed and lastTop 7, the range is 0 to 6 and a page is 3 rows. Narrowing the range can
// lower the value, which scrolls the grid.
void FlexGrid::syncScrollBars() {
    ensurePositions();
    QSize area = viewport()->size();
    int rows = table_.rows();
    int fixedRows = table_.fixedRows();
    int lastTop = lastFirstItem(rowTops_, fixedRows, rows, area.height());
    verticalScrollBar()->setRange(0, lastTop - fixedRows);
    verticalScrollBar()->setPageStep(std::max(1, rows - lastTop));
    int cols = table_.cols();
    int fixedCols = table_.fixedCols();
    int lastLeft = lastFirstItem(colLefts_, fixedCols, cols, area.width());
    horizontalScrollBar()->setRange(0, lastLeft - fixedCols);
    horizontalScrollBar()->setPageStep(std::max(1, cols - lastLeft));
}

int FlexGrid::topRow() const {
    int fixed = table_.fixedRows();
    // The table can shrink before the bars are brought up to date: value 6 with one fixed row and
    // 3 rows left gives 2, not 7. The inner max keeps the bounds in order when every row is fixed.
    return std::clamp(fixed + verticalScrollBar()->value(), fixed,
                      std::max(fixed, table_.rows() - 1));
}

void FlexGrid::setTopRow(int row) {
    // Rows added since the last layout must be in the range first, or the bar would cut the new
    // value to the old end. The bar itself limits a row that is out of range.
    syncScrollBars();
    verticalScrollBar()->setValue(row - table_.fixedRows());
}

int FlexGrid::leftCol() const {
    int fixed = table_.fixedCols();
    return std::clamp(fixed + horizontalScrollBar()->value(), fixed,
                      std::max(fixed, table_.cols() - 1));
}

void FlexGrid::setLeftCol(int col) {
    syncScrollBars();
    horizontalScrollBar()->setValue(col - table_.fixedCols());
}

int FlexGrid::rowY(int row) const {
    ensurePositions();
    int fixed = table_.fixedRows();
    // Scrollable rows are placed relative to the top row, below the fixed ones. With rows of 20
    // pixels, one fixed and top row 3, row 4 is at 80 - 60 + 20 = 40.
    return row < fixed ? rowTops_[row] : rowTops_[row] - rowTops_[topRow()] + rowTops_[fixed];
}

int FlexGrid::colX(int col) const {
    ensurePositions();
    int fixed = table_.fixedCols();
    return col < fixed ? colLefts_[col] : colLefts_[col] - colLefts_[leftCol()] + colLefts_[fixed];
}

QRect FlexGrid::cellRect(int row, int col) const {
    return QRect(colX(col), rowY(row), colLefts_[col + 1] - colLefts_[col],
                 rowTops_[row + 1] - rowTops_[row]);
}

// The reverse of rowY: a point in the fixed band is looked up as it is, one below it is shifted by
// the scrolled distance. With rows of 20 pixels, one fixed and top row 3, y 45 becomes 85, which
// is row 4.
int FlexGrid::rowAt(int y) const {
    ensurePositions();
    int fixedHeight = rowTops_[table_.fixedRows()];
    if (y < fixedHeight) return itemAt(rowTops_, 0, y);
    int top = topRow();
    return itemAt(rowTops_, top, y - fixedHeight + rowTops_[top]);
}

int FlexGrid::colAt(int x) const {
    ensurePositions();
    int fixedWidth = colLefts_[table_.fixedCols()];
    if (x < fixedWidth) return itemAt(colLefts_, 0, x);
    int left = leftCol();
    return itemAt(colLefts_, left, x - fixedWidth + colLefts_[left]);
}

void FlexGrid::ensureVisible(int row, int col) {
    // Brings both the positions and the bar ranges up to date, as the loops below read the
    // positions directly and setValue is limited by the range.
    syncScrollBars();
    QSize area = viewport()->size();
    int fixedRows = table_.fixedRows();
    if (row >= fixedRows) {
        // Scrolls no further than needed. A row above the view becomes the top row; for one below,
        // top grows until it fits. With rows of 20 pixels, one fixed and 80 available, going from
        // top 1 to row 6 ends at top 3. A row taller than the space is shown from its top edge.
        int top = std::min(topRow(), row);
        int available = area.height() - rowTops_[fixedRows];
        while (top < row && rowTops_[row + 1] - rowTops_[top] > available)
            ++top;
        verticalScrollBar()->setValue(top - fixedRows);
    }
    int fixedCols = table_.fixedCols();
    if (col >= fixedCols) {
        int left = std::min(leftCol(), col);
        int available = area.width() - colLefts_[fixedCols];
        while (left < col && colLefts_[col + 1] - colLefts_[left] > available)
            ++left;
        horizontalScrollBar()->setValue(left - fixedCols);
    }
}

QRect FlexGrid::currentCellArea() {
    int row = table_.row();
    int col = table_.col();
    if (row < 0 || col < 0) throw VbError(vberr::InvalidPropertyValue);
    // Scrolling comes before measuring, since cellRect depends on the top row and left column.
    ensureVisible(row, col);
    // Moves from viewport to grid coordinates by adding the frame around the viewport.
    return cellRect(row, col).translated(viewport()->geometry().topLeft());
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    shielded("Resize", [this] { syncScrollBars(); });
}

// The deltas are ignored and the whole view is painted anew, because the fixed cells must not move
// with the rest.
void FlexGrid::scrollContentsBy(int, int) {
    shielded("Scroll", [this] {
        // The editor sits at fixed viewport pixels and would otherwise stay behind over another
        // cell.
        finishEdit(true);
        refresh();
        emit scroll();
    });
}

void FlexGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Standard row heights and caption widths are measured in the font, so the positions must be
    // computed again.
    if (event->type() == QEvent::FontChange) scheduleLayout();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) refresh();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The focus frame, and the highlight in flexHighlightWithFocus mode, depend on the focus.
    refresh();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    refresh();
}

void FlexGrid::paintEvent(QPaintEvent* event) {
    shielded("Paint", [&] {
        QPainter painter(viewport());
        if (!redraw_ && !frozen_.isNull()) {
            // Fills what the frozen picture does not cover, for instance when the grid has grown
            // since it was taken.
            painter.fillRect(event->rect(), toQColor(table_.backColorBkg()));
            painter.drawPixmap(0, 0, frozen_);
            return;
        }
        paintGrid(painter, event->rect());
    });
}

bool FlexGrid::isHighlighted(int row, int col) const {
    int currentRow = table_.row();
    int currentCol = table_.col();
    if (highLight_ == flexHighlightNever || currentRow < 0 || currentCol < 0) return false;
    // While a cell is edited the editor is the focus proxy and hasFocus() answers for it, so the
    // highlight stays.
    if (highLight_ == flexHighlightWithFocus && !hasFocus()) return false;
    GridTable::Range range = table_.selection();
    if (row < range.top || row > range.bottom || col < range.left || col > range.right) {
        return false;
    }
    // The current cell shows its focus frame instead, as long as it has one.
    return row != currentRow || col != currentCol || focusRect_ == flexFocusNone;
}

void FlexGrid::paintGrid(QPainter& painter, const QRect& area) const {
    // Needed first, because colLefts_ and rowTops_ are read directly below.
    ensurePositions();
    painter.fillRect(area, toQColor(table_.backColorBkg()));
    QSize size = viewport()->size();

    std::vector<int> visibleRows;
    for (int row = 0; row < table_.fixedRows(); ++row)
        visibleRows.push_back(row);
    // Stops at the first row below the viewport, so the cost depends on what is shown and not on
    // the table's size.
    for (int row = topRow(); row < table_.rows() && rowY(row) < size.height(); ++row) {
        visibleRows.push_back(row);
    }
    std::vector<int> visibleCols;
    for (int col = 0; col < table_.fixedCols(); ++col)
        visibleCols.push_back(col);
    for (int col = leftCol(); col < table_.cols() && colX(col) < size.width(); ++col) {
        visibleCols.push_back(col);
    }
    if (visibleCols.empty()) return;
    // The last pixel of the last visible column, where group bands end.
    int right = colX(visibleCols.back()) + colLefts_[visibleCols.back() + 1] -
                colLefts_[visibleCols.back()] - 1;

    for (int row : visibleRows) {
        // A group row is painted as one band over all visible columns in place of its cells.
        if (table_.isGroupRow(row)) {
            QRect band(0, rowY(row), right + 1, rowTops_[row + 1] - rowTops_[row]);
            if (band.height() > 0 && band.intersects(area)) paintGroupRow(painter, row, band);
            continue;
        }
        for (int col : visibleCols) {
            QRect rect = cellRect(row, col);
            // Hidden rows and columns give empty rectangles and are left out.
            if (!rect.isEmpty() && rect.intersects(area)) paintCell(painter, row, col, rect);
        }
    }
    // Painted last, so that no cell's background covers the frame.
    paintFocus(painter);
}

void FlexGrid::paintCell(QPainter& painter, int row, int col, const QRect& rect) const {
    bool fixed = table_.isFixed(row, col);
    std::int32_t back = table_.cellBackColor(row, col);
    std::int32_t fore = table_.cellForeColor(row, col);
    if (!fixed && isHighlighted(row, col)) {
        back = table_.backColorSel();
        fore = table_.foreColorSel();
    }
    painter.fillRect(rect, toQColor(back));
    painter.setPen(toQColor(fixed ? table_.gridColorFixed() : table_.gridColor()));
    // Each cell draws its right and bottom line; the other two sides come from its neighbours, so
    // lines are not doubled.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    std::string ansi = table_.textMatrix(row, col);
    if (ansi.empty()) return;

    QString text = fromAnsi(ansi);
    // Starts from the grid's font for each cell, so bold does not carry over to the next.
    QFont cellFont = font();
    cellFont.setBold(table_.cellFontBold(row, col));
    painter.setFont(cellFont);
    painter.setPen(toQColor(fore));
    // Leaves room for the padding and the right and bottom lines: a cell 64 pixels wide has 57 for
    // text.
    QRect textRect = rect.adjusted(kTextPadding, 0, -kTextPadding - 1, -1);
    painter.drawText(textRect, textAlignment(table_.colAlignment(col), text) | Qt::TextSingleLine,
                     text);
}

void FlexGrid::paintGroupRow(QPainter& painter, int row, const QRect& band) const {
    painter.fillRect(band, toQColor(table_.backColorFixed()));
    painter.setPen(toQColor(table_.gridColorFixed()));
    painter.drawLine(band.bottomLeft(), band.bottomRight());

    // The caption is taken from column 1, or from column 0 when it is the sole one.
    int textCol = std::min(1, table_.cols() - 1);
    std::string text = table_.textMatrix(row, textCol);
    if (text.empty()) return;
    QRect textRect = band.adjusted(0, 0, -kTextPadding - 1, -1);
    // The text starts at its own column, moving with it when scrolled, but may run on to the end
    // of the band.
    textRect.setLeft(cellRect(row, textCol).left() + kTextPadding);
    // A scrolled-away caption must not be drawn over the fixed columns.
    int clipLeft = textCol >= table_.fixedCols() ? colLefts_[table_.fixedCols()] : 0;
    // Saved and restored so that the clipping does not cut off the cells painted afterwards.
    painter.save();
    painter.setClipRect(QRect(QPoint(clipLeft, band.top()), band.bottomRight()));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(toQColor(table_.foreColorFixed()));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fromAnsi(text));
    painter.restore();
}

void FlexGrid::paintFocus(QPainter& painter) const {
    int row = table_.row();
    int col = table_.col();
    if (focusRect_ == flexFocusNone || editing_ || row < 0 || col < 0 || !hasFocus()) return;
    QRect rect = cellRect(row, col);
    // The frame takes 4 pixels off each dimension, so a smaller cell has no room for it.
    if (rect.width() < 4 || rect.height() < 4) return;
    QPen pen(toQColor(table_.foreColor()));
    if (focusRect_ == flexFocusLight)
        pen.setStyle(Qt::DotLine);
    else
        pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // drawRect's outline reaches one pixel past the rectangle's size: in a cell 64 pixels wide a
    // thin frame runs from pixel 1 to 61 and stays clear of the grid line at 63.
    painter.drawRect(rect.adjusted(1, 1, -3, -3));
}

}  // namespace runtime
