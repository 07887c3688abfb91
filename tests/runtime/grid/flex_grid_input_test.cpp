/*
 * Drives a grid on screen with synthetic mouse and key events and checks both sides of the result:
 * the signals raised, with their VB-style arguments, and the current cell and selection left in
 * the table. Mouse events go to the viewport, while keys go to the grid itself or, during an edit,
 * to the line edit laid over the cell. The fixtures build on one another: the editing one adds an
 * active window, an editable cell and a record of finished edits. The later tests cover exceptions
 * thrown by handlers and the conversion of tooltip text.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <stdexcept>
#include <vector>

#include "grid_fixture.h"
#include "runtime/ansi.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "support/error_number.h"

namespace {

using runtime::FlexGrid;

constexpr int kTwips = FlexGrid::kTwipsPerPixel;

// One mouseDown as its handler saw it: button and shift as VB bit masks, x and y in twips.
struct Pressed {
    int button, shift, x, y;
    int row, col;  // the current cell when the event came
};

// A 10 x 6 grid on screen, laid out by the fixture.
struct ShownGrid : testing::Test {
    FlexGrid grid;
    void SetUp() override {
        grid.table().setRows(10);
        grid.table().setCols(6);
        grid_test::layOut(grid.table());
        grid_test::show(grid, 640, 260);
    }
    // The point is in viewport coordinates, as the events sent to the viewport need.
    QPoint at(int row, int col) const { return grid_test::centreOf(grid, row, col); }
    // Sends the move directly so that the held buttons can be stated, as they tell a drag from
    // mere hovering. The event's own button stays NoButton, because a move presses nothing.
    void moveTo(QPoint to, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton,
                         held, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
    }
};

using FlexGridMouse = ShownGrid;

TEST_F(FlexGridMouse, PressMakesTheCellCurrentFirstAndRaisesMouseDownWithVbButtons) {
    std::vector<Pressed> presses;
    QObject::connect(&grid, &FlexGrid::mouseDown, [&](int button, int shift, int x, int y) {
        presses.push_back({button, shift, x, y, grid.table().row(), grid.table().col()});
    });
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int row, col;
        int vbButton, vbShift;
    };
    // VB's button bits are left 1, right 2, middle 4, and its shift bits are Shift 1, Ctrl 2, Alt
    // 4. Ctrl with Alt therefore gives 2 + 4 = 6.
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 2, 3, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 5, 1, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 7, 4, 4, 6},
    };
    for (const Case& c : cases) {
        presses.clear();
        QPoint point = at(c.row, c.col);
        QTest::mousePress(grid.viewport(), c.button, c.modifiers, point);
        QTest::mouseRelease(grid.viewport(), c.button, c.modifiers, point);
        ASSERT_EQ(presses.size(), 1u);
        // The signal measures from the grid's own corner, not the viewport's, so the viewport's
        // offset is added before pixels become twips.
        QPoint inGrid = point + grid.viewport()->geometry().topLeft();
        EXPECT_EQ(presses[0].button, c.vbButton);
        EXPECT_EQ(presses[0].shift, c.vbShift);
        EXPECT_EQ(presses[0].x, inGrid.x() * kTwips);
        EXPECT_EQ(presses[0].y, inGrid.y() * kTwips);
        // Row and column were read inside the handler, so they match only if the cell became
        // current before the signal was raised.
        EXPECT_EQ(presses[0].row, c.row);
        EXPECT_EQ(presses[0].col, c.col);
        EXPECT_EQ(grid.mouseRow(), c.row);
        EXPECT_EQ(grid.mouseCol(), c.col);
    }
}

TEST_F(FlexGridMouse, PressOnAHeaderCellLeavesTheCurrentCellButReportsWhereItWas) {
    grid.table().setRow(4);
    grid.table().setCol(2);
    int downs = 0;
    QObject::connect(&grid, &FlexGrid::mouseDown, [&] { ++downs; });
    // Row 0 is fixed: the press still raises mouseDown and sets the mouse cell to (0, 3), but the
    // current cell must stay at (4, 2).
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at(0, 3));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(grid.mouseRow(), 0);
    EXPECT_EQ(grid.mouseCol(), 3);
    EXPECT_EQ(grid.table().row(), 4);
    EXPECT_EQ(grid.table().col(), 2);
}

TEST_F(FlexGridMouse, MouseRowAndColFollowTheMouseAndAreMinusOneOffTheCells) {
    moveTo(at(6, 5));
    EXPECT_EQ(grid.mouseRow(), 6);
    EXPECT_EQ(grid.mouseCol(), 5);
    moveTo(at(2, 0));
    EXPECT_EQ(grid.mouseRow(), 2);
    EXPECT_EQ(grid.mouseCol(), 0);
    // Right of the last column.
    moveTo(QPoint(6 * grid_test::kColPixels + 10, 15));
    // Fifteen pixels down is still row 0. Row and column are looked up separately, so only the one
    // that misses becomes -1.
    EXPECT_EQ(grid.mouseRow(), 0);
    EXPECT_EQ(grid.mouseCol(), -1);
}

TEST_F(FlexGridMouse, BelowTheLastRowThereIsNoMouseRow) {
    grid.table().setRows(4);
    moveTo(QPoint(150, 4 * grid_test::kRowPixels + 5));
    EXPECT_EQ(grid.mouseRow(), -1);
    EXPECT_EQ(grid.mouseCol(), 1);
}

TEST_F(FlexGridMouse, DraggingExtendsTheSelectionFromThePressedCell) {
    int changes = 0;
    QObject::connect(&grid, &FlexGrid::selChange, [&] { ++changes; });
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at(2, 2));
    moveTo(at(5, 4), Qt::LeftButton);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at(5, 4));
    EXPECT_EQ(grid.table().row(), 2);
    EXPECT_EQ(grid.table().col(), 2);
    EXPECT_EQ(grid.table().rowSel(), 5);
    EXPECT_EQ(grid.table().colSel(), 4);
    // The press moves the selection to (2, 2) and the drag extends it to (5, 4), one change each;
    // releasing over the same cell adds none.
    EXPECT_EQ(changes, 2);
}

TEST_F(FlexGridMouse, PressOnARowsFixedCellSelectsWholeRowsWhileDragging) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at(6, 0));
    EXPECT_EQ(grid.table().row(), 6);
    EXPECT_EQ(grid.table().rowSel(), 6);
    // The fixed column cannot be current, so the row selection runs from the first scrollable
    // column, 1, to the last, 5.
    EXPECT_EQ(grid.table().col(), 1);
    EXPECT_EQ(grid.table().colSel(), 5);
    moveTo(at(3, 2), Qt::LeftButton);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at(3, 2));
    EXPECT_EQ(grid.table().row(), 6);
    EXPECT_EQ(grid.table().rowSel(), 3);
    // The pointer ended over column 2, yet the selection still reaches column 5: a drag begun on a
    // fixed cell changes rows only.
    EXPECT_EQ(grid.table().colSel(), 5);
}

TEST_F(FlexGridMouse, ClickAndDoubleClickComeInVbsOrder) {
    std::vector<std::string> events;
    QObject::connect(&grid, &FlexGrid::mouseDown, [&] { events.push_back("down"); });
    QObject::connect(&grid, &FlexGrid::mouseUp, [&] { events.push_back("up"); });
    QObject::connect(&grid, &FlexGrid::click, [&] { events.push_back("click"); });
    QObject::connect(&grid, &FlexGrid::dblClick, [&] { events.push_back("dblclick"); });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at(3, 3));
    // For a widget this sends only the double-click event, standing for the second press. It gives
    // "dblclick" without another "down", and the release after it gives "up" without another
    // "click".
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at(3, 3));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at(3, 3));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click", "dblclick", "up"}));
}

TEST_F(FlexGridMouse, PointerIsTheDefaultANumberedShapeOrTheIcon) {
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    grid.setMouseIcon(QCursor(picture));
    // 99 selects the picture given to setMouseIcon; the small numbers select stock shapes, such as
    // 11 for the hourglass.
    grid.setMousePointer(99);
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::BitmapCursor);
    grid.setMousePointer(11);
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::WaitCursor);
    grid.setMousePointer(0);
    // For 0 the viewport must have no cursor of its own, which is more than showing an arrow: it
    // then inherits its parent's.
    EXPECT_FALSE(grid.viewport()->testAttribute(Qt::WA_SetCursor));
    // 380 is VB's "Invalid property value". The refused number must leave the earlier pointer, 0,
    // in place.
    EXPECT_EQ(testing_support::errorOf([&] { grid.setMousePointer(16); }), 380);
    EXPECT_EQ(grid.mousePointer(), 0);
}

using FlexGridKeys = ShownGrid;

TEST_F(FlexGridKeys, KeysMoveTheCurrentCellOverTheVisibleScrollableCells) {
    grid.table().setColWidth(3, 0);  // hidden columns are passed over
    grid.table().setRow(1);
    grid.table().setCol(1);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col, rowSel, colSel;
    };
    // Each step starts from the cell the one before it left. Right goes from column 2 to 4 past
    // the hidden 3, and Home, Left and Up stop at 1 because row 0 and column 0 are fixed. With
    // Shift only rowSel and colSel move; the next key without Shift draws the selection back to a
    // single cell. Ctrl with End or Home changes the row and keeps the column.
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 2, 1, 2},
        {Qt::Key_Right, Qt::NoModifier, 1, 4, 1, 4},
        {Qt::Key_End, Qt::NoModifier, 1, 5, 1, 5},
        {Qt::Key_Right, Qt::NoModifier, 1, 5, 1, 5},
        {Qt::Key_Home, Qt::NoModifier, 1, 1, 1, 1},
        {Qt::Key_Left, Qt::NoModifier, 1, 1, 1, 1},
        {Qt::Key_Up, Qt::NoModifier, 1, 1, 1, 1},
        {Qt::Key_Down, Qt::NoModifier, 2, 1, 2, 1},
        {Qt::Key_Down, Qt::ShiftModifier, 2, 1, 3, 1},
        {Qt::Key_Right, Qt::ShiftModifier, 2, 1, 3, 2},
        {Qt::Key_End, Qt::ControlModifier, 9, 1, 9, 1},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1, 1, 1},
    };
    for (const Step& step : steps) {
        QTest::keyClick(&grid, step.key, step.modifiers);
        SCOPED_TRACE(testing::Message() << "key " << QTest::toString(step.key));
        EXPECT_EQ(grid.table().row(), step.row);
        EXPECT_EQ(grid.table().col(), step.col);
        EXPECT_EQ(grid.table().rowSel(), step.rowSel);
        EXPECT_EQ(grid.table().colSel(), step.colSel);
    }
}

TEST_F(FlexGridKeys, PageDownMovesAPageAndScrollsItIntoView) {
    grid.table().setRows(60);
    grid_test::layOut(grid.table());
    QApplication::processEvents();
    grid.table().setRow(1);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    // The bounds are loose because the length of a page depends on how many rows fit in the
    // viewport.
    EXPECT_GT(grid.table().row(), 5);
    EXPECT_GT(grid.topRow(), 1);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.table().row(), 59);
    // QRect's bottom is the last pixel inside the rectangle, so one is added to get the edge that
    // the cell's lower border may touch but not cross.
    EXPECT_LE(grid.cellTop() + grid.cellHeight(),
              (grid.viewport()->geometry().bottom() + 1) * kTwips);
    EXPECT_GT(grid.topRow(), 30);
}

TEST_F(FlexGridKeys, KeyDownHasVbCodesAndAHandlerSwallowsAKeyBySettingItToZero) {
    std::vector<std::pair<int, int>> downs;
    std::vector<int> presses;
    // The key code comes by reference, so the handler's change reaches the grid; 40 is VB's code
    // for Down, and zero cancels the key.
    QObject::connect(&grid, &FlexGrid::keyDown, [&](int& keyCode, int shift) {
        downs.emplace_back(keyCode, shift);
        if (keyCode == 40) keyCode = 0;
    });
    QObject::connect(&grid, &FlexGrid::keyPress,
                     [&](int& keyAscii) { presses.push_back(keyAscii); });
    grid.table().setRow(2);
    grid.table().setCol(2);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Space);
    QTest::keyClick(&grid, Qt::Key_F2, Qt::ShiftModifier);
    // Modifier keys raise KeyDown of their own, as in VB.
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{
                         {40, 0}, {17, 2}, {39, 2}, {32, 0}, {16, 1}, {113, 1}}));
    // Of these keys only Space yields a character, so arrows, F2 and the modifier keys raise no
    // KeyPress.
    EXPECT_EQ(presses, (std::vector<int>{32}));
    EXPECT_EQ(grid.table().row(), 2);  // Down was swallowed
    EXPECT_EQ(grid.table().col(), 3);
}

// Starts each test at cell (3, 2) holding "old", with editing allowed, and collects the cell of
// every afterEdit.
class FlexGridEditing : public ShownGrid {
protected:
    void SetUp() override {
        ShownGrid::SetUp();
        grid.activateWindow();
        // A widget reports focus only in the active window, so the focus checks depend on this. If
        // the wait fails, the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setEditable(true);
        grid.table().setTextMatrix(3, 2, "old");
        grid.table().setRow(3);
        grid.table().setCol(2);
        QObject::connect(&grid, &FlexGrid::afterEdit,
                         [this](int row, int col) { edits.emplace_back(row, col); });
    }
    // Looks the line edit up afresh at each call and counts a hidden one as none, so the tests
    // hold whether the grid hides or deletes it after an edit.
    QLineEdit* editor() const {
        auto* line = grid.findChild<QLineEdit*>();
        return line && line->isVisible() ? line : nullptr;
    }
    std::vector<std::pair<int, int>> edits;
};

TEST_F(FlexGridEditing, F2EditsTheCellInPlaceAndEnterKeepsTheText) {
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "old");
    // The cell's corner is in twips from the grid's corner, so it is divided into pixels and the
    // editor's origin is mapped to the grid, not the viewport.
    QPoint cellCorner(grid.cellLeft() / kTwips, grid.cellTop() / kTwips);
    EXPECT_EQ(editor()->mapTo(&grid, QPoint(0, 0)), cellCorner);
    // Focusing the grid while it edits keeps the editor.
    grid.setFocus();
    EXPECT_TRUE(editor()->hasFocus());

    // The literal is split because "c" is a hexadecimal digit and would otherwise be read as part
    // of the \xE4 escape.
    editor()->setText(
        runtime::fromAnsi("n\xE4"
                          "chste"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    // The editor holds Unicode but the table holds Windows-1252, so the umlaut must come back as
    // the single byte E4.
    EXPECT_EQ(grid.table().textMatrix(3, 2),
              "n\xE4"
              "chste");
    EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{3, 2}}));
    // Focus has to return to the grid, or the next arrow key would not reach it.
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(FlexGridEditing, EscapeDropsTheEditAndRaisesNoAfterEdit) {
    grid.editCell();
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "typed");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.table().textMatrix(3, 2), "old");
    // afterEdit reports kept text only, so a dropped edit must leave the list empty.
    EXPECT_TRUE(edits.empty());
}

TEST_F(FlexGridEditing, TypingStartsAnEditWithTheCharacterAndAClickElsewhereKeepsIt) {
    QTest::keyClick(&grid, Qt::Key_X);
    ASSERT_NE(editor(), nullptr);
    // The typed character replaces "old" instead of being added to it.
    EXPECT_EQ(editor()->text(), "x");
    // The first character must not stay selected, or "yz" would overwrite it and the cell would
    // end as "yz".
    QTest::keyClicks(editor(), "yz");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at(6, 4));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.table().textMatrix(3, 2), "xyz");
    // The edit is closed for the cell it began in, (3, 2), although the same click makes row 6
    // current.
    EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_EQ(grid.table().row(), 6);
}

TEST_F(FlexGridEditing, DoubleClickEditsButFixedCellsAndReadOnlyGridsDoNot) {
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at(3, 2));
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Escape);

    // Row 0 is fixed, so even a direct call to editCell must open nothing.
    grid.table().setRow(0);
    grid.editCell();
    EXPECT_EQ(editor(), nullptr);

    grid.table().setRow(3);
    grid.setEditable(false);
    // Both ways of starting an edit from the keyboard, F2 and a typed character, must respect the
    // read-only state.
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(editor(), nullptr);
}

// Whatever a handler throws is reported through the guard and stops there.
TEST_F(FlexGridMouse, ExceptionsFromHandlersAreReportedAndGoNoFurther) {
    std::vector<runtime::ErrorReport> reports;
    // The handler answers for the user and keeps each report. It refers to a local vector, so it
    // is removed again before the test ends.
    runtime::setErrorHandler([&](const runtime::ErrorReport& report) {
        reports.push_back(report);
        return runtime::kAnswerLeave;
    });
    QObject::connect(&grid, &FlexGrid::mouseDown, [] { throw runtime::VbError(5); });
    QObject::connect(&grid, &FlexGrid::rowColChange, [] { throw std::runtime_error("boom"); });
    QObject::connect(&grid, &FlexGrid::keyDown, [](int&, int) { throw runtime::VbError(13); });

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at(4, 4));
    // Changing the row from code raises rowColChange too, and its exception must not come out of
    // setRow.
    grid.table().setRow(7);
    QTest::keyClick(&grid, Qt::Key_Up);
    runtime::setErrorHandler({});

    std::vector<int> numbers;
    for (const auto& report : reports) {
        EXPECT_EQ(report.module, "FlexGrid");
        numbers.push_back(report.number);
    }
    // The click makes the cell current before mouseDown, so rowColChange's error precedes 5. The
    // setRow call gives the second internal error, and the Up key gives 13. An exception that is
    // not a VbError is reported as InternalError.
    EXPECT_EQ(numbers, (std::vector<int>{runtime::vberr::InternalError, 5,
                                         runtime::vberr::InternalError, 13}));
    // The failed keyDown handler also stops the key: Up leaves row 7 current and raises no further
    // rowColChange.
    EXPECT_EQ(grid.table().row(), 7);
    EXPECT_EQ(grid.table().col(), 4);
}

TEST_F(FlexGridMouse, ToolTipTextIsWindows1252) {
    grid.setToolTipText(
        "Gr\xFC\xDF"
        "e");
    // Windows-1252 and Unicode give these two letters the same numbers, FC and DF; reading the
    // bytes as UTF-8 would not yield them.
    EXPECT_EQ(grid.toolTip(), QString("Gr") + QChar(0xFC) + QChar(0xDF) + "e");
    EXPECT_EQ(grid.toolTipText(),
              "Gr\xFC\xDF"
              "e");
}

}  // namespace
