#include "services/ups_fa.h"

#include "runtime/grid/flex_grid.h"
#include "runtime/guard.h"

namespace UPs_FA {

void FA__SetText(runtime::FlexGrid& FA, const std::string& text, int row, int col,
                 std::int32_t backColor, std::int32_t foreColor) {
    runtime::guarded("UPs_FA", "FA__SetText", [&](runtime::Guard& g) {
        int oldRow = FA.row();
        int oldCol = FA.col();
        g([&] {
            FA.setRow(row);
            FA.setCol(col);
        });
        g([&] { FA.setText(text); });
        g([&] { FA.setCellBackColor(backColor); });
        g([&] { FA.setCellForeColor(foreColor); });
        g([&] {
            FA.setRow(oldRow);
            FA.setCol(oldCol);
        });
    });
}

}  // namespace UPs_FA
