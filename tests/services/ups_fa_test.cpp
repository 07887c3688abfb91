/*
 * Drives the grid helpers on a bare GridTable where cell contents are enough, and on real widgets
 * where painting, editing or printing is involved. An editor helper blocks until the user is done,
 * so EditWindow queues the user's keystrokes before the call and they run inside the helper's
 * event loop. The print tests set up a scripted printer list and read the texts back from the
 * preview engine's first page.
 */
#include "services/ups_fa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/grid/grid_table.h"
#include "runtime/print/print_engine.h"
#include "runtime/ui.h"
#include "runtime/vb_color.h"
#include "services/fa_cell_editors.h"
#include "services/form_druck.h"
#include "services/ups_vsprinter.h"
#include "support/no_guarded_errors.h"
#include "support/scripted_ui.h"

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
    // Attached after the current cell is chosen, so setRow() and setCol() are not counted and the
    // 0 below speaks for FA__SetText alone.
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

runtime::GridTable& sized(runtime::GridTable& FA) {
    FA.setCols(4);
    FA.setRows(4);
    return FA;
}

TEST(FA__MarkRow, MarksUnmarksAndTogglesTheRowsScrollableCells) {
    testing_support::NoGuardedErrors noErrors;
    runtime::GridTable FA;
    sized(FA);
    // The last argument picks the action: -2 toggles, 1 marks, 0 unmarks. A toggle that marks
    // returns -2, one that unmarks returns 0. Columns 1 to 3 take the colour, while the fixed
    // column 0 keeps its own, and the current cell ends up in column 0 of the row.
    EXPECT_EQ(UPs_FA::FA__MarkRow(FA, 2, -2), -2) << "an unmarked row gets marked";
    for (int col = 1; col < 4; ++col)
        EXPECT_EQ(FA.cellBackColor(2, col), UPs_FA::kMarkedColor) << col;
    EXPECT_EQ(FA.cellBackColor(2, 0), FA.backColorFixed());
    EXPECT_EQ(FA.row(), 2);
    EXPECT_EQ(FA.col(), 0);
    EXPECT_EQ(UPs_FA::FA__IsMark(FA, 2), -1);
    EXPECT_EQ(UPs_FA::FA__IsMark(FA, 3), 0);

    EXPECT_EQ(UPs_FA::FA__MarkRow(FA, 2, -2), 0) << "a marked row gets unmarked";
    EXPECT_EQ(FA.cellBackColor(2, 3), UPs_FA::kUnmarkedColor);
    EXPECT_EQ(UPs_FA::FA__MarkRow(FA, 3, 1), 1);
    EXPECT_EQ(UPs_FA::FA__MarkRow(FA, 3, 0), 0);
    EXPECT_EQ(UPs_FA::FA__IsMark(FA, 3), 0);

    // Only exactly the marked colour counts.
    FA.setCellBackColor(1, 1, UPs_FA::kMarkedColor - 1);
    EXPECT_EQ(UPs_FA::FA__IsMark(FA, 1), 0);
    // Colouring column 1 alone is enough for the row to count as marked. The current column is put
    // elsewhere first, so that a lookup which fails to restore it would show.
    FA.setCol(2);
    FA.setCellBackColor(1, 1, UPs_FA::kMarkedColor);
    EXPECT_EQ(UPs_FA::FA__IsMark(FA, 1), -1);
    EXPECT_EQ(FA.col(), 2) << "the column comes back";
}

TEST(FA__Toggle, ClearsAFilledCellAndFillsAnEmptyOne) {
    runtime::GridTable FA;
    sized(FA);
    FA.select(1, 2, 1, 2);
    // Neither of the two answers, -1 for filled and 0 for cleared, so both are seen to be written.
    std::int16_t result = 5;
    UPs_FA::FA__Toggle(FA, "V", result);
    EXPECT_EQ(FA.text(), "V");
    EXPECT_EQ(result, -1);
    UPs_FA::FA__Toggle(FA, "V", result);
    EXPECT_EQ(FA.text(), "");
    EXPECT_EQ(result, 0);
    FA.setText("  ");
    UPs_FA::FA__Toggle(FA, "W", result);
    EXPECT_EQ(FA.text(), "W") << "blanks count as empty";
}

