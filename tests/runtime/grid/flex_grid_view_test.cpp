#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>

#include "grid_fixture.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/vb_color.h"

namespace {

using grid_test::kColPixels;
using grid_test::kRowPixels;
using runtime::FlexGrid;

constexpr int kTwips = FlexGrid::kTwipsPerPixel;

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
    return viewportPoint + grid.viewport()->geometry().topLeft();
}

TEST(FlexGridView, CellGeometryIsTwipsFromTheGridCornerAndFollowsColumnWidths) {
    FlexGrid grid;
    grid.setRows(6);
    grid.setCols(5);
    grid_test::layOut(grid);
    grid_test::show(grid, 600, 200);
    QPoint origin = grid.viewport()->geometry().topLeft();

    grid.setRow(2);
    grid.setCol(3);
    EXPECT_EQ(currentCell(grid), (CellTwips{(origin.x() + 3 * kColPixels) * kTwips,
                                            (origin.y() + 2 * kRowPixels) * kTwips,
                                            kColPixels * kTwips, kRowPixels * kTwips}));

    grid.setColWidth(1, 3000);
    grid.setColWidth(2, 0);
    grid.setRowHeight(1, 450);
    EXPECT_EQ(currentCell(grid),
              (CellTwips{(origin.x() + 100 + 200) * kTwips, (origin.y() + 20 + 30) * kTwips,
                         kColPixels * kTwips, kRowPixels * kTwips}));

    // The fixed header cell sits at the corner whatever the widths after it.
    grid.setRow(0);
    grid.setCol(0);
    EXPECT_EQ(currentCell(grid), (CellTwips{origin.x() * kTwips, origin.y() * kTwips,
                                            kColPixels * kTwips, kRowPixels * kTwips}));
}

TEST(FlexGridView, TopRowScrollsTheBodyWhileFixedRowsStay) {
    FlexGrid grid;
    grid.setRows(40);
    grid.setCols(3);
    grid_test::layOut(grid);
    grid_test::show(grid, 340, 230);
    QPoint origin = grid.viewport()->geometry().topLeft();
    int visibleBodyRows = (grid.viewport()->height() - kRowPixels) / kRowPixels;

    grid.setTopRow(10);
    EXPECT_EQ(grid.topRow(), 10);
    grid.setRow(12);
    EXPECT_EQ(grid.cellTop(), (origin.y() + (1 + 2) * kRowPixels) * kTwips);
    EXPECT_EQ(grid.topRow(), 10);  // a visible cell needs no scrolling
    grid.setRow(0);
    EXPECT_EQ(grid.cellTop(), origin.y() * kTwips);

    // As far as it goes: the last row at the bottom, no blank space scrolled in.
    grid.setTopRow(1000);
    EXPECT_EQ(grid.topRow(), 40 - visibleBodyRows);
    grid.setTopRow(-5);
    EXPECT_EQ(grid.topRow(), 1);
}

TEST(FlexGridView, ReadingCellGeometryScrollsTheCurrentCellIntoView) {
    FlexGrid grid;
    grid.setRows(40);
    grid.setCols(3);
    grid_test::layOut(grid);
    grid_test::show(grid, 340, 230);
    int viewportBottom = grid.viewport()->geometry().bottom() + 1;

    grid.setRow(30);
    EXPECT_EQ(grid.topRow(), 1);  // setting Row alone does not scroll
    int top = grid.cellTop();
    EXPECT_GT(grid.topRow(), 1);
    EXPECT_LE(top + grid.cellHeight(), viewportBottom * kTwips);
    EXPECT_GE(top, (grid.viewport()->geometry().top() + kRowPixels) * kTwips);

    grid.setRow(2);
    grid.cellTop();
    EXPECT_EQ(grid.topRow(), 2);
}

TEST(FlexGridView, PaintsCellColoursAndGroupRowsAsBandsInTheFixedColours) {
    FlexGrid grid;
    grid.setRows(6);
    grid.setCols(4);
    grid.setFormatString("|<Module/Procedure|^LineNo|OnError");
    grid_test::layOut(grid);
    grid.setTextMatrix(2, 1, "     Form_Load");
    grid.setRow(2);
    grid.setCol(2);
    grid.setCellBackColor(runtime::vbRed);
    grid.setTextMatrix(3, 1, "Module1 has a long name that runs on");
    grid.setGroupRow(3, true);
    grid.setTextMatrix(4, 1, "Module1 has a long name that runs on");
    grid.setRow(5);
    grid.setCol(1);
    grid_test::show(grid, 440, 160);
    QImage image = grid.grab().toImage();

    auto pixel = [&](int row, int col, QPoint offset = {}) {
        return image.pixelColor(inGrid(grid, grid_test::centreOf(grid, row, col) + offset));
    };
    QColor fixed = runtime::toQColor(grid.backColorFixed());
    QColor body = runtime::toQColor(grid.backColor());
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
    grid.setRows(5);
    grid.setCols(3);
    grid_test::layOut(grid);
    grid_test::show(grid);
    grid.setRow(2);
    grid.setCol(2);
    grid.setCellBackColor(runtime::vbYellow);
    QApplication::processEvents();
    QPoint probe = inGrid(grid, grid_test::centreOf(grid, 2, 2));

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
    grid.setCellBackColor(runtime::vbBlue);
    for (int i = 0; i < 500; ++i)
        grid.addItem("more\trows");
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(grid.grab().toImage().pixelColor(probe), QColor(255, 255, 0));

    grid.setRedraw(true);
    counter.paints = 0;
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    EXPECT_EQ(grid.grab().toImage().pixelColor(probe), QColor(0, 0, 255));
    EXPECT_GT(grid.verticalScrollBar()->maximum(), 0);
}

TEST(FlexGridView, BulkWritesWithRedrawOffTakeLinearTime) {
    FlexGrid grid;
    grid.setCols(9);
    grid.setRows(1);
    grid_test::show(grid);
    QElapsedTimer clock;
    clock.start();
    grid.setRedraw(false);
    for (int i = 1; i <= 50000; ++i) {
        grid.addItem("\t     Proc\t\t\t\tModule1\tProc\t0\tSub");
        grid.setRow(i);
        for (int col = 2; col <= 4; ++col) {
            grid.setCol(col);
            grid.setText("ErrKamro");
            grid.setCellBackColor(runtime::vbWhite);
            grid.setCellForeColor(runtime::vbBlack);
        }
    }
    grid.setRedraw(true);
    QApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(grid.textMatrix(50000, 4), "ErrKamro");
}

}  // namespace
