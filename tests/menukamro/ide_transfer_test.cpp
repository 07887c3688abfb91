// The menu of a form designer of the IDE stand-in read into lines, and lines written into a
// designer as menu controls, saved into the form's file and read back.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "menu_fixture.h"
#include "menukamro/form_menue_auswahl_vb2.h"
#include "menukamro/kamro_menue_ups1.h"
#include "runtime/forms.h"
#include "support/files.h"
#include "support/no_guarded_errors.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "vbide/api/vbide.h"

namespace {

using namespace Kamro_Menue_UPs1;
using menu_testing::describe;
using testing_support::formFile;
using testing_support::readBytes;

// A button block that both test forms carry. Form2 holds nothing else, so it serves as a form with
// a control but without a menu.
const std::vector<std::string> kButton = {
    "   Begin VB.CommandButton Command1 ", "      Caption         =   \"OK\"",
    "      Height          =   375",       "      Left            =   120",
    "      TabIndex        =   0",         "      Top             =   120",
    "      Width           =   1215",      "   End"};

// A File menu with a control array of three recent files under a submenu, a separator, and
// a Window menu with its window list, in the IDE's layout.
const std::vector<std::string> kMenu = {
    "   Begin VB.Menu mnuFile ",
    "      Caption         =   \"&File\"",
    "      Begin VB.Menu mnuOpen ",
    "         Caption         =   \"&Open...\"",
    "         Shortcut        =   ^O",
    "         Tag             =   \"open\"",
    "      End",
    "      Begin VB.Menu mnuRecent ",
    "         Caption         =   \"&Recent\"",
    "         Begin VB.Menu mnuFileName ",
    "            Caption         =   \"One\"",
    "            Index           =   0",
    "         End",
    "         Begin VB.Menu mnuFileName ",
    "            Caption         =   \"Two\"",
    "            Checked         =   -1  'True",
    "            Index           =   1",
    "         End",
    "         Begin VB.Menu mnuFileName ",
    "            Caption         =   \"Three\"",
    "            Enabled         =   0   'False",
    "            Index           =   2",
    "            Visible         =   0   'False",
    "         End",
    "      End",
    "      Begin VB.Menu mnuSep ",
    "         Caption         =   \"-\"",
    "      End",
    "   End",
    "   Begin VB.Menu mnuWindow ",
    "      Caption         =   \"&Window\"",
    "      HelpContextID   =   17",
    "      NegotiatePosition=   2  'Middle",
    "      WindowList      =   -1  'True",
    "   End",
};

// kMenu as describe prints it. The leading number is the nesting depth, and a field at its default
// is left out. The fields follow describe's order, not the file's: Three has Enabled before Index
// in the form, but Index, Visible, Enabled here.
const std::vector<std::string> kLines = {
    "1 mnuFile \"&File\"",
    "2 mnuOpen \"&Open...\" Shortcut=^O Tag=\"open\"",
    "2 mnuRecent \"&Recent\"",
    "3 mnuFileName \"One\" Index=0",
    "3 mnuFileName \"Two\" Checked=-1 Index=1",
    "3 mnuFileName \"Three\" Index=2 Visible=0 Enabled=0",
    "2 mnuSep \"-\"",
    "1 mnuWindow \"&Window\" WindowList=-1 HelpContextID=17 NegotiatePosition=2",
};

// Takes the first list by value, so the shared constants stay as they are.
std::vector<std::string> with(std::vector<std::string> lines,
                              const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

struct IdeTransfer : ::testing::Test {
    IdeTransfer() {
        project.form("Form1", formFile("Form1", with(kButton, kMenu), {"Option Explicit"}))
            .form("Form2", formFile("Form2", kButton, {"Option Explicit"}));
        vbe = &project.load();
        // ScopedVBInst needs the Ide that load() returns, which exists only here in the body;
        // hence the optional instead of a plain member.
        inst.emplace(*vbe);
        Menue_Init();
    }
    vbide::VBForm& designer(const std::string& form) {
        return *vbe->vbProjects().item(1).vbComponents().item(form).designer();
    }
    // Answers the save window by choosing the entry and accepting it.
    void choose(const std::string& entry) {
        // The handler is only registered here and runs when the save opens its window, so choose
        // has to come before Save_Menu_VB. The cast is unchecked: the next modal window must be
        // the save window.
        ui.onModal([entry](QDialog& window) {
            auto& save = static_cast<Form_Menue_AuswahlVB2&>(window);
            auto found = save.List_FRM->findItems(QString::fromStdString(entry), Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1) << entry;
            // The lambda returns an int, so a fatal ASSERT can't be used in it; a missing entry is
            // reported and the click still follows.
            if (!found.empty()) save.List_FRM->setCurrentItem(found.front());
            save.Buttons[0]->click();
            return 0;
        });
    }

    testing_support::NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    testing_support::TestProject project;
    vbide::model::Ide* vbe = nullptr;
    // Members are destroyed in reverse order of declaration, so this goes first and the project
    // outlives it.
    std::optional<testing_support::ScopedVBInst> inst;
};

TEST_F(IdeTransfer, ADesignersMenuReadsAsLinesParentsBeforeChildren) {
    readDesignerMenu(designer("Form1"));
    EXPECT_EQ(menu_testing::describe(Transfer_List, Transfer_Count), kLines);
    // The second read must also clear what the first left behind: the count goes from 8 to 0 for a
    // form without a menu.
    readDesignerMenu(designer("Form2"));
    EXPECT_EQ(Transfer_Count, 0);
}

TEST_F(IdeTransfer, MenuWrittenIntoAFormWithoutOneIsSavedAndReadsBackTheSame) {
    readDesignerMenu(designer("Form1"));
    // Copies, because readDesignerMenu writes its result into the shared Transfer_List and
    // Transfer_Count, and the read of Form2 below overwrites them.
    MenuList lines = Transfer_List;
    std::int16_t count = Transfer_Count;
    // -1 is VB's True. Starting from it shows that the save itself resets the flag to 0.
    Menu_Modified = -1;
    choose("Form2");
    Save_Menu_VB("", lines, count);
    EXPECT_EQ(Menu_Modified, 0);

    readDesignerMenu(designer("Form2"));
    EXPECT_EQ(describe(Transfer_List, Transfer_Count), kLines);
    // So far the menu has been read back from the designer only. The file on disk is compared
    // after the project is saved, so a failed save ends the test here.
    ASSERT_TRUE(project.project().save().empty());
    // The IDE writes the new menu controls in its own layout after the button, as Form1 has
    // them.
    EXPECT_EQ(readBytes(project.path("Form2.frm")),
              formFile("Form2", with(kButton, kMenu), {"Option Explicit"}));
}

TEST_F(IdeTransfer, ChoosingAFormWithAMenuReplacesItsMenu) {
    MenuList lines;
    lines[1] = menu_testing::item(1, "mnuHelp", "&Help");
    lines[2] = menu_testing::item(2, "Menu1", "&About");  // a name the IDE gives new menus
    // The list shows Form1, which already has a menu, with a star in front; Form2 above is chosen
    // by its bare name.
    choose("*Form1");
    Save_Menu_VB("", lines, 2);
    readDesignerMenu(designer("Form1"));
    EXPECT_EQ(describe(Transfer_List, Transfer_Count),
              (std::vector<std::string>{"1 mnuHelp \"&Help\"", "2 Menu1 \"&About\""}));
    ASSERT_TRUE(project.project().save().empty());
    // The button block has to survive: only the old menu's blocks go, and the level 2 line becomes
    // a block nested in the level 1 block.
    EXPECT_EQ(
        readBytes(project.path("Form1.frm")),
        formFile("Form1",
                 with(kButton, {"   Begin VB.Menu mnuHelp ", "      Caption         =   \"&Help\"",
                                "      Begin VB.Menu Menu1 ",
                                "         Caption         =   \"&About\"", "      End", "   End"}),
                 {"Option Explicit"}));
}

TEST_F(IdeTransfer, ClosingTheSaveWindowChangesNothing) {
    ui.onModal([](QDialog& window) {
        static_cast<Form_Menue_AuswahlVB2&>(window).Buttons[1]->click();
        return 0;
    });
    MenuList lines;
    lines[1] = menu_testing::item(1, "mnuHelp", "&Help");
    // Set so that a cancelled save can be told from a finished one, which would leave 0 here.
    Menu_Modified = -1;
    Save_Menu_VB("", lines, 1);
    EXPECT_EQ(Menu_Modified, -1);
    readDesignerMenu(designer("Form1"));
    EXPECT_EQ(describe(Transfer_List, Transfer_Count), kLines);
}

}  // namespace
