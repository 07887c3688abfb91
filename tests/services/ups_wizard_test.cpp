/*
 * Exercises the add-in's project helpers on a small project, and the progress window on its own.
 * The fixture writes two modules and a form and then connects the loaded project, which is how
 * helpers that receive just a name or a list widget reach it. The lock test renames a module and
 * back again. The procedure list fills both the widget and the global ProcTable, whose contents
 * outlast the call.
 */
#include "services/ups_wizard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <optional>

#include "services/prozbalken.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TestProject;

// A project with two modules and a form, connected as the add-in's IDE root.
struct WizardServices : ::testing::Test {
    void SetUp() override {
        tp.module("Module1", {"Option Explicit", "Private m As Long", "", "Sub A()", "End Sub",
                              "Public Property Get X() As Long", "End Property",
                              "Public Property Let X(ByVal v As Long)", "End Property"})
            .module("Module2", {"Public Const C = 1"})
            .form("Form1", testing_support::formFile("Form1", {}, {}));
        vbInst.emplace(tp.load());
    }

    void makeReadOnly(const std::string& file) { ::chmod(tp.path(file).c_str(), 0444); }

    TestProject tp;
    ScriptedUi ui;
    // Declared last and so destroyed first, while the project and the scripted ui still exist.
    std::optional<testing_support::ScopedVBInst> vbInst;
};

TEST_F(WizardServices, LockTestRenamesThereAndBack) {
    // The second argument asks for a message when something is locked. An empty name tests the
    // whole project.
    EXPECT_FALSE(UPs_Wizard::VBP_ModuleLocked("Module1", true));
    EXPECT_FALSE(UPs_Wizard::VBP_ModuleLocked("", true));
    EXPECT_EQ(tp.project().vbComponents().item(1).name(), "Module1");
}

TEST_F(WizardServices, LockTestReportsAReadOnlyModule) {
    // Comes after the project was loaded, so the answer reflects the file's state at the time of
    // the call.
    makeReadOnly("Module2.bas");
    EXPECT_FALSE(UPs_Wizard::VBP_ModuleLocked("Module1", false));
    EXPECT_TRUE(UPs_Wizard::VBP_ModuleLocked("Module2", false));
    // The message names the file and the reason.
    std::string why = "\r\n\r\n" + tp.path("Module2.bas") + ": the file is read-only";
    ui.expectMessage("Module cannot be modified (locked by SourceSafe etc.)" + why);
    EXPECT_TRUE(UPs_Wizard::VBP_ModuleLocked("Module2", true));
    ui.expectMessage(
        "At least one module in current project cannot be modified (locked by SourceSafe etc.)" +
        why);
    // One read-only module is enough for the project to count as locked, although Module1 passes.
    EXPECT_TRUE(UPs_Wizard::VBP_ModuleLocked("", true));
    EXPECT_EQ(tp.project().vbComponents().item(2).name(), "Module2");
}

TEST(LockTest, AComponentNamedLikeTheTestNameAlwaysCountsAsLocked) {
    TestProject tp;
    // Module1 itself is writable, but the name it would be given for the test is already taken, so
    // the rename cannot succeed and that is read as a lock.
    tp.module("Module1", {"Sub A()", "End Sub"}).module("SourceSaveTest", {"Sub B()", "End Sub"});
    testing_support::ScopedVBInst vbInst(tp.load());
    EXPECT_TRUE(UPs_Wizard::VBP_ModuleLocked("Module1", false));
}

TEST_F(WizardServices, ProcedureListNamesPropertiesByKind) {
    QListWidget list;
    list.setSortingEnabled(true);
    UPs_Wizard::VBP_ProcedureList(list, tp.codeModule("Module1"));
    ASSERT_EQ(list.count(), 4);
    std::vector<std::pair<std::string, int>> shown;
    for (int i = 0; i < list.count(); ++i) {
        shown.emplace_back(list.item(i)->text().toStdString(),
                           list.item(i)->data(Qt::UserRole).toInt());
    }
    // The number stored with an entry is its row in ProcTable, counted from 1, so it stays right
    // when the widget sorts. The table keeps the bare name X and tells the two apart by kind, 3
    // for Get and 1 for Let. The declarations have kind -1.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{
                         {"(Declarations)", 1}, {"A", 2}, {"X [GET]", 3}, {"X [LET]", 4}}));
    const auto& table = UPs_Wizard::ProcTable;
    EXPECT_EQ(table.ProcCount, 4);
    EXPECT_EQ(table.ProcName[3], "X");
    EXPECT_EQ(table.ProcKind[1], -1);
    EXPECT_EQ(table.ProcKind[3], 3);
    EXPECT_EQ(table.ProcKind[4], 1);
}

TEST_F(WizardServices, ProcedureListOfDeclarationsOnlyAndOfAnEmptyModule) {
    QListWidget list;
    UPs_Wizard::VBP_ProcedureList(list, tp.codeModule("Module2"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "(Declarations)");

    vbide::CodeModule& module2 = tp.codeModule("Module2");
    module2.deleteLines(1, module2.countOfLines());
    // The widget is cleared, but ProcCount still holds the 1 from Module2's declarations.
    UPs_Wizard::VBP_ProcedureList(list, module2);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(UPs_Wizard::ProcTable.ProcCount, 1) << "an empty module leaves the table alone";
}

TEST_F(WizardServices, FormListSelectsTheSelectedForm) {
    // The list marks the form that is selected in the IDE, so Form1 is activated first. The two
    // modules do not appear in it.
    tp.project().vbComponents().item("Form1").activate();
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    UPs_Wizard::VBP_FormList(list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "Form1");
    EXPECT_TRUE(list.item(0)->isSelected());
}

TEST(ProgressWindow, BarGrowsWithThePercentageAndParksOffScreen) {
    ScriptedUi ui;
    ProzBalken progress;
    EXPECT_LT(progress.geometry().center().x(), 0) << "parked left of the screen's origin";
    progress.Zeigen();
    EXPECT_EQ(progress.windowTitle(), "Please wait ...");
    EXPECT_GE(progress.x(), 0);
    progress.SetValue(100);
    // At 100 the bar is as wide as the label with the percentage, at 0 it has no width.
    EXPECT_EQ(progress.Balken->width(), progress.Proz->width());
    EXPECT_EQ(progress.Proz->text(), "100 %");
    progress.SetValue(0);
    EXPECT_EQ(progress.Balken->width(), 0);
    progress.Zeigen("Processing procedures ...");
    EXPECT_EQ(progress.windowTitle(), "Processing procedures ...");
    // Moves the window back off the screen without destroying the object, so its geometry can
    // still be read.
    progress.Del();
    EXPECT_LT(progress.geometry().center().x(), 0);
}

}  // namespace
