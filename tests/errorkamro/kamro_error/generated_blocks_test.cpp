/*
 * Checks the lines ErrorKamro generates inside a procedure: the error handler, made of a head
 * after the declaration and a tail before the End line, and the call stack line. Each
 * ErrKamro_Doit_ function works on the current procedure, with 1 to insert and 2 to remove, so a
 * test loads a project, calls selectProcedure and only then inserts or removes. Blocks are
 * enclosed in marker lines, and removal takes a block out only while it still looks as generated.
 * The expected code is put together from head(), tail() and concat(), and removal has to bring
 * back the original lines exactly.
 */
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "kamro_error_fixture.h"

namespace {

using kamro_error_testing::ErrorKamroTest;
using kamro_error_testing::selectProcedure;
using testing_support::moduleHasLines;

// Head and tail of the handler share this pair of markers, so a procedure with a handler holds the
// pair twice. The call stack block has a pair of its own.
const std::string kStart = "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---";
const std::string kEnd = "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---";
const std::string kStackStart = "'---ErrKamro-CallStack-START--- DO NOT MODIFY ! ---";
const std::string kStackEnd = "'---ErrKamro-CallStack-END--- DO NOT MODIFY ! ---";

// Joins the parts in order; an empty part, such as the body of an empty procedure, adds nothing.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

std::vector<std::string> head() {
    return {kStart, "On Error Goto ErrKamro_OnError", kEnd};
}

std::vector<std::string> tail(const std::string& kind, const std::string& component,
                              const std::string& display, const std::string& case3) {
    // The Exit line keeps a normal run from falling into the handler below the label. The label
    // has to match the target of the On Error line in head(). For a property Get in Class1 this
    // gives "Exit Property" and the call ErrKamro.OnError("Class1","Value [GET]").
    return {kStart,
            "Exit " + kind,
            "ErrKamro_OnError:",
            "Select Case ErrKamro.OnError(\"" + component + "\",\"" + display + "\")",
            "Case 0: Resume",
            "Case 1: Resume Next",
            "Case 2: Exit " + kind,
            case3,
            "End Select",
            kEnd};
}

// One procedure and the handler expected for it. kind is how the procedure is looked up in the
// module, kindWord is the word after Exit, and display is the name passed to OnError, which
// differs from the plain name for a property: "Value [GET]" instead of "Value". case3 depends on
// projectType.
struct HandlerCase {
    const char* name;
    std::string projectType;
    std::vector<std::string> declaration;
    std::vector<std::string> body;
    std::string end;
    vbide::ProcKind kind;
    std::string kindWord;
    std::string display;
    std::string case3;
};

class HandlerBlock : public ErrorKamroTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerBlock, IsInsertedAroundTheBodyAndRemovedAgain) {
    const HandlerCase& c = GetParam();
    // Declarations above the procedure keep it from starting on the first line, so a mix-up of
    // positions within the module and within the procedure would show.
    std::vector<std::string> before = {"Option Explicit", "Private m As Long", ""};
    std::vector<std::string> original = concat({before, c.declaration, c.body, {c.end}});
    tp.cls("Class1", original).type(c.projectType);
    load();
    vbide::CodeModule& module = tp.codeModule("Class1");
    selectProcedure("Class1", "Value", c.kind, c.kindWord, c.display);

    // The head must follow the whole declaration, including its continuation lines, and the tail
    // must stand directly before the End line.
    Kamro_Error::ErrKamro_Doit_OnError(1);
    EXPECT_TRUE(moduleHasLines(module, concat({before,
                                               c.declaration,
                                               head(),
                                               c.body,
                                               tail(c.kindWord, "Class1", c.display, c.case3),
                                               {c.end}})));

    Kamro_Error::ErrKamro_Doit_OnError(2);
    EXPECT_TRUE(moduleHasLines(module, original));
}

