// The overlay's commands on the table: clicks on Tab and Index tags with the modifier
// the last key-down left, the keys, the auto sorts, and how the tags look.

#include <gtest/gtest.h>

#include "support/scripted_ui.h"
#include "tabindex/tag_overlay_model.h"

using namespace tabindex;
using runtime::Variant;
using testing_support::ScriptedUi;

namespace {

// Row 0 of a table is the form itself. Tags count from the first control, so tag t belongs to row
// t + 1 throughout these tests.
TagRow formRow() {
    TagRow row;
    row.Name = "Form1";
    row.DisplayName = "Form1";
    return row;
}

// An index of -1 means the control is in no array, and its DisplayName then has no parentheses.
// TabStop defaults to on.
TagRow control(std::string name, int index, std::string className, int x, int y, Variant tabIndex,
               Variant tabStop = Variant(true)) {
    TagRow row;
    row.Name = name;
    row.Index = static_cast<std::int16_t>(index);
    row.DisplayName = index < 0 ? name : name + "(" + std::to_string(index) + ")";
    row.ClassName = std::move(className);
    row.RawLeft = static_cast<float>(x);
    row.X = x;
    row.Y = y;
    row.TabIndex = std::move(tabIndex);
    row.TabStop = std::move(tabStop);
    return row;
}

// Five text boxes in a row with the tab order 0..4.
TagTable fiveInARow() {
    TagTable rows{formRow()};
    // All share y = 100 and stand at x = 100, 1100, 2100, 3100 and 4100, so table order, tab order
    // and position agree at the start.
    for (int i = 0; i < 5; ++i)
        rows.push_back(control("Text" + std::to_string(i + 1), -1, "TextBox", 100 + 1000 * i, 100,
                               Variant(std::int16_t(i))));
    return rows;
}

// Leaves out the form, so entry t of the result is the value of tag t.
std::vector<int> tabValues(const TagTable& rows) {
    std::vector<int> values;
    for (std::size_t r = 1; r < rows.size(); ++r)
        values.push_back(tabValue(rows[r]));
    return values;
}

// The overlay works on the rows member itself, which is why tests can read its edits from s.rows.
// rows is declared before overlay because members are initialised in that order.
struct Started {
    explicit Started(TagTable table, int mode = kTabMode) : rows(std::move(table)), overlay(rows) {
        overlay.Init();
        overlay.createTags();
        overlay.NeuZeigen(mode);
    }
    TagTable rows;
    TagOverlayModel overlay;
};

}  // namespace

TEST(TabTags, ClicksRenumberTheTabOrderAsTheModifierOfTheLastKeySays) {
    struct Case {
        const char* what;
        int shift;
        int button;
        int nextValue;
        int tag;
        std::vector<int> after;
        int beeps;
        int nextAfter;
    };
    // A plain left or right click swaps with the neighbour: tag 2 going from 2 to 3 hands its 2 to
    // tag 3. A move to the first place or to the next value shifts the tags in between. NextValue
    // ends one above the clicked tag's value but stops at the last one, 4; a next value of 9 is
    // likewise taken as 4, with a beep.
    const Case cases[] = {
        {"left: one later", 0, kLeftButton, 0, 2, {0, 1, 3, 2, 4}, 0, 4},
        {"right: one earlier", 0, kRightButton, 0, 2, {0, 2, 1, 3, 4}, 0, 2},
        {"right on the first", 0, kRightButton, 0, 0, {0, 1, 2, 3, 4}, 1, 1},
        {"left on the last", 0, kLeftButton, 0, 4, {0, 1, 2, 3, 4}, 1, 4},
        {"middle: the next value", 0, kMiddleButton, 2, 0, {2, 0, 1, 3, 4}, 0, 3},
        {"shift left: first", kShiftKey, kLeftButton, 0, 3, {1, 2, 3, 0, 4}, 0, 1},
        {"shift right: the next value", kShiftKey, kRightButton, 1, 4, {0, 2, 3, 4, 1}, 0, 2},
        {"shift middle: unchanged", kShiftKey, kMiddleButton, 3, 1, {0, 1, 2, 3, 4}, 0, 2},
        {"next value beyond the last", 0, kMiddleButton, 9, 1, {0, 4, 1, 2, 3}, 1, 4},
        {"alt counts as no modifier", kAltKey, kLeftButton, 0, 0, {1, 0, 2, 3, 4}, 0, 2},
    };
    for (const Case& c : cases) {
        // A new ScriptedUi for each case starts the beep count at 0.
        ScriptedUi ui;
        Started s(fiveInARow());
        s.overlay.NextValue = static_cast<std::int16_t>(c.nextValue);
        s.overlay.KeyShift = static_cast<std::int16_t>(c.shift);
        s.overlay.tabTagMouseDown(c.tag, c.button);
        EXPECT_EQ(tabValues(s.rows), c.after) << c.what;
        EXPECT_EQ(ui.beeps, c.beeps) << c.what;
        EXPECT_EQ(s.overlay.NextValue, c.nextAfter) << c.what;
        EXPECT_EQ(s.overlay.tabLook(c.tag).caption,
                  std::string(" ")
                      .append(std::to_string(c.after[static_cast<std::size_t>(c.tag)]))
                      .append(" "))
            << c.what;
    }
}

