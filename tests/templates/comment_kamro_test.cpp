// CommentKamro and CodeKamro through the dispatcher: the menu at the cursor, what is
// inserted where, and what the tools say when they cannot run.

#include "support/code_tool_fixture.h"
#include "vbide/model/ide.h"

using testing_support::moduleHasLines;

namespace {

// The part before the underscore assigns a section to a tool, the rest names the template. The
// byte \xB5 marks where a line's text starts, so the blanks after it are kept as indentation.
constexpr std::string_view kSettings =
    "[Comment_Config]\r\n"
    "Einrueck=60\r\n"
    "[COMMENT_Header]\r\n"
    "z1= \xB5' Header\r\n"
    "z2= \xB5'   {CURSOR}\r\n"
    "[comment_note]\r\n"
    "z1= \xB5' note {GDATE}\r\n"
    "[CODEKAMRO_Loop]\r\n"
    "z1= \xB5    For i = 1 To 10\r\n"
    "z2= \xB5        {CURSOR}\r\n"
    "z3= \xB5    Next i\r\n"
    "[CodeKamro_Plain]\r\n"
    "z1= \xB5    DoEvents\r\n";

constexpr int kCommentKamro = 3;
constexpr int kCodeKamro = 4;

class Templates : public testing_support::CodeToolTest {
protected:
    // googletest builds a new fixture object for each test, so each starts with these settings; a
    // test that needs others writes them over these.
    Templates() { writeSettings(kSettings); }
};

TEST_F(Templates, MenuOffersTheTemplatesInFileOrderAndInsertsTheChosenAboveTheCursor) {
    open({"Option Explicit", "", "Sub Main()", "End Sub"});
    caret(3, 5);
    // The answer is the zero-based place in the menu, here "note", and is set beforehand because
    // the menu is answered inside run.
    ui.answerPopupMenu(1);

    run(kCommentKamro);

    ASSERT_EQ(ui.popups.size(), 1u);
    EXPECT_EQ(ui.popups[0].items, (std::vector<std::string>{"Header", "note"}))
        << "the name as written, found whatever its case, Config left out";
    EXPECT_TRUE(moduleHasLines(
        module(), {"Option Explicit", "", "' note 14.03.2026", "Sub Main()", "End Sub"}));
    EXPECT_EQ(selection(), (vbide::Selection{4, 5, 4, 5}))
        << "without {CURSOR} the cursor stays on its text";
}

TEST_F(Templates, CursorGoesWhereTheTemplateSaysAndOneMenuServesOneRun) {
    open({"Option Explicit", "", "Sub Main()", "End Sub"});
    caret(3, 1);
    ui.answerPopupMenu(0);
    run(kCommentKamro);

    EXPECT_TRUE(moduleHasLines(
        module(), {"Option Explicit", "", "' Header", "'           ", "Sub Main()", "End Sub"}));
    EXPECT_EQ(selection(), (vbide::Selection{4, 6, 4, 6}));

    ui.answerPopupMenu(-1);
    run(kCodeKamro);
    EXPECT_EQ(ui.popups.back().items, (std::vector<std::string>{"Loop", "Plain"}));
    EXPECT_EQ(module().countOfLines(), 6) << "a menu closed without a choice inserts nothing";
}

TEST_F(Templates, MenuStandsAtTheCursorLineOfTheCodeWindow) {
    std::vector<std::string> lines(30, "' line");
    open(lines);
    vbide::Window& window = pane().window();
    window.setLeft(100);
    window.setTop(50);
    window.setHeight(580);
    pane().setCountOfVisibleLines(25);  // 580 / (25 + 4) = 20 pixels a line
    pane().setTopLine(2);
    caret(12, 1);
    ui.answerPopupMenu(-1);

    run(kCommentKamro);

    ASSERT_EQ(ui.popups.size(), 1u);
    EXPECT_EQ(ui.popups[0].at, QPoint(100, 50 + 20 * (12 - 2)));
}

TEST_F(Templates, CodeKamroInsertsTheWholeBlockAboveASelection) {
    open({"Sub Main()", "    a = 1", "    b = 2", "End Sub"});
    select(2, 5, 3, 10);
    ui.answerPopupMenu(0);

    run(kCodeKamro);

    EXPECT_TRUE(moduleHasLines(module(), {"Sub Main()", "    For i = 1 To 10", "                ",
                                          "    Next i", "    a = 1", "    b = 2", "End Sub"}));
    EXPECT_EQ(selection(), (vbide::Selection{3, 10, 3, 10}));
}

// Line-end comments start one column right of the "Einrueck" setting or of the longest
// selected line, whichever is further right.
TEST_F(Templates, CommentKamroAppendsTheFirstLineToEverySelectedLine) {
    std::vector<std::string> lines;
    for (std::size_t length : {10, 70, 20, 10, 30, 20})
        lines.push_back(std::string(length, 'x'));
    open(lines);
    struct Case {
        int firstLine;
        std::size_t column;
    };
    for (const Case& c : {Case{1, 72}, Case{4, 62}}) {
        select(c.firstLine, 3, c.firstLine + 2, 4);
        ui.answerPopupMenu(1);

        run(kCommentKamro);

        for (int line = c.firstLine; line <= c.firstLine + 2; ++line) {
            std::string text = module().lines(line, 1);
            const std::string& code = lines[static_cast<std::size_t>(line - 1)];
            EXPECT_EQ(text,
                      code + std::string(c.column - 1 - code.size(), ' ') + "' note 14.03.2026");
        }
    }
}

TEST_F(Templates, AWholeLinesSelectionEndsOnItsLastLine) {
    open({"a = 1", "b = 2", "c = 3"});
    select(1, 1, 3, 1);
    ui.answerPopupMenu(1);

    run(kCommentKamro);

    EXPECT_EQ(module().lines(2, 1), "b = 2" + std::string(56, ' ') + "' note 14.03.2026");
    EXPECT_EQ(module().lines(3, 1), "c = 3") << "the line the selection only touches stays";
}

TEST_F(Templates, AnEmptyModuleAndItsLastLineTakeTemplatesToo) {
    open({});
    ui.answerPopupMenu(1);
    run(kCodeKamro);
    EXPECT_TRUE(moduleHasLines(module(), {"    DoEvents"}));

    // Column 13 is just behind the 12 characters of the module's only line.
    caret(1, 13);
    ui.answerPopupMenu(1);
    run(kCodeKamro);
    EXPECT_TRUE(moduleHasLines(module(), {"    DoEvents", "    DoEvents"}));
}

TEST_F(Templates, WhenTheToolsCannotRun) {
    vbide::model::Ide empty;
    vbInst.emplace(empty);
    ui.expectMessage("No project loaded!");
    run(kCommentKamro);

    vbInst.reset();
    // The module is loaded but no code window is opened for it, unlike in the tests that call
    // open.
    vbInst.emplace(tp.module("Module1", {"Sub Main()", "End Sub"}).load());
    ui.expectMessage("No code module active!");
    run(kCodeKamro);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.popups.empty());
}

