/*
 * Places text, shapes and tables on pages, from top to bottom and column by column. Text waits in
 * pending_ as measured pieces until its line ends, because the baseline depends on the tallest
 * piece; finishLine then turns the pieces into items. Table rows are placed as they come, but the
 * table stays open for further rows, and its lines are drawn when it closes or leaves a column.
 * finish has to be called at the end, since a line or table still open is otherwise left
 * incomplete.
 */
#include "runtime/print/page_layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/print/line_fit.h"

namespace runtime::printing {

namespace {

constexpr double kColumnGap = 288;   // between text columns
constexpr double kRunningGap = 144;  // between a header or footer and the body
constexpr double kCellPadX = 60;     // inside a table cell, left and right
constexpr double kCellPadY = 30;     // inside a table cell, above and below
constexpr double kTolerance = 0.01;
constexpr double kHairline = 10;

Shape line(double x1, double y1, double x2, double y2) {
    return {ShapeKind::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)), 0, kHairline, 0};
}

}  // namespace

// A table whose rows are still being written, and the part of it on the current page.
struct PageLayout::OpenTable {
    std::vector<TableColumn> columns;
    std::string formatKey;
    std::vector<TextRange> header;
    TableStyle style;
    double left = 0;
    double width = 0;
    // The segment on the current column.
    double top = 0;
    double headerBottom = -1;  // below the header row, when the segment has one
    std::vector<double> rowBottoms;
};

PageLayout::PageLayout(PrintDocument& document, const PageSetup& setup)
    : document_(document), setup_(setup) {
    startPage();
}

// Defined here, where OpenTable is complete, because destroying table_ needs the whole type.
PageLayout::~PageLayout() = default;

PageFrame PageLayout::frameOf(const PageSetup& setup) const {
    const QRectF& printable = document_.printable;
    PageFrame frame;
    double left = setup.marginLeft;
    double top = setup.marginTop;
    double right = document_.paper.width() - setup.marginRight;
    double bottom = document_.paper.height() - setup.marginBottom;
    frame.header = setup.header;
    frame.footer = setup.footer;
    // The header and footer stand in the margins; where these are too narrow for them,
    // the body gives way rather than be printed over.
    if (frame.header != kNoRunningText) {
        const TextStyle& style = document_.styles[document_.runningTexts[frame.header].style];
        // With a printable top of 240, a line spacing of 276 and the gap of 144, the body starts
        // no higher than 660: a top margin of 360 gives way, one of 1440 stays. The baseline is
        // then counted back from the body's top.
        top = std::max(top, printable.top() + style.lineSpacing() + kRunningGap);
        frame.headerBaseline = top - kRunningGap - style.descent();
    }
    if (frame.footer != kNoRunningText) {
        const TextStyle& style = document_.styles[document_.runningTexts[frame.footer].style];
        bottom = std::min(bottom, printable.bottom() - style.lineSpacing() - kRunningGap);
        frame.footerBaseline = bottom + kRunningGap + style.ascent();
    }
    // Margins that together exceed the paper still leave a body of one twip, so that it never
    // turns inside out.
    right = std::max(right, left + 1);
    bottom = std::max(bottom, top + 1);
    frame.body = QRectF(QPointF(left, top), QPointF(right, bottom));
    frame.columns = std::clamp(setup.columns, 1, 4);
    // The gap is given up in a narrow body so that columnWidth stays above zero: three columns
    // keep it only in a body wider than 864.
    frame.columnGap = frame.body.width() > kColumnGap * frame.columns ? kColumnGap : 0;
    frame.border = setup.border;
    return frame;
}

void PageLayout::startPage() {
    document_.pages.push_back({frameOf(setup_), {}, {}, {}});
    page_ = static_cast<int>(document_.pages.size()) - 1;
    column_ = 0;
    y_ = frame().body.top();
    mergeable_ = false;
}

void PageLayout::setPageSetup(const PageSetup& setup) {
    setup_ = setup;
}