TEST(TabTags, CtrlLeftTogglesTabStopAndTheChainSkipsOnlyStopsThatAreOff) {
    ScriptedUi ui;
    TagTable rows = fiveInARow();
    rows[3].TabStop = Variant(kNoProperty);  // a frame: TabIndex, no TabStop
    Started s(rows);
    s.overlay.KeyShift = kCtrlKey;
    s.overlay.tabTagMouseDown(1, kLeftButton);
    s.overlay.tabTagMouseDown(2, kLeftButton);
    // Tag 1 had its stop switched off. Tag 2 has no TabStop to toggle and keeps its marker.
    EXPECT_FALSE(s.rows[2].TabStop.toBoolean());
    EXPECT_EQ(s.rows[3].TabStop.toString(), kNoProperty);
    EXPECT_EQ(tabValues(s.rows), (std::vector<int>{0, 1, 2, 3, 4})) << "Ctrl never renumbers";
    // Blue marks a stop that is off, grey a control without the property, red a stop that is on.
    EXPECT_EQ(s.overlay.tabLook(1).backColor, kTagBlue);
    EXPECT_EQ(s.overlay.tabLook(1).foreColor, kTagWhite);
    EXPECT_EQ(s.overlay.tabLook(2).backColor, kTagGrey);
    EXPECT_EQ(s.overlay.tabLook(0).backColor, kTagRed);
    EXPECT_EQ(s.overlay.tabLook(0).foreColor, kTagBlack);

    // Tag 1 is off and drops out, while tag 2 stays in although it has no TabStop. That leaves 0,
    // 2, 3, 4 and so three links, each in the colour of the tag it starts from.
    auto chain = s.overlay.chain();
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0].fromTag, 0);
    EXPECT_EQ(chain[0].toTag, 2);
    EXPECT_EQ(chain[0].color, kTagRed);
    EXPECT_EQ(chain[1].toTag, 3);
    EXPECT_EQ(chain[1].color, kTagGrey);
    EXPECT_EQ(chain[2].toTag, 4);

    s.overlay.keyDown('L', 0);
    EXPECT_TRUE(s.overlay.chain().empty()) << "L hides the chain";
    s.overlay.keyDown('L', 0);
    EXPECT_EQ(s.overlay.chain().size(), 3u);
    // In Index mode the same key cycles the caption style instead.
    s.overlay.keyDown(' ', 0);
    EXPECT_TRUE(s.overlay.chain().empty()) << "Space clears the drawing";
}

namespace {

// cmd(0..2) command buttons, a single command button and a single text box.
TagTable arrays() {
    // Tags 0 to 2 are the array, in a column at x = 100; tags 3 and 4 are the single controls at x
    // = 2000. cmdHelp shares the array's class and can join it, txtName cannot.
    return {formRow(),
            control("cmd", 0, "CommandButton", 100, 100, Variant(std::int16_t(0))),
            control("cmd", 1, "CommandButton", 100, 600, Variant(std::int16_t(1))),
            control("cmd", 2, "CommandButton", 100, 1100, Variant(std::int16_t(2))),
            control("cmdHelp", -1, "CommandButton", 2000, 100, Variant(std::int16_t(3))),
            control("txtName", -1, "TextBox", 2000, 600, Variant(std::int16_t(4)))};
}

std::vector<std::string> identities(const TagTable& rows) {
    std::vector<std::string> names;
    for (std::size_t r = 1; r < rows.size(); ++r)
        names.push_back(rows[r].Name + ":" + std::to_string(rows[r].Index));
    return names;
}

}  // namespace

