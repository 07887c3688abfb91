/*
 * Writes cells, marks rows and toggles a cell's text through the grid's table. A row's mark is
 * nothing but its background colour: FA__MarkRow paints it, and both FA__IsMark and the toggle
 * mode read it back from column 1.
 */
#include "services/ups_fa.h"

#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/vb_string.h"

namespace UPs_FA {

void FA__SetText(runtime::GridTable& FA, const std::string& text, int row, int col,
                 std::int32_t backColor, std::int32_t foreColor) {
    runtime::guarded("UPs_FA", "FA__SetText", [&](runtime::Guard& g) {
        g([&] { FA.setTextMatrix(row, col, text); });
        g([&] { FA.setCellBackColor(row, col, backColor); });
        g([&] { FA.setCellForeColor(row, col, foreColor); });
    });
}

std::int16_t FA__IsMark(runtime::GridTable& FA, int row) {
    std::int16_t marked = 0;
    runtime::guarded("UPs_FA", "FA__IsMark", [&](runtime::Guard& g) {
        g([&] { FA.setRow(row); });
        int col = FA.col();
        g([&] { FA.setCol(1); });
        marked = FA.cellBackColor() == kMarkedColor ? -1 : 0;
        g([&] { FA.setCol(col); });
    });
    return marked;
}

std::int16_t FA__MarkRow(runtime::GridTable& FA, int row, std::int16_t mode) {
    runtime::guarded("UPs_FA", "FA__MarkRow", [&](runtime::Guard& g) {
        g([&] { FA.setRow(row); });
        g([&] { FA.setCol(1); });
        // On a marked row -2 becomes 0 and unmarks it. On an unmarked row it stays -2, which is
        // not 0, so the row is marked and -2 is returned.
        if (mode == -2 && FA.cellBackColor() == kMarkedColor) mode = 0;
        std::int32_t color = mode != 0 ? kMarkedColor : kUnmarkedColor;
        // Selects column 1 to the last column; under the repeat fill style one colour assignment
        // then covers the whole selection.
        g([&] { FA.setColSel(FA.cols() - 1); });
        FA.setFillStyle(runtime::GridTable::flexFillRepeat);
        g([&] { FA.setCellBackColor(color); });
        // Without going back to single fill, later cell writes would spread over a selection too.
        FA.setFillStyle(runtime::GridTable::flexFillSingle);
        g([&] { FA.setCol(0); });
        // Column 0 keeps the fixed cells' colour, whether the row is marked or not.
        g([&] { FA.setCellBackColor(FA.backColorFixed()); });
    });
    return mode;
}

void FA__Toggle(runtime::GridTable& FA, const std::string& text, std::int16_t& result) {
    runtime::guarded("UPs_FA", "FA__Toggle", [&](runtime::Guard& g) {
        if (!vb::Trim(g([&] { return FA.text(); })).empty()) {
            g([&] { FA.setText(""); });
            result = 0;
        } else {
            g([&] { FA.setText(text); });
            result = -1;
        }
    });
}

}  // namespace UPs_FA
