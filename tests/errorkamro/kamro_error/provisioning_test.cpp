/*
 * Checks how the error dialog form gets into a project before its procedures are edited. A test
 * writes a project into a temporary folder, changes settings if needed, opens it and runs scan,
 * mark and apply through insertEverything(). The run then copies the original form next to the
 * project file, or uses the form already there, and writes the display settings into it. A result
 * of 0 means it went through and -1 that it stopped. The failure tests share one rule: a run that
 * stops leaves Module1 as it was.
 */
#include "kamro_error_fixture.h"

#include <sys/stat.h>

#include <QDir>

#include "addin/settings/ups_ini.h"
#include "services/app_object.h"
#include "support/scoped_vb_inst.h"
#include "vbide/model/project.h"

namespace {

using kamro_error_testing::ErrorKamroTest;
using kamro_error_testing::markAll;
using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::readBytes;
using namespace Kamro_Error;

const std::string kModule =
    crlfLines({"Attribute VB_Name = \"Module1\"", "Sub P()", "    a = 1", "End Sub"});

// The default original, read as raw bytes, so that a copy can be compared with it byte for byte.
std::string preparedForm() {
    return readBytes(testing_support::sourceFolder() + "/resources/ErrKamroDialog.frm");
}

// A project whose project file has a name of the test's choosing.
struct Provisioning : ErrorKamroTest {
    void open(const std::string& projectFile) {
        tp.file("Module1.bas", kModule);
        tp.file(projectFile, crlfLines({"Type=Exe", "Module=Module1; Module1.bas"}));
        ide.open(tp.path(projectFile));
        vbInst.emplace(ide);
    }
    // A project that holds the dialog form already, in the form file given.
    void openWithDialog(const std::string& formText) {
        tp.file("Demo_ErrKamroDialog.frm", formText);
        tp.file("Module1.bas", kModule);
        tp.file("Demo.vbp", crlfLines({"Type=Exe", "Module=Module1; Module1.bas",
                                       "Form=Demo_ErrKamroDialog.frm"}));
        ide.open(tp.path("Demo.vbp"));
        vbInst.emplace(ide);
    }
    void setting(const std::string& key, const std::string& value) {
        // Ini_Kamro comes first because Ini_PutVar itself is told only the section, key and value,
        // not which tool they are for.
        UPs_Ini::Ini_Kamro("ErrorKamro");
        UPs_Ini::Ini_PutVar("Dialog", key, value);
    }
    // Scans afresh on each call, so a test can run it twice on the same project, first with a
    // refusal and then with consent. The result starts at 0, and a run that stops has to set it to
    // -1.
    std::int16_t insertEverything() {
        ErrKamro_Scan(FA);
        markAll(FA, true);
        std::int16_t result = 0;
        ErrKamro_Apply(FA, result);
        return result;
    }
    vbide::model::Project& project() { return *ide.projects().front(); }
    bool hasDialog() { return project().find("ErrKamro") != nullptr; }
    bool moduleUnchanged() {
        return project().vbComponents().item("Module1").codeModule()->lines(2, 1) == "    a = 1";
    }

