#pragma once

// A grid shown on the offscreen screen with known cell sizes: every column 100 pixels
// (1500 twips) wide and every row 20 pixels (300 twips) high, so a test can say where
// a cell is without asking the grid.

#include <QApplication>
#include <QTest>

#include "runtime/grid/flex_grid.h"

namespace grid_test {

inline constexpr int kColPixels = 100;
inline constexpr int kRowPixels = 20;

inline void layOut(runtime::GridTable& table) {
    for (int col = 0; col < table.cols(); ++col)
        table.setColWidth(col, kColPixels * 15);
    for (int row = 0; row < table.rows(); ++row)
        table.setRowHeight(row, kRowPixels * 15);
}

// Shows the grid at the given size and waits until it is on screen and laid out.
inline void show(runtime::FlexGrid& grid, int width = 420, int height = 230) {
    grid.resize(width, height);
    grid.show();
    (void)QTest::qWaitForWindowExposed(&grid);
    QApplication::processEvents();
}

// The centre of a cell in the viewport, as the grid is scrolled now.
inline QPoint centreOf(const runtime::FlexGrid& grid, int row, int col) {
    const runtime::GridTable& table = grid.table();
    int y = row < table.fixedRows() ? row : table.fixedRows() + row - grid.topRow();
    int x = col < table.fixedCols() ? col : table.fixedCols() + col - grid.leftCol();
    return {x * kColPixels + kColPixels / 2, y * kRowPixels + kRowPixels / 2};
}

}  // namespace grid_test