// The steps build on each other: the array chosen, the gaps left by leaving members and the
// modifier all carry over to the next click.
TEST(IndexTags, ClicksChooseJoinLeaveAndReorderArrays) {
    ScriptedUi ui;
    Started s(arrays(), kIndexMode);
    // With no array chosen yet, this click only makes cmd the current one: its index stays 1 and
    // NextValue starts at 0.
    s.overlay.indexTagMouseDown(1, kLeftButton);
    EXPECT_EQ(s.overlay.CurArray, "cmd");
    EXPECT_EQ(s.overlay.CurClass, "CommandButton");
    EXPECT_EQ(s.overlay.NextValue, 0);
    // Magenta marks the current array, blue a control outside it.
    EXPECT_EQ(s.overlay.indexLook(0).backColor, kTagMagenta);
    EXPECT_EQ(s.overlay.indexLook(3).backColor, kTagBlue);

    s.overlay.KeyShift = kCtrlKey;
    s.overlay.indexTagMouseDown(3, kLeftButton);  // cmdHelp joins
    s.overlay.indexTagMouseDown(4, kLeftButton);  // a text box cannot
    EXPECT_EQ(ui.beeps, 1);
    s.overlay.indexTagMouseDown(1, kLeftButton);  // cmd(1) leaves
    s.overlay.indexTagMouseDown(2, kLeftButton);  // and cmd(2) in the same tenth of a second
    // A leaving control gets the array's name plus the tenths of a second since midnight. The
    // scripted clock stands at 9:26:53, which is 34013 seconds, hence 340130; the second one finds
    // that name taken and gets 340131. cmdHelp joined as 3, behind 0 to 2, and the gap is not
    // closed.
    EXPECT_EQ(identities(s.rows),
              (std::vector<std::string>{"cmd:0", "cmd_340130:-1", "cmd_340131:-1", "cmd:3",
                                        "txtName:-1"}));
    EXPECT_EQ(s.overlay.indexLook(1).caption, "X");
    EXPECT_EQ(s.overlay.indexCursor(1), TagCursor::Maus5);

    s.overlay.KeyShift = 0;
    s.overlay.indexTagMouseDown(0, kLeftButton);  // 0 -> 1: no member has 1 yet
    s.overlay.KeyShift = kShiftKey;
    s.overlay.indexTagMouseDown(3, kLeftButton);  // 3 -> 0, the members before it move up
    // The plain click takes tag 0 from 0 to 1 without a swap. Moving tag 3 from 3 to 0 then lifts
    // that 1 to 2, so the members end as 2 and 0 with 1 unused.
    EXPECT_EQ(identities(s.rows),
              (std::vector<std::string>{"cmd:2", "cmd_340130:-1", "cmd_340131:-1", "cmd:0",
                                        "txtName:-1"}));
    EXPECT_EQ(s.overlay.NextValue, 1);
    EXPECT_EQ(ui.beeps, 1);

    s.overlay.KeyShift = 0;
    // Unlike the first click on an existing array, this one also gives an index at once, so
    // NextValue is already 1.
    s.overlay.indexTagMouseDown(4, kLeftButton);  // a single control starts a new array
    EXPECT_EQ(s.overlay.CurArray, "txtName");
    EXPECT_EQ(s.rows[5].Index, 0);
    EXPECT_EQ(s.overlay.NextValue, 1);
}

TEST(IndexTags, CaptionsFollowTheIndexStyleThatSpaceCycles) {
    ScriptedUi ui;
    TagTable rows = arrays();
    rows[1].Name = "cmdButton";
    rows[1].Index = 3;
    Started s(rows, kIndexMode);
    // Whole name, first five letters with an ellipsis byte, index alone, then the whole name
    // again. The space after \x85 also ends the hex escape, which would otherwise swallow a
    // following hex digit.
    const char* expected[] = {"cmdButton (3)", "cmdBu\x85 (3)", "(3)", "cmdButton (3)"};
    for (const char* caption : expected) {
        EXPECT_EQ(s.overlay.indexLook(0).caption, caption);
        s.overlay.keyDown(' ', 0);
    }
    // The loop pressed Space four times, so the style is set outright here rather than relied on.
    s.overlay.IndexStyle = 1;
    EXPECT_EQ(s.overlay.indexLook(1).caption, "cmd (1)") << "short names stay whole";
}