TEST(FA__Push, SavesThePositionAndPaintingOnAStackThatWraps) {
    testing_support::NoGuardedErrors noErrors;
    runtime::FlexGrid grid;
    runtime::GridTable& FA = sized(grid.table());
    // A pop without a push restores the stack's untouched first entry.
    FA.select(2, 2, 2, 2);
    // Painting is off and the cell moved before the pop, so restoring row 0, column 0 and painting
    // is visible.
    grid.setRedraw(false);
    UPs_FA::FA__Pop(grid);
    EXPECT_EQ(FA.row(), 0);
    EXPECT_EQ(FA.col(), 0);
    EXPECT_TRUE(grid.redraw());
    // The pop stepped below the first entry and round to the other end, and this push steps back,
    // so the pushes below start where the stack began. A push also switches painting off, which is
    // why it is turned on again next.
    UPs_FA::FA__Push(grid);  // back to the first entry
    grid.setRedraw(true);

    FA.select(3, 2, 3, 2);
    // Saves (3, 2) with painting on. The second push saves (1, 1) with painting already off, and
    // the pops return them in reverse. By then setRows(3) has left rows 0 to 2, so the saved row 3
    // becomes 2.
    UPs_FA::FA__Push(grid);
    EXPECT_FALSE(grid.redraw());
    FA.select(1, 1, 1, 1);
    UPs_FA::FA__Push(grid);
    // Takes no grid: the stack is shared between grids, so a push needs its matching pop.
    EXPECT_EQ(UPs_FA::FA__PushedRow(), 1);
    UPs_FA::FA__Pop(grid);
    EXPECT_FALSE(grid.redraw()) << "painting was off at the second push";
    FA.setRows(3);
    UPs_FA::FA__Pop(grid);
    EXPECT_EQ(FA.row(), 2) << "a row that is gone becomes the last";
    EXPECT_EQ(FA.col(), 2);
    EXPECT_TRUE(grid.redraw());
}

