/*
 * Checks the table behind the grid without any widget: its texts, sizes, selection, row marks,
 * notifications and errors. Calls that name no cell work on the current cell or the selection, so
 * the order of setRow, setCol, setRowSel and setColSel decides what a later call touches. Whole
 * tables are compared as one string from contents(), notifications as the list a Recorder has
 * heard, and failures by the number errorOf gives back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/grid/grid_table.h"
#include "runtime/vb_color.h"
#include "runtime/vb_error.h"
#include "support/error_number.h"

namespace {

using testing_support::errorOf;

using runtime::GridTable;

// Every row's cells joined by "|", rows joined by "/".
std::string contents(const GridTable& grid) {
    // An empty cell adds nothing between its separators, so a new table of two rows and two
    // columns reads "|/|".
    std::string all;
    for (int row = 0; row < grid.rows(); ++row) {
        if (row > 0) all += "/";
        for (int col = 0; col < grid.cols(); ++col) {
            if (col > 0) all += "|";
            all += grid.textMatrix(row, col);
        }
    }
    return all;
}

TEST(GridTable, StartsWithOneFixedRowAndColumnAndCurrentCellOneOne) {
    // The other tests start from this state: two rows, two columns and a single cell, (1,1),
    // outside the fixed ones.
    GridTable grid;
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
}

TEST(GridTable, GrowingKeepsEveryTextAndShrinkingKeepsWhatFits) {
    GridTable grid;
    grid.setTextMatrix(0, 0, "a");
    // One byte above 127, not UTF-8, so the text must be kept byte for byte. The escape ends at
    // the r because that is no hex digit; a letter from a to f there would become part of it.
    grid.setTextMatrix(1, 1, "\xC4rger");
    grid.setRows(4);
    grid.setCols(3);
    grid.setTextMatrix(3, 2, "z");
    EXPECT_EQ(contents(grid), "a||/|\xC4rger|/||/||z");

    // Puts the current cell at (3,2), which both cuts below take away.
    grid.setRow(3);
    grid.setCol(2);
    grid.setRows(2);
    grid.setCols(2);
    EXPECT_EQ(contents(grid), "a|/|\xC4rger");
    // The current cell follows the table back inside.
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
}

TEST(GridTable, AddItemSplitsAtTabsAndInsertsWhereAsked) {
    GridTable grid;
    grid.setCols(3);
    // Leaves just the fixed row, so the items added next start at row 1.
    grid.setRows(1);
    grid.addItem("1\tfirst\tx");
    grid.addItem("2\tsecond");
    // Index 1 is the first place after the fixed row, and the rows already there move down. The
    // fourth part has no column to go to, as the table has three.
    grid.addItem("0\tinserted\ty\textra cell dropped", 1);
    // An empty item still adds a row, with all its cells empty.
    grid.addItem("");
    EXPECT_EQ(contents(grid), "||/0|inserted|y/1|first|x/2|second|/||");
}

TEST(GridTable, RemoveItemTakesAnyScrollableRowEvenTheLastOne) {
    GridTable grid;
    grid.setRows(1);
    grid.addItem("1\ta");
    grid.addItem("2\tb");
    grid.setRow(2);
    // Removes the row the current cell is in, so the current row has to step back to 1.
    grid.removeItem(2);
    EXPECT_EQ(contents(grid), "|/1|a");
    EXPECT_EQ(grid.row(), 1);
    grid.removeItem(1);
    EXPECT_EQ(grid.rows(), 1);
    // With only the fixed row left, the current row goes there.
    EXPECT_EQ(grid.row(), 0);
}

TEST(GridTable, TableWithoutRowsHasNoCurrentRowUntilOneIsAdded) {
    GridTable grid;
    // Has to come before setRows(0), since fewer rows than fixed rows is an error.
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCol(0);
    grid.setRows(0);
    EXPECT_EQ(grid.row(), -1);
    // Without a current row there is no cell to read, which gives 380 and not the 381 of a bad
    // index.
    EXPECT_EQ(errorOf([&] { grid.text(); }), 380);
    grid.addItem("word\tcounterpart");
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(grid.text(), "word");
}

TEST(GridTable, FillStyleRepeatColoursTheWholeSelectionAndSingleOnlyTheCell) {
    GridTable grid;
    grid.setRows(5);
    grid.setCols(5);
    grid.setRow(1);
    grid.setCol(1);
    // The far corner is set after setRow and setCol, which would pull it back to the current cell.
    // The selection is now rows 1 to 3 and columns 1 to 4.
    grid.setRowSel(3);
    grid.setColSel(4);
    grid.setFillStyle(GridTable::flexFillRepeat);
    grid.setCellBackColor(runtime::rgb(255, 255, 192));
    grid.setCellFontBold(true);
    // From here on a format reaches the current cell (1,1) alone, although the selection is still
    // the larger block.
    grid.setFillStyle(GridTable::flexFillSingle);
    grid.setCellForeColor(runtime::vbRed);

    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The unindexed getters read the current cell, so the loop moves it over the whole
            // table.
            grid.setRow(row);
            grid.setCol(col);
            // Needs no upper bound for the column, because the selection reaches the last one, 4.
            bool inside = row >= 1 && row <= 3 && col >= 1;
            SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
            std::int32_t unset = row == 0 || col == 0 ? grid.backColorFixed() : grid.backColor();
            // 12648447 is rgb(255, 255, 192) with red in the lowest byte: 255 + 255 * 256 + 192 *
            // 65536. A cell without a colour of its own shows the table's, which differs between
            // fixed and body cells.
            EXPECT_EQ(grid.cellBackColor(), inside ? 12648447 : unset);
            EXPECT_EQ(grid.cellFontBold(), inside);
            bool red = row == 1 && col == 1;
            std::int32_t foreUnset =
                row == 0 || col == 0 ? grid.foreColorFixed() : grid.foreColor();
            EXPECT_EQ(grid.cellForeColor(), red ? runtime::vbRed : foreUnset);
        }
    }
}

TEST(GridTable, SettingRowOrColCollapsesThatSideOfTheSelection) {
    GridTable grid;
    grid.setRows(6);
    grid.setCols(6);
    grid.setRow(2);
    grid.setCol(1);
    grid.setRowSel(4);
    grid.setColSel(5);
    grid.setCol(3);
    EXPECT_EQ(grid.rowSel(), 4);
    // Only the column side collapsed; the row side still reaches row 4 until setRow is called.
    EXPECT_EQ(grid.colSel(), 3);
    grid.setRow(1);
    EXPECT_EQ(grid.rowSel(), 1);
}

// Writes down what the table tells its observer, events by their VB names.
struct Recorder : GridTable::Observer {
    // Notes a call for a new layout or for new contents in the same list as the cell events, so
    // that a test sees their order among each other.
    void tableChanged(GridTable::Change change) override {
        heard.push_back(change == GridTable::Change::Layout ? "layout" : "contents");
    }
    void cellEvent(GridTable::CellEvent event) override {
        // Indexed by the enumerator's value, so the names must stand in the order of CellEvent.
        static const char* const names[] = {"LeaveCell", "RowColChange", "EnterCell", "SelChange"};
        heard.push_back(names[static_cast<int>(event)]);
        // Runs after the event is noted. What the callback does to the table is therefore heard
        // behind the event that caused it.
        if (onEvent) onEvent(event);
    }
    std::vector<std::string> heard;
    std::function<void(GridTable::CellEvent)> onEvent;
};

TEST(GridTable, TellsItsObserverVbsCellEventsInOrderAndWhatToShowAgain) {
    GridTable grid;
    grid.setRows(5);
    grid.setCols(5);
    Recorder recorder;
    grid.setObserver(&recorder);
    using Heard = std::vector<std::string>;
    // A full move: the old cell is left first, then the change is shown, and the other three
    // events follow.
    const Heard move = {"LeaveCell", "contents", "RowColChange", "EnterCell", "SelChange"};
    struct Step {
        const char* what;
        std::function<void()> change;
        Heard heard;
    };
    // The steps share one table and build on each other: the second expects silence only because
    // the first has already set row 2.
    const std::vector<Step> steps = {
        {"Row moves the cell", [&] { grid.setRow(2); }, move},
        {"the same Row again", [&] { grid.setRow(2); }, {}},
        {"ColSel moves only the selection", [&] { grid.setColSel(4); }, {"contents", "SelChange"}},
        {"Select", [&] { grid.select(3, 3, 4, 4); }, move},
        {"a cell's text", [&] { grid.setTextMatrix(1, 1, "x"); }, {"contents"}},
        {"a cell's colour", [&] { grid.setCellBackColor(1, 1, runtime::vbRed); }, {"contents"}},
        {"AddItem", [&] { grid.addItem("a"); }, {"layout"}},
        {"ColWidth", [&] { grid.setColWidth(2, 0); }, {"layout"}},
    };
    for (const Step& step : steps) {
        // Each step is judged by its own notifications alone.
        recorder.heard.clear();
        step.change();
        EXPECT_EQ(recorder.heard, step.heard) << step.what;
    }
    // Cells written by their place leave the current cell where it was.
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.cellBackColor(1, 1), runtime::vbRed);
    // The neighbour in the fixed column was not coloured along with (1,1).
    EXPECT_EQ(grid.cellBackColor(1, 0), grid.backColorFixed());
}

TEST(GridTable, AMoveStopsWhenLeaveCellShrinksTheTable) {
    GridTable grid;
    grid.setRows(5);
    Recorder recorder;
    recorder.onEvent = [&](GridTable::CellEvent event) {
        // Takes away row 4, the target of the move, while the move is still under way.
        if (event == GridTable::CellEvent::LeaveCell) grid.setRows(2);
    };
    grid.setObserver(&recorder);
    grid.setRow(4);
    // "layout" comes from setRows inside the callback. The rest of the move is dropped, and the
    // current cell stays in row 1, which still exists.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"LeaveCell", "layout"}));
    EXPECT_EQ(grid.row(), 1);
}

TEST(GridTable, FormatStringGivesCaptionsAlignmentsAndMoreColumnsWhenNeeded) {
    GridTable grid;
    grid.setCols(9);
    // Widths set beforehand show that the format string resets them.
    grid.setColWidth(1, 3000);
    grid.setColWidth(3, 3000);
    grid.setFormatString("|<Module/Procedure|^LineNo|OnError|^CallStack");
    EXPECT_EQ(grid.cols(), 9);  // never fewer columns
    std::vector<std::string> captions;
    for (int col = 0; col < 5; ++col)
        captions.push_back(grid.textMatrix(0, col));
    EXPECT_EQ(captions,
              (std::vector<std::string>{"", "Module/Procedure", "LineNo", "OnError", "CallStack"}));
    // A leading < means left, ^ centre and > right; a caption without a mark gets the general
    // alignment.
    EXPECT_EQ(grid.colAlignment(1), GridTable::flexAlignLeftCenter);
    EXPECT_EQ(grid.colAlignment(2), GridTable::flexAlignCenterCenter);
    EXPECT_EQ(grid.colAlignment(3), GridTable::flexAlignGeneral);
    EXPECT_EQ(grid.colAlignment(4), GridTable::flexAlignCenterCenter);
    // A caption's column goes back to the default width, which the grid control makes
    // wide enough for the caption; a width set afterwards wins.
    EXPECT_EQ(grid.colWidth(1), -1);
    EXPECT_EQ(grid.colWidth(3), -1);
    EXPECT_EQ(grid.captionToFit(1), "Module/Procedure");
    EXPECT_EQ(grid.captionToFit(0), "");
    grid.setColWidth(1, 600);
    EXPECT_EQ(grid.colWidth(1), 600);
    // Once a width is set there is no caption left to fit.
    EXPECT_EQ(grid.captionToFit(1), "");

    GridTable menu;
    menu.setFormatString("<No|<Caption|>Name|<(n)|^Shortcut|^V|^E|^C|^W|^NP|>?-ID|<Tag");
    // Twelve captions make the table grow from its two columns.
    EXPECT_EQ(menu.cols(), 12);
    EXPECT_EQ(menu.textMatrix(0, 0), "No");
    // Only the first character is taken as the mark; the rest stays as the caption.
    EXPECT_EQ(menu.textMatrix(0, 10), "?-ID");
    EXPECT_EQ(menu.colAlignment(2), GridTable::flexAlignRightCenter);
    EXPECT_EQ(menu.formatString(), "<No|<Caption|>Name|<(n)|^Shortcut|^V|^E|^C|^W|^NP|>?-ID|<Tag");
}

TEST(GridTable, GroupMarksAndRowDataTravelWithTheirRows) {
    GridTable grid;
    grid.setRows(1);
    grid.addItem("\tModule1");
    grid.addItem("\t     Proc");
    grid.setGroupRow(1, true);
    grid.setRowData(2, 42);
    // Inserting at 1 pushes the marked row to 2 and the row with 42 to 3; removing it again brings
    // both back.
    grid.addItem("\tModule0", 1);
    EXPECT_FALSE(grid.isGroupRow(1));
    EXPECT_TRUE(grid.isGroupRow(2));
    EXPECT_FALSE(grid.isGroupRow(3));
    EXPECT_EQ(grid.rowData(1), 0);
    EXPECT_EQ(grid.rowData(3), 42);
    grid.removeItem(1);
    EXPECT_TRUE(grid.isGroupRow(1));
    EXPECT_EQ(grid.rowData(2), 42);
}

TEST(GridTable, ClearEmptiesCellsButKeepsTheSize) {
    GridTable grid;
    grid.setRows(3);
    grid.setTextMatrix(2, 1, "x");
    grid.setRow(2);
    grid.setCellBackColor(runtime::vbRed);
    grid.setGroupRow(2, true);
    grid.setRowData(2, 7);
    grid.clear();
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(2, 1), "");
    // The cell's own red is gone as well, so the table's body colour shows through.
    EXPECT_EQ(grid.cellBackColor(), grid.backColor());
    EXPECT_FALSE(grid.isGroupRow(2));
    EXPECT_EQ(grid.rowData(2), 0);
}

TEST(GridTable, WidthsAndHeightsAreTwipsAndMinusOneRestoresTheDefault) {
    GridTable grid;
    EXPECT_EQ(grid.colWidth(1), -1);
    EXPECT_EQ(grid.rowHeight(1), -1);
    grid.setColWidth(1, 1500);
    grid.setRowHeight(1, 0);
    EXPECT_EQ(grid.colWidth(1), 1500);
    EXPECT_EQ(grid.rowHeight(1), 0);
    grid.setColWidth(1, -1);
    // The default is read back as -1 and not as a width; the grid control works out what to show.
    EXPECT_EQ(grid.colWidth(1), -1);
}

TEST(GridTable, BadIndexesAndValuesRaiseVbErrors) {
    GridTable grid;
    // Three rows and two columns: valid rows are 0 to 2 and valid columns 0 and 1. AddItem may
    // also use 3, which appends.
    grid.setRows(3);
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    // A bad index passed to a call gives 381. A bad value gives 380, and Row, Col and Select count
    // as values here.
    const std::vector<Case> cases = {
        {"TextMatrix past the last row", [&] { grid.textMatrix(3, 0); }, 381},
        {"TextMatrix negative column", [&] { grid.setTextMatrix(0, -1, "x"); }, 381},
        {"RemoveItem of a fixed row", [&] { grid.removeItem(0); }, 381},
        {"RemoveItem past the end", [&] { grid.removeItem(3); }, 381},
        {"AddItem into the fixed rows", [&] { grid.addItem("x", 0); }, 381},
        {"AddItem past the end", [&] { grid.addItem("x", 4); }, 381},
        {"ColWidth of a missing column", [&] { grid.colWidth(2); }, 381},
        {"RowData of a missing row", [&] { grid.setRowData(3, 1); }, 381},
        {"a cell's colour past the last column", [&] { grid.setCellBackColor(1, 2, 0); }, 381},
        {"Row past the last row", [&] { grid.setRow(3); }, 380},
        {"Col negative", [&] { grid.setCol(-1); }, 380},
        {"Select past the last column", [&] { grid.select(1, 1, 2, 2); }, 380},
        {"SelectionMode 3", [&] { grid.setSelectionMode(3); }, 380},
        {"Rows below the fixed rows", [&] { grid.setRows(0); }, 380},
        {"FixedCols beyond Cols", [&] { grid.setFixedCols(3); }, 380},
        {"FillStyle 2", [&] { grid.setFillStyle(2); }, 380},
        {"ColAlignment 10", [&] { grid.setColAlignment(1, 10); }, 380},
        {"ColWidth below -1", [&] { grid.setColWidth(1, -2); }, 380},
        {"no such colour", [&] { grid.setCellBackColor(0x01000000); }, 380},
        {"no such system colour", [&] { grid.setBackColorFixed(runtime::systemColor(99)); }, 380},
        {"no such colour for a cell", [&] { grid.setCellForeColor(1, 1, -1); }, 380},
    };
    // All cases run on the same table, so a call that changed something before failing would show
    // in the checks below.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    // Nothing of the above changed the table.
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.colSel(), 1);
    EXPECT_EQ(grid.cellBackColor(), grid.backColor());
    EXPECT_EQ(grid.cellForeColor(1, 1), grid.foreColor());
}

}  // namespace
