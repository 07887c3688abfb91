// The grid's geometry, scrolling and painting.

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "runtime/ansi.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/vb_color.h"

namespace runtime {

namespace {

constexpr int kDefaultColWidthPixels = 64;

int pixelsOf(int twips) {
    return (twips + FlexGrid::kTwipsPerPixel / 2) / FlexGrid::kTwipsPerPixel;
}

// The last index the first scrollable item can have while the items from it to the
// end still fit into extent (minus the fixed items) - so no blank space is scrolled in.
int lastFirstItem(const std::vector<int>& starts, int fixed, int count, int extent) {
    if (count <= fixed) return fixed;
    int available = extent - starts[fixed];
    int first = count - 1;
    while (first > fixed && starts[count] - starts[first - 1] <= available)
        --first;
    return first;
}

// The item whose span holds position, searching from item first on; -1 past the end.
int itemAt(const std::vector<int>& starts, int first, int position) {
    auto from = starts.begin() + first;
    auto after = std::upper_bound(from, starts.end(), position);
    if (after == from || after == starts.end()) return -1;
    return static_cast<int>(after - starts.begin()) - 1;
}

Qt::Alignment textAlignment(int alignment, const QString& text) {
    if (alignment == FlexGrid::flexAlignGeneral) {
        bool number = false;
        QLocale::c().toDouble(text.trimmed(), &number);
        alignment = number ? FlexGrid::flexAlignRightCenter : FlexGrid::flexAlignLeftCenter;
    }
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

}  // namespace

int FlexGrid::defaultRowHeightPixels() const {
    return QFontMetrics(font()).height() + 4;
}

int FlexGrid::rowHeightPixels(int row) const {
    int twips = rows_[row].height;
    return twips >= 0 ? pixelsOf(twips) : defaultRowHeightPixels();
}

int FlexGrid::colWidthPixels(int col) const {
    int twips = columns_[col].width;
    return twips >= 0 ? pixelsOf(twips) : kDefaultColWidthPixels;
}

void FlexGrid::ensurePositions() const {
    if (!positionsDirty_) return;
    int defaultHeight = defaultRowHeightPixels();
    rowTops_.assign(rows_.size() + 1, 0);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        int twips = rows_[row].height;
        rowTops_[row + 1] = rowTops_[row] + (twips >= 0 ? pixelsOf(twips) : defaultHeight);
    }
    colLefts_.assign(columns_.size() + 1, 0);
    for (int col = 0; col < cols(); ++col)
        colLefts_[col + 1] = colLefts_[col] + colWidthPixels(col);
    positionsDirty_ = false;
}

// Bulk changes (thousands of AddItem calls) cost one layout pass, not one each; with
// redraw off even the scroll bars wait until it comes on again.
void FlexGrid::scheduleLayout() {
    positionsDirty_ = true;
    if (layoutPosted_) return;
    layoutPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            layoutPosted_ = false;
            if (redraw_) shielded("Layout", [this] { syncScrollBars(); });
        },
        Qt::QueuedConnection);
}

void FlexGrid::syncScrollBars() {
    ensurePositions();
    QSize area = viewport()->size();
    int lastTop = lastFirstItem(rowTops_, fixedRows_, rows(), area.height());
    verticalScrollBar()->setRange(0, lastTop - fixedRows_);
    verticalScrollBar()->setPageStep(std::max(1, rows() - lastTop));
    int lastLeft = lastFirstItem(colLefts_, fixedCols_, cols(), area.width());
    horizontalScrollBar()->setRange(0, lastLeft - fixedCols_);
    horizontalScrollBar()->setPageStep(std::max(1, cols() - lastLeft));
}

int FlexGrid::topRow() const {
    return std::clamp(fixedRows_ + verticalScrollBar()->value(), fixedRows_,
                      std::max(fixedRows_, rows() - 1));
}

void FlexGrid::setTopRow(int row) {
    syncScrollBars();
    verticalScrollBar()->setValue(row - fixedRows_);
}

int FlexGrid::leftCol() const {
    return std::clamp(fixedCols_ + horizontalScrollBar()->value(), fixedCols_,
                      std::max(fixedCols_, cols() - 1));
}

void FlexGrid::setLeftCol(int col) {
    syncScrollBars();
    horizontalScrollBar()->setValue(col - fixedCols_);
}

int FlexGrid::rowY(int row) const {
    ensurePositions();
    return row < fixedRows_ ? rowTops_[row]
                            : rowTops_[row] - rowTops_[topRow()] + rowTops_[fixedRows_];
}

int FlexGrid::colX(int col) const {
    ensurePositions();
    return col < fixedCols_ ? colLefts_[col]
                            : colLefts_[col] - colLefts_[leftCol()] + colLefts_[fixedCols_];
}

QRect FlexGrid::cellRect(int row, int col) const {
    return QRect(colX(col), rowY(row), colLefts_[col + 1] - colLefts_[col],
                 rowTops_[row + 1] - rowTops_[row]);
}

int FlexGrid::rowAt(int y) const {
    ensurePositions();
    int fixedHeight = rowTops_[fixedRows_];
    if (y < fixedHeight) return itemAt(rowTops_, 0, y);
    int top = topRow();
    return itemAt(rowTops_, top, y - fixedHeight + rowTops_[top]);
}

int FlexGrid::colAt(int x) const {
    ensurePositions();
    int fixedWidth = colLefts_[fixedCols_];
    if (x < fixedWidth) return itemAt(colLefts_, 0, x);
    int left = leftCol();
    return itemAt(colLefts_, left, x - fixedWidth + colLefts_[left]);
}

