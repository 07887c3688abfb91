/*
 * Checks the table that ErrKamro_Scan builds from a project, which the wizard shows and the apply
 * run works from. The fixture loads modules whose procedures each stand for one state, scans them
 * once into FA, and the tests then read names, hidden columns and state cells. A state cell pairs
 * a text, saying whose entry the code has, with a colour. The last tests cover projects that give
 * no rows and modules whose procedure blocks cannot be separated, which are reported and skipped
 * while the others are still listed.
 */
#include "kamro_error_fixture.h"

#include "runtime/grid/grid_table.h"
#include "services/app_object.h"
#include "support/scoped_vb_inst.h"
#include "support/test_project.h"

namespace {

using kamro_error_testing::Cell;
using kamro_error_testing::cellAt;
using kamro_error_testing::ErrorKamroTest;
using kamro_error_testing::rowOf;
using namespace Kamro_Error;

// An empty cell and one of ours share the colour for leaving things as they are, because a fresh
// scan marks nothing. The user's own entries have their own colour from the start.
const Cell kEmpty{"", kKeepColor};
const Cell kOurs{"ErrKamro", kKeepColor};
const Cell kUsers{"User", kUserColor};

struct ScanFixture : ErrorKamroTest {
    // The base SetUp is not called here. Projects must be complete before load(), and the scan
    // must follow it. Module2 has no procedure and the ErrKamro form is the dialog itself, so
    // neither may show up in the table.
    void SetUp() override {
        tp.module("Module1", {"Option Explicit",
                              "Private m As Long",
                              "",
                              "Sub Plain()",
                              "    m = 1",
                              "End Sub",
                              "",
                              "' Numbered by ErrorKamro",
                              "Function Numbered() As Long",
                              "50010     Numbered = 1",
                              "50020     m = 2",
                              "End Function",
                              "",
                              "Sub Mixed()",
                              "10  m = 1",
                              "50020     m = 2",
                              "End Sub",
                              "",
                              "Sub OwnHandler()",
                              "    On Error GoTo Failed",
                              "    m = 1",
                              "Failed:",
                              "End Sub",
                              "",
                              "Sub ResetsHandler()",
                              "    On Error GoTo 0",
                              "End Sub",
                              "",
                              "Sub Instrumented()",
                              "'---ErrKamro-CallStack-START--- DO NOT MODIFY ! ---",
                              "errkamro.callstack \"[Module1] Sub Instrumented()\"",
                              "'---ErrKamro-CallStack-END--- DO NOT MODIFY ! ---",
                              "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                              "On Error Goto ErrKamro_OnError",
                              "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---",
                              "    m = 1",
                              "End Sub"})
            .module("Module2", {"Option Explicit", "Public Const A = 1", "' nothing else"})
            .cls("Class1", {"Option Explicit", "Private m As Long", "",
                            "Public Property Get X() As Long", "    X = m", "End Property", "",
                            "Public Property Let X(ByVal v As Long)", "    m = v", "End Property"})
            .form("Form1",
                  testing_support::formFile(
                      "Form1", {}, {"Option Explicit", "Private Sub Form_Load()", "End Sub"}))
            .form("ErrKamro", testing_support::formFile(
                                  "ErrKamro", {}, {"Public Sub OnError()", "    Beep", "End Sub"}));
        load();
        ErrKamro_Scan(FA);
    }

    runtime::GridTable FA;
};

TEST_F(ScanFixture, ListsModulesWithCodeAsGroupRowsFollowedByTheirProcedures) {
    std::vector<std::string> names;
    std::vector<bool> groups;
    // Starts at 1 because row 0 is the header. Procedure names carry five spaces in front, while
    // module names stand at the margin.
    for (int row = 1; row < FA.rows(); ++row) {
        names.push_back(FA.textMatrix(row, colName));
        groups.push_back(FA.isGroupRow(row));
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Module1", "     Plain", "     Numbered", "     Mixed", "     OwnHandler",
                         "     ResetsHandler", "     Instrumented", "Class1", "     X [GET]",
                         "     X [LET]", "Form1", "     Form_Load"}));
    EXPECT_EQ(groups, (std::vector<bool>{true, false, false, false, false, false, false, true,
                                         false, false, true, false}));
    // Column 0, the name, three state columns and four hidden ones for the apply run make nine.
    EXPECT_EQ(FA.cols(), 9);
    EXPECT_EQ(FA.textMatrix(0, colName), "Module/Procedure");
    EXPECT_EQ(FA.textMatrix(0, colCallStack), "CallStack");
}

