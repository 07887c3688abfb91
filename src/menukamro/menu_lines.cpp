// The line operations of the menu editor on its list and its grid.

#include <utility>

#include "menukamro/kamro_menue_ups2.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_color.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/ups_fa.h"

namespace Kamro_Menue_UPs2 {

namespace {

constexpr std::int32_t kLineNumberColor = 0xC0C0C0;  // RGB(192, 192, 192)

const char* negotiateName(int position) {
    static const char* const kNames[] = {"", "Left", "Middle", "Right"};
    // A position outside 0 to 3 shows as an empty cell instead of reading past the names.
    return position >= 0 && position <= 3 ? kNames[position] : "";
}

// A flag cell: its letter when the flag is set, else one blank.
std::string flagCell(bool set, const char* letter) {
    return set ? letter : " ";
}

// Copies each row's mark into its line.
void takeMarks(runtime::GridTable& FA, MenuList& list, std::int16_t count) {
    // The user's marks live in the grid. Each line up to count is overwritten, so a mark left in
    // the list from before has no effect.
    for (int i = 1; i <= count; ++i)
        list[i].Marked = UPs_FA::FA__IsMark(FA, i);
}

// Rewrites rows 1 to count from the list, marks again the rows whose lines were marked
// and clears the lines' marks.
void rewriteRows(runtime::GridTable& FA, MenuList& list, std::int16_t count) {
    for (int i = 1; i <= count; ++i) {
        MenType2FA(FA, list[i], i);
        // MenType2FA takes the row out and inserts it anew, so the mark has to be set again
        // afterwards.
        if (list[i].Marked != 0) UPs_FA::FA__MarkRow(FA, i, -1);
        list[i].Marked = 0;
    }
}

}  // namespace

// The cells stand in the order of MenuColumn, and a change to one needs the same change to the
// other. A level 2 line with the caption Open shows three full stops before it. An unknown
// shortcut leads to entry 0 with its blank name, and Index -1 gives an empty cell while 0 shows as
// 0.
std::array<std::string, kMenuColumns> menuRowCells(const MenType& line, int row) {
    int shortcut = Kamro_Menue_UPs1::shortCutOfCode(line.Shortcut);
    return {std::to_string(row),
            std::string(static_cast<std::size_t>(std::max(line.Level * 3 - 3, 0)), '.') +
                vb::Unquoted(line.Caption),
            line.Name,
            line.Index == -1 ? std::string() : std::to_string(line.Index),
            Kamro_Menue_UPs1::ShortCut_Table[static_cast<std::size_t>(shortcut)].Name,
            flagCell(line.Visible == -1, "V"),
            flagCell(line.Enabled == -1, "E"),
            flagCell(line.Checked != 0, "C"),
            flagCell(line.WindowList != 0, "W"),
            negotiateName(line.NegotiatePosition),
            std::to_string(line.HelpContextID),
            line.Tag};
}

void MenType2FA(runtime::GridTable& FA, const MenType& line, int row) {
    runtime::guarded("Kamro_Menue_UPs2", "MenType2FA", [&](runtime::Guard& g) {
        // The grid has a heading row, so with 4 lines it has 5 rows and the appended line becomes
        // row 5.
        int at = row == 0 ? FA.rows() : row;
        std::array<std::string, kMenuColumns> cells = menuRowCells(line, at);
        std::string text = cells[0];
        for (std::size_t col = 1; col < cells.size(); ++col)
            text += '\t' + cells[col];
        try {
            if (row != 0) FA.removeItem(row);
            FA.addItem(text, row == 0 ? -1 : row);
        } catch (const runtime::VbError&) {
            // A row that cannot be written stays as it was.
        }
        g([&] { FA.setCellBackColor(at, colNo, kLineNumberColor); });
        g([&] { FA.setCellFontBold(at, colCaption, line.Level == 1); });
    });
}

void AddMen2FA_neu(runtime::GridTable& FA, const MenType& line, MenuList& list, std::int16_t& count,
                   std::int16_t& full) {
    runtime::guarded("Kamro_Menue_UPs2", "AddMen2FA_neu", [&](runtime::Guard& g) {
        // A list of 298 lines takes one more, a list of 299 refuses. The flag full is set here but
        // not cleared, so the caller must pass it in as 0 to notice a refusal.
        if (count >= Kamro_Menue_UPs1::kMenuFull) {
            runtime::ui().beep();
            runtime::ui().msgBox("MenuKamro's menu list is full !");
            full = -1;
            return;
        }
        g([&] {
            list[count + 1] = line;
            ++count;
        });
        MenType2FA(FA, list[count], 0);
    });
}

void Delete_Markierte(runtime::GridTable& FA, MenuList& list, std::int16_t& count, int row) {
    runtime::guarded("Kamro_Menue_UPs2", "Delete_Markierte", [&](runtime::Guard& g) {
        takeMarks(FA, list, count);
        // Runs from the last line up, so closing a gap shifts only lines already looked at. With B
        // and D marked among A, B, C, D, D goes first, then C slides into place 2, which leaves A
        // and C.
        for (int r = count; r >= 1; --r) {
            if (row == 0 ? list[r].Marked == 0 : r != row) continue;
            for (int i = r; i < count; ++i)
                list[i] = std::move(list[i + 1]);
            --count;
        }
        rewriteRows(FA, list, count);
        // One row more than lines, for the heading; this cuts off the surplus rows at the end,
        // which rewriteRows does not reach.
        g([&] { FA.setRows(count + 1); });
    });
}

void Zeilen_Move(int action, runtime::GridTable& FA, MenuList& list, std::int16_t count, int row) {
    runtime::guarded("Kamro_Menue_UPs2", "Zeilen_Move", [&](runtime::Guard&) {
        if (count == 0) return;
        takeMarks(FA, list, count);
        auto affected = [&](int i) { return row == 0 ? list[i].Marked != 0 : i == row; };
        // Marks travel with the lines they were copied into, so a marked block moves as one.
        for (int i = 1; i <= count; ++i) {
            if (!affected(i)) continue;
            // Level 1 is the lowest. Only the affected lines change, so the lines of a submenu
            // keep their level unless they are marked too.
            if (action == 0 && list[i].Level > 1) --list[i].Level;
            if (action == 1) ++list[i].Level;
            if (action == 3 && i > 1) swap(list[i], list[i - 1]);
        }
        for (int i = count - 1; i >= 1 && action == 4; --i) {
            if (affected(i)) swap(list[i], list[i + 1]);
        }
        rewriteRows(FA, list, count);
        // The bounds match those of the swaps, so the saved position changes only when the row has
        // moved.
        if (row != 0 && action == 3 && row > 1) --UPs_FA::FA__PushedRow();
        if (row != 0 && action == 4 && row < count) ++UPs_FA::FA__PushedRow();
    });
}

// Exchanges whole lines, mark and error bits included, which is what lets rewriteRows mark the
// rows at their new places.
void swap(MenType& a, MenType& b) {
    std::swap(a, b);
}

}  // namespace Kamro_Menue_UPs2