TEST_F(Templates, SettingsWithoutTemplatesOrWithoutAFileSaySo) {
    open({"Sub Main()", "End Sub"});
    // Neither section is a template for either tool: one holds only settings, the other has a
    // different prefix.
    writeSettings("[COMMENT_Config]\r\nEinrueck=60\r\n[Switch_Words]\r\nOn=Off\r\n");
    ui.expectMessage("No comment text blocks found !");
    run(kCommentKamro);
    EXPECT_EQ(ui.beeps, 1);

    ui.expectMessage("No comment text blocks found !");
    run(kCodeKamro);

    QFile::remove(QString::fromStdString(settingsFile()));
    ui.expectMessage("Error reading .INI file !   Err:53");
    run(kCommentKamro);
    EXPECT_EQ(ui.messages.back().title, "VBKamro");
    EXPECT_TRUE(moduleHasLines(module(), {"Sub Main()", "End Sub"}));
}

TEST_F(Templates, SettingsWithCrOnlyLineEndsAreReadLineByLine) {
    open({"Sub Main()", "End Sub"});
    // If lines were split only at a line feed, this whole text would be one line and the two
    // sections could not be told apart.
    writeSettings("[COMMENT_One]\rz1= \xB5' one\r[COMMENT_Two]\rz1= \xB5' two\r");
    ui.answerPopupMenu(1);

    run(kCommentKamro);

    EXPECT_EQ(ui.popups[0].items, (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(moduleHasLines(module(), {"' two", "Sub Main()", "End Sub"}));
}

TEST_F(Templates, LockedModuleIsLeftAlone) {
    open({"Sub Main()", "End Sub"});
    lockModule();
    ui.expectMessage(lockedMessage());

    run(kCommentKamro);

    // The lock is noticed before the menu opens, which is why no menu answer is prepared.
    EXPECT_TRUE(ui.popups.empty());
    EXPECT_TRUE(moduleHasLines(module(), {"Sub Main()", "End Sub"}));
}

TEST_F(Templates, AnEmptyExpansionOnlyBeeps) {
    open({"Sub Main()", "End Sub"});
    // The variable is not set, so the only line expands to nothing and is dropped; the run beeps
    // instead of inserting a blank line.
    writeSettings("[CODEKAMRO_Nothing]\r\nz1= \xB5{ENVIRON:VBK_UNSET_VARIABLE}\r\n");
    ui.answerPopupMenu(0);

    run(kCodeKamro);

    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(moduleHasLines(module(), {"Sub Main()", "End Sub"}));
}

}  // namespace
