// The empty event procedure the IDE makes when a control is double-clicked: shown in
// the module at once, written to the file only once the user has edited it.

#include <gtest/gtest.h>

#include <functional>

#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/component.h"
#include "vbide/model/module_code.h"
#include "vbide/model/project.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::formFile;
using testing_support::moduleHasLines;
using testing_support::TestProject;

namespace {

// Five lines, which all line numbers below build on: a procedure made after them has its blank
// line at 6, its header at 7, its empty body at 8 and End Sub at 9.
const std::vector<std::string> kCode = {"Option Explicit", "", "Private Sub Form_Load()",
                                        "    Caption = \"Ready\"", "End Sub"};

// Loads a project whose one form holds kCode and gives the tests the model classes behind the
// public interface. The tests create procedures in the module, save, and compare the file byte for
// byte.
class EventProcedure : public ::testing::Test {
protected:
    void SetUp() override {
        original = formFile("Form1", {}, kCode);
        tp.form("Form1", original).load();
    }
    // The cast is to a reference, so a component of another class throws std::bad_cast instead of
    // giving null.
    vbide::model::Component& form() {
        return dynamic_cast<vbide::model::Component&>(tp.project().vbComponents().item("Form1"));
    }
    vbide::model::ModuleCode& code() { return *form().moduleCode(); }

    TestProject tp;
    std::string original;
};

TEST_F(EventProcedure, IsShownAtOnceButLeftAsItIsChangesNothing) {
    // The result is the line of the header, not of the blank line before it: 5 lines of code, a
    // blank one at 6, the header at 7.
    EXPECT_EQ(code().createEventProc("Command1_Click", ""), 7);
    std::vector<std::string> shown = kCode;
    shown.insert(shown.end(), {"", "Private Sub Command1_Click()", "", "End Sub"});
    EXPECT_TRUE(moduleHasLines(code(), shown));
    EXPECT_EQ(code().procBodyLine("Command1_Click", vbide::ProcKind::Proc), 7);
    // The module shows four more lines than the file has, yet nothing counts as changed.
    EXPECT_FALSE(form().isDirty());
    EXPECT_FALSE(tp.project().isDirty());

    // An edit elsewhere is saved without the untouched procedure.
    code().replaceLine(4, "    Caption = \"Set\"");
    EXPECT_TRUE(tp.project().save().empty());
    std::vector<std::string> saved = kCode;
    saved[3] = "    Caption = \"Set\"";
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), formFile("Form1", {}, saved)));
}

TEST_F(EventProcedure, AnExistingProcedureIsFoundNotMadeAgain) {
    // The name is matched without regard to case, and the parameters passed are ignored for a
    // procedure that is already there. The result is its header line, 3.
    EXPECT_EQ(code().createEventProc("form_load", "Index As Integer"), 3);
    EXPECT_TRUE(moduleHasLines(code(), kCode));
}

struct Edit {
    const char* name;
    std::function<void(vbide::CodeModule&)> apply;
    std::vector<std::string> savedTail;  // the lines after kCode in the saved file
};

// Joins the fixture with the parameter, so each Edit runs on a freshly loaded form.
class EditingTheProcedure : public EventProcedure, public ::testing::WithParamInterface<Edit> {};

TEST_P(EditingTheProcedure, MakesItPartOfTheFile) {
    code().createEventProc("List1_Click", "Index As Integer");
    // The edit goes through the public CodeModule interface, as any caller's would.
    GetParam().apply(code());
    EXPECT_TRUE(form().isDirty());
    EXPECT_TRUE(tp.project().save().empty());
    std::vector<std::string> saved = kCode;
    saved.insert(saved.end(), GetParam().savedTail.begin(), GetParam().savedTail.end());
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), formFile("Form1", {}, saved)));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditingTheProcedure,
    ::testing::Values(
        Edit{"TypingIntoTheBody",
             [](vbide::CodeModule& m) { m.replaceLine(8, "    MsgBox List1(Index).Text"); },
             {"", "Private Sub List1_Click(Index As Integer)", "    MsgBox List1(Index).Text",
              "End Sub"}},
        Edit{"InsertingLinesInside",
             [](vbide::CodeModule& m) { m.insertLines(8, "    Beep"); },
             {"", "Private Sub List1_Click(Index As Integer)", "    Beep", "", "End Sub"}},
        Edit{"DeletingTheEmptyBodyLine",
             [](vbide::CodeModule& m) { m.deleteLines(8); },
             {"", "Private Sub List1_Click(Index As Integer)", "End Sub"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventProcedure, LinesAddedRightAfterItLeaveItProvisional) {
    code().createEventProc("Command1_Click", "");
    code().createEventProc("Command2_Click", "");
    code().insertLines(code().countOfLines() + 1, "' the end");
    EXPECT_TRUE(tp.project().save().empty());
    std::vector<std::string> saved = kCode;
    saved.push_back("' the end");
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), formFile("Form1", {}, saved)));

    // Typing into the second leaves the first as it was.
    code().replaceLine(12, "    Unload Me");
    EXPECT_TRUE(tp.project().save().empty());
    saved.insert(saved.end() - 1, {"", "Private Sub Command2_Click()", "    Unload Me", "End Sub"});
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), formFile("Form1", {}, saved)));
}

}  // namespace
