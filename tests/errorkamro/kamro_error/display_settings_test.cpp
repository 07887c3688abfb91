/*
 * Moves the display settings of the ErrKamro dialog form between the form's code and the record
 * that displaySettings() returns. Source2Voreinst reads the constants between two marker lines
 * into that record, and Voreinst2Source writes the record back as constants. Their results run
 * opposite ways: reading gives -1 when the section was read and 0 when not, writing gives 0 when
 * done and -1 when the section is missing. The record is shared by the whole process, so the tests
 * give it known values before a call and look at it afterwards. A project has to be loaded before
 * either function is called.
 */
#include "kamro_error_fixture.h"

#include "vbide/model/project.h"

namespace {

using kamro_error_testing::ErrorKamroTest;
using testing_support::moduleHasLines;
using testing_support::readBytes;
using namespace Kamro_Error;

std::string dialogFormText() {
    return readBytes(testing_support::sourceFolder() + "/resources/ErrKamroDialog.frm");
}

// The dialog form's code lines from the start marker to the end marker.
std::vector<std::string> sectionOf(const vbide::CodeModule& module) {
    // A prefix test decides on both markers, so the wording after "'-- STA" or "'-- END" does not
    // matter. The start is tested before the line is stored and the end after it, which keeps both
    // marker lines in the result.
    std::vector<std::string> lines;
    bool inside = false;
    for (int line = 1; line <= module.countOfLines(); ++line) {
        std::string text = module.lines(line, 1);
        if (text.rfind("'-- STA", 0) == 0) inside = true;
        if (inside) lines.push_back(text);
        if (text.rfind("'-- END", 0) == 0) break;
    }
    return lines;
}

// Loads a project of one plain module and the given form text. The file is called ErrKamroDialog,
// but the component is looked up as ErrKamro.
struct DialogForm : ErrorKamroTest {
    vbide::CodeModule& loadWith(const std::string& formText) {
        tp.module("Module1", {"Sub P()", "End Sub"}).form("ErrKamroDialog", formText);
        load();
        return tp.codeModule("ErrKamro");
    }
};

TEST_F(DialogForm, ThePreparedFormLoadsAndReadsAsAllShownWithoutTexts) {
    loadWith(dialogFormText());
    EXPECT_TRUE(tp.problems().empty());
    // These two values differ from the defaults, so the final comparison holds only if reading
    // replaces them rather than leaving them alone.
    displaySettings().fram_Comment = 0;
    displaySettings().Comment = "old";
    std::int16_t result = 0;
    Source2Voreinst(result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(displaySettings(), DialogSettings{});
}

TEST_F(DialogForm, WritingThePreparedSettingsBackChangesNoByte) {
    vbide::CodeModule& module = loadWith(dialogFormText());
    std::int16_t result = 0;
    Source2Voreinst(result);
    // Reading left -1 in result, so the 0 expected next must come from this call. The bytes are
    // compared after saving, which covers the whole way from file to record and back to file.
    Voreinst2Source(module, result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_TRUE(testing_support::fileHasBytes(tp.path("ErrKamroDialog.frm"), dialogFormText()));
}

TEST_F(DialogForm, SettingsAreWrittenAsConstantsAndReadBackUnchanged) {
    vbide::CodeModule& module = loadWith(dialogFormText());
    // Four flags are switched off and the others keep their default, which appears as 1 in the
    // expected lines.
    DialogSettings written;
    written.fram_ProgInfo = 0;
    written.cmd_FileSave = 0;
    written.cmd_End = 0;
    written.LogFile = 0;
    // Covers an empty line, leading blanks, quotes, and a piece of text that looks like the
    // joining operator. Each line break becomes a vbCrLf between literals, so the empty line turns
    // into "" between two of them, while the + vbCrLf + inside the quotes has to stay plain text.
    written.Comment = "Please tell us what you did.\r\n\r\n  Say \"error\" + vbCrLf + \"twice\".";
    written.EMail = "support@example.com";
    // Inner quotes are doubled in the constant: the address ends in three quotes there, two for
    // the last quote of the text and one that closes the literal.
    written.WWW = "https://example.com/?q=\"help\"";
    displaySettings() = written;
    std::int16_t result = -1;
    Voreinst2Source(module, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(sectionOf(module),
              (std::vector<std::string>{
                  "'-- START of the display settings: ErrorKamro rewrites the lines between the "
                  "markers",
                  "Const ErrKamro_LogFile% = 0",
                  "Const ErrKamro_EMail$ = \"support@example.com\"",
                  "Const ErrKamro_WWW$ = \"https://example.com/?q=\"\"help\"\"\"",
                  "Const ErrKamro_Comment$ = \"Please tell us what you did.\" + vbCrLf + \"\" + "
                  "vbCrLf + \"  Say \"\"error\"\" + vbCrLf + \"\"twice\"\".\"",
                  "Const ErrKamro_cmd_End% = 0",
                  "Const ErrKamro_cmd_Exit% = 1",
                  "Const ErrKamro_cmd_Next% = 1",
                  "Const ErrKamro_cmd_Resume% = 1",
                  "Const ErrKamro_fram_CallStack% = 1",
                  "Const ErrKamro_cmd_WWW% = 1",
                  "Const ErrKamro_cmd_FileSave% = 0",
                  "Const ErrKamro_cmd_EMail% = 1",
                  "Const ErrKamro_cmd_Print% = 1",
                  "Const ErrKamro_fram_Protocol% = 1",
                  "Const ErrKamro_fram_ErrInfo% = 1",
                  "Const ErrKamro_fram_ProgInfo% = 0",
                  "Const ErrKamro_fram_Comment% = 1",
                  "'-- END of the display settings",
              }));

    // Emptying the record first proves that the values compared below come from the code just
    // written and not from the earlier assignment.
    displaySettings() = {};
    Source2Voreinst(result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(displaySettings(), written);
}

TEST_F(DialogForm, ReadsHandWrittenConstantsAsVbWould) {
    // The constants vary in form: indented, with a trailing comment, declared Private, and joined
    // by & instead of +. ErrKamro_Other is an unknown name within the section and must be passed
    // over. ErrKamro_cmd_End stands after the end marker, so its 0 must not reach the record.
    loadWith(testing_support::formFile(
        "ErrKamro", {},
        {"Option Explicit", "'-- START", "  Const ErrKamro_fram_Comment% = 0 ' hidden",
         "Private Const ErrKamro_Comment$ = \"A\" & vbCrLf & \"B\"", "Const ErrKamro_WWW$ = \"x\"",
         "Const ErrKamro_Other% = 7", "'-- END", "Const ErrKamro_cmd_End% = 0", "", "Sub OnError()",
         "End Sub"}));
    std::int16_t result = 0;
    Source2Voreinst(result);
    DialogSettings expected;
    expected.fram_Comment = 0;
    expected.Comment = std::string("A\r\nB");
    expected.WWW = "x";
    EXPECT_EQ(displaySettings(), expected) << "constants outside the section are not read";
}

TEST_F(DialogForm, WithoutTheEndMarkerTheSectionIsNotFound) {
    std::string text = dialogFormText();
    // Both markers are seven characters long, so only the wording changes. If the form had no end
    // marker, find would give npos and replace would throw, failing the test instead of letting it
    // pass on an unchanged form.
    text.replace(text.find("'-- END"), 7, "'-- FIN");
    vbide::CodeModule& module = loadWith(text);
    displaySettings().cmd_Next = 0;
    ui.expectMessage("Display settings section not found !");
    std::int16_t result = -1;
    Source2Voreinst(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(displaySettings().cmd_Next, 0) << "the record stays as it was";

    // The message is expected anew for the write, which must leave the file as loaded. Here result
    // goes from 0 to -1, the reverse of the read above.
    ui.expectMessage("Display settings section not found !");
    Voreinst2Source(module, result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(tp.project().save().size(), 0u);
    EXPECT_TRUE(testing_support::fileHasBytes(tp.path("ErrKamroDialog.frm"), text));
}

// A missing form differs from a damaged section: no message is scripted, the result is simply 0
// and the record keeps its value.
TEST_F(ErrorKamroTest, AProjectWithoutTheDialogFormReadsNothing) {
    tp.module("Module1", {"Sub P()", "End Sub"});
    load();
    displaySettings().LogFile = 0;
    std::int16_t result = -1;
    Source2Voreinst(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(displaySettings().LogFile, 0);
}

}  // namespace
