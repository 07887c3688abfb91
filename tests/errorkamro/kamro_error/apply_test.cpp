/*
 * Drives the run that writes ErrorKamro code into a project and takes it out again. run(true)
 * inserts line numbers, error handlers and call-stack calls and adds the dialog form; run(false)
 * strips them and asks whether the form should go as well. The project file on disk changes only
 * with tp.project().save(), so the tests save before they compare it. The form's own file is there
 * right after the run that adds it, but a removed form loses its file only in a later successful
 * save. Questions are announced with ui.expectMessage before the run that raises them.
 */
#include "kamro_error_fixture.h"

#include <QFile>

#include "support/file_system_limits.h"
#include "vbide/model/project.h"

namespace {

using kamro_error_testing::Apply;
using kamro_error_testing::Cell;
using kamro_error_testing::cellAt;
using kamro_error_testing::rowOf;
using testing_support::fileHasBytes;
using testing_support::moduleHasLines;
using testing_support::readBytes;
using namespace Kamro_Error;

// Spelled out in full and not taken from a constant, so that a change to the wording shows up in
// these tests.
const std::string kRemoveQuestion =
    "No ErrorKamro entries found in the project,\r\n"
    "would you like to remove the ErrorKamro's dialog form from the project ?\r\n\r\n"
    "All ErrorKamro dialog form settings will be lost !";

// Two procedures, to show that numbering starts again in each: both first statements become 50010.
// The blank line between them belongs to neither and stays as it is.
const std::vector<std::string> kModule = {"Option Explicit",
                                          "",
                                          "Sub P()",
                                          "    a = 1",
                                          "End Sub",
                                          "",
                                          "Function F(ByVal x As Long) As Long",
                                          "    F = x",
                                          "End Function"};

bool exists(const std::string& path) {
    return QFile::exists(QString::fromStdString(path));
}

TEST_F(Apply, InsertsNumbersHandlerAndCallStackAndAddsTheDialogForm) {
    tp.module("Module1", kModule);
    load();
    DialogSettings settings;
    settings.EMail = "help@example.com";
    EXPECT_EQ(run(true, settings), 0);

    // Inside a procedure the call-stack call comes first, then On Error, then the numbered body,
    // and the handler stands right before the end line. The Exit in front of the handler's label
    // keeps a normal run from falling into it. The Case values are the dialog's answers: 0 repeats
    // the failing statement, 1 goes on with the next, 2 leaves the procedure and 3 ends the
    // program. A numbered line is the number, one blank and the old text with its indentation.
    EXPECT_TRUE(
        moduleHasLines(tp.codeModule("Module1"),
                       {"Option Explicit",
                        "",
                        "Sub P()",
                        "'---ErrKamro-CallStack-START--- DO NOT MODIFY ! ---",
                        "ErrKamro.CallStack \"[Module1] Sub P()\"",
                        "'---ErrKamro-CallStack-END--- DO NOT MODIFY ! ---",
                        "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                        "On Error Goto ErrKamro_OnError",
                        "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---",
                        "50010     a = 1",
                        "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                        "Exit Sub",
                        "ErrKamro_OnError:",
                        "Select Case ErrKamro.OnError(\"Module1\",\"P\")",
                        "Case 0: Resume",
                        "Case 1: Resume Next",
                        "Case 2: Exit Sub",
                        "Case 3: End",
                        "End Select",
                        "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---",
                        "End Sub",
                        "",
                        "Function F(ByVal x As Long) As Long",
                        "'---ErrKamro-CallStack-START--- DO NOT MODIFY ! ---",
                        "ErrKamro.CallStack \"[Module1] Function F(ByVal x As Long) As Long\"",
                        "'---ErrKamro-CallStack-END--- DO NOT MODIFY ! ---",
                        "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                        "On Error Goto ErrKamro_OnError",
                        "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---",
                        "50010     F = x",
                        "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                        "Exit Function",
                        "ErrKamro_OnError:",
                        "Select Case ErrKamro.OnError(\"Module1\",\"F\")",
                        "Case 0: Resume",
                        "Case 1: Resume Next",
                        "Case 2: Exit Function",
                        "Case 3: End",
                        "End Select",
                        "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---",
                        "End Function"}));

    // Checked before the save, because the run itself writes this file. The project file is read
    // after the save, which is what puts the Form line into it.
    ASSERT_TRUE(exists(dialogFile()));
    EXPECT_TRUE(tp.project().save().empty());
    std::string vbp = readBytes(tp.vbpPath());
    EXPECT_NE(vbp.find("Module=Module1; Module1.bas\r\nForm=Project1_ErrKamroDialog.frm\r\n"),
              std::string::npos)
        << vbp;
    std::string dialog = readBytes(dialogFile());
    EXPECT_NE(dialog.find("Const ErrKamro_EMail$ = \"help@example.com\"\r\n"), std::string::npos);
}

TEST_F(Apply, ScansItsOwnEntriesAndRemovesThemToTheOriginalBytes) {
    tp.module("Module1", kModule);
    load();
    // Both files are read before the first run, so the comparisons at the end are against the
    // untouched project.
    std::string original = readBytes(tp.path("Module1.bas"));
    std::string originalVbp = readBytes(tp.vbpPath());
    ASSERT_EQ(run(true), 0);
    ASSERT_TRUE(tp.project().save().empty());

    // Reads the inserted code back: all three columns of F must show the add-in's own entries.
    ErrKamro_Scan(FA);
    int row = rowOf(FA, "F");
    for (int col : {int{colLineNo}, int{colOnError}, int{colCallStack}}) {
        EXPECT_EQ(cellAt(FA, row, col), (Cell{"ErrKamro", kKeepColor})) << col;
    }
    EXPECT_EQ(rowOf(FA, "ErrKamro"), -1) << "the dialog form is no module to instrument";

    ui.expectMessage(kRemoveQuestion, runtime::vbYes);
    EXPECT_EQ(run(false), 0);
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"), original));
    EXPECT_TRUE(fileHasBytes(tp.vbpPath(), originalVbp));
    EXPECT_FALSE(exists(dialogFile()));
}

// A project on the disk that names a deleted form no longer loads: the file goes only
// with the save that writes the project without it.
TEST_F(Apply, DeletesTheRemovedDialogFormOnlyWithTheSavedProject) {
    tp.module("Module1", kModule);
    load();
    ASSERT_EQ(run(true), 0);
    ASSERT_TRUE(tp.project().save().empty());
    // Taken after the save, so it names the form. The removal run must leave these bytes on the
    // disk, since a project file that still names the form needs the form's file beside it.
    std::string vbpWithForm = readBytes(tp.vbpPath());

    ui.expectMessage(kRemoveQuestion, runtime::vbYes);
    ASSERT_EQ(run(false), 0);
    EXPECT_TRUE(exists(dialogFile())) << "deleted before the project was saved";
    EXPECT_TRUE(fileHasBytes(tp.vbpPath(), vbpWithForm));

    ASSERT_TRUE(tp.project().save().empty());
    EXPECT_FALSE(exists(dialogFile()));
}

TEST_F(Apply, KeepsTheRemovedDialogFormWhenTheSaveFailsOrTheFormCameBack) {
    tp.module("Module1", kModule);
    load();
    ASSERT_EQ(run(true), 0);
    ASSERT_TRUE(tp.project().save().empty());
    ui.expectMessage(kRemoveQuestion, runtime::vbYes);
    ASSERT_EQ(run(false), 0);

    {
        QString folder = QString::fromStdString(tp.folder());
        // A privileged user is not bound by permission bits, so the block gives up those rights
        // before it relies on them.
        testing_support::UnprivilegedFileAccess user(tp.folder());
        // Without write permission on the folder, no file in it can be created, renamed or
        // deleted, and the save has to fail.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(tp.project().save().empty());
        // Given back at once, because the second save further down writes into the same folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(exists(dialogFile())) << "deleted though the save failed";
    }

    // The failed save left the form's file in place, so adding the form again meets it and asks
    // first.
    ui.expectMessage("File '" + dialogFile() + "' already exists. Overwrite ?", runtime::vbYes);
    ASSERT_EQ(run(true), 0) << "adds the form again, over its kept file";
    // This save succeeds, so a deletion still waiting from the removal run would happen now. The
    // form is back in the project and its file must survive.
    ASSERT_TRUE(tp.project().save().empty());
    EXPECT_TRUE(exists(dialogFile()));
    EXPECT_NE(tp.project().find("ErrKamro"), nullptr);
}

TEST_F(Apply, KeepsTheDialogFormWhenTheUserSaysNo) {
    tp.module("Module1", kModule);
    load();
    ASSERT_EQ(run(true), 0);
    // No is a normal answer: the run still returns 0, and the form stays both in the project and
    // on the disk.
    ui.expectMessage(kRemoveQuestion, runtime::vbNo);
    EXPECT_EQ(run(false), 0);
    EXPECT_TRUE(exists(dialogFile()));
    EXPECT_NE(tp.project().find("ErrKamro"), nullptr);
}

}  // namespace
