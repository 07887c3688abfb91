/*
 * Checks how line numbers are put into a VB procedure and taken out again, and how the range of
 * body lines is found. Each test builds a small project, loads it, selects one procedure and calls
 * ErrKamro_Doit_ZNr with 1 to insert or 2 to remove, or ErrKamro_FirstLast for the range. These
 * calls take no procedure argument: they work on the shared selection, so selectProcedure has to
 * run after load() and before them. Results are read back from the code module or from
 * currentProcedure().
 */
#include "kamro_error_fixture.h"

namespace {

using kamro_error_testing::ErrorKamroTest;
using kamro_error_testing::selectProcedure;
using testing_support::moduleHasLines;

struct NumberingCase {
    const char* name;
    std::vector<std::string> body;      // between "Sub P()" and "End Sub"
    // A number is 50000 plus ten times the line's place in the body, and a line left without a
    // number still uses up its place. In SelectCase the comment and the first Case hold places 2
    // and 3, so the line after them gets 50040.
    std::vector<std::string> numbered;  // the same lines with numbers
};

class LineNumbers : public ErrorKamroTest, public ::testing::WithParamInterface<NumberingCase> {};

std::vector<std::string> procedure(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"Option Explicit", "", "' Does P", "Sub P()"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("End Sub");
    return lines;
}

TEST_P(LineNumbers, AreInsertedAndRemovedAgain) {
    tp.module("Module1", procedure(GetParam().body));
    load();
    vbide::CodeModule& module = tp.codeModule("Module1");
    selectProcedure("Module1", "P");

    Kamro_Error::ErrKamro_Doit_ZNr(1);
    EXPECT_TRUE(moduleHasLines(module, procedure(GetParam().numbered)));

    // Removal works on what the insertion left behind, so both must be exact inverses, down to the
    // indentation and the blank line that had become a number and a space.
    Kamro_Error::ErrKamro_Doit_ZNr(2);
    EXPECT_TRUE(moduleHasLines(module, procedure(GetParam().body)));
}

// A Case directly after its Select Case stays bare at each nesting level, while a later Case Else
// is numbered. Continuation lines belong to the statement above them, and directives and existing
// labels keep their text.
INSTANTIATE_TEST_SUITE_P(
    Bodies, LineNumbers,
    ::testing::Values(
        NumberingCase{"PlainLines",
                      {"    a = 1", "    b = 2", "    c = 3"},
                      {"50010     a = 1", "50020     b = 2", "50030     c = 3"}},
        NumberingCase{
            "SelectCase",
            {"    Select Case x", "    ' the first case", "    Case 1", "        a = 1",
             "    Case Else", "        a = 2", "    End Select"},
            {"50010     Select Case x", "    ' the first case", "    Case 1", "50040         a = 1",
             "50050     Case Else", "50060         a = 2", "50070     End Select"}},
        NumberingCase{
            "NestedSelectCase",
            {"    Select Case x", "    Case 1", "        Select Case y", "        Case 2: a = 1",
             "        End Select", "    End Select"},
            {"50010     Select Case x", "    Case 1", "50030         Select Case y",
             "        Case 2: a = 1", "50050         End Select", "50060     End Select"}},
        NumberingCase{"ContinuedStatement",
                      {"    a = b + _", "        c + _", "        d", "    e = 1"},
                      {"50010     a = b + _", "        c + _", "        d", "50040     e = 1"}},
        NumberingCase{"Directives",
                      {"#If DEBUG Then", "    Debug.Print 1", "#End If"},
                      {"#If DEBUG Then", "50020     Debug.Print 1", "#End If"}},
        NumberingCase{"Labels",
                      {"Retry:", "    a = 1", "    If a = 0 Then GoTo Retry"},
                      {"Retry:", "50020     a = 1", "50030     If a = 0 Then GoTo Retry"}},
        NumberingCase{"BlankLines",
                      {"    a = 1", "", "    b = 2"},
                      {"50010     a = 1", "50020 ", "50030     b = 2"}},
        NumberingCase{"EmptyBody", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorKamroTest, RemovingKeepsTheDevelopersOwnNumbers) {
    // 50020, 60000 and 50050 go, together with the colon or space behind them, while 10 and 49990
    // stay. No insertion ran before, so the size of the number decides whose it is.
    tp.module("Module1", {"Function F() As Long", "10 F = 1", "50020 F = 2", "49990 F = 3",
                          "60000: F = 4", "50050:F = 5", "End Function"});
    load();
    selectProcedure("Module1", "F", vbide::ProcKind::Proc, "Function");
    Kamro_Error::ErrKamro_Doit_ZNr(2);
    EXPECT_TRUE(moduleHasLines(tp.codeModule("Module1"),
                               {"Function F() As Long", "10 F = 1", "F = 2", "49990 F = 3", "F = 4",
                                "F = 5", "End Function"}));
}

TEST_F(ErrorKamroTest, NumbersTheBodyOfAPropertyUpToItsEndOnly) {
    tp.cls("Class1", {"Option Explicit", "Private m As Long", "",
                      "Public Property Get Value() As Long", "    Value = m", "End Property", "",
                      "Public Property Let Value(ByVal v As Long)", "    m = v", "End Property"});
    load();
    // Get and Let share the name Value, so the kind has to pick the block. Numbering begins at
    // 50010 in the Let body, and the Get body stays bare.
    selectProcedure("Class1", "Value", vbide::ProcKind::Let, "Property", "Value [LET]");
    Kamro_Error::ErrKamro_Doit_ZNr(1);
    EXPECT_TRUE(moduleHasLines(
        tp.codeModule("Class1"),
        {"Option Explicit", "Private m As Long", "", "Public Property Get Value() As Long",
         "    Value = m", "End Property", "", "Public Property Let Value(ByVal v As Long)",
         "50010     m = v", "End Property"}));
}

struct BodyCase {
    const char* name;
    std::vector<std::string> code;
    int first;
    int last;
};

class BodyRange : public ErrorKamroTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyRange, RunsFromAfterTheDeclarationToBeforeTheEndLine) {
    tp.module("Module1", GetParam().code);
    load();
    selectProcedure("Module1", "P");
    Kamro_Error::ErrKamro_FirstLast();
    EXPECT_EQ(Kamro_Error::currentProcedure().firstLine, GetParam().first);
    EXPECT_EQ(Kamro_Error::currentProcedure().lastLine, GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, BodyRange,
    ::testing::Values(
        BodyCase{"ContinuedDeclaration",
                 {"Option Explicit", "Sub P(ByVal a As Long, _", "      ByVal b As Long, _",
                  "      ByVal c As Long)", "    a = b", "End Sub"},
                 5,
                 5},
        BodyCase{"NumberedEndLine", {"Sub P()", "10 a = 1", "20 b = 2", "30 End Sub"}, 2, 3},
        BodyCase{"LabelledEndLine", {"Sub P()", "a = 1", "Done: End Sub"}, 2, 2},
        BodyCase{"IndentedEndLine", {"Sub P()", "    a = 1", "    End Sub", "' after"}, 2, 2},
        BodyCase{"FollowedByAnotherProcedure",
                 {"Sub P()", "a = 1", "End Sub", "", "Sub Q()", "End Sub"},
                 2,
                 2},
        // Alternative declarations share the body after the #End If around them.
        BodyCase{"AlternativeDeclarations",
                 {"#If A Then", "Sub P(x)", "#ElseIf C Then", "#If D Then", "Sub P(x, y)", "#Else",
                  "Sub P(y)", "#End If", "#Else", "Sub P()", "#End If", "a = 1", "End Sub"},
                 12,
                 12},
        // A conditional block that opens in the body or closes after the End line leaves
        // the body right after the declaration.
        BodyCase{
            "ConditionalCodeInTheBody",
            {"#If A Then", "#End If", "Sub P()", "#If DEBUG Then", "a = 1", "#End If", "End Sub"},
            4,
            6},
        BodyCase{"WholeProcedureUnderIf",
                 {"#If A Then", "Sub P()", "a = 1", "End Sub", "#End If"},
                 3,
                 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
