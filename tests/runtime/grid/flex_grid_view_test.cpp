/*
 * Checks the grid control as it appears on screen: cell geometry in twips, scrolling, painting and
 * the redraw switch. Apart from the test of default sizes, each test sets the number of rows and
 * columns, gives them known sizes with layOut and then shows the grid; layOut reaches only the
 * rows and columns that exist when it is called. Expected places come from the fixture's pixel
 * sizes plus the viewport's corner, and painted results are read from a picture of the whole
 * control.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>

#include "grid_fixture.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/vb_qcolor.h"

namespace {

using grid_test::kColPixels;
using grid_test::kRowPixels;
using runtime::FlexGrid;

// layOut multiplies by a literal 15, so expectations that mix this constant with the fixture's
// sizes hold only while it is 15 as well.
constexpr int kTwips = FlexGrid::kTwipsPerPixel;

// Compared as one value, so a failing check prints all four numbers through operator<<.
struct CellTwips {
    int left, top, width, height;
    friend bool operator==(const CellTwips&, const CellTwips&) = default;
    friend std::ostream& operator<<(std::ostream& out, const CellTwips& c) {
        return out << c.left << "," << c.top << " " << c.width << "x" << c.height;
    }
};

CellTwips currentCell(FlexGrid& grid) {
    return {grid.cellLeft(), grid.cellTop(), grid.cellWidth(), grid.cellHeight()};
}

// Where a viewport point is in the grid's own coordinates.
QPoint inGrid(const FlexGrid& grid, QPoint viewportPoint) {
    // geometry() is relative to the parent widget, so its corner is what lies left of and above
    // the viewport. A picture from grab() includes that part, and reading it at bare viewport
    // points would miss the cells.
    return viewportPoint + grid.viewport()->geometry().topLeft();
}

TEST(FlexGridView, CellGeometryIsTwipsFromTheGridCornerAndFollowsColumnWidths) {
    FlexGrid grid;
    grid.table().setRows(6);
    grid.table().setCols(5);
    grid_test::layOut(grid.table());
    grid_test::show(grid, 600, 200);
    QPoint origin = grid.viewport()->geometry().topLeft();

    grid.table().setRow(2);
    grid.table().setCol(3);
    EXPECT_EQ(currentCell(grid), (CellTwips{(origin.x() + 3 * kColPixels) * kTwips,
                                            (origin.y() + 2 * kRowPixels) * kTwips,
                                            kColPixels * kTwips, kRowPixels * kTwips}));

    grid.table().setColWidth(1, 3000);
    grid.table().setColWidth(2, 0);
    grid.table().setRowHeight(1, 450);
    // 3000 twips are 200 pixels and 450 are 30. The left edge stays at 300 pixels, since the wider
    // column 1 makes up for the hidden column 2; only the top moves, from 40 to 50.
    EXPECT_EQ(currentCell(grid),
              (CellTwips{(origin.x() + 100 + 200) * kTwips, (origin.y() + 20 + 30) * kTwips,
                         kColPixels * kTwips, kRowPixels * kTwips}));

    // The fixed header cell sits at the corner whatever the widths after it.
    grid.table().setRow(0);
    grid.table().setCol(0);
    EXPECT_EQ(currentCell(grid), (CellTwips{origin.x() * kTwips, origin.y() * kTwips,
                                            kColPixels * kTwips, kRowPixels * kTwips}));
}

TEST(FlexGridView, SizesNotSetAreTheStandardOnesOrFitTheFormatStringsCaption) {
    FlexGrid grid;
    runtime::GridTable& table = grid.table();
    int standard = grid.shownColWidth(1);
    EXPECT_EQ(standard % kTwips, 0);
    EXPECT_GT(grid.shownRowHeight(1), 0);
    table.setColWidth(1, 1500);
    // 0 is a set height that hides the row, unlike -1, which stands for no size set.
    table.setRowHeight(1, 0);
    EXPECT_EQ(grid.shownColWidth(1), 1500);
    EXPECT_EQ(grid.shownRowHeight(1), 0);
    table.setColWidth(1, -1);
    EXPECT_EQ(grid.shownColWidth(1), standard);

    // A caption's column is made wide enough for it until a width is set.
    table.setFormatString("|<Module/Procedure|^LineNo|OnError|^CallStack");
    EXPECT_GT(grid.shownColWidth(1), grid.shownColWidth(3));
    table.setColWidth(1, 600);
    EXPECT_EQ(grid.shownColWidth(1), 600);
    table.setColWidth(1, -1);
    // Setting -1 counts as setting a width too: the column returns to the standard width and not
    // to the one fitted to its caption.
    EXPECT_EQ(grid.shownColWidth(1), standard);
}

TEST(FlexGridView, TopRowScrollsTheBodyWhileFixedRowsStay) {
    FlexGrid grid;
    grid.table().setRows(40);
    grid.table().setCols(3);
    grid_test::layOut(grid.table());
    grid_test::show(grid, 340, 230);
    QPoint origin = grid.viewport()->geometry().topLeft();
    // Whole body rows below the fixed one; the integer division drops a row cut off at the bottom.
    // A viewport 228 pixels high would give (228 - 20) / 20 = 10, and so 40 - 10 = 30 as the last
    // possible top row.
    int visibleBodyRows = (grid.viewport()->height() - kRowPixels) / kRowPixels;

    grid.setTopRow(10);
    EXPECT_EQ(grid.topRow(), 10);
    grid.table().setRow(12);
    // One fixed row, then rows 10 and 11, lie above row 12: 3 * 20 = 60 pixels below the corner.
    EXPECT_EQ(grid.cellTop(), (origin.y() + (1 + 2) * kRowPixels) * kTwips);
    EXPECT_EQ(grid.topRow(), 10);  // a visible cell needs no scrolling
    grid.table().setRow(0);
    EXPECT_EQ(grid.cellTop(), origin.y() * kTwips);

    // As far as it goes: the last row at the bottom, no blank space scrolled in.
    grid.setTopRow(1000);
    EXPECT_EQ(grid.topRow(), 40 - visibleBodyRows);
    grid.setTopRow(-5);
    EXPECT_EQ(grid.topRow(), 1);
}

TEST(FlexGridView, ReadingCellGeometryScrollsTheCurrentCellIntoView) {
    FlexGrid grid;
    grid.table().setRows(40);
    grid.table().setCols(3);
    grid_test::layOut(grid.table());
    grid_test::show(grid, 340, 230);
    // QRect::bottom() is the last row of pixels inside, so one more gives the edge.
    int viewportBottom = grid.viewport()->geometry().bottom() + 1;

    grid.table().setRow(30);
    EXPECT_EQ(grid.topRow(), 1);  // setting Row alone does not scroll
    // This read does the scrolling, so it has to come before topRow() is looked at again.
    int top = grid.cellTop();
    EXPECT_GT(grid.topRow(), 1);
    EXPECT_LE(top + grid.cellHeight(), viewportBottom * kTwips);
    EXPECT_GE(top, (grid.viewport()->geometry().top() + kRowPixels) * kTwips);

    grid.table().setRow(2);
    // Called for its scrolling only. Row 2 now lies above the first row shown, and the grid goes
    // back just far enough to make it the top row.
    grid.cellTop();
    EXPECT_EQ(grid.topRow(), 2);
}

TEST(FlexGridView, PaintsCellColoursAndGroupRowsAsBandsInTheFixedColours) {
    FlexGrid grid;
    grid.table().setRows(6);
    grid.table().setCols(4);
    grid.table().setFormatString("|<Module/Procedure|^LineNo|OnError");
    // Must follow setFormatString, which puts the columns of its captions back to the default
    // width.
    grid_test::layOut(grid.table());
    grid.table().setTextMatrix(2, 1, "     Form_Load");
    grid.table().setRow(2);
    grid.table().setCol(2);
    grid.table().setCellBackColor(runtime::vbRed);
    grid.table().setTextMatrix(3, 1, "Module1 has a long name that runs on");
    grid.table().setGroupRow(3, true);
    grid.table().setTextMatrix(4, 1, "Module1 has a long name that runs on");
    // Moves the current cell out of rows 2 to 4, whose pixels are read below.
    grid.table().setRow(5);
    grid.table().setCol(1);
    grid_test::show(grid, 440, 160);
    QImage image = grid.grab().toImage();

    // The offset counts from the cell's centre and has to stay within 50 pixels sideways and 10 up
    // or down to remain in the cell.
    auto pixel = [&](int row, int col, QPoint offset = {}) {
        return image.pixelColor(inGrid(grid, grid_test::centreOf(grid, row, col) + offset));
    };
    QColor fixed = runtime::toQColor(grid.table().backColorFixed());
    QColor body = runtime::toQColor(grid.table().backColor());
    EXPECT_EQ(pixel(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(pixel(2, 3), body);
    // The group row is one band in the fixed colour over every column ...
    EXPECT_EQ(pixel(3, 3, {40, 6}), fixed);
    EXPECT_EQ(pixel(3, 0, {0, 6}), fixed);
    // ... and its caption runs on over column 2, where a plain row's text is cut.
    auto inkIn = [&](int row, int col) {
        QPoint centre = inGrid(grid, grid_test::centreOf(grid, row, col));
        QColor background = row == 3 ? fixed : body;
        int ink = 0;
        // Looks at 90 by 12 pixels around the centre, leaving out 5 at each side and 4 above and
        // below so that lines along the cell's edges don't count as ink.
        for (int x = centre.x() - 45; x < centre.x() + 45; ++x) {
            for (int y = centre.y() - 6; y < centre.y() + 6; ++y) {
                if (image.pixelColor(x, y) != background) ++ink;
            }
        }
        return ink;
    };
    EXPECT_GT(inkIn(3, 2), 0);
    EXPECT_EQ(inkIn(4, 2), 0);
}

TEST(FlexGridView, RedrawOffPaintsNothingNewUntilSwitchedOnAgain) {
    FlexGrid grid;
    EXPECT_TRUE(grid.redraw());
    grid.table().setRows(5);
    grid.table().setCols(3);
    grid_test::layOut(grid.table());
    grid_test::show(grid);
    grid.table().setRow(2);
    grid.table().setCol(2);
    grid.table().setCellBackColor(runtime::vbYellow);
    // Lets the yellow cell reach the screen before redraw goes off; it is the picture expected to
    // stay.
    QApplication::processEvents();
    QPoint probe = inGrid(grid, grid_test::centreOf(grid, 2, 2));

    // Returning false passes each event on, so the viewport still paints as usual while it is
    // counted.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    grid.viewport()->installEventFilter(&counter);

    grid.setRedraw(false);
    counter.paints = 0;  // the picture kept on screen meanwhile was just taken
    grid.table().setCellBackColor(runtime::vbBlue);
    for (int i = 0; i < 500; ++i)
        grid.table().addItem("more\trows");
    QApplication::processEvents();
    // Checked before grab(), which renders the widget and can itself cause paint events.
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(grid.grab().toImage().pixelColor(probe), QColor(255, 255, 0));

    grid.setRedraw(true);
    // Forgets the paints caused by grab() and the switch itself, so that what follows must come
    // from the event loop.
    counter.paints = 0;
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    EXPECT_EQ(grid.grab().toImage().pixelColor(probe), QColor(0, 0, 255));
    EXPECT_GT(grid.verticalScrollBar()->maximum(), 0);
}

}  // namespace
