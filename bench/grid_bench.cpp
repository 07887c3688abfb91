// The grid's bulk writes as a scan or a marking run makes them: rows added one by one,
// then three cells of each made current and given a text and colours. On a grid on
// screen with painting off the time must grow linearly with the rows (the fitted
// complexity says so); the table alone is what the writes cost without a view.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "runtime/grid/flex_grid.h"
#include "runtime/grid/grid_table.h"
#include "runtime/vb_color.h"

namespace {

void writeRows(runtime::GridTable& table, int rows) {
    table.setCols(9);
    table.setRows(1);
    for (int row = 1; row <= rows; ++row) {
        table.addItem("\t     Proc\t\t\t\tModule1\tProc\t0\tSub");
        table.setRow(row);
        for (int col = 2; col <= 4; ++col) {
            table.setCol(col);
            table.setText("ErrKamro");
            table.setCellBackColor(runtime::vbWhite);
            table.setCellForeColor(runtime::vbBlack);
        }
    }
}

void BM_TableBulkWrites(benchmark::State& state) {
    int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        runtime::GridTable table;
        writeRows(table, rows);
        benchmark::DoNotOptimize(table.rows());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_TableBulkWrites)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Painting goes off, the rows are written, painting comes on again and the grid lays
// itself out and paints once.
void BM_ShownGridBulkWritesWithRedrawOff(benchmark::State& state) {
    int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        runtime::FlexGrid grid;
        grid.resize(420, 230);
        grid.show();
        QApplication::processEvents();
        state.ResumeTiming();
        grid.setRedraw(false);
        writeRows(grid.table(), rows);
        grid.setRedraw(true);
        QApplication::processEvents();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ShownGridBulkWritesWithRedrawOff)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
