// What counts as a change: a component is changed when saving would change its file.
// A rename and its undoing, an edit and its undoing, a value set back are no change,
// and the lines they touched come back as they were written.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>

#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::TestProject;

namespace {

// Written the way hand edits leave files: blanks where the IDE writes none, more
// where it writes one, a tab before a project line, a startup form in other case, and
// names that disagree with the files' own (a class line's, a form's Begin line).
const std::string kModule = crlfLines({"Attribute VB_Name=\"Odd\"", "Option Explicit"});
const std::string kClass = crlfLines({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END",
                                      "Attribute VB_Name =  \"Klass\" ", "Option Explicit"});
const std::string kForm =
    crlfLines({"VERSION 5.00", "Begin VB.Form Wider     ", "   Caption         =   \"Wide\"",
               "   ClientHeight    =   3195", "   ClientWidth     =   4680",
               "   Begin VB.CommandButton cmdGo   ", "      Caption         =\"Go\"", "   End",
               "End", "Attribute VB_Name = \"Wide\"", "Option Explicit"});
const std::string kProject =
    crlfLines({"Type=Exe", "\tModule=Odd;Odd.bas", "Form=Wide.frm", "Class= Klass1 ;Klass.cls",
               "Startup=\"WIDE\"", "Name=\"Project1\""});

class ChangeState : public ::testing::Test {
protected:
    void SetUp() override {
        tp.file("Odd.bas", kModule)
            .file("Klass.cls", kClass)
            .file("Wide.frm", kForm)
            .file("Project1.vbp", kProject);
        vbide::model::LoadProblems problems = ide.open(tp.path("Project1.vbp"));
        ASSERT_TRUE(problems.empty()) << problems.front().text();
    }

    vbide::model::Project& project() { return *ide.projects().front(); }
    vbide::VBComponent& component(std::string_view name) {
        return project().vbComponents().item(name);
    }

    // The lock test: each component renamed and named back.
    void renameEachAndBack() {
        for (const auto& component : project().components()) {
            std::string name = component->name();
            component->setName("SourceSaveTest");
            EXPECT_TRUE(component->isDirty());
            component->setName(name);
        }
    }

    std::vector<std::string> dirtyComponents() {
        std::vector<std::string> dirty;
        for (const auto& component : project().components()) {
            if (component->isDirty()) dirty.push_back(component->name());
        }
        return dirty;
    }

