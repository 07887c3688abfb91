// The save of the edited menu into a form file: the error gate, the file dialog, and a
// form whose file the IDE holds open.

#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "menukamro/kamro_menue_ups2.h"
#include "support/files.h"
#include "support/no_guarded_errors.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"

namespace {

using namespace Kamro_Menue_UPs1;
using testing_support::readBytes;

struct SaveDialog : ::testing::Test {
    SaveDialog() {
        Menue_Init();
        Menu_List[1] = menu_testing::item(1, "mnuFile", "&File");
        Menu_Count = 1;
        Menu_Modified = -1;
    }
    ~SaveDialog() override { Menue_Init(); }

    testing_support::NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    menu_testing::Files files;
};

TEST_F(SaveDialog, SeriousErrorsStopItAndLightOnesAsk) {
    Menu_ErrorLevel = 2;
    ui.expectMessage("Menu still has SERIOUS errors.");
    Kamro_Menue_UPs2::Save_Menu_Dialog();
    Menu_ErrorLevel = 1;
    ui.expectMessage("Menu still has LIGHT errors. Continue anyway ?", runtime::vbNo);
    Kamro_Menue_UPs2::Save_Menu_Dialog();
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_EQ(Menu_Modified, -1);
}

TEST_F(SaveDialog, ANewFileGetsTheMenuAndTheMenuCountsAsSaved) {
    std::string path = files.path("New.frm");
    ui.answerFileDialog(path);
    ui.expectMessage("The new form\r'" + path + "'\rwas created successfully !");
    Kamro_Menue_UPs2::Save_Menu_Dialog();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save Menu to (new) FRM file");
    EXPECT_EQ(ui.fileDialogs[0].filter, "FRM Files(*.FRM)|*.frm");
    EXPECT_NE(readBytes(path).find("Begin Menu mnuFile"), std::string::npos);
    EXPECT_EQ(Menu_Modified, 0);
}

// The IDE keeps its own copy of a loaded form and writes it back when the project is saved:
// written behind its back, the file's new menu would be lost then, or the designer's menu
// now. The save refuses and names the way that keeps both.
TEST_F(SaveDialog, AFormLoadedInTheIdeIsNotWrittenBehindItsBack) {
    testing_support::TestProject project;
    std::string form = testing_support::formFile("Form1", {}, {"Option Explicit"});
    testing_support::ScopedVBInst inst(project.form("Form1", form).load());
    std::string path = project.path("Form1.frm");
    ui.answerFileDialog(path);
    ui.expectMessage("The form\r'" + path +
                     "'\ris loaded in the VB IDE, which keeps its own copy of it and writes that "
                     "back when the project is saved.\rUse \"Save menu to ... VB\" for this form.");
    Kamro_Menue_UPs2::Save_Menu_Dialog();
    EXPECT_EQ(readBytes(path), form);
    EXPECT_EQ(Menu_Modified, -1);
}

}  // namespace
