// In the desktop IDE: what one run of a tool changes is one step of the code window's
// undo, and the code window has the keyboard focus when the tool is done.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "addin/settings/ups_ini.h"
#include "addin/vbp_addin.h"
#include "edittools/form_keykamro.h"
#include "runtime/forms.h"
#include "support/files.h"
#include "support/model_assertions.h"
#include "support/scoped_vb_inst.h"
#include "vbide/gui/code_view.h"
#include "vbide/gui/ide_fixture.h"
#include "vbide/gui/project_explorer.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"

using testing_support::moduleHasLines;

namespace {

// These tests run tools in the IDE's window and take the change back with a real Ctrl+Z in the
// editor. The lines serve as the starting text and as the state that undo must restore. The
// fixture prepares settings, project and code pane in that order, and settle follows each action
// before its result is read. Beyond single steps, the tests check that typing stays a step of its
// own and that the editor gets the focus back.
const std::vector<std::string> kLines = {"Sub Main()", "    x = 1", "    y = True", "End Sub"};

class OneUndoStep : public testing_support::IdeFixture {
protected:
    OneUndoStep() {
        testing_support::writeBytes(
            settings.filePath("VBKAMRO5.INI").toStdString(),
            "[COMMENT_Note]\r\nz1= \xB5' note\r\n"
            "[CODEKAMRO_Block]\r\nz1= \xB5    a = 1\r\nz2= \xB5    b = 2\r\n");
        // The file must be written before it is read here. It supplies one comment and one code
        // block for the tools that offer a choice.
        UPs_Ini::Ini_Init(settings.filePath("VBKAMRO5.INI").toStdString());
        tp.module("Module1", kLines);
        vbInst.emplace(open());
        pane().show();
        settle();
    }

    vbide::model::Pane& pane() { return component("Module1").moduleCode()->pane(); }
    vbide::CodeModule& module() { return *component("Module1").codeModule(); }
    QPlainTextEdit& editor() { return window->windows().codeView(component("Module1"))->editor(); }
    void run(int command) {
        vbp_AddIn::AddIn_MenuHandler_All(static_cast<std::int16_t>(command));
        settle();
    }
    // The keystroke goes to the editor widget, so undo takes the path a user's would.
    void undo() {
        QTest::keyClick(&editor(), Qt::Key_Z, Qt::ControlModifier);
        settle();
    }

    QTemporaryDir settings;
    std::optional<testing_support::ScopedVBInst> vbInst;
};

TEST_F(OneUndoStep, EveryToolRunIsTakenBackWithOneCtrlZ) {
    struct Case {
        const char* tool;
        int command;
        vbide::Selection selection;
        int menuChoice;
    };
    const Case cases[] = {
        {"RemKamro", 2, {2, 1, 3, 13}, -1},
        {"CommentKamro, line-end comments", 3, {2, 1, 3, 13}, 0},
        {"CodeKamro", 4, {3, 1, 3, 1}, 0},
        {"SwitchKamro, assignments", 6, {2, 1, 3, 13}, -1},
        {"SwitchKamro, a word", 6, {3, 10, 3, 10}, -1},
    };
    // The cases share one module, and each starts from the text that the undo before it restored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        pane().setSelection(c.selection);
        // A choice of -1 stands for a tool run without a menu answer. The answer has to be set up
        // before the run, which asks for it.
        if (c.menuChoice >= 0) ui.answerPopupMenu(c.menuChoice);

        run(c.command);
        // Without this check, a tool that did nothing would pass, since the text would equal
        // kLines after the undo anyway.
        ASSERT_FALSE(moduleHasLines(module(), kLines)) << "the tool changed nothing";

        undo();
        EXPECT_TRUE(moduleHasLines(module(), kLines));
    }
}

TEST_F(OneUndoStep, TypingKeepsItsOwnSteps) {
    pane().setSelection({2, 5, 2, 5});
    settle();
    QTest::keyClicks(&editor(), "z");
    pane().setSelection({2, 1, 3, 13});
    run(2);

    undo();
    EXPECT_TRUE(moduleHasLines(module(), {"Sub Main()", "    zx = 1", "    y = True", "End Sub"}));
    undo();
    EXPECT_TRUE(moduleHasLines(module(), kLines));
}

TEST_F(OneUndoStep, KeyKamrosInsertionIsOneStepToo) {
    pane().setSelection({3, 1, 3, 1});
    Form_KeyKamro& keys = runtime::Forms::get<Form_KeyKamro>();
    keys.Buttons[4]->click();
    settle();
    EXPECT_EQ(module().lines(3, 1), "SendKeys \"\"");

    undo();
    EXPECT_TRUE(moduleHasLines(module(), kLines));
    // This fixture does not unload the window, so the test does it itself to keep it from later
    // tests.
    runtime::Forms::unload<Form_KeyKamro>();
}

TEST_F(OneUndoStep, TheCodeWindowHasTheFocusWhenTheToolIsDone) {
    window->activateWindow();
    // The focus starts in the project explorer, so that it has to move for the check to pass.
    window->explorer().setFocus();
    settle();
    pane().setSelection({2, 1, 3, 13});

    run(2);

    EXPECT_EQ(QApplication::focusWidget(), &editor());
}

}  // namespace
