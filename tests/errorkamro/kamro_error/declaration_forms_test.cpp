// Procedures whose declaration is more than one plain line: alternatives for the branches
// of #If, and declarations continued anywhere. The apply run instruments each as one
// procedure, with the code still valid in every branch, and the removal run gives the
// module's bytes back.

#include "kamro_error_fixture.h"
#include "vbide/model/project.h"

namespace {

using kamro_error_testing::Apply;
using testing_support::fileHasBytes;
using testing_support::moduleHasLines;
using testing_support::readBytes;

// The handler marks occur twice in a procedure: around On Error Goto after the declaration, and
// around the exit and the Select Case before the end line. These strings must stand above kCases,
// because objects in one file are initialised in order and the table copies their text.
const std::string kStart = "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---";
const std::string kEnd = "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---";
// The call-stack marks enclose a single call and come before the first handler block.
const std::string kStackStart = "'---ErrKamro-CallStack-START--- DO NOT MODIFY ! ---";
const std::string kStackEnd = "'---ErrKamro-CallStack-END--- DO NOT MODIFY ! ---";

struct DeclarationCase {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters
    // and digits, without blanks.
    const char* name;
    // The module's lines before the apply run, which the removal run has to bring back.
    std::vector<std::string> original;
    // The whole module after the apply run, with the original lines in their places. A statement
    // gets a number, one blank and its old text, so "    Beep" becomes 50010, five blanks and
    // Beep. The next statement's number is ten higher.
    std::vector<std::string> instrumented;
};

// The inserted blocks start after the last line of the declaration, be it #End If or the end of a
// continuation, since code in between would split the declaration. The name passed to OnError is
// found across the line break, as with SplitName, and a Property Get adds its kind: "Count [GET]".
// In Sum the statement "Sum = a + _" runs on to a second line and gets one number, 50010, because
// a number before "b" would fall inside the statement.
const DeclarationCase kCases[] = {
    // The declaration the IDE reports is the first; the body after #End If serves both.
    {"AlternativesUnderIf",
     {"Option Explicit", "", "#If FULL_VERSION Then",
      "Public Function SetKey(pass() As Byte, Bits As Long, Block As Long) As Long", "#Else",
      "Public Function SetKey(pass() As Byte, Bits As Long) As Long", "#End If",
      "    SetKey = Bits", "    pass(0) = 1", "End Function"},
     {"Option Explicit",
      "",
      "#If FULL_VERSION Then",
      "Public Function SetKey(pass() As Byte, Bits As Long, Block As Long) As Long",
      "#Else",
      "Public Function SetKey(pass() As Byte, Bits As Long) As Long",
      "#End If",
      kStackStart,
      "ErrKamro.CallStack \"[Module1] Public Function SetKey(pass() As Byte, Bits As Long, "
      "Block As Long) As Long\"",
      kStackEnd,
      kStart,
      "On Error Goto ErrKamro_OnError",
      kEnd,
      "50010     SetKey = Bits",
      "50020     pass(0) = 1",
      kStart,
      "Exit Function",
      "ErrKamro_OnError:",
      "Select Case ErrKamro.OnError(\"Module1\",\"SetKey\")",
      "Case 0: Resume",
      "Case 1: Resume Next",
      "Case 2: Exit Function",
      "Case 3: End",
      "End Select",
      kEnd,
      "End Function"}},
    // The call-stack text joins the trimmed lines without a blank at the joint.
    {"ContinuedAfterTheScope",
     {"Option Explicit", "Public _", "Sub Scoped()", "    Beep", "End Sub"},
     {"Option Explicit",
      "Public _",
      "Sub Scoped()",
      kStackStart,
      "ErrKamro.CallStack \"[Module1] PublicSub Scoped()\"",
      kStackEnd,
      kStart,
      "On Error Goto ErrKamro_OnError",
      kEnd,
      "50010     Beep",
      kStart,
      "Exit Sub",
      "ErrKamro_OnError:",
      "Select Case ErrKamro.OnError(\"Module1\",\"Scoped\")",
      "Case 0: Resume",
      "Case 1: Resume Next",
      "Case 2: Exit Sub",
      "Case 3: End",
      "End Select",
      kEnd,
      "End Sub"}},
    {"ContinuedAfterSub",
     {"Option Explicit", "Public Sub _", "SplitName()", "    Beep", "End Sub"},
     {"Option Explicit",
      "Public Sub _",
      "SplitName()",
      kStackStart,
      "ErrKamro.CallStack \"[Module1] Public SubSplitName()\"",
      kStackEnd,
      kStart,
      "On Error Goto ErrKamro_OnError",
      kEnd,
      "50010     Beep",
      kStart,
      "Exit Sub",
      "ErrKamro_OnError:",
      "Select Case ErrKamro.OnError(\"Module1\",\"SplitName\")",
      "Case 0: Resume",
      "Case 1: Resume Next",
      "Case 2: Exit Sub",
      "Case 3: End",
      "End Select",
      kEnd,
      "End Sub"}},
    {"ContinuedAfterFunction",
     {"Option Explicit", "Private Function _", "    Parse(ByVal s As String) As Long",
      "    Parse = Len(s)", "End Function"},
     {"Option Explicit",
      "Private Function _",
      "    Parse(ByVal s As String) As Long",
      kStackStart,
      "ErrKamro.CallStack \"[Module1] Private FunctionParse(ByVal s As String) As Long\"",
      kStackEnd,
      kStart,
      "On Error Goto ErrKamro_OnError",
      kEnd,
      "50010     Parse = Len(s)",
      kStart,
      "Exit Function",
      "ErrKamro_OnError:",
      "Select Case ErrKamro.OnError(\"Module1\",\"Parse\")",
      "Case 0: Resume",
      "Case 1: Resume Next",
      "Case 2: Exit Function",
      "Case 3: End",
      "End Select",
      kEnd,
      "End Function"}},
    {"ContinuedAfterPropertyGet",
     {"Option Explicit", "Public Property Get _", "    Count() As Long", "    Count = 1",
      "End Property"},
     {"Option Explicit",
      "Public Property Get _",
      "    Count() As Long",
      kStackStart,
      "ErrKamro.CallStack \"[Module1] Public Property GetCount() As Long\"",
      kStackEnd,
      kStart,
      "On Error Goto ErrKamro_OnError",
      kEnd,
      "50010     Count = 1",
      kStart,
      "Exit Property",
      "ErrKamro_OnError:",
      "Select Case ErrKamro.OnError(\"Module1\",\"Count [GET]\")",
      "Case 0: Resume",
      "Case 1: Resume Next",
      "Case 2: Exit Property",
      "Case 3: End",
      "End Select",
      kEnd,
      "End Property"}},
    {"ContinuedInTheParametersAndBeforeAs",
     {"Option Explicit", "Function Sum(ByVal a As Long, _", "    ByVal b As Long) _", "    As Long",
      "    Sum = a + _", "        b", "End Function"},
     {"Option Explicit",
      "Function Sum(ByVal a As Long, _",
      "    ByVal b As Long) _",
      "    As Long",
      kStackStart,
      "ErrKamro.CallStack \"[Module1] Function Sum(ByVal a As Long,ByVal b As Long)As Long\"",
      kStackEnd,
      kStart,
      "On Error Goto ErrKamro_OnError",
      kEnd,
      "50010     Sum = a + _",
      "        b",
      kStart,
      "Exit Function",
      "ErrKamro_OnError:",
      "Select Case ErrKamro.OnError(\"Module1\",\"Sum\")",
      "Case 0: Resume",
      "Case 1: Resume Next",
      "Case 2: Exit Function",
      "Case 3: End",
      "End Select",
      kEnd,
      "End Function"}},
};

// Takes the project and the run helpers from Apply, and one row of the table as its parameter.
class Declarations : public Apply, public ::testing::WithParamInterface<DeclarationCase> {};

TEST_P(Declarations, AreInstrumentedAsOneProcedureAndRestoredByteForByte) {
    const DeclarationCase& c = GetParam();
    tp.module("Module1", c.original);
    load();
    // Read from the disk before the first run, as the reference for the last check.
    std::string original = readBytes(tp.path("Module1.bas"));

    // Later steps make sense only on an instrumented module, so a failure ends the test here.
    ASSERT_EQ(run(true), 0);
    // Compares the open module, before the save.
    EXPECT_TRUE(moduleHasLines(tp.codeModule("Module1"), c.instrumented));
    // Puts the instrumented code on the disk first. Without this save, the file could equal the
    // original at the end simply because it had never changed.
    ASSERT_TRUE(tp.project().save().empty());

    // Module1 is the one module the test adds, so once its entries are gone none are left and the
    // run asks about the form. Yes takes the form out as well.
    ui.expectMessage(std::string(Kamro_Error::kRemoveFormQuestion), runtime::vbYes);
    EXPECT_EQ(run(false), 0);
    // The last check reads the file and not the open module, so the removal has to be saved before
    // it.
    ASSERT_TRUE(tp.project().save().empty());
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"), original));
}

// Names each test after its row, so a failure shows ContinuedAfterSub and not just an index.
INSTANTIATE_TEST_SUITE_P(Procedures, Declarations, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