void PageLayout::setRunningTexts(int header, int footer) {
    setup_.header = header;
    setup_.footer = footer;
    Page& current = page();
    bool untouched = current.texts.empty() && current.under.empty() && current.over.empty() &&
                     pending_.empty() && !table_ && column_ == 0 && y_ == current.frame.body.top();
    if (untouched) {
        // Nothing stands on the page yet: it gets the body the texts leave room for.
        current.frame = frameOf(setup_);
        y_ = current.frame.body.top();
        return;
    }
    // With something on the page its body stays, since items were placed by it; only the running
    // texts and their baselines change.
    PageFrame fresh = frameOf(setup_);
    current.frame.header = header;
    current.frame.footer = footer;
    current.frame.headerBaseline = fresh.headerBaseline;
    current.frame.footerBaseline = fresh.footerBaseline;
}

void PageLayout::nextColumn() {
    mergeable_ = false;
    if (column_ + 1 < frame().columns) {
        ++column_;
        y_ = frame().body.top();
        return;
    }
    startPage();
}

void PageLayout::makeRoom(double height) {
    const QRectF& body = frame().body;
    // At the top of a column nothing is gained by moving on, so content taller than the body stays
    // there instead of leaving empty columns behind.
    if (y_ + height > body.bottom() + kTolerance && y_ > body.top() + kTolerance) nextColumn();
}

void PageLayout::newPage() {
    closeTable();
    if (!pending_.empty()) finishLine(pending_.back().style);
    startPage();
}

void PageLayout::appendText(TextRange range, std::uint16_t style) {
    closeTable();
    QStringView text(document_.text);
    const TextStyle& textStyle = document_.styles[style];
    qsizetype pos = range.begin;
    while (pos < range.end) {
        LineFit fit =
            fitLine(textStyle, text, pos, range.end, x_, frame().columnWidth(), pending_.empty());
        // Nothing is added when a word has to move whole: with 2800 of 3000 used, a word of 400
        // only ends the line, and the next pass places it from 0. An empty line takes at least one
        // character, so the loop moves on.
        if (fit.end > pos) {
            pending_.push_back({{pos, fit.end}, style, x_, fit.width});
            x_ += fit.width;
            pos = fit.end;
        }
        // Text that ends without a break stays waiting, so the next call can go on in the same
        // line.
        if (fit.broken) finishLine(style);
    }
}

void PageLayout::endLine(std::uint16_t style) {
    closeTable();
    finishLine(style);
}

void PageLayout::finish() {
    closeTable();
    if (!pending_.empty()) finishLine(pending_.back().style);
}

void PageLayout::finishLine(std::uint16_t emptyStyle) {
    double ascent = 0;
    double descent = 0;
    double spacing = 0;
    if (pending_.empty()) {
        // An empty line is as high as the given style's spacing. With pieces waiting emptyStyle is
        // not read, so callers may then pass any style.
        spacing = document_.styles[emptyStyle].lineSpacing();
    }
    for (const Fragment& fragment : pending_) {
        const TextStyle& style = document_.styles[fragment.style];
        ascent = std::max(ascent, style.ascent());
        descent = std::max(descent, style.descent());
        spacing = std::max(spacing, style.lineSpacing());
    }
    // Pieces of different fonts can need more than the largest spacing: ascents of 200 and 180
    // with descents of 40 and 80 need 280, though neither piece alone needs more than 260.
    double height = std::max(spacing, ascent + descent);
    makeRoom(height);
    // Read after makeRoom, which may have moved to another column; the pieces' x counts from the
    // column's left edge and so moves along.
    double left = columnLeft();
    for (const Fragment& fragment : pending_) {
        TextItem item{static_cast<float>(left + fragment.x),
                      static_cast<float>(y_ + ascent),
                      static_cast<std::uint32_t>(fragment.range.begin),
                      static_cast<std::uint32_t>(fragment.range.end - fragment.range.begin),
                      fragment.style,
                      static_cast<std::uint8_t>(column_)};
        placeItem(item, fragment.width);
    }
    pending_.clear();
    mergeable_ = false;
    y_ += height;
    x_ = 0;
}

