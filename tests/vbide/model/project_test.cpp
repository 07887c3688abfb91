// Loading projects and groups, component names and locks, adding, removing and
// saving components.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

using runtime::Variant;
using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::formFile;
using testing_support::readBytes;
using testing_support::TestProject;
using vbide::ComponentType;

namespace {

using testing_support::errorOf;
using testing_support::errorTextOf;

// These tests lay out small projects on disk through TestProject, load them, and check what the
// model reports and what a save writes back. The chained calls put down files and project lines
// first and load() comes last, since the model reads what the chain has written; after it
// tp.project() and tp.problems() hold the result. Refusals are checked by number through errorOf,
// and saved files are compared byte for byte with text built by crlfLines and formFile. Two
// helpers serve the tests: one takes away write permission, the other composes the text of a
// designer file.
void makeReadOnly(const std::string& path) {
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::ReadUser);
}

// Puts the properties between the Begin line and End, then adds the name attribute and the code.
// Kind "MDIForm" and name "MainWindow" give "Begin VB.MDIForm MainWindow ", with the blank at the
// end. The properties go in as they are, so callers supply their own indentation.
std::string formLike(std::string_view kind, std::string_view name,
                     std::vector<std::string> properties) {
    std::vector<std::string> lines = {
        "VERSION 5.00", "Begin VB." + std::string(kind) + " " + std::string(name) + " "};
    lines.insert(lines.end(), properties.begin(), properties.end());
    lines.insert(lines.end(),
                 {"End", "Attribute VB_Name = \"" + std::string(name) + "\"", "Option Explicit"});
    return crlfLines(lines);
}

TEST(Projects, EveryKindOfComponentLoadsWithItsType) {
    TestProject tp;
    // The project lines say MAIN.FRM and SUB\CTLGAUGE.ctl while the disk has Main.frm and
    // sub/ctlgauge.CTL, so loading must ignore case and take a backslash as a folder separator.
    // The resource and the designer file hold null bytes, so their strings are given a length;
    // without it they would end at the first null.
    tp.module("Module1", {"Option Explicit"})
        .cls("Class1", {"Option Explicit"})
        .form("Form1", formFile("Form1", {}, {}))
        .file("Main.frm", formLike("MDIForm", "MainWindow",
                                   {"   ClientHeight    =   3000", "   ClientWidth     =   4000"}))
        .file("ppGeneral.pag",
              formLike("PropertyPage", "ppGeneral", {"   Caption         =   \"General\""}))
        .file("sub/ctlgauge.CTL",
              formLike("UserControl", "ctlGauge", {"   ClientWidth     =   1200"}))
        .file("docMain.dob", formLike("UserDocument", "docMain", {"   HScrollSmallChange=   225"}))
        .file("App.res", std::string("\0\0\0\0\x20\0\0\0", 8))
        .file("ReadMe.txt", "Read me first.\r\n")
        .file("DataEnvironment1.Dsr",
              std::string("VERSION 5.00\r\nAttribute VB_Name = \"DataEnv\"\r\n\0\x01", 48))
        .projectLine("Form=MAIN.FRM")
        .projectLine("PropertyPage=ppGeneral.pag")
        .projectLine("UserControl=SUB\\CTLGAUGE.ctl")
        .projectLine("UserDocument=docMain.dob")
        .projectLine("ResFile32=\"App.res\"")
        .projectLine("RelatedDoc=ReadMe.txt")
        .projectLine("Designer=DataEnvironment1.Dsr")
        .type("OleDll")
        .name("Gauges")
        .load();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(tp.problems().empty()) << tp.problems().front().text();
    vbide::VBProject& project = tp.project();
    EXPECT_EQ(project.name(), "Gauges");
    EXPECT_EQ(project.type(), vbide::ProjectType::ActiveXDll);
    EXPECT_EQ(project.fileName(), tp.vbpPath());

    // code and designer say whether the component has a code module and a designer; where they are
    // false the model must return null.
    struct Expected {
        std::string name;
        ComponentType type;
        bool code;
        bool designer;
    };
    // The rows follow the order in which the chain names the components, because the loop below
    // compares by position. DataEnv takes its name from the attribute inside DataEnvironment1.Dsr,
    // while App and ReadMe, which have no such attribute, are named after their files.
    const std::vector<Expected> expected = {
        {"Module1", ComponentType::StdModule, true, false},
        {"Class1", ComponentType::ClassModule, true, false},
        {"Form1", ComponentType::VBForm, true, true},
        {"MainWindow", ComponentType::VBMDIForm, true, true},
        {"ppGeneral", ComponentType::PropPage, true, true},
        {"ctlGauge", ComponentType::UserControl, true, true},
        {"docMain", ComponentType::DocObject, true, true},
        {"App", ComponentType::ResFile, false, false},
        {"ReadMe", ComponentType::RelatedDocument, false, false},
        {"DataEnv", ComponentType::ActiveXDesigner, false, false},
    };
    // This has to stop the test when the counts differ, or the loop could index past the end of
    // expected.
    ASSERT_EQ(project.vbComponents().count(), static_cast<int>(expected.size()));
    int position = 1;
    for (vbide::VBComponent& component : project.vbComponents()) {
        const Expected& e = expected[static_cast<std::size_t>(position++ - 1)];
        EXPECT_EQ(component.name(), e.name);
        EXPECT_EQ(component.type(), e.type) << e.name;
        EXPECT_EQ(component.codeModule() != nullptr, e.code) << e.name;
        EXPECT_EQ(component.designer() != nullptr, e.designer) << e.name;
        EXPECT_NE(component.flags(), 0) << e.name;
    }
    // The name is found in any case, and the path comes back as the disk spells it, not as the
    // project line does.
    EXPECT_EQ(project.vbComponents().item("ctlgauge").fileNames(1), tp.path("sub/ctlgauge.CTL"));
    // The page is titled by its name although its Caption is "General".
    EXPECT_EQ(project.vbComponents().item("ppGeneral").designerWindow().caption(),
              "Gauges - ppGeneral (PropertyPage)");
    // Two blanks stand before the bracket: the file gives MainWindow no Caption, and its name does
    // not fill the gap.
    EXPECT_EQ(project.vbComponents().item("MainWindow").designerWindow().caption(),
              "Gauges -  (MDIForm)");
    EXPECT_EQ(project.vbComponents().item("Module1").codeModule()->codePane().window().caption(),
              "Gauges - Module1 (Code)");
    EXPECT_EQ(errorOf([&] { project.vbComponents().item("Missing"); }), 9);
    // A standard module has no designer, so asking for its window raises 91, object variable not
    // set.
    EXPECT_EQ(errorOf([&] { project.vbComponents().item("Module1").designerWindow(); }), 91);
}