void FlexGrid::ensureVisible(int row, int col) {
    syncScrollBars();
    QSize area = viewport()->size();
    if (row >= fixedRows_) {
        int top = std::min(topRow(), row);
        int available = area.height() - rowTops_[fixedRows_];
        while (top < row && rowTops_[row + 1] - rowTops_[top] > available)
            ++top;
        verticalScrollBar()->setValue(top - fixedRows_);
    }
    if (col >= fixedCols_) {
        int left = std::min(leftCol(), col);
        int available = area.width() - colLefts_[fixedCols_];
        while (left < col && colLefts_[col + 1] - colLefts_[left] > available)
            ++left;
        horizontalScrollBar()->setValue(left - fixedCols_);
    }
}

QRect FlexGrid::currentCellArea() {
    requireCurrent();
    ensureVisible(row_, col_);
    return cellRect(row_, col_).translated(viewport()->geometry().topLeft());
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    shielded("Resize", [this] { syncScrollBars(); });
}

void FlexGrid::scrollContentsBy(int, int) {
    shielded("Scroll", [this] {
        finishEdit(true);
        refresh();
        emit scroll();
    });
}

void FlexGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) scheduleLayout();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) refresh();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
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
            painter.fillRect(event->rect(), toQColor(backColorBkg_));
            painter.drawPixmap(0, 0, frozen_);
            return;
        }
        paintGrid(painter, event->rect());
    });
}

bool FlexGrid::isHighlighted(int row, int col) const {
    if (highLight_ == flexHighlightNever || row_ < 0 || col_ < 0) return false;
    if (highLight_ == flexHighlightWithFocus && !hasFocus()) return false;
    Range range = selection();
    if (row < range.top || row > range.bottom || col < range.left || col > range.right) {
        return false;
    }
    // The current cell shows its focus frame instead, as long as it has one.
    return row != row_ || col != col_ || focusRect_ == flexFocusNone;
}

void FlexGrid::paintGrid(QPainter& painter, const QRect& area) const {
    ensurePositions();
    painter.fillRect(area, toQColor(backColorBkg_));
    QSize size = viewport()->size();

    std::vector<int> visibleRows;
    for (int row = 0; row < fixedRows_; ++row)
        visibleRows.push_back(row);
    for (int row = topRow(); row < rows() && rowY(row) < size.height(); ++row) {
        visibleRows.push_back(row);
    }
    std::vector<int> visibleCols;
    for (int col = 0; col < fixedCols_; ++col)
        visibleCols.push_back(col);
    for (int col = leftCol(); col < cols() && colX(col) < size.width(); ++col) {
        visibleCols.push_back(col);
    }
    if (visibleCols.empty()) return;
    int right = colX(visibleCols.back()) + colLefts_[visibleCols.back() + 1] -
                colLefts_[visibleCols.back()] - 1;

    for (int row : visibleRows) {
        if (rows_[row].group) {
            QRect band(0, rowY(row), right + 1, rowTops_[row + 1] - rowTops_[row]);
            if (band.height() > 0 && band.intersects(area)) paintGroupRow(painter, row, band);
            continue;
        }
        for (int col : visibleCols) {
            QRect rect = cellRect(row, col);
            if (!rect.isEmpty() && rect.intersects(area)) paintCell(painter, row, col, rect);
        }
    }
    paintFocus(painter);
}

void FlexGrid::paintCell(QPainter& painter, int row, int col, const QRect& rect) const {
    const Cell& item = cell(row, col);
    bool fixed = isFixed(row, col);
    std::int32_t back = item.backColor.value_or(fixed ? backColorFixed_ : backColor_);
    std::int32_t fore = item.foreColor.value_or(fixed ? foreColorFixed_ : foreColor_);
    if (!fixed && isHighlighted(row, col)) {
        back = backColorSel_;
        fore = foreColorSel_;
    }
    painter.fillRect(rect, toQColor(back));
    painter.setPen(toQColor(fixed ? gridColorFixed_ : gridColor_));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (item.text.empty()) return;

    QString text = fromAnsi(item.text);
    QFont cellFont = font();
    cellFont.setBold(item.bold);
    painter.setFont(cellFont);
    painter.setPen(toQColor(fore));
    QRect textRect = rect.adjusted(kTextPadding, 0, -kTextPadding - 1, -1);
    painter.drawText(textRect, textAlignment(columns_[col].alignment, text) | Qt::TextSingleLine,
                     text);
}

void FlexGrid::paintGroupRow(QPainter& painter, int row, const QRect& band) const {
    painter.fillRect(band, toQColor(backColorFixed_));
    painter.setPen(toQColor(gridColorFixed_));
    painter.drawLine(band.bottomLeft(), band.bottomRight());

    int textCol = std::min(1, cols() - 1);
    const std::string& text = cell(row, textCol).text;
    if (text.empty()) return;
    QRect textRect = band.adjusted(0, 0, -kTextPadding - 1, -1);
    textRect.setLeft(cellRect(row, textCol).left() + kTextPadding);
    // A scrolled-away caption must not be drawn over the fixed columns.
    int clipLeft = textCol >= fixedCols_ ? colLefts_[fixedCols_] : 0;
    painter.save();
    painter.setClipRect(QRect(QPoint(clipLeft, band.top()), band.bottomRight()));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(toQColor(foreColorFixed_));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fromAnsi(text));
    painter.restore();
}

void FlexGrid::paintFocus(QPainter& painter) const {
    if (focusRect_ == flexFocusNone || editing_ || row_ < 0 || col_ < 0 || !hasFocus()) return;
    QRect rect = cellRect(row_, col_);
    if (rect.width() < 4 || rect.height() < 4) return;
    QPen pen(toQColor(foreColor_));
    if (focusRect_ == flexFocusLight)
        pen.setStyle(Qt::DotLine);
    else
        pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -3, -3));
}

}  // namespace runtime