// Pieces written one after the other in one style become one item.
void PageLayout::placeItem(const TextItem& item, double width) {
    std::vector<TextItem>& texts = page().texts;
    if (mergeable_ && !texts.empty()) {
        TextItem& last = texts.back();
        // Joined only if both the characters and the positions follow on: an item of 5 characters
        // from 10 takes one that begins at 15, unless a jump in x lies between.
        if (last.style == item.style && last.baseline == item.baseline &&
            last.begin + last.length == item.begin &&
            std::abs(lastItemEnd_ - item.x) < kTolerance) {
            last.length += item.length;
            lastItemEnd_ += width;
            return;
        }
    }
    texts.push_back(item);
    lastItemEnd_ = item.x + width;
    mergeable_ = true;
}

double PageLayout::x() const {
    return columnLeft() + x_;
}

void PageLayout::setX(double x) {
    closeTable();
    const PageFrame& current = frame();
    int column = 0;
    while (column + 1 < current.columns && x >= current.columnLeft(column + 1))
        ++column;
    // Has to come before column_ changes, as finishLine places the pieces in the column it names.
    // Within the same column the line goes on waiting and continues at the new x.
    if (column != column_ && !pending_.empty()) finishLine(pending_.back().style);
    column_ = column;
    x_ = x - columnLeft();
    mergeable_ = false;
}

void PageLayout::setY(double y) {
    closeTable();
    if (!pending_.empty()) finishLine(pending_.back().style);
    y_ = y;
}

void PageLayout::addShape(const Shape& shape, bool overText) {
    closeTable();
    (overText ? page().over : page().under).push_back(shape);
}

void PageLayout::addTable(const std::vector<TableColumn>& columns, std::string_view formatKey,
                          const std::vector<TextRange>& header,
                          const std::vector<std::vector<TextRange>>& rows, const TableStyle& style,
                          bool append) {
    if (!pending_.empty()) finishLine(pending_.back().style);
    // A table that goes on keeps the columns, header and style it was opened with; of this call
    // only the rows and their shade are used.
    bool continues = append && table_ && table_->formatKey == formatKey;
    if (!continues) {
        closeTable();
        table_ = std::make_unique<OpenTable>();
        table_->columns = columns;
        table_->formatKey = std::string(formatKey);
        table_->header = header;
        table_->style = style;
        shareRoom(table_->columns, frame().columnWidth());
        for (const TableColumn& column : table_->columns)
            table_->width += column.width;
        startTableSegment();
        if (!header.empty()) placeRow(header, style.headerShade, true);
    }
    for (const auto& row : rows)
        placeRow(row, style.bodyShade, false);
}

// Runs again after each move to another column, as left and top differ there. In a room of 5000 a
// table of 3000 starts at 1000 when centred and at 2000 when set right; one wider than the room
// starts at the left edge.
void PageLayout::startTableSegment() {
    OpenTable& table = *table_;
    double room = frame().columnWidth();
    double offset = 0;
    if (table.style.align == 1) offset = (room - table.width) / 2;
    if (table.style.align == 2) offset = room - table.width;
    table.left = columnLeft() + std::max(0.0, offset);
    table.top = y_;
    table.headerBottom = -1;
    table.rowBottoms.clear();
}

// Must run before the layout moves on, while page() is still the page the segment stands on. A
// segment without rows draws nothing.
void PageLayout::endTableSegment() {
    OpenTable& table = *table_;
    if (table.rowBottoms.empty()) return;
    BorderLines lines = borderLines(table.style.border);
    double left = table.left;
    double right = table.left + table.width;
    double top = table.top;
    double bottom = table.rowBottoms.back();
    std::vector<Shape>& over = page().over;
    if (lines.top) over.push_back(line(left, top, right, top));
    if (lines.bottom) over.push_back(line(left, bottom, right, bottom));
    if (lines.sides) {
        over.push_back(line(left, top, left, bottom));
        over.push_back(line(right, top, right, bottom));
    }
    if (lines.inner) {
        double x = left;
        for (std::size_t i = 0; i + 1 < table.columns.size(); ++i) {
            x += table.columns[i].width;
            over.push_back(line(x, top, x, bottom));
        }
    }
    // The last row's bottom is left out, as it is the table's own edge. Without row lines, any
    // border style but 0 still gets a line under the header, unless no row follows it.
    if (lines.rows) {
        for (std::size_t i = 0; i + 1 < table.rowBottoms.size(); ++i)
            over.push_back(line(left, table.rowBottoms[i], right, table.rowBottoms[i]));
    } else if (table.style.border != 0 && table.headerBottom >= 0 && table.headerBottom < bottom) {
        over.push_back(line(left, table.headerBottom, right, table.headerBottom));
    }
    table.rowBottoms.clear();
}