TEST(Projects, AGroupLoadsEveryProjectAndStartsWithItsStartupProject) {
    TestProject tp;
    // tp only supplies the folder here and is never loaded; the test opens the group with an Ide
    // of its own. The path ..\Common\Main.bas counts from the folder of App.vbp, not from that of
    // the group.
    tp.file("Lib/Lib.vbp", crlfLines({"Type=OleDll", "Module=Shared; Shared.bas", "Name=\"Lib\""}))
        .file("Lib/shared.BAS", crlfLines({"Attribute VB_Name = \"Shared\""}))
        .file("App/App.vbp",
              crlfLines({"Type=Exe", "Module=Main; ..\\Common\\Main.bas", "Name=\"App\""}))
        .file("Common/Main.bas",
              crlfLines({"Attribute VB_Name = \"Main\"", "Sub Main()", "End Sub"}))
        .file("All.vbg",
              crlfLines({"VBGROUP 5.0", "Project=Lib\\Lib.vbp", "StartupProject=App\\App.vbp",
                         "Project=Missing\\Missing.vbp"}));
    vbide::model::Ide ide;
    // A project that is missing from the group becomes a problem in the result, and the others
    // still load.
    vbide::model::LoadProblems problems = ide.open(tp.path("All.vbg"));
    ASSERT_EQ(problems.size(), 1u) << problems.front().text();
    EXPECT_EQ(problems[0].line, 4);
    ASSERT_EQ(ide.vbProjects().count(), 2);
    EXPECT_EQ(ide.vbProjects().item(1).name(), "Lib");
    // Lib comes first in the group, but the StartupProject line decides which project is active.
    EXPECT_EQ(ide.activeVBProject()->name(), "App");
    // Main.bas has three lines; the attribute line is not part of the visible code, which leaves
    // 2.
    EXPECT_EQ(ide.activeVBProject()->vbComponents().item(1).codeModule()->countOfLines(), 2);
    // When the file to open is itself absent, open raises 53, file not found, instead of returning
    // a problem.
    EXPECT_EQ(errorOf([&] { ide.open(tp.path("Nothing.vbp")); }), 53);
}

