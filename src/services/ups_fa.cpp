#include "services/ups_fa.h"

#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"

namespace UPs_FA {

void FA__SetText(runtime::GridTable& FA, const std::string& text, int row, int col,
                 std::int32_t backColor, std::int32_t foreColor) {
    runtime::guarded("UPs_FA", "FA__SetText", [&](runtime::Guard& g) {
        g([&] { FA.setTextMatrix(row, col, text); });
        g([&] { FA.setCellBackColor(row, col, backColor); });
        g([&] { FA.setCellForeColor(row, col, foreColor); });
    });
}

}  // namespace UPs_FA