// The project types cover both forms of the last case: the two EXE types get a real End, the DLL
// and the control get a comment in its place. The procedures cover a declaration over two lines
// and an empty body, where the tail follows the head at once. The names become parts of the test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Procedures, HandlerBlock,
                         ::testing::Values(HandlerCase{"SubInAStandardExe",
                                                       "Exe",
                                                       {"Public Sub Value()"},
                                                       {"    m = 1 / m"},
                                                       "End Sub",
                                                       vbide::ProcKind::Proc,
                                                       "Sub",
                                                       "Value",
                                                       "Case 3: End"},
                                           HandlerCase{"FunctionInAnActiveXExe",
                                                       "OleExe",
                                                       {"Public Function Value(ByVal a As Long, _",
                                                        "    ByVal b As Long) As Long"},
                                                       {"    Value = a \\ b", "    m = Value"},
                                                       "End Function",
                                                       vbide::ProcKind::Proc,
                                                       "Function",
                                                       "Value",
                                                       "Case 3: End"},
                                           HandlerCase{"PropertyGetInAnActiveXDll",
                                                       "OleDll",
                                                       {"Public Property Get Value() As Long"},
                                                       {"    Value = m"},
                                                       "End Property",
                                                       vbide::ProcKind::Get,
                                                       "Property",
                                                       "Value [GET]",
                                                       "Case 3: ' End only in EXE allowed !"},
                                           HandlerCase{"EmptySubInAControlProject",
                                                       "Control",
                                                       {"Public Sub Value()"},
                                                       {},
                                                       "End Sub",
                                                       vbide::ProcKind::Proc,
                                                       "Sub",
                                                       "Value",
                                                       "Case 3: ' End only in EXE allowed !"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines a block holds whatever the procedure are taken to leave a body in place, and
// only the lines made for a procedure are checked: none of them may open or close a
// block of any kind.
TEST(GeneratedLines, NoneOpensOrClosesABlock) {
    // Three kinds times two endings give six rounds of 15 lines: 3 from head(), 10 from tail() and
    // the 2 call stack markers. Each line is judged alone, so Select Case and End Select have to
    // pass as well.
    for (std::string kind : {"Sub", "Function", "Property"}) {
        for (std::string case3 : {"Case 3: End", "Case 3: ' End only in EXE allowed !"}) {
            for (const std::string& line :
                 concat({head(), tail(kind, "C", "P", case3), {kStackStart, kStackEnd}})) {
                SCOPED_TRACE(kind + ": " + line);
                EXPECT_TRUE(Kamro_Error::leavesBodyInPlace(line, kind));
            }
        }
    }
}

TEST_F(ErrorKamroTest, AHandlerChangedByHandStaysWhileItsUnchangedHeadIsRemoved) {
    std::vector<std::string> changedTail = tail("Sub", "Module1", "P", "Case 3: End");
    // Index 5 lies just behind "Case 0: Resume", so the extra line sits inside the tail, with both
    // markers intact. Head and tail are judged separately: the head goes, while the edited tail
    // stays with the user's line in it.
    changedTail.insert(changedTail.begin() + 5, "Case 7: Beep");
    tp.module("Module1", concat({{"Sub P()"}, head(), {"    a = 1"}, changedTail, {"End Sub"}}));
    load();
    selectProcedure("Module1", "P");
    Kamro_Error::ErrKamro_Doit_OnError(2);
    EXPECT_TRUE(moduleHasLines(tp.codeModule("Module1"),
                               concat({{"Sub P()", "    a = 1"}, changedTail, {"End Sub"}})));
}

TEST_F(ErrorKamroTest, MarkersAreFoundBehindLineNumbers) {
    tp.module("Module1", {"Sub P()", "    a = 1", "End Sub"});
    load();
    vbide::CodeModule& module = tp.codeModule("Module1");
    selectProcedure("Module1", "P");
    Kamro_Error::ErrKamro_Doit_OnError(1);
    Kamro_Error::ErrKamro_Doit_ZNr(1);
    // Numbers rise by 10 per line from 50010, and a line that cannot carry one still uses up its
    // step. The label would be 50070 and has none, so the next line is 50080. "Case 0" would be
    // 50090 and has none either, because VB allows no line number between Select Case and the
    // first Case; "Case 1" goes on with 50100.
    EXPECT_TRUE(moduleHasLines(
        module, {"Sub P()", "50010 " + kStart, "50020 On Error Goto ErrKamro_OnError",
                 "50030 " + kEnd, "50040     a = 1", "50050 " + kStart, "50060 Exit Sub",
                 "ErrKamro_OnError:", "50080 Select Case ErrKamro.OnError(\"Module1\",\"P\")",
                 "Case 0: Resume", "50100 Case 1: Resume Next", "50110 Case 2: Exit Sub",
                 "50120 Case 3: End", "50130 End Select", "50140 " + kEnd, "End Sub"}));
    // The handler is removed while the numbers are still there, so its markers must be recognised
    // in lines such as "50010 '---ErrKamro...". After that only "50040     a = 1" still has a
    // number, and taking it off must leave the indentation of the body.
    Kamro_Error::ErrKamro_Doit_OnError(2);
    Kamro_Error::ErrKamro_Doit_ZNr(2);
    EXPECT_TRUE(moduleHasLines(module, {"Sub P()", "    a = 1", "End Sub"}));
}

// A declaration and the single call expected from it between the call stack markers.
struct CallStackCase {
    const char* name;
    std::vector<std::string> declaration;
    std::string call;
};

class CallStackLine : public ErrorKamroTest, public ::testing::WithParamInterface<CallStackCase> {};

TEST_P(CallStackLine, NamesTheComponentAndTheDeclarationAndIsRemovedAgain) {
    std::vector<std::string> original = concat({GetParam().declaration, {"    a = 1", "End Sub"}});
    tp.module("Module1", original);
    load();
    vbide::CodeModule& module = tp.codeModule("Module1");
    selectProcedure("Module1", "P");

    // The declaration ends up inside a string literal, so it is brought into one line first and
    // its quotes are doubled.
    Kamro_Error::ErrKamro_Doit_CallStack(1);
    EXPECT_TRUE(moduleHasLines(module, concat({GetParam().declaration,
                                               {kStackStart, GetParam().call, kStackEnd},
                                               {"    a = 1", "End Sub"}})));

    Kamro_Error::ErrKamro_Doit_CallStack(2);
    EXPECT_TRUE(moduleHasLines(module, original));
}

// The continued declaration loses its indentation, the underscore and the blank before it, which
// joins the parts as "Long,ByVal". In the last case the declaration already holds six quotes, in
// groups of 1, 2 and 3; doubled again they become groups of 2, 4 and 6.
INSTANTIATE_TEST_SUITE_P(
    Declarations, CallStackLine,
    ::testing::Values(
        CallStackCase{
            "OneLine", {"Private Sub P()"}, "ErrKamro.CallStack \"[Module1] Private Sub P()\""},
        CallStackCase{"Continued",
                      {"  Public Sub P(ByVal a As Long, _", "               ByVal b As Long)"},
                      "ErrKamro.CallStack \"[Module1] Public Sub P(ByVal a As Long,ByVal b As "
                      "Long)\""},
        CallStackCase{"QuotesInADefaultValue",
                      {"Sub P(Optional ByVal s As String = \"a \"\"b\"\"\")"},
                      "ErrKamro.CallStack \"[Module1] Sub P(Optional ByVal s As String = "
                      "\"\"a \"\"\"\"b\"\"\"\"\"\")\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorKamroTest, ACallStackBlockChangedInLengthStays) {
    // The call is unchanged, but a comment of the user makes the block four lines long instead of
    // three. Removing it would take that comment too, so the whole block has to stay.
    std::vector<std::string> code = {
        "Sub P()", kStackStart, "ErrKamro.CallStack \"[Module1] Sub P()\"",
        "' mine",  kStackEnd,   "End Sub"};
    tp.module("Module1", code);
    load();
    selectProcedure("Module1", "P");
    Kamro_Error::ErrKamro_Doit_CallStack(2);
    EXPECT_TRUE(moduleHasLines(tp.codeModule("Module1"), code));
}

}  // namespace