TEST(Projects, RenamingUpdatesTheFileTheFormAndTheProjectLines) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit"})
        .form("Form1", formFile("Form1", {}, {"Option Explicit"}))
        .projectLine("Startup=\"Form1\"")
        .projectLine("IconForm=\"Form1\"")
        .load();
    vbide::VBComponents& components = tp.project().vbComponents();
    // The module is renamed by setName and the form through its Name property; both ways must
    // reach the code module, the caption and the files.
    components.item("Module1").setName("modTools");
    components.item("Form1").properties().item("Name").setValue(Variant("frmStart"));
    EXPECT_EQ(components.item("frmStart").codeModule()->name(), "frmStart");
    EXPECT_EQ(components.item("modTools").codeModule()->codePane().window().caption(),
              "Project1 - modTools (Code)");

    // A name in use raises 32813, while a malformed one raises 380: "Tools 2" contains a blank,
    // and the 41 letters are too long though each is allowed. The save below shows that modTools
    // kept its name.
    EXPECT_EQ(errorOf([&] { components.item("modTools").setName("frmStart"); }), 32813);
    EXPECT_EQ(errorOf([&] { components.item("modTools").setName("Tools 2"); }), 380);
    EXPECT_EQ(errorOf([&] { components.item("modTools").setName(std::string(41, 'a')); }), 380);

    ASSERT_TRUE(tp.project().save().empty());
    // The file is still called Module1.bas; a rename changes the attribute inside it and not the
    // file name.
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"),
                             crlfLines({"Attribute VB_Name = \"modTools\"", "Option Explicit"})));
    std::string form = formFile("Form1", {}, {"Option Explicit"});
    // The counts 20 and 17 are the lengths of the texts searched for, so they must change together
    // with those texts.
    form.replace(form.find("Begin VB.Form Form1 "), 20, "Begin VB.Form frmStart ");
    form.replace(form.find("VB_Name = \"Form1\""), 17, "VB_Name = \"frmStart\"");
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), form));
    // The Form line names only a file and stays as it was; the Module line, Startup and IconForm
    // carry component names and follow the renames.
    EXPECT_TRUE(fileHasBytes(
        tp.vbpPath(),
        crlfLines({"Type=Exe", "Module=modTools; Module1.bas", "Form=Form1.frm",
                   "Startup=\"frmStart\"", "IconForm=\"frmStart\"", "Name=\"Project1\""})));
}

TEST(Projects, AReadOnlyFileLocksItsComponentAndIsNeverWritten) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit"}).module("Module2", {"Option Explicit"}).load();
    // The file turns read-only after the load, so the model has to look at the disk when the
    // rename is tried.
    makeReadOnly(tp.path("Module1.bas"));
    vbide::VBComponent& locked = tp.project().vbComponents().item("Module1");

    EXPECT_EQ(errorOf([&] { locked.setName("SourceSaveTest"); }), 75);
    EXPECT_EQ(errorTextOf([&] { locked.setName("SourceSaveTest"); }),
              tp.path("Module1.bas") + ": the file is read-only")
        << "the add-in's error dialog names the file";
    EXPECT_EQ(locked.name(), "Module1");
    // A refused rename must not leave the project marked as changed.
    EXPECT_FALSE(tp.project().isDirty());

    // The lock stops the rename but not edits in memory; those fail only when they are saved.
    locked.codeModule()->insertLines(1, "' changed in memory");
    tp.project().vbComponents().item("Module2").codeModule()->insertLines(1, "' saved");
    // A save changes all of its files or none.
    vbide::model::LoadProblems problems = tp.project().save();
    // Module2 could be written, yet it is reported too because it was held back with Module1. The
    // project file is not listed, as no edit here touches its lines.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, tp.path("Module1.bas"));
    EXPECT_EQ(problems[1].file, tp.path("Module2.bas"));
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"),
                             crlfLines({"Attribute VB_Name = \"Module1\"", "Option Explicit"})));
    EXPECT_TRUE(fileHasBytes(tp.path("Module2.bas"),
                             crlfLines({"Attribute VB_Name = \"Module2\"", "Option Explicit"})));
    // The three are the two modules and the project file.
    EXPECT_EQ(QDir(QString::fromStdString(tp.folder())).entryList(QDir::Files).size(), 3)
        << "no file is left beside the saved ones";
}