TEST(OverlayKeys, DigitsDeleteEnterEscAndTheHoverKeys) {
    ScriptedUi ui;
    Started s(fiveInARow());
    // Digits append to NextValue as long as the result is at most 99: 1, then 12. A digit that
    // would exceed it starts afresh.
    for (int key : {'1', '2'})
        s.overlay.keyDown(key, 0);
    EXPECT_EQ(s.overlay.NextValue, 12);
    s.overlay.keyDown('3', 0);
    EXPECT_EQ(s.overlay.NextValue, 3) << "123 is above 99";
    s.overlay.keyDown(46, 0);
    EXPECT_EQ(s.overlay.NextValue, 0);
    // keyDown only reports what the window should do; applying or closing is left to the caller.
    EXPECT_EQ(s.overlay.keyDown(13, 0), KeyAction::Apply);
    EXPECT_EQ(s.overlay.keyDown(27, 0), KeyAction::Cancel);
    EXPECT_EQ(s.overlay.keyDown('F', kAltKey), KeyAction::ChangeFont);
    EXPECT_EQ(s.overlay.keyDown('P', kAltKey), KeyAction::None);

    s.overlay.keyDown('4', 0);
    s.overlay.keyDown('N', 0);
    EXPECT_EQ(tabValues(s.rows), (std::vector<int>{0, 1, 2, 3, 4})) << "not over a tag";
    // N gives the tag under the mouse the next value, as a middle click would: tag 0 takes 4 and
    // the others move down by one.
    s.overlay.HoverTag = 0;
    s.overlay.keyDown('N', 0);
    EXPECT_EQ(tabValues(s.rows), (std::vector<int>{4, 0, 1, 2, 3}));
    s.overlay.keyDown('T', 0);
    EXPECT_FALSE(s.rows[1].TabStop.toBoolean());
    s.overlay.keyDown('A', 0);
    EXPECT_EQ(s.rows[1].Index, -1) << "A works in Index mode only";
}

TEST(OverlayKeys, ModifierKeysSetTheCursorsAndKeyUpPutsThemBack) {
    ScriptedUi ui;
    Started s(arrays(), kIndexMode);
    // Chooses cmd first, because the index cursors depend on which array is current.
    s.overlay.indexTagMouseDown(0, kLeftButton);
    s.overlay.keyDown(17, kCtrlKey);
    EXPECT_EQ(s.overlay.tabCursor(0), TagCursor::Maus2);
    EXPECT_EQ(s.overlay.indexCursor(0), TagCursor::Maus4) << "would leave";
    EXPECT_EQ(s.overlay.indexCursor(3), TagCursor::Maus3) << "would join";
    EXPECT_EQ(s.overlay.indexCursor(4), TagCursor::Maus5) << "another class keeps its cursor";
    // Takes no key, so any release clears the modifier and restores the cursors.
    s.overlay.keyUp();
    EXPECT_EQ(s.overlay.KeyShift, 0);
    EXPECT_EQ(s.overlay.indexCursor(0), TagCursor::Maus0);
    EXPECT_EQ(s.overlay.indexCursor(3), TagCursor::Default);
    s.overlay.keyDown(16, kShiftKey);
    // Shift changes the cursor over every tab tag checked here, but among index tags only over
    // members of the current array.
    EXPECT_EQ(s.overlay.tabCursor(2), TagCursor::Maus1);
    EXPECT_EQ(s.overlay.indexCursor(1), TagCursor::Maus1);
    EXPECT_EQ(s.overlay.indexCursor(3), TagCursor::Default);
}

TEST(OverlayKeys, RenameTakesANewNameForTheWholeArrayOnly) {
    struct Case {
        const char* answer;
        const char* message;
        int beeps;
        const char* first;
    };
    // The answer is trimmed, and names are compared without regard to case. "CMD" therefore counts
    // as the array's own name and changes nothing, not even its spelling, while "CMDHELP" collides
    // with cmdHelp. An empty answer is a silent cancel; a name starting with a digit only beeps.
    const Case cases[] = {
        {"  btnNav ", nullptr, 0, "btnNav"},
        {"CMD", nullptr, 0, "cmd"},
        {"", nullptr, 0, "cmd"},
        {"CMDHELP", "Name already exists !", 0, "cmd"},
        {"2nd", nullptr, 1, "cmd"},
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        Started s(arrays(), kIndexMode);
        s.overlay.indexTagMouseDown(0, kLeftButton);
        ui.expectInput(c.answer);
        if (c.message) ui.expectMessage(c.message);
        s.overlay.keyDown('R', 0);
        EXPECT_EQ(s.rows[1].Name, c.first) << c.answer;
        EXPECT_EQ(s.rows[3].Name, c.first) << c.answer;
        EXPECT_EQ(s.rows[4].Name, "cmdHelp") << c.answer;
        EXPECT_EQ(s.overlay.CurArray, c.first) << c.answer;
        EXPECT_EQ(ui.beeps, c.beeps) << c.answer;
    }
}

