// SwitchKamro: assignments swapped in a selection, and the word at the cursor.

#include "edittools/kamro_switch.h"
#include "support/code_tool_fixture.h"

using testing_support::moduleHasLines;

namespace {

// The tool does one of two things: with a selection it swaps the two sides of the assignments in
// it, and with a bare cursor it replaces the word there by its counterpart. The first test calls
// the text function Doit_Tauschen directly; the others run the tool on a module and check lines,
// selection and beeps. The pairs come from the settings that the fixture writes, while the switch
// from True to False works without an entry there.
constexpr int kSwitchKamro = 6;

// What a piece of selected code becomes.
TEST(SwapAssignments, CaseTable) {
    struct Case {
        const char* text;
        const char* swapped;
    };
    // An assignment is split at its first " = ", so "x = y = z" becomes "y = z = x", and "x=y"
    // without blanks stays. Colons separate statements except inside quotes, and an apostrophe or
    // Rem ends the code of a line. Set and Let keep their place in front, whereas statements
    // beginning with If, For or Const are left alone.
    const Case cases[] = {
        {"x = y", "y = x"},
        {"    x = y", "    y = x"},
        {"a = b: c = d", "b = a: d = c"},
        {"Me.Caption = sTitle", "sTitle = Me.Caption"},
        {"a(i + 1, j) = rs!Name", "rs!Name = a(i + 1, j)"},
        {"Set obj = Nothing", "Set Nothing = obj"},
        {"Let n = 5", "Let 5 = n"},
        {"x = y ' a = b", "y = x ' a = b"},
        {"' a = b", "' a = b"},
        {"Rem a = b: c = d", "Rem a = b: c = d"},
        {"x = 1: Rem a = b", "1 = x: Rem a = b"},
        {"s = \":\"", "\":\" = s"},
        {"s = \"a = b\"", "\"a = b\" = s"},
        {"Debug.Print \"x = y\"", "Debug.Print \"x = y\""},
        {"t = \"it's\" ' x = y", "\"it's\" = t ' x = y"},
        {"If a = b Then c = d", "If a = b Then c = d"},
        {"For i = 1 To 10", "For i = 1 To 10"},
        {"Const Max = 5", "Const Max = 5"},
        {"x=y", "x=y"},
        {"a =", "a ="},
        {"= b", "= b"},
        {"x = y = z", "y = z = x"},
        {"a = 1\r\nb = 2 ' c = d\r\ne = f", "1 = a\r\n2 = b ' c = d\r\nf = e"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        Kamro_Switch::Doit_Tauschen(text);
        EXPECT_EQ(text, c.swapped) << c.text;
        // The two sides only trade places, so the length must not change. That is why a
        // selection's end still fits after the swap.
        EXPECT_EQ(text.size(), std::string(c.text).size());
    }
}

class SwitchKamro : public testing_support::CodeToolTest {
protected:
    SwitchKamro() {
        writeSettings(
            "[Switch_Words]\r\nShow=Hide\r\nHide=Show\r\nLeft=Right\r\nEnabled=Disabled\r\n");
    }
};

TEST_F(SwitchKamro, SwapsTheAssignmentsOfTheSelectionOnly) {
    open({"Sub Save()", "    a = b: c = d", "    e = f ' g = h", "    i = j", "End Sub"});
    select(2, 5, 3, 10);

    run(kSwitchKamro);

    EXPECT_TRUE(moduleHasLines(
        module(), {"Sub Save()", "    b = a: d = c", "    f = e ' g = h", "    i = j", "End Sub"}));
    EXPECT_EQ(selection(), (vbide::Selection{2, 5, 3, 10}));
}

TEST_F(SwitchKamro, APieceOfALineIsSwappedInPlace) {
    open({"x = 1: a = b: c = d"});
    // The end column is exclusive: column 13 holds the colon, which stays out along with the
    // statements on both sides.
    select(1, 7, 1, 13);  // " a = b"

    run(kSwitchKamro);

    EXPECT_TRUE(moduleHasLines(module(), {"x = 1: b = a: c = d"}));
}

TEST_F(SwitchKamro, ContinuedStatementsStayAsTheyAre) {
    open({"a = b", "c = d + _", "    e", "f = g"});
    select(1, 1, 4, 6);

    run(kSwitchKamro);

    EXPECT_TRUE(moduleHasLines(module(), {"b = a", "c = d + _", "    e", "g = f"}));
}

TEST_F(SwitchKamro, ReplacesTheWordAtTheCursor) {
    struct Case {
        const char* line;
        int column;
        const char* expected;
        int cursor;
    };
    // The word is found from a cursor at its start or inside it, and a point separates words:
    // column 13 in "Form1.Show" finds "Show", which begins at 11. Case is ignored in the search,
    // and the replacement is spelled as in the table, so "TRUE" gives "False". The cursor ends at
    // the word's first column.
    const Case cases[] = {
        {"    b = True", 11, "    b = False", 9},     {"    b = TRUE", 9, "    b = False", 9},
        {"    Form1.Show", 13, "    Form1.Hide", 11}, {"x = Left(s, 2)", 5, "x = Right(s, 2)", 5},
        {"x.enabled = y", 4, "x.Disabled = y", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        testing_support::TestProject project;
        vbInst.emplace(project.module("Module1", {c.line}).load());
        vbide::CodePane& pane = project.codeModule("Module1").codePane();
        pane.show();
        pane.setSelection({1, c.column, 1, c.column});

        run(kSwitchKamro);

        EXPECT_TRUE(moduleHasLines(project.codeModule("Module1"), {c.expected}));
        EXPECT_EQ(pane.getSelection(), (vbide::Selection{1, c.cursor, 1, c.cursor}));
        vbInst.reset();
    }
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(SwitchKamro, AWordWithoutCounterpartOnlyBeeps) {
    open({"    b = True", "    x = Other"});
    // The line has 12 characters, so a cursor directly behind "True" does not count as being on
    // it.
    caret(1, 13);  // past the end of the line
    run(kSwitchKamro);
    caret(2, 10);
    run(kSwitchKamro);

    EXPECT_EQ(ui.beeps, 2);
    EXPECT_TRUE(moduleHasLines(module(), {"    b = True", "    x = Other"}));
}

TEST_F(SwitchKamro, WithoutACodeWindowOrOnALockedModuleNothingChanges) {
    vbInst.emplace(tp.module("Module1", {"a = b"}).load());
    ui.expectMessage("No active code module !");
    run(kSwitchKamro);
    EXPECT_EQ(ui.beeps, 1);

    // Showing the pane removes the first obstacle, so that the second run fails on the lock alone.
    pane().show();
    select(1, 1, 1, 6);
    lockModule();
    ui.expectMessage(lockedMessage());
    run(kSwitchKamro);
    EXPECT_TRUE(moduleHasLines(module(), {"a = b"}));
}

TEST_F(SwitchKamro, HotKeysSAndTRunIt) {
    open({"a = b"});
    select(1, 1, 1, 6);
    // S and T lead to the same command, so running one of them covers both.
    int command = command_table::commandOfHotKey(Qt::Key_S);
    EXPECT_EQ(command, kSwitchKamro);
    EXPECT_EQ(command_table::commandOfHotKey(Qt::Key_T), kSwitchKamro);

    run(command);

    EXPECT_TRUE(moduleHasLines(module(), {"b = a"}));
}

}  // namespace
