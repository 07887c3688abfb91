// RemKamro through the dispatcher: which lines it changes, how, and where the selection
// ends up.

#include "support/code_tool_fixture.h"
#include "vbide/model/ide.h"

using testing_support::moduleHasLines;

namespace {

// Each test fills a module, sets a selection, runs the command through the dispatcher and compares
// lines and selection. The tool weighs comment lines against the other lines it takes in. With
// more code than comments, each of these lines gets an apostrophe in column 1; otherwise the
// comment lines lose one and the code lines stay.
constexpr int kRemKamro = 2;

using RemKamro = testing_support::CodeToolTest;

// Blank lines vote too: "", "a = 1" and "' b" make two against one, so the three are commented. At
// two against two the comments win. Uncommenting removes just the apostrophe, so the blank behind
// it stays and "    ' x" ends with five leading blanks.
TEST_F(RemKamro, CommentsOrUncommentsByMajority) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        vbide::Selection selection;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"three code lines and a comment: all commented",
         {"a = 1", "    b = 2", "' note", "c = 3"},
         {1, 1, 4, 6},
         {"'a = 1", "'    b = 2", "'' note", "'c = 3"}},
        {"a tie is uncommented",
         {"' a", "    ' b", "c", "d"},
         {1, 1, 4, 2},
         {" a", "     b", "c", "d"}},
        {"an indented comment keeps its indentation",
         {"Sub Main()", "    ' x", "End Sub"},
         {2, 3, 2, 3},
         {"Sub Main()", "     x", "End Sub"}},
        {"blank lines count as code and get an apostrophe",
         {"", "a = 1", "' b"},
         {1, 1, 3, 4},
         {"'", "'a = 1", "'' b"}},
        {"a trailing comment does not make a comment line",
         {"a = 1 ' one", "' two"},
         {1, 1, 2, 3},
         {"a = 1 ' one", " two"}},
        {"a selection inside lines takes them whole",
         {"x = 1", "y = 2", "z = 3"},
         {2, 3, 3, 2},
         {"x = 1", "'y = 2", "'z = 3"}},
        {"the module's last line", {"x = 1", "y = 2"}, {2, 6, 2, 6}, {"x = 1", "'y = 2"}},
        {"a one-line module", {"Option Explicit"}, {1, 1, 1, 1}, {"'Option Explicit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestProject project;
        vbide::model::Ide& ide = project.module("Module1", c.lines).load();
        vbInst.emplace(ide);
        vbide::CodeModule& code = project.codeModule("Module1");
        code.codePane().show();
        code.codePane().setSelection(c.selection);

        run(kRemKamro);

        EXPECT_TRUE(moduleHasLines(code, c.expected));
        EXPECT_EQ(code.codePane().getSelection(), c.selection);
        // vbInst lives in the fixture and would outlast this round's project, so it is cleared
        // before the project is destroyed.
        vbInst.reset();
    }
}

TEST_F(RemKamro, ASelectionEndingInColumnOneLeavesItsLastLineOut) {
    open({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    select(5, 1, 8, 1);

    run(kRemKamro);

    EXPECT_TRUE(moduleHasLines(module(), {"1", "2", "3", "4", "'5", "'6", "'7", "8", "9"}));
    EXPECT_EQ(selection(), (vbide::Selection{5, 1, 8, 1}));

    run(kRemKamro);
    EXPECT_TRUE(moduleHasLines(module(), {"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(RemKamro, WithoutACodeWindowItSaysSo) {
    tp.module("Module1", {"a = 1"});
    // The project is loaded but no code pane is shown, which is what brings the message and the
    // beep.
    vbInst.emplace(tp.load());
    ui.expectMessage("No active code module !");

    run(kRemKamro);

    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(RemKamro, ALockedModuleStaysAsItIs) {
    open({"a = 1", "b = 2"});
    select(1, 1, 2, 6);
    lockModule();
    ui.expectMessage(lockedMessage());

    run(kRemKamro);

    EXPECT_TRUE(moduleHasLines(module(), {"a = 1", "b = 2"}));
}

}  // namespace