// A window with a grid and the two editor controls over it, on screen.
struct EditWindow : ::testing::Test {
    EditWindow()
        : grid(new runtime::FlexGrid(&window)),
          box(new UPs_FA::FaTextBox(&window)),
          list(new UPs_FA::FaComboBox(&window)) {
        window.resize(500, 300);
        grid->setGeometry(10, 10, 480, 280);
        sized(grid->table());
        grid->table().select(2, 2, 2, 2);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    // Runs the user's part while the helper waits.
    void whileEditing(std::function<void()> user) {
        // The timer fires once the helper runs its event loop, so this must be called before the
        // helper. The user's part has to end the edit with Return or Escape, or the helper goes on
        // waiting.
        QTimer::singleShot(0, &window, [this, user] {
            EXPECT_TRUE(box->isVisible() || list->isVisible());
            user();
        });
    }

    testing_support::NoGuardedErrors noErrors;
    // Declared before the three pointers, because members are built in that order and the controls
    // take window as their parent, which also deletes them.
    QWidget window;
    runtime::FlexGrid* grid;
    UPs_FA::FaTextBox* box;
    UPs_FA::FaComboBox* list;
};

TEST_F(EditWindow, TheTextBoxCoversTheCellAndGivesBackTheTrimmedText) {
    std::string text = "old";
    QRect cell;
    whileEditing([&] {
        cell = box->geometry();
        QTest::keyClicks(box, " new ");
        QTest::keyClick(box, Qt::Key_Return);
    });
    UPs_FA::FA__EditText(*box, *grid, text, 40, 0);
    EXPECT_EQ(text, "old new");
    EXPECT_FALSE(box->isVisible());
    // The box is a child of the window, so the grid's own position is added to the cell's offset,
    // which comes in twips and is divided by 15 for pixels.
    EXPECT_EQ(cell.topLeft(),
              grid->geometry().topLeft() + QPoint(grid->cellLeft() / 15, grid->cellTop() / 15));
    EXPECT_EQ(cell.width(), grid->cellWidth() / 15);
}

TEST_F(EditWindow, EscapeKeepsTheTextWhateverWasTyped) {
    std::string text = "\"Caption\"";
    whileEditing([&] {
        QTest::keyClicks(box, "xyz");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    UPs_FA::FA__EditText(*box, *grid, text, 250, 2);
    EXPECT_EQ(text, "\"Caption\"");
}

TEST_F(EditWindow, ALiteralIsEditedAsItsText) {
    std::string text = "\"\"";
    whileEditing([&] {
        EXPECT_EQ(box->text(), "");
        QTest::keyClick(box, Qt::Key_Return);
    });
    UPs_FA::FA__EditText(*box, *grid, text, 250, 2);
    EXPECT_EQ(text, "\"\"");

    // With 2 as the last argument the text is a VB string literal. The box shows it without the
    // outer quotes and with doubled quotes made single, and Return puts both back: Say "Hi" "now"
    // becomes "Say ""Hi"" ""now""".
    text = "\"Say \"\"Hi\"\"\"";
    whileEditing([&] {
        EXPECT_EQ(box->text(), "Say \"Hi\"");
        QTest::keyClicks(box, " \"now\"");
        QTest::keyClick(box, Qt::Key_Return);
    });
    UPs_FA::FA__EditText(*box, *grid, text, 250, 2);
    EXPECT_EQ(text, "\"Say \"\"Hi\"\" \"\"now\"\"\"");
}

TEST_F(EditWindow, ANumberBoxTakesDigitsAndAnEmptyBoxIsMinusOne) {
    // -1 stands for no number and shows as an empty box. Of the keys 1a2-b just the digits get in,
    // giving 12.
    std::int32_t number = -1;
    whileEditing([&] {
        EXPECT_EQ(box->text(), "");
        QTest::keyClicks(box, "1a2-b");
        QTest::keyClick(box, Qt::Key_Return);
    });
    UPs_FA::FA__EditZahl(*box, *grid, number, 5);
    EXPECT_EQ(number, 12);
    whileEditing([&] {
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
    });
    UPs_FA::FA__EditZahl(*box, *grid, number, 5);
    EXPECT_EQ(number, -1);
    number = 7;
    whileEditing([&] {
        QTest::keyClicks(box, "9");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    UPs_FA::FA__EditZahl(*box, *grid, number, 5);
    EXPECT_EQ(number, 7);
}

TEST_F(EditWindow, ADropDownGivesTheCodeOrThePositionOfTheChosenEntry) {
    list->addItem("", "");
    list->addItem("Ctrl+A", "^A");
    list->addItem("Ctrl+B", "^B");
    // The second argument of addItem is the code: ^B is found at position 2, and choosing position
    // 1 gives ^A. Escape later leaves ^A although position 2 was picked.
    std::string code = "^B";
    whileEditing([&] {
        EXPECT_EQ(list->currentIndex(), 2);
        list->setCurrentIndex(1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    UPs_FA::FA__EditCombo(*list, *grid, code);
    EXPECT_EQ(code, "^A");
    whileEditing([&] {
        list->setCurrentIndex(2);
        QTest::keyClick(list, Qt::Key_Escape);
    });
    UPs_FA::FA__EditCombo(*list, *grid, code);
    EXPECT_EQ(code, "^A");

    std::int16_t index = 9;
    QRect place;
    whileEditing([&] {
        place = list->geometry();
        EXPECT_EQ(list->currentIndex(), -1) << "beyond the last entry: none";
        list->setCurrentIndex(0);
        QTest::keyClick(list, Qt::Key_Return);
    });
    UPs_FA::FA__EditCombo2(*list, *grid, index);
    EXPECT_EQ(index, 0);
    // The list is at least 1000 twips wide, 66 whole pixels.
    EXPECT_GE(place.width(), 1000 / 15);
}

}  // namespace

// A grid of 300 x 100 pixels (4500 twips) with a header row and two rows.
struct PrintedGrid : ::testing::Test {
    PrintedGrid() {
        grid.resize(300, 100);
        // In a format string | parts the columns and < or > aligns them left or right. The texts
        // become header row 0.
        grid.table().setFormatString("<No|<Caption|>Name");
        grid.table().setRows(3);
        grid.table().setColWidth(0, 900);
        grid.table().setColWidth(1, 2250);
        grid.table().setColWidth(2, 1350);
        for (int row = 1; row < 3; ++row) {
            grid.table().setTextMatrix(row, 0, std::to_string(row));
            grid.table().setTextMatrix(row, 1, "Caption " + std::to_string(row));
            grid.table().setTextMatrix(row, 2, "mnu" + std::to_string(row));
        }
    }
    // The destructor body runs before the members are destroyed, so the print form is unloaded
    // while ui still exists.
    ~PrintedGrid() override { runtime::Forms::unload<Form_Druck>(); }

    std::vector<std::string> printedTexts() {
        std::vector<std::string> texts;
        for (const runtime::PlacedText& text : UPs_vsPrinter::previewEngine().pageTexts(1))
            texts.push_back(text.text.toStdString());
        return texts;
    }

    testing_support::NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    runtime::FlexGrid grid;
};

TEST_F(PrintedGrid, FA__PrintPrintsTheGridAsATableInArialBoldItalic) {
    ui.printerList = {{"Laser", {"CUPS"}, true, {}}};
    UPs_FA::FA__Print(grid);
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].printer, "Laser");
    std::vector<std::string> texts = printedTexts();
    for (const char* cell :
         {"No", "Caption", "Name", "1", "Caption 1", "mnu1", "Caption 2", "mnu2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), cell), texts.end()) << cell;
    for (const runtime::PlacedText& text : UPs_vsPrinter::previewEngine().pageTexts(1)) {
        EXPECT_EQ(text.font.name, "Arial");
        EXPECT_TRUE(text.font.bold && text.font.italic);
    }
    EXPECT_EQ(ui.pointerHistory.back(), runtime::vbDefault);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintedGrid, FA__PrintReportsAPrinterThatFails) {
    ui.printerList = {{"Laser", {"CUPS"}, true, {}}};
    // Sets the engine up while the printer is still listed, so that the failure falls into sending
    // the job. 482 is VB's printer error.
    UPs_vsPrinter::previewEngine();
    ui.printerList.clear();  // gone by the time the job is sent
    ui.expectMessage("Printing error !\r(Err: 482");
    UPs_FA::FA__Print(grid);
    EXPECT_TRUE(ui.printed.empty());
    EXPECT_EQ(ui.pointerHistory.back(), runtime::vbDefault);
}
