// The main window: project window, opening components, unsaved changes and the
// loader's problems.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include "ide_fixture.h"
#include "support/model_assertions.h"
#include "support/non_ascii_names.h"
#include "vbide/gui/project_explorer.h"
#include "vbide/gui/save_changes_dialog.h"
#include "vbide/model/project.h"

using testing_support::formFile;
using testing_support::moduleHasLines;

namespace {

// Drives the main window through menu actions, mouse events and close requests and checks the
// result in the model, the component tree and the files on disk. Dialogs and messages come up
// inside the call that raises them, so a test scripts its answer or expected message first and
// triggers the action afterwards. The tree is compared as indented text, and menu entries are
// found by their exact titles. The close tests edit modules in memory, answer the question about
// unsaved files and then look at what became of the window.
class MainWindow : public testing_support::IdeFixture {
protected:
    QStringList treeLines() {
        QStringList lines;
        // The iterator visits a parent before its children, so the lines come in the order in
        // which the tree reads from top to bottom.
        for (QTreeWidgetItemIterator it(&window->explorer()); *it; ++it) {
            int depth = 0;
            // Depth is the number of ancestors: a component under its group under the project has
            // two and is indented by four spaces.
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                ++depth;
            lines << QString(2 * depth, ' ') + (*it)->text(0);
        }
        return lines;
    }
    // Titles are compared as stored, with the & of the access key, so "File" would not match
    // "&File". A title that is not found gives null.
    QAction* menuAction(const QString& menu, const QString& text) {
        for (QAction* top : window->menuBar()->actions()) {
            if (top->text() != menu) continue;
            for (QAction* action : top->menu()->actions()) {
                if (action->text() == text) return action;
            }
        }
        return nullptr;
    }
};

TEST_F(MainWindow, TheProjectWindowGroupsComponentsByKind) {
    tp.copyOf(testing_support::sourceFolder() + "/examples/Demo", "Demo.vbp");
    open();
    EXPECT_EQ(window->windowTitle(), "AddressBook - Visual Basic [design]");
    // The entries of a group are not sorted by name: frmMain stands before frmContact.
    EXPECT_EQ(treeLines(),
              (QStringList{"AddressBook (Demo.vbp)", "  Forms", "    frmMain (frmMain.frm)",
                           "    frmContact (frmContact.frm)", "    frmAbout (frmAbout.frm)",
                           "  Modules", "    modMain (modMain.bas)",
                           "    modStorage (modStorage.bas)", "  Class Modules",
                           "    CContact (CContact.cls)", "    CContacts (CContacts.cls)",
                           "  User Controls", "    ctlSearchBox (ctlSearchBox.ctl)"}));
}

TEST_F(MainWindow, OpensProjectsInFoldersWithNonAsciiNames) {
    tp.module("Module1", {"Sub Main()", "End Sub"});
    open();
    for (const std::string& name : {testing_support::kChineseName, testing_support::kUmlautName}) {
        std::string folder = tp.path(name);
        QDir().mkpath(QString::fromStdString(folder));
        for (const char* file : {"Project1.vbp", "Module1.bas"})
            QFile::copy(QString::fromStdString(tp.path(file)),
                        QString::fromStdString(folder + "/" + file));
        // The answer is queued first, since the file dialog comes up while trigger() is still
        // running.
        ui.answerFileDialog(folder + "/Project1.vbp");
        menuAction("&File", "&Open Project...")->trigger();

        EXPECT_EQ(ui.fileDialogs.back().title, "Open Project");
        // The newly opened project replaces the one before it, so the count is 1 in both rounds.
        // The assertion stops the test before front() could run on an empty list.
        ASSERT_EQ(tp.load().projects().size(), 1u);
        EXPECT_EQ(tp.load().projects().front()->fileName(), folder + "/Project1.vbp");
        EXPECT_EQ(treeLines().first(), "Project1 (Project1.vbp)");
    }
}

TEST_F(MainWindow, SelectingAndOpeningComponents) {
    tp.module("Module1", {"Sub Main()", "End Sub"}).form("Form1", formFile("Form1", {}, {}));
    vbide::model::Ide& ide = open();
    vbide::gui::ProjectExplorer& explorer = window->explorer();

    QTreeWidgetItem* form = explorer.itemOf(component("Form1"));
    ASSERT_NE(form, nullptr);
    explorer.setCurrentItem(form);
    EXPECT_EQ(ide.selectedVBComponent(), &component("Form1"));
    // Now the other direction: a selection made in the model moves the tree's current item. It
    // also leaves Module1 current, so the double click below has to act on the form under the
    // pointer.
    ide.selectComponent(&component("Module1"));
    EXPECT_EQ(explorer.currentItem(), explorer.itemOf(component("Module1")));

    // A double click opens a form's designer, a module's code window.
    QRect place = explorer.visualItemRect(form);
    // An item view takes a double click as one when the press before it hit the same item, so the
    // press is sent first. The rectangle is in viewport coordinates, which makes the viewport the
    // target.
    QTest::mousePress(explorer.viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(explorer.viewport(), Qt::LeftButton, {}, place.center());
    settle();
    ASSERT_EQ(ide.activeWindow(), &component("Form1").designerWindow());
    EXPECT_TRUE(subWindowOf(component("Form1").designerWindow())->isVisible());

    // View Code opens the code window of the selected form.
    QAction* viewCode = menuAction("&View", "&Code");
    ASSERT_NE(viewCode, nullptr);
    EXPECT_TRUE(viewCode->isEnabled());
    viewCode->trigger();
    settle();
    vbide::CodePane* pane = ide.activeCodePane();
    ASSERT_NE(pane, nullptr);
    // Addresses are compared, so the pane must show the form's own module and not an equal copy.
    EXPECT_EQ(&pane->codeModule(), component("Form1").codeModule());
    EXPECT_EQ(ide.activeWindow()->caption(), "Project1 - Form1 (Code)");
}

// One answer to the close question: the button pressed, whether the window goes away and whether
// the module's file changes on disk. The last two differ for No, which closes without writing.
struct CloseCase {
    int answer;
    bool closes;
    bool saved;
};

// The first base brings the window helpers, the second supplies GetParam().
class UnsavedChanges : public MainWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedChanges, AreAskedAboutOnClose) {
    tp.module("Module1", {"Sub Main()", "End Sub"});
    open();
    // Read before the edit. insertLines() changes the module in memory, so a difference in the
    // file after closing means that it was saved.
    std::string before = testing_support::readBytes(tp.path("Module1.bas"));
    component("Module1").codeModule()->insertLines(1, "Option Explicit");
    // Filled inside the handler and compared after close(), when the dialog has been answered.
    QStringList listed;
    ui.onModal([&](QDialog& shown) {
        // The cast to a reference throws if some other dialog turns up, so the test fails instead
        // of pressing buttons in it.
        auto& question = dynamic_cast<vbide::gui::SaveChangesDialog&>(shown);
        for (int i = 0; i < question.files().count(); ++i)
            listed << question.files().item(i)->text();
        EXPECT_FALSE(question.more().isVisible());
        question.button(GetParam().answer).click();
        return question.result();
    });
    window->close();
    EXPECT_EQ(listed, (QStringList{"Project1 (Project1.vbp)", "    Module1 (Module1.bas)"}));
    EXPECT_EQ(window->isVisible(), !GetParam().closes);
    std::string after = testing_support::readBytes(tp.path("Module1.bas"));
    EXPECT_EQ(after != before, GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedChanges,
                         ::testing::Values(CloseCase{runtime::vbYes, true, true},
                                           CloseCase{runtime::vbNo, true, false},
                                           CloseCase{runtime::vbCancel, false, false}));

TEST_F(MainWindow, TheQuestionAboutManyChangedFilesFitsTheScreen) {
    // With the project's own line the list has 130 entries, more than the dialog is expected to
    // show at once.
    constexpr int kModules = 129;
    for (int i = 1; i <= kModules; ++i)
        tp.module("Module" + std::to_string(i), {"Sub Main" + std::to_string(i) + "()", "End Sub"});
    open();
    for (int i = 1; i <= kModules; ++i)
        component("Module" + std::to_string(i)).codeModule()->insertLines(1, "Option Explicit");
    ui.onModal([&](QDialog& shown) {
        auto& question = dynamic_cast<vbide::gui::SaveChangesDialog&>(shown);
        EXPECT_EQ(question.files().count(), kModules + 1) << "every file is in the list";
        // Entry 0 is the project, so index 129 holds the last module.
        EXPECT_EQ(question.files().item(kModules)->text(), "    Module129 (Module129.bas)");
        EXPECT_LT(question.rowsShown(), kModules);
        EXPECT_TRUE(question.more().isVisible());
        // The rest is counted against the 130 entries: with 30 rows shown the label would read
        // "... and 100 more".
        EXPECT_EQ(question.more().text(),
                  QString("... and %1 more").arg(kModules + 1 - question.rowsShown()));
        QRect screen = question.screen()->availableGeometry();
        // The frame is measured with its title bar, so the whole window has to fit, not just its
        // contents.
        EXPECT_LE(question.frameGeometry().height(), screen.height());
        EXPECT_TRUE(screen.contains(question.button(runtime::vbCancel).mapToGlobal(QPoint(0, 0))))
            << "the buttons are on the screen";
        // Escape has to count as Cancel, and therefore the main window is still open after
        // close().
        QTest::keyClick(&question, Qt::Key_Escape);
        EXPECT_EQ(question.result(), runtime::vbCancel);
        return question.result();
    });
    window->close();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindow, AnUnchangedProjectClosesWithoutAQuestion) {
    tp.module("Module1", {"Sub Main()", "End Sub"});
    open();
    // Nothing was edited, so close() has no question to ask and hides the window directly.
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, ShowsTheLoadersProblemsOnce) {
    tp.module("Module1", {"Sub Main()", "End Sub"}).projectLine("Module=Gone; Gone.bas");
    // Built by hand instead of through open() and then emptied, so that openProject() is what
    // loads the project and reports its problems.
    window = std::make_unique<vbide::gui::MainWindow>(tp.load());
    window->closeProjects();
    ui.expectMessage("Some parts of 'Project1.vbp' could not be loaded as they are:\r\n" +
                     tp.path("Gone.bas") + ": file not found or not readable");
    EXPECT_TRUE(window->openProject(tp.vbpPath()));
    // The missing module costs a message, not the project, which still opens.
    EXPECT_EQ(window->ide().projects().size(), 1u);
    EXPECT_EQ(ui.messages.size(), 1u);

    // A VB3 project says so instead of opening as an empty project.
    const std::string folder = tp.folder();
    tp.file("OLD.MAK",
            "FORM1.FRM\r\nMODULE1.BAS\r\nProjWinSize=152,402,248,215\r\n"
            "Title=\"Old\"\r\n");
    ui.expectMessage("'" + folder +
                     "/OLD.MAK' cannot be opened: it is a Visual Basic 3 project; VB3 projects "
                     "are not supported (save it as a .vbp project with Visual Basic 4 or later "
                     "first)");
    EXPECT_FALSE(window->openProject(folder + "/OLD.MAK"));
    // The project opened before is gone even though this load failed, so a refused file leaves the
    // IDE empty and not on the old project.
    EXPECT_TRUE(window->ide().projects().empty());

    ui.expectMessage("'" + folder + "/Missing.vbp' cannot be opened: File not found");
    EXPECT_FALSE(window->openProject(folder + "/Missing.vbp"));
    EXPECT_TRUE(window->ide().projects().empty());
    EXPECT_EQ(window->windowTitle(), "Visual Basic [design]");
}

}  // namespace
