#include "services/ups_fa.h"

#include <gtest/gtest.h>

#include "runtime/grid/grid_table.h"
#include "runtime/vb_color.h"

namespace {

// Counts the current cell's events of the table it observes.
struct CellEvents : runtime::GridTable::Observer {
    void tableChanged(runtime::GridTable::Change) override {}
    void cellEvent(runtime::GridTable::CellEvent) override { ++count; }
    int count = 0;
};

TEST(FA__SetText, WritesTextAndColoursIntoTheCellAndLeavesTheCurrentCell) {
    runtime::GridTable FA;
    FA.setRows(4);
    FA.setCols(5);
    FA.setRow(2);
    FA.setCol(1);
    CellEvents events;
    FA.setObserver(&events);
    UPs_FA::FA__SetText(FA, "ErrKamro", 3, 4, runtime::vbRed, runtime::vbBlue);
    EXPECT_EQ(FA.textMatrix(3, 4), "ErrKamro");
    EXPECT_EQ(FA.cellBackColor(3, 4), runtime::vbRed);
    EXPECT_EQ(FA.cellForeColor(3, 4), runtime::vbBlue);
    EXPECT_EQ(FA.row(), 2);
    EXPECT_EQ(FA.col(), 1);
    EXPECT_EQ(events.count, 0);
}

}  // namespace