TEST_F(ScanFixture, HiddenColumnsNameTheProcedureForTheApplyRun) {
    auto hidden = [&](const std::string& name) {
        // rowOf is given the name without its indentation. It returns -1 for a missing name, which
        // is no valid row, so a wrong name here is a mistake in the test.
        int row = rowOf(FA, name);
        return std::vector<std::string>{
            FA.textMatrix(row, colComponent), FA.textMatrix(row, colProcName),
            FA.textMatrix(row, colKind), FA.textMatrix(row, colKindWord)};
    };
    using Columns = std::vector<std::string>;
    // The third value is the number of the VB procedure kind as text: 0 for Sub and Function, 1
    // for Property Let and 3 for Property Get. The displayed name has a suffix like [GET], but the
    // hidden name is the bare X, so the kind is needed to tell the two blocks apart.
    EXPECT_EQ(hidden("Plain"), (Columns{"Module1", "Plain", "0", "Sub"}));
    EXPECT_EQ(hidden("Numbered"), (Columns{"Module1", "Numbered", "0", "Function"}));
    EXPECT_EQ(hidden("X [GET]"), (Columns{"Class1", "X", "3", "Property"}));
    EXPECT_EQ(hidden("X [LET]"), (Columns{"Class1", "X", "1", "Property"}));
    EXPECT_EQ(hidden("Form_Load"), (Columns{"Form1", "Form_Load", "0", "Sub"}));
    for (int col : {0, int{colComponent}, int{colProcName}, int{colKind}, int{colKindWord}}) {
        EXPECT_EQ(FA.colWidth(col), 0) << col;
    }
}

struct StateCase {
    std::string procedure;
    Cell lineNo;
    Cell onError;
    Cell callStack;
};

// One number below our range makes the whole procedure the user's: Mixed has 10 next to 50020 and
// counts as User. On Error GoTo 0 counts as a handler of the user's too. In Instrumented the On
// Error line stands between our markers, so it is ours.
TEST_F(ScanFixture, StateCellsSayWhatEachProcedureHas) {
    std::vector<StateCase> cases = {
        {"Plain", kEmpty, kEmpty, kEmpty},         {"Numbered", kOurs, kEmpty, kEmpty},
        {"Mixed", kUsers, kEmpty, kEmpty},         {"OwnHandler", kEmpty, kUsers, kEmpty},
        {"ResetsHandler", kEmpty, kUsers, kEmpty}, {"Instrumented", kEmpty, kOurs, kOurs},
        {"X [LET]", kEmpty, kEmpty, kEmpty},
    };
    for (const StateCase& c : cases) {
        int row = rowOf(FA, c.procedure);
        // Stops the test when the procedure is missing, because the cell reads below would
        // otherwise use row -1.
        ASSERT_GT(row, 0) << c.procedure;
        EXPECT_EQ(cellAt(FA, row, colLineNo), c.lineNo) << c.procedure;
        EXPECT_EQ(cellAt(FA, row, colOnError), c.onError) << c.procedure;
        EXPECT_EQ(cellAt(FA, row, colCallStack), c.callStack) << c.procedure;
    }
}

TEST(ScanWithoutModules, LeavesOnlyTheHeaderRow) {
    // There is no fixture here, so the test builds its own helpers. They are destroyed in reverse
    // order, which lets this one outlast the user interface, the project and the instance.
    kamro_error_testing::NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    testing_support::TestProject tp;
    // Module1 has no procedure, and the Sub in Module2 has no End line. Neither gives a group row,
    // so the header is all that is left.
    tp.module("Module1", {"Option Explicit", "Public Const A = 1"}).module("Module2", {"Sub A()"});
    testing_support::ScopedVBInst vbInst(tp.load());
    runtime::GridTable FA;
    ErrKamro_Scan(FA);
    EXPECT_EQ(FA.rows(), 1);
}

struct BlockCase {
    const char* name;
    std::vector<std::string> lines;
    // Only the part of the message that differs, with lines counted from 1 within the module.
    std::string problem;
};

class BlocksThatCannotBeToldApart : public ErrorKamroTest,
                                    public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlocksThatCannotBeToldApart, LeaveTheirModuleOutWithAMessage) {
    tp.module("Module1", GetParam().lines)
        .module("Module2", {"Sub Fine()", "    x = 1", "End Sub"});
    load();
    // The message must be set up before the scan, which shows it while it runs.
    ui.expectMessage("Module 'Module1' is left out: " + GetParam().problem +
                     ", and ErrorKamro could not tell which is which.");
    runtime::GridTable FA;
    ErrKamro_Scan(FA);
    EXPECT_EQ(rowOf(FA, "Module1"), -1);
    // Module2 moves up to row 1, since the skipped module leaves no group row behind. Header,
    // Module2 and Fine make three rows.
    EXPECT_EQ(rowOf(FA, "Module2"), 1);
    EXPECT_EQ(FA.rows(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, BlocksThatCannotBeToldApart,
    ::testing::Values(BlockCase{"DeclarationInsideAProcedure",
                                {"Sub A()", "    x = 1", "Sub A()", "    y = 2", "End Sub"},
                                "line 3 declares a procedure inside 'A'"},
                      BlockCase{"DeclarationAfterTheIfBlockOfItsAlternatives",
                                {"#If X Then", "Sub A()", "#Else", "Sub A()", "#End If",
                                 "    x = 1", "Private Function B()", "End Sub"},
                                "line 7 declares a procedure inside 'A'"},
                      BlockCase{"OneProcedureTwiceUnderIfAndElse",
                                {"#If X Then", "Sub C()", "    a = 1", "End Sub", "#Else",
                                 "Sub C()", "    a = 2", "End Sub", "#End If"},
                                "the procedure 'C' has two blocks of its own"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