    TestProject tp;
    vbide::model::Ide ide;
};

TEST_F(ChangeState, ARenameAndItsUndoingIsNoChangeAndSavesNothing) {
    QDateTime stamp = QFileInfo(QString::fromStdString(tp.path("Odd.bas"))).lastModified();
    EXPECT_EQ(component("Wide").properties().item("Name").value().toString(), "Wide")
        << "the form's name is its component's";
    renameEachAndBack();
    EXPECT_EQ(dirtyComponents(), std::vector<std::string>{});
    EXPECT_FALSE(project().isDirty());
    EXPECT_TRUE(project().save().empty());
    EXPECT_EQ(QFileInfo(QString::fromStdString(tp.path("Odd.bas"))).lastModified(), stamp);
    for (auto [file, bytes] : {std::pair{"Odd.bas", kModule}, std::pair{"Klass.cls", kClass},
                               std::pair{"Wide.frm", kForm}, std::pair{"Project1.vbp", kProject}})
        EXPECT_TRUE(fileHasBytes(tp.path(file), bytes)) << file;
}

// Saved for another change, every line the rename touched is as it was written.
TEST_F(ChangeState, LinesRenamedBackAreWrittenAsTheyWereRead) {
    renameEachAndBack();
    for (const auto& component : project().components())
        component->codeModule()->insertLines(1, "' touched");
    vbide::VBControls& controls = component("Wide").designer()->vbControls();
    controls.item("cmdGo").properties().item("Name").setValue(std::string("cmdStop"));
    controls.item("cmdStop").properties().item("Name").setValue(std::string("cmdGo"));
    EXPECT_EQ(dirtyComponents(), (std::vector<std::string>{"Odd", "Wide", "Klass"}));
    EXPECT_TRUE(project().save().empty());
    auto touched = [](std::string text) {
        return text.insert(text.find("Option Explicit"), "' touched\r\n");
    };
    EXPECT_TRUE(fileHasBytes(tp.path("Odd.bas"), touched(kModule)));
    EXPECT_TRUE(fileHasBytes(tp.path("Klass.cls"), touched(kClass)));
    EXPECT_TRUE(fileHasBytes(tp.path("Wide.frm"), touched(kForm)));
    EXPECT_TRUE(fileHasBytes(tp.path("Project1.vbp"), kProject));
    EXPECT_EQ(dirtyComponents(), std::vector<std::string>{});
}

// A file whose VB_Name gives no name takes its name from its Begin line or its project
// line; named back to that, its attribute line is as it was written.
TEST(ChangeStateWithoutAName, ARenameAndItsUndoingLeavesAnEmptyVbNameAsItWas) {
    struct Case {
        const char* file;
        const char* projectLine;
        std::string bytes;
    };
    for (const Case& c : std::vector<Case>{
             {"Main.frm", "Form=Main.frm",
              crlfLines({"VERSION 5.00", "Begin VB.Form frmMain ", "   ClientHeight    =   3195",
                         "   ClientWidth     =   4680", "End",
                         "Attribute VB_Name =", "Option Explicit"})},
             {"Main.frm", "Form=Main.frm",
              crlfLines({"VERSION 5.00", "Begin VB.Form frmMain ", "   ClientHeight    =   3195",
                         "   ClientWidth     =   4680", "End", "Attribute VB_Name = \"\"",
                         "Option Explicit"})},
             {"Main.bas", "Module=modMain; Main.bas",
              crlfLines({"Attribute VB_Name = \"\"", "Option Explicit"})},
         }) {
        TestProject tp;
        tp.file(c.file, c.bytes).file("Project1.vbp", crlfLines({"Type=Exe", c.projectLine}));
        vbide::model::Ide ide;
        ASSERT_TRUE(ide.open(tp.path("Project1.vbp")).empty()) << c.bytes;
        vbide::model::Component& component = *ide.projects().front()->components().front();
        std::string name = component.name();
        component.setName("SourceSaveTest");
        component.setName(name);
        EXPECT_FALSE(component.isDirty()) << c.bytes;
        EXPECT_TRUE(ide.projects().front()->save().empty()) << c.bytes;
        EXPECT_TRUE(fileHasBytes(tp.path(c.file), c.bytes)) << c.bytes;
    }
}

TEST_F(ChangeState, AChangeUndoneIsNoChangeAndTheLastSaveIsWhatCounts) {
    vbide::CodeModule& code = *component("Odd").codeModule();
    vbide::Properties& form = component("Wide").properties();
    code.insertLines(2, "Dim x As Long");
    code.deleteLines(2);
    code.replaceLine(1, "Option Explicit");
    form.item("Caption").setValue(std::string("Narrow"));
    form.item("Caption").setValue(std::string("Wide"));
    component("Klass").setName("Klass");
    EXPECT_EQ(dirtyComponents(), std::vector<std::string>{});
    EXPECT_FALSE(project().isDirty());

    code.insertLines(2, "Dim x As Long");
    EXPECT_EQ(dirtyComponents(), std::vector<std::string>{"Odd"});
    EXPECT_TRUE(project().save().empty());
    EXPECT_EQ(dirtyComponents(), std::vector<std::string>{});
    // Back to what was loaded is now a change from what was saved.
    code.deleteLines(2);
    EXPECT_EQ(dirtyComponents(), std::vector<std::string>{"Odd"});
    EXPECT_TRUE(project().save().empty());
    EXPECT_TRUE(fileHasBytes(tp.path("Odd.bas"), kModule));
}

// The save reports the files it replaced: a changed component whose file holds its new
// bytes already is not written, nor is one whose change was undone.
TEST_F(ChangeState, TheSaveReportsTheFilesItReplacedAndOnlyThose) {
    component("Odd").codeModule()->insertLines(2, "Dim x As Long");
    component("Klass").codeModule()->insertLines(2, "Dim y As Long");
    component("Wide").properties().item("Caption").setValue(std::string("Narrow"));
    component("Wide").properties().item("Caption").setValue(std::string("Wide"));
    auto& klass = *project().find("Klass");
    tp.file("Klass.cls", klass.fileBytes());
    std::vector<std::string> written;
    vbide::EventConnection sink = project().fileEvents().onAfterWriteFile(
        [&](vbide::VBProject&, std::string_view file) { written.emplace_back(file); });
    EXPECT_TRUE(project().save().empty());
    EXPECT_EQ(written, std::vector<std::string>{tp.path("Odd.bas")});
    EXPECT_EQ(dirtyComponents(), std::vector<std::string>{});

    written.clear();
    EXPECT_TRUE(project().save().empty());
    EXPECT_EQ(written, std::vector<std::string>{}) << "nothing changed since";
}

}  // namespace