void PageLayout::closeTable() {
    if (!table_) return;
    endTableSegment();
    table_.reset();
    x_ = 0;
    mergeable_ = false;
}

// Breaks the text of all cells first, because the row's height, and with it the column it lands
// in, depends on the cell with the most lines.
void PageLayout::placeRow(const std::vector<TextRange>& cells, std::int32_t shade, bool headerRow) {
    OpenTable& table = *table_;
    const TextStyle& style = document_.styles[table.style.textStyle];
    QStringView text(document_.text);
    struct CellLine {
        TextRange range;
        double width;
    };
    std::vector<std::vector<CellLine>> cellLines(table.columns.size());
    std::size_t lineCount = 1;
    // Tab stops count from the text column's left edge, as they do for flowing text.
    double textLeft = table.left + kCellPadX - columnLeft();
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns[c];
        double room = std::max(0.0, column.width - 2 * kCellPadX);
        // A row with fewer cells than columns leaves the others blank; surplus cells are ignored.
        qsizetype pos = c < cells.size() ? cells[c].begin : 0;
        qsizetype end = c < cells.size() ? cells[c].end : 0;
        while (pos < end) {
            LineFit fit = fitLine(style, text, pos, end, textLeft, textLeft + room, true,
                                  column.wrap ? BreakAt::Words : BreakAt::Characters);
            cellLines[c].push_back({{pos, fit.end}, fit.width});
            if (!column.wrap) break;
            pos = fit.end;
        }
        lineCount = std::max(lineCount, cellLines[c].size());
        textLeft += column.width;
    }
    double height = lineCount * style.lineSpacing() + 2 * kCellPadY;
    const QRectF& body = frame().body;
    // The test of makeRoom, written out here because the borders have to be drawn before the move
    // and the header repeated after it.
    if (y_ + height > body.bottom() + kTolerance && y_ > body.top() + kTolerance) {
        endTableSegment();
        nextColumn();
        startTableSegment();
        // The nested call places a header row and so cannot nest again; it leaves y_ below the
        // header for this row.
        if (!headerRow && !table.header.empty())
            placeRow(table.header, table.style.headerShade, true);
    }
    if (shade != kNoShading) {
        page().under.push_back(
            {ShapeKind::Fill, QRectF(table.left, y_, table.width, height), shade, 0, 0});
    }
    double cellLeft = table.left;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns[c];
        double room = std::max(0.0, column.width - 2 * kCellPadX);
        for (std::size_t l = 0; l < cellLines[c].size(); ++l) {
            const CellLine& cellLine = cellLines[c][l];
            // Blanks hanging past the edge can make a line wider than its room; it then starts at
            // the left. With 400 free, centred text moves by 200 and right-aligned text by 400.
            double free = std::max(0.0, room - cellLine.width);
            double offset = column.align == CellAlign::Centre  ? free / 2
                            : column.align == CellAlign::Right ? free
                                                               : 0;
            TextItem item{
                static_cast<float>(cellLeft + kCellPadX + offset),
                static_cast<float>(y_ + kCellPadY + l * style.lineSpacing() + style.ascent()),
                static_cast<std::uint32_t>(cellLine.range.begin),
                static_cast<std::uint32_t>(cellLine.range.end - cellLine.range.begin),
                table.style.textStyle,
                static_cast<std::uint8_t>(column_)};
            mergeable_ = false;
            placeItem(item, cellLine.width);
        }
        cellLeft += column.width;
    }
    mergeable_ = false;
    y_ += height;
    table.rowBottoms.push_back(y_);
    if (headerRow) table.headerBottom = y_;
}

}  // namespace runtime::printing