TEST(AutoSort, DownNumbersColumnByColumnAndRightRowByRow) {
    ScriptedUi ui;
    struct Case {
        int mode;
        int direction;
        std::vector<int> tabs;
        std::vector<int> indexes;
    };
    // Rows: cmd(0) (100,100), cmd(1) (100,600), cmd(2) (100,1100), cmdHelp (2000,100),
    // txtName (2000,600); the array is listed bottom first.
    const Case cases[] = {
        {kTabMode, 0, {0, 1, 2, 3, 4}, {2, 1, 0, -1, -1}},
        {kTabMode, 1, {0, 2, 4, 1, 3}, {2, 1, 0, -1, -1}},
        {kIndexMode, 0, {0, 1, 2, 3, 4}, {0, 1, 2, -1, -1}},
    };
    for (const Case& c : cases) {
        TagTable rows = arrays();
        for (int r = 1; r <= 3; ++r)
            rows[static_cast<std::size_t>(r)].Index = static_cast<std::int16_t>(3 - r);
        // Swaps the first and last tab values so that the sort has something to put right.
        rows[1].TabIndex = Variant(std::int16_t(4));
        rows[5].TabIndex = Variant(std::int16_t(0));
        Started s(rows, c.mode);
        // An index sort numbers only the current array, so one has to be chosen first.
        if (c.mode == kIndexMode) s.overlay.indexTagMouseDown(0, kLeftButton);
        s.overlay.autoSort(c.direction);
        std::vector<int> indexes;
        for (std::size_t r = 1; r < s.rows.size(); ++r)
            indexes.push_back(s.rows[r].Index);
        if (c.mode == kTabMode) {
            EXPECT_EQ(tabValues(s.rows), c.tabs);
        }
        EXPECT_EQ(indexes, c.indexes);
        // The sort leaves NextValue at the count of controls it numbered, five or the array's
        // three; clicks on tab tags stop at the last value instead.
        EXPECT_EQ(s.overlay.NextValue, c.mode == kTabMode ? 5 : 3);
    }
}

TEST(AutoSort, EqualKeysKeepTableOrderAndOverflowingKeysAreNeverTaken) {
    ScriptedUi ui;
    TagTable rows = fiveInARow();
    // Going down, the key is x * 1000 + y: 500 * 1000 + 0 here and 0 * 1000 + 500000 in the next
    // row. Of the two, the earlier row gets the lower number.
    rows[1].X = 500;
    rows[1].Y = 0;
    rows[2].X = 0;
    rows[2].Y = 500000;   // the same key, 500000, going down
    rows[3].X = 3000000;  // 3,000,000,000 does not fit 32 bits
    Started s(rows);
    s.overlay.autoSort(0);
    // Rows 1, 2, 4 and 5 get 0 to 3. Row 3 is passed over and keeps its 2, so that value appears
    // twice and NextValue is 4, not 5.
    EXPECT_EQ(tabValues(s.rows), (std::vector<int>{0, 1, 2, 2, 3}))
        << "the overflowing row keeps its old value";
    EXPECT_EQ(s.overlay.NextValue, 4);
}

TEST(OverlayKeys, RenameRefusesANameTheDesignerStillHoldsOutsideTheArray) {
    ScriptedUi ui;
    Started s(arrays(), kIndexMode);
    s.overlay.indexTagMouseDown(0, kLeftButton);
    s.overlay.KeyShift = kCtrlKey;
    s.overlay.indexTagMouseDown(3, kLeftButton);  // cmdHelp joins cmd
    s.overlay.KeyShift = 0;
    // The row is already called cmd in the table, but the control in the designer is still cmdHelp
    // until the edits are applied, so the name is refused.
    ui.expectInput("cmdHelp");
    ui.expectMessage("Name already exists !");
    s.overlay.keyDown('U', 0);
    EXPECT_EQ(s.rows[4].Name, "cmd");
    ui.expectInput("btn");
    s.overlay.keyDown('U', 0);
    // Going back to cmd after btn works because the designer's holders of that name are all in
    // this array.
    ui.expectInput("cmd");
    s.overlay.keyDown('U', 0);
    EXPECT_EQ(s.rows[1].Name, "cmd") << "the array's own captured name is free";
}