TEST(Projects, AddedAndRemovedComponentsChangeExactlyTheirProjectLines) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit"})
        .cls("Class1", {"Option Explicit"})
        .projectLine("Startup=\"Sub Main\"")
        .file("Extra/Tools.bas", crlfLines({"Attribute VB_Name = \"Tools\""}))
        .file("Extra/CItem.cls", crlfLines({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True",
                                            "END", "Attribute VB_Name = \"CItem\""}))
        .file("Dialog.frm", formFile("ErrKamro", {}, {}))
        .load();
    vbide::VBComponents& components = tp.project().vbComponents();
    // Removing and adding change only the model at this point; the project file is rewritten by
    // the save further down.
    components.remove(components.item("Module1"));
    components.addFile(tp.path("Dialog.frm"));
    components.addFile(tp.path("Extra/Tools.bas"));
    vbide::VBComponent& item = components.addFile(tp.path("Extra/CItem.cls"));
    EXPECT_EQ(item.name(), "CItem");
    EXPECT_EQ(components.item("ErrKamro").type(), ComponentType::VBForm);
    // A file whose component is already in the project is refused with 5.
    EXPECT_EQ(errorOf([&] { components.addFile(tp.path("Dialog.frm")); }), 5);
    EXPECT_EQ(errorTextOf([&] { components.addFile(tp.path("Nowhere.bas")); }),
              "File not found: '" + tp.path("Nowhere.bas") + "'");
    EXPECT_EQ(errorOf([&] { components.item("Module1"); }), 9);

    ASSERT_TRUE(tp.project().save().empty());
    // The Module1 line is gone, and the added ones follow the last component line in the order
    // they were added, ahead of Startup. Their paths are relative to the project and written with
    // backslashes.
    EXPECT_TRUE(fileHasBytes(
        tp.vbpPath(), crlfLines({"Type=Exe", "Class=Class1; Class1.cls", "Form=Dialog.frm",
                                 "Module=Tools; Extra\\Tools.bas", "Class=CItem; Extra\\CItem.cls",
                                 "Startup=\"Sub Main\"", "Name=\"Project1\""})));
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"),
                             crlfLines({"Attribute VB_Name = \"Module1\"", "Option Explicit"})))
        << "a removed component's file stays";
}

TEST(Projects, ComponentsAreFoundByTheNamesTheyBearNow) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit"})
        .cls("Class1", {"Option Explicit"})
        .file("Copy/Module1.bas", crlfLines({"Attribute VB_Name = \"Module1\""}))
        .projectLine("Module=Module1; Copy\\Module1.bas")
        .load();
    // The second Module1 is reported as a problem but loaded all the same, which is why item(3)
    // exists below.
    ASSERT_EQ(tp.problems().size(), 1u);
    EXPECT_EQ(tp.problems().front().reason, "a component named Module1 is loaded already");
    vbide::VBComponents& components = tp.project().vbComponents();
    // It is fetched by position because the name leads to the first Module1. The reference is used
    // after another component is removed, so a component must keep its address.
    vbide::VBComponent& copy = components.item(3);

    components.remove(components.item("MODULE1"));
    EXPECT_EQ(&components.item("module1"), &copy) << "the other component of the name";
    copy.setName("Tools");
    EXPECT_EQ(errorOf([&] { components.item("Module1"); }), 9);
    EXPECT_EQ(&components.item("tools"), &copy);
    components.item("Class1").setName("Module1");
    EXPECT_EQ(components.item("Module1").type(), ComponentType::ClassModule)
        << "a name given up can be taken";
    // The name now belongs to what was Class1, and the clash is found despite the different case.
    EXPECT_EQ(errorOf([&] { copy.setName("module1"); }), 32813);
}

TEST(Projects, FileNamesNameTheSideFileAndFlagsKeepWhatIsSet) {
    TestProject tp;
    // No project line names the .frx; it is found beside the form by its base name, whatever its
    // case.
    tp.form("Form1", formFile("Form1", {}, {}))
        .file("form1.FRX", std::string("\x01\x02", 2))
        .load();
    vbide::VBComponent& form = tp.project().vbComponents().item("Form1");
    // File 1 is the form and file 2 its .frx; an index beyond the count raises 9.
    EXPECT_EQ(form.fileCount(), 2);
    EXPECT_EQ(form.fileNames(2), tp.path("form1.FRX"));
    EXPECT_EQ(errorOf([&] { form.fileNames(3); }), 9);
    form.setFlags(4107);
    EXPECT_EQ(form.flags(), 4107);
    // Setting flags does not count as a change to be saved.
    EXPECT_FALSE(tp.project().isDirty());
}

}  // namespace