    vbide::model::Ide ide;
    runtime::GridTable FA;
};

struct NameCase {
    const char* name;
    std::string projectFile;
    std::string newName;
    std::string copy;
};

class CopyName : public Provisioning, public ::testing::WithParamInterface<NameCase> {};

TEST_P(CopyName, GoesNextToTheProjectFile) {
    // An empty newName leaves the setting unwritten, so the name is built from the project file:
    // demo.vbp gives demo_ErrKamroDialog.frm, with the case of the stem kept.
    if (!GetParam().newName.empty()) setting("NewName", GetParam().newName);
    open(GetParam().projectFile);
    EXPECT_EQ(insertEverything(), 0);
    ASSERT_TRUE(hasDialog());
    EXPECT_TRUE(fileHasBytes(tp.path(GetParam().copy), preparedForm()));
    EXPECT_EQ(project().find("ErrKamro")->path(), tp.path(GetParam().copy));
}

INSTANTIATE_TEST_SUITE_P(
    ProjectFiles, CopyName,
    ::testing::Values(NameCase{"UpperCase", "Demo.VBP", "", "Demo_ErrKamroDialog.frm"},
                      NameCase{"LowerCase", "demo.vbp", "", "demo_ErrKamroDialog.frm"},
                      NameCase{"NewName", "Demo.vbp", "Dialog.frm", "Dialog.frm"},
                      NameCase{"NewNameWithAnyExtension", "Demo.prj", "Dialog.frm", "Dialog.frm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Provisioning, AnotherExtensionGetsNoCopy) {
    // The extension matters when the copy's name is derived from the project file. With NewName
    // set, the same Demo.prj works, as the case NewNameWithAnyExtension shows.
    open("Demo.prj");
    ui.expectMessage("Unknown extension of project file '" + tp.path("Demo.prj") + "' !");
    EXPECT_EQ(insertEverything(), -1);
    EXPECT_FALSE(hasDialog());
    EXPECT_TRUE(moduleUnchanged());
}

TEST_F(Provisioning, AMissingOriginalIsReported) {
    setting("OrgName", "Missing.frm");
    open("Demo.vbp");
    ui.expectMessage("Original form '" + testing_support::sourceFolder() +
                     "/resources/Missing.frm' not found!");
    EXPECT_EQ(insertEverything(), -1);
    EXPECT_FALSE(hasDialog());
    EXPECT_TRUE(moduleUnchanged());
}

TEST_F(Provisioning, OrgNameAndNewNameAreFileNamesNeverPaths) {
    struct Case {
        const char* key;
        std::string value;
    };
    // Parent folders, absolute paths, both kinds of slash, a drive prefix and a bare ".." are all
    // refused, whichever system would read them as a path.
    for (const Case& c : std::vector<Case>{{"OrgName", "../../x.frm"},
                                           {"OrgName", "/etc/hostname"},
                                           {"NewName", "..\\..\\x.frm"},
                                           {"NewName", "sub/x.frm"},
                                           {"NewName", "C:x.frm"},
                                           {"NewName", ".."}}) {
        SCOPED_TRACE(c.value);
        // Both settings are written on each pass, so a bad value from the pass before cannot cause
        // the message expected now. The key is a char pointer, and comparing it with a std::string
        // compares text instead of addresses.
        setting("OrgName", c.key == std::string("OrgName") ? c.value : "ErrKamroDialog.frm");
        setting("NewName", c.key == std::string("NewName") ? c.value : "");
        open("Demo.vbp");
        ui.expectMessage("The setting " + std::string(c.key) +
                         " of the ErrorKamro dialog form must be a file name, not '" + c.value +
                         "' !");
        EXPECT_EQ(insertEverything(), -1);
        EXPECT_FALSE(hasDialog());
        EXPECT_TRUE(moduleUnchanged());
        // project() returns the first open project, so the old one must be closed before the next
        // pass opens its own.
        ide.closeProject(project());
    }
    // After all passes the project folder must hold no form file, so the refusal came before any
    // copy was made there.
    EXPECT_EQ(QDir(QString::fromStdString(tp.folder())).entryList({"*.frm"}, QDir::Files),
              QStringList());
}

TEST_F(Provisioning, ACommentTooLongForAVbLineIsRefusedBeforeAnythingIsWritten) {
    open("Demo.vbp");
    // The declaration and its quotes take 28 characters, so of plain text like this 995 characters
    // would still fit into 1023.
    displaySettings().Comment = std::string(1000, 'x');
    // "Const ErrKamro_Comment$ = " and the text in quotes: 1,028 characters.
    ui.expectMessage(
        "The comment text of the error dialog is too long: its line 'Const ErrKamro_Comment$' "
        "in the dialog form would have 1028 characters, but VB loads at most 1023 characters "
        "in a line.");
    ErrKamro_Scan(FA);
    markAll(FA, true);
    std::int16_t result = 0;
    ErrKamro_Apply(FA, result);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(hasDialog());
    EXPECT_TRUE(moduleUnchanged());
}

TEST_F(Provisioning, AnExistingCopyIsOverwrittenOnlyWhenTheUserSaysYes) {
    tp.file("Demo_ErrKamroDialog.frm", "mine\r\n");
    open("Demo.vbp");
    std::string target = tp.path("Demo_ErrKamroDialog.frm");
    ui.expectMessage("File '" + target + "' already exists. Overwrite ?", runtime::vbNo);
    // Refusing the overwrite ends the whole run, not just the copying: the user's file keeps its
    // bytes and no procedure is edited.
    EXPECT_EQ(insertEverything(), -1);
    EXPECT_TRUE(fileHasBytes(target, "mine\r\n"));
    EXPECT_FALSE(hasDialog());

    ::chmod(target.c_str(), 0444);
    // With consent even a write-protected target is replaced, so the mode set above must not make
    // the copy fail.
    ui.expectMessage("File '" + target + "' already exists. Overwrite ?", runtime::vbYes);
    EXPECT_EQ(insertEverything(), 0);
    EXPECT_TRUE(hasDialog());
    EXPECT_FALSE(moduleUnchanged());
}

TEST_F(Provisioning, AFailedCopyIsReportedWithItsError) {
    // Makes the target a directory that holds another one. It counts as existing, so the question
    // comes first, but a file cannot take its place and the copy fails.
    QDir().mkpath(QString::fromStdString(tp.path("Demo_ErrKamroDialog.frm/inside")));
    open("Demo.vbp");
    std::string target = tp.path("Demo_ErrKamroDialog.frm");
    ui.expectMessage("File '" + target + "' already exists. Overwrite ?", runtime::vbYes);
    ui.expectMessage("Error copying Error Dialog form file ! Err:70 (Permission denied)");
    EXPECT_EQ(insertEverything(), -1);
    EXPECT_FALSE(hasDialog());
}

TEST_F(Provisioning, AFileThatIsNoDialogFormIsNotTakenForIt) {
    // A proper form, but named Other. The run looks for a component called ErrKamro after
    // inserting, so finding the original file is not enough.
    tp.file("addin/Other.frm", testing_support::formFile("Other", {}, {}));
    App().Path = tp.path("addin");
    setting("OrgName", "Other.frm");
    open("Demo.vbp");
    ui.expectMessage("Inserting Error Dialog form failed!");
    EXPECT_EQ(insertEverything(), -1);
    EXPECT_FALSE(hasDialog());
}

TEST_F(Provisioning, ALockedDialogFormAsksBeforeGoingOnWithoutItsSettings) {
    // The form is in the project already, so nothing is copied. Its write protection stands in for
    // a form that is checked in.
    openWithDialog(preparedForm());
    ::chmod(tp.path("Demo_ErrKamroDialog.frm").c_str(), 0444);
    const std::string question =
        "The ErrorKamro dialog could not be modified\r\nbecause the form is locked by "
        "SourceSafe.\r\n\r\nDo you want to proceed anyway?";

    ui.expectMessage(question, runtime::vbCancel);
    EXPECT_EQ(insertEverything(), -1);
    EXPECT_TRUE(moduleUnchanged());

    ui.expectMessage(question, runtime::vbOK);
    EXPECT_EQ(insertEverything(), 0);
    EXPECT_FALSE(moduleUnchanged());
    // Going on means that Module1 is edited while the locked form stays untouched, without the
    // current display settings.
    EXPECT_FALSE(project().find("ErrKamro")->isDirty());
}

TEST_F(Provisioning, ADialogFormWithoutItsSectionEndsTheRunBeforeAnyEdit) {
    std::string form = preparedForm();
    // Cuts out the line that closes the settings section. The form must contain exactly this line
    // with its CRLF, since find's result goes to erase unchecked and erase throws when nothing was
    // found.
    form.erase(form.find("'-- END"), std::string("'-- END of the display settings\r\n").size());
    openWithDialog(form);
    ui.expectMessage("Display settings section not found !");
    EXPECT_EQ(insertEverything(), -1);
    EXPECT_TRUE(moduleUnchanged());
}

}  // namespace
