// The editor's line operations on its list and grid: appending, level changes, moves and
// deletions of the current or the marked lines.

#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/grid/grid_table.h"
#include "services/ups_fa.h"
#include "support/no_guarded_errors.h"
#include "support/scripted_ui.h"

namespace {

using namespace Kamro_Menue_UPs2;
using menu_testing::item;

// The edited menu in its grid.
struct Editor : ::testing::Test {
    // The one row set here is the heading, so grid row i shows list[i] and a list of n lines makes
    // n + 1 rows.
    Editor() {
        FA.setCols(kMenuColumns);
        FA.setRows(1);
        FA.setFormatString(kMenuFormat);
    }
    // AddMen2FA_neu adds the line to list and grid together and raises count; full comes back
    // nonzero when there is no room. The ASSERT leaves only this helper, not the calling test.
    void append(std::initializer_list<MenType> lines) {
        for (const MenType& line : lines) {
            std::int16_t full = 0;
            AddMen2FA_neu(FA, line, list, count, full);
            ASSERT_EQ(full, 0);
        }
    }
    void mark(std::initializer_list<int> rows) {
        for (int row : rows)
            UPs_FA::FA__MarkRow(FA, row, -1);
    }
    // Each line as "name:level", with "*" for a marked row.
    std::vector<std::string> lines() {
        // Checks on each call that grid and list still agree in row count, numbers and names, so
        // an operation that changes only one of them fails here whatever the test compares.
        std::vector<std::string> shown;
        EXPECT_EQ(FA.rows(), count + 1);
        for (int i = 1; i <= count; ++i) {
            EXPECT_EQ(FA.textMatrix(i, colNo), std::to_string(i));
            EXPECT_EQ(FA.textMatrix(i, colName), list[i].Name);
            shown.push_back(list[i].Name + ":" + std::to_string(list[i].Level) +
                            (UPs_FA::FA__IsMark(FA, i) ? "*" : ""));
        }
        return shown;
    }
    // Action 0 takes a level off, 1 adds one, 3 moves up and 4 moves down. A row of 0 means the
    // marked lines, another row that line alone.
    void move(int action, int row) { Zeilen_Move(action, FA, list, count, row); }

    testing_support::NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    runtime::GridTable FA;
    MenuList list;
    std::int16_t count = 0;
};

TEST_F(Editor, ARowShowsEveryFieldOfItsLine) {
    MenType line = item(2, "mnuOpen", "Say \"Hi\"");
    line.Index = 3;
    line.Shortcut = "+^{F12}";
    line.Visible = 0;
    line.Checked = -1;
    line.NegotiatePosition = 2;
    line.HelpContextID = 42;
    line.Tag = "\"t\"";
    append({item(1, "mnuFile", "&File"), line});
    std::vector<std::string> cells;
    for (int col = 0; col < kMenuColumns; ++col)
        cells.push_back(FA.textMatrix(2, col));
    // Level 2 puts three dots before the caption, whose outer quotes are dropped while the tag
    // keeps its own. A flag shows as its letter or as a space, not as an empty cell.
    EXPECT_EQ(cells,
              (std::vector<std::string>{"2", "...Say \"Hi\"", "mnuOpen", "3", "Shift+Ctrl+F12", " ",
                                        "E", "C", " ", "Middle", "42", "\"t\""}));
    EXPECT_EQ(FA.textMatrix(1, colIndex), "") << "no index";
    EXPECT_EQ(FA.textMatrix(1, colNegotiate), "");
    EXPECT_EQ(FA.cellBackColor(1, colNo), 0xC0C0C0);
    EXPECT_TRUE(FA.cellFontBold(1, colCaption));
    EXPECT_FALSE(FA.cellFontBold(2, colCaption));
}

TEST_F(Editor, TheListTakes299Lines) {
    for (int i = 1; i <= 299; ++i)
        append({item(1, std::string("m").append(std::to_string(i)), "x")});
    ui.expectMessage("MenuKamro's menu list is full !");
    std::int16_t full = 0;
    AddMen2FA_neu(FA, item(1, "m300", "x"), list, count, full);
    EXPECT_EQ(full, -1);
    EXPECT_EQ(count, 299);
    EXPECT_EQ(FA.rows(), 300);
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(Editor, LevelsChangeWithinOneAndNoUpperLimit) {
    append({item(1, "a", "a"), item(5, "b", "b")});
    // Level 1 can't go lower, but 5 grows to 6 and then 7. Such depths are left for the menu check
    // to report, which marks a line at level 6.
    move(0, 1);
    move(1, 2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"a:1", "b:6"}));
    mark({1, 2});
    move(1, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"a:2*", "b:7*"}));
}

TEST_F(Editor, TheFirstLineDoesNotMoveUpNorTheLastDown) {
    append({item(1, "a", "a"), item(2, "b", "b"), item(2, "c", "c")});
    move(3, 1);
    move(4, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{"a:1", "b:2", "c:2"}));
}

TEST_F(Editor, MovingTheCurrentLineMovesItsSavedPosition) {
    append({item(1, "a", "a"), item(2, "b", "b"), item(2, "c", "c")});
    // The saved row is state outside the fixture, reached by reference. It has to follow b from
    // row 2 to 3 and back.
    UPs_FA::FA__PushedRow() = 2;
    move(4, 2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"a:1", "c:2", "b:2"}));
    EXPECT_EQ(UPs_FA::FA__PushedRow(), 3);
    move(3, 3);
    EXPECT_EQ(UPs_FA::FA__PushedRow(), 2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"a:1", "b:2", "c:2"}));
}

TEST_F(Editor, MarkedLinesMoveAsABlockAndKeepTheirMarks) {
    append({item(1, "a", "a"), item(1, "b", "b"), item(1, "c", "c"), item(1, "d", "d"),
            item(1, "e", "e")});
    mark({2, 3});
    // The whole block passes d: rows 2 and 3 become 3 and 4, with b still before c.
    move(4, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"a:1", "d:1", "b:1*", "c:1*", "e:1"}));
    move(3, 0);
    move(3, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"b:1*", "c:1*", "a:1", "d:1", "e:1"}));
    // At the top the first marked line stays, the one below it passes it.
    move(3, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"c:1*", "b:1*", "a:1", "d:1", "e:1"}));
}

TEST_F(Editor, DeletesTheMarkedLinesOrTheCurrentOneAndKeepsTheOtherMarks) {
    append({item(1, "a", "a"), item(1, "b", "b"), item(1, "c", "c"), item(1, "d", "d"),
            item(1, "e", "e")});
    mark({2, 4, 5});
    // Row 1 is a, so only a goes although b, d and e are marked. The marks must shift up with
    // their lines: rows 2, 4 and 5 become 1, 3 and 4. Row 0 in the next call deletes the marked
    // lines instead.
    Delete_Markierte(FA, list, count, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"b:1*", "c:1", "d:1*", "e:1*"}));
    Delete_Markierte(FA, list, count, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"c:1"}));
    Delete_Markierte(FA, list, count, 1);
    EXPECT_EQ(lines(), std::vector<std::string>{});
}

}  // namespace
