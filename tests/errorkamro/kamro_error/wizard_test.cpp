/*
 * Drives the ErrorKamro wizard through real mouse clicks and button presses and checks what it
 * shows and does. The fixture loads a project, scans it into the wizard's grid, fills the setting
 * boxes and shows the window. Clicks in the grid change the marks held in its cells, the boxes
 * change the display settings, and Finish applies both to the project. Steps are frames of which
 * one is in sight at a time. Expected messages and modal handlers must be set up before the click
 * that brings them up.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "addin/settings/ups_ini.h"
#include "addin/settings/vbkamro_registry.h"
#include "errorkamro/kamro_error/dialog_preview.h"
#include "errorkamro/kamro_error/frm_error_kamro.h"
#include "kamro_error_fixture.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "services/vb_inst.h"

namespace {

using kamro_error_testing::Cell;
using kamro_error_testing::cellAt;
using kamro_error_testing::ErrorKamroTest;
using kamro_error_testing::rowOf;
using testing_support::moduleHasLines;
using namespace Kamro_Error;

// The text says what the code has now and the colour what will happen to it, so an empty cell
// marked for insertion and an entry marked for removal differ in both.
const Cell kWhiteEmpty{"", kKeepColor};
const Cell kRedEmpty{"", kInsertColor};
const Cell kWhiteOurs{"ErrKamro", kKeepColor};
const Cell kBlueOurs{"ErrKamro", kRemoveColor};
const Cell kYellowUsers{"User", kUserColor};

void skipIntroduction(bool skip) {
    vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::ErrorKamro, skip);
}

// The wizard as the tool loads it, scanned over the loaded project.
struct Wizard : ErrorKamroTest {
    // Runs before the members of the base class are destroyed, so the forms are gone while the
    // loaded project still exists.
    ~Wizard() override {
        runtime::Forms::unload<frmErrorKamro>();
        runtime::Forms::unload<ErrKamroTest>();
    }
    // The project has to be loaded before the scan, and the settings before ErrKamro_Temp2Einst
    // carries them into the boxes. A test that depends on the introduction must save that choice
    // first, because the form picks its first step when it is created.
    frmErrorKamro& open() {
        load();
        frmErrorKamro& wizard = runtime::Forms::get<frmErrorKamro>();
        wizard.scanProject();
        loadDisplaySettings();
        ErrKamro_Temp2Einst();
        wizard.show();
        return wizard;
    }
    // Presses a mouse button over a cell of the wizard's grid.
    void click(frmErrorKamro& wizard, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
        runtime::FlexGrid& FA = *wizard.FA;
        // The cell position is asked for the current cell, so row and column are set first. It
        // comes in twips, 15 to a pixel: a left edge of 1500 twips gives 100, and 3 more pixels
        // land inside the cell. mapFrom then turns grid coordinates into those of the viewport,
        // which receives the click.
        FA.table().setRow(row);
        FA.table().setCol(col);
        QPoint inGrid(FA.cellLeft() / 15 + 3, FA.cellTop() / 15 + 3);
        QTest::mouseClick(FA.viewport(), button, {}, FA.viewport()->mapFrom(&FA, inGrid));
    }
    std::vector<bool> navEnabled(const frmErrorKamro& wizard) {
        std::vector<bool> enabled;
        // In the order of cmdNav: 0 sends F1, 2 goes back, 3 goes on and 4 finishes.
        for (QPushButton* button : wizard.cmdNav)
            enabled.push_back(button->isEnabled());
        return enabled;
    }
    // The step whose frame stands in sight.
    int shownStep(const frmErrorKamro& wizard) {
        int shown = -1;
        for (int i = 0; i < frmErrorKamro::kSteps; ++i) {
            // Frames of other steps are moved far to the left instead of being hidden, so the
            // position tells which one is in sight. The result is -1 when none is.
            if (wizard.fraStep[i]->x() == 0 && wizard.fraStep[i]->isEnabled()) shown = i;
        }
        return shown;
    }
    void twoModules() {
        // A has no entries, B has a handler of the user's, C has our handler block and D has our
        // line numbers. Each kind of mark thus has a procedure to show it.
        tp.module("Module1", {"Option Explicit", "", "Sub A()", "    x = 1", "End Sub", "",
                              "Sub B()", "    On Error GoTo Mine", "Mine:", "End Sub", "",
                              "Sub C()", "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                              "On Error Goto ErrKamro_OnError",
                              "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---", "End Sub"})
            .module("Module2", {"Sub D()", "50010 x = 1", "End Sub"});
    }
};

TEST_F(Wizard, StartsWithTheIntroductionUnlessTheUserTurnedItOff) {
    twoModules();
    skipIntroduction(false);
    frmErrorKamro& wizard = open();
    EXPECT_EQ(shownStep(wizard), 0);
    EXPECT_EQ(navEnabled(wizard), (std::vector<bool>{true, true, false, true, false}));

    // The click saves the choice at once, without Finish, so it already holds for the next wizard
    // created below.
    wizard.chkShowIntro->click();
    EXPECT_TRUE(vbkamro_registry::introductionScreenSkipped(vbkamro_registry::Wizard::ErrorKamro));
    runtime::Forms::unload<frmErrorKamro>();

    frmErrorKamro& again = runtime::Forms::get<frmErrorKamro>();
    EXPECT_EQ(shownStep(again), 1);
    EXPECT_TRUE(again.chkShowIntro->isChecked());
    EXPECT_EQ(navEnabled(again), (std::vector<bool>{true, true, true, true, false}));
    // Skipping changes only where the wizard starts. Going back from step 1 still reaches the
    // introduction, where it can be turned on again.
    again.cmdNav[2]->click();
    EXPECT_EQ(shownStep(again), 0);
    again.chkShowIntro->click();
    EXPECT_FALSE(vbkamro_registry::introductionScreenSkipped(vbkamro_registry::Wizard::ErrorKamro));
}

TEST_F(Wizard, FinishIsOnlyPossibleOnTheLastStep) {
    twoModules();
    skipIntroduction(true);
    frmErrorKamro& wizard = open();
    wizard.cmdNav[3]->click();
    EXPECT_EQ(shownStep(wizard), 2);
    EXPECT_EQ(navEnabled(wizard), (std::vector<bool>{true, true, true, true, false}));
    // On the last step the button for going on is disabled and Finish is enabled. Going back turns
    // both round again.
    wizard.cmdNav[3]->click();
    EXPECT_EQ(shownStep(wizard), 3);
    EXPECT_EQ(navEnabled(wizard), (std::vector<bool>{true, true, true, false, true}));
    wizard.cmdNav[2]->click();
    EXPECT_EQ(shownStep(wizard), 2);
    EXPECT_FALSE(wizard.cmdNav[4]->isEnabled());
    for (int step = 0; step < frmErrorKamro::kSteps; ++step) {
        if (step != 2) {
            EXPECT_EQ(wizard.fraStep[step]->x(), -10000) << step;
        }
    }
    wizard.cmdNav[0]->click();
    EXPECT_EQ(ui.sentKeys, (std::vector<std::string>{"{F1}"}));
}

TEST_F(Wizard, ALeftClickOnAStateHeaderAsksForEveryMissingEntryAndKeepsOurs) {
    twoModules();
    frmErrorKamro& wizard = open();
    runtime::GridTable& FA = wizard.FA->table();
    int c = rowOf(FA, "C");
    // Marks our entry in C for removal first, so the header click has a mark to undo.
    click(wizard, c, colOnError, Qt::RightButton);
    ASSERT_EQ(cellAt(FA, c, colOnError), kBlueOurs);

    // Row 0 stands for the whole column, across both modules. A and D get an insertion mark, C
    // goes back to being kept and the user's handler in B stays as it is.
    click(wizard, 0, colOnError);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "A"), colOnError), kRedEmpty);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "B"), colOnError), kYellowUsers);
    EXPECT_EQ(cellAt(FA, c, colOnError), kWhiteOurs);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "D"), colOnError), kRedEmpty);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "A"), colLineNo), kWhiteEmpty) << "other columns stay";
    EXPECT_FALSE(FA.isGroupRow(rowOf(FA, "A")));
    // Redrawing must be on again after a click that changes many cells, or the grid would stop
    // showing changes.
    EXPECT_TRUE(wizard.FA->redraw());
}

TEST_F(Wizard, ARightClickOnAModuleNameMarksItsEntriesForRemoval) {
    twoModules();
    frmErrorKamro& wizard = open();
    runtime::GridTable& FA = wizard.FA->table();
    // A click on a module name covers all its procedures and all three state columns. Removal
    // needs an entry of ours, so the empty cells of A and the user's handler in B do not change.
    click(wizard, rowOf(FA, "Module1"), colName, Qt::RightButton);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "C"), colOnError), kBlueOurs);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "A"), colLineNo), kWhiteEmpty);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "B"), colOnError), kYellowUsers);
    EXPECT_EQ(cellAt(FA, rowOf(FA, "D"), colLineNo), kWhiteOurs) << "Module2 is not touched";
}

TEST_F(Wizard, AProcedureNameTakesItsThreeCellsAndACellItself) {
    twoModules();
    frmErrorKamro& wizard = open();
    runtime::GridTable& FA = wizard.FA->table();
    int a = rowOf(FA, "A");
    click(wizard, a, colName);
    for (int col : {int{colLineNo}, int{colOnError}, int{colCallStack}}) {
        EXPECT_EQ(cellAt(FA, a, col), kRedEmpty) << col;
    }
    // On an empty cell marked for insertion, the right button takes the mark back instead of
    // asking for a removal. The other two cells keep theirs.
    click(wizard, a, colCallStack, Qt::RightButton);
    EXPECT_EQ(cellAt(FA, a, colCallStack), kWhiteEmpty);
    EXPECT_EQ(cellAt(FA, a, colLineNo), kRedEmpty);
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(Wizard, TheGridShowsTheNameAndStateColumnsInTheFormsFontAndHidesTheRest) {
    twoModules();
    frmErrorKamro& wizard = open();
    const runtime::FlexGrid& FA = *wizard.FA;
    // With 40 characters equal to four of these widths, one state column is 10 characters wide.
    // Three of them leave a tenth column's worth of 10 characters free beside the name column.
    int state = FA.shownColWidth(colLineNo);
    EXPECT_GT(state, 0);
    EXPECT_EQ(FA.shownColWidth(colOnError), state);
    EXPECT_EQ(FA.shownColWidth(colCallStack), state);
    // The name column takes the grid's width less 40 characters.
    EXPECT_EQ(FA.shownColWidth(colName),
              FA.width() * runtime::FlexGrid::kTwipsPerPixel - 4 * state);
    for (int col : {0, int{colComponent}, int{colProcName}, int{colKind}, int{colKindWord}}) {
        EXPECT_EQ(FA.shownColWidth(col), 0) << col;
    }
}

TEST_F(Wizard, ThePointerShowsWhatAClickWouldDo) {
    twoModules();
    frmErrorKamro& wizard = open();
    runtime::FlexGrid& FA = *wizard.FA;
    auto pointerOver = [&](int row, int col) {
        FA.table().setRow(row);
        FA.table().setCol(col);
        QPoint inGrid(FA.cellLeft() / 15 + 3, FA.cellTop() / 15 + 3);
        QTest::mouseMove(FA.viewport(), FA.viewport()->mapFrom(&FA, inGrid));
        // -1 means the ordinary pointer, a number from 0 to 2 names the wizard's own pointer, and
        // -2 means a custom pointer that is none of the three, so a wrong picture cannot pass for
        // a missing one.
        if (FA.mousePointer() != runtime::vbCustom) return -1;
        QImage shown = FA.viewport()->cursor().pixmap().toImage();
        for (int i = 0; i < 3; ++i) {
            if (shown == wizard.Maus[i]->pixmap().toImage()) return i;
        }
        return -2;
    };
    // Pointer 0 stands over the header, module rows and procedure names, where a click takes
    // several cells. Pointer 1 belongs to an empty cell and 2 to one with our entry. Over the
    // user's handler no click does anything, so no special pointer appears.
    EXPECT_EQ(pointerOver(0, colOnError), 0);
    EXPECT_EQ(pointerOver(rowOf(FA.table(), "Module1"), colLineNo), 0);
    EXPECT_EQ(pointerOver(rowOf(FA.table(), "A"), colName), 0);
    EXPECT_EQ(pointerOver(rowOf(FA.table(), "A"), colLineNo), 1);
    EXPECT_EQ(pointerOver(rowOf(FA.table(), "C"), colOnError), 2);
    EXPECT_EQ(pointerOver(rowOf(FA.table(), "B"), colOnError), -1);
}

TEST_F(Wizard, DialogSettingBoxesEnableWhatDependsOnThem) {
    twoModules();
    frmErrorKamro& wizard = open();
    wizard.chkHinweis->click();
    EXPECT_FALSE(wizard.txtHinweis->isEnabled());
    wizard.chkResume[3]->click();
    EXPECT_FALSE(wizard.txtWWW->isEnabled());
    EXPECT_TRUE(wizard.txtEMail->isEnabled());
    wizard.chkProtokoll->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(wizard.chkResume[i]->isEnabled()) << i;
    EXPECT_FALSE(wizard.txtEMail->isEnabled());
    // Turning the group on again does not enable everything: the address for WWW stays disabled
    // because its own box is still off, while the one for EMail comes back.
    wizard.chkProtokoll->click();
    EXPECT_TRUE(wizard.txtEMail->isEnabled());
    EXPECT_FALSE(wizard.txtWWW->isEnabled());

    for (int i = 4; i < 8; ++i)
        wizard.chkResume[i]->click();
    // Each of the four boxes was clicked once, and the group ends with box 4 on instead of with
    // none.
    EXPECT_TRUE(wizard.chkResume[4]->isChecked()) << "one way to go on always stays";
    for (int i = 5; i < 8; ++i)
        EXPECT_FALSE(wizard.chkResume[i]->isChecked()) << i;
}

TEST_F(Wizard, FinishCarriesOutTheMarksAndClosesTheWizard) {
    tp.module("Module1", {"Sub A()", "    x = 1", "End Sub"});
    frmErrorKamro& wizard = open();
    click(wizard, rowOf(wizard.FA->table(), "A"), colLineNo);
    wizard.chkLogDatei->click();
    wizard.txtEMail->setText("me@example.com");
    // Two steps forward reach the last one. Finish is disabled before that, and clicking a
    // disabled button has no effect.
    wizard.cmdNav[3]->click();
    wizard.cmdNav[3]->click();
    wizard.cmdNav[4]->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(
        moduleHasLines(tp.codeModule("Module1"), {"Sub A()", "50010     x = 1", "End Sub"}));
    // The boxes must have reached the settings, and the settings must have been written into the
    // dialog form as constants, which the text search below confirms.
    EXPECT_EQ(displaySettings().LogFile, 0);
    EXPECT_EQ(displaySettings().EMail, "me@example.com");
    std::string dialog =
        tp.codeModule("ErrKamro").lines(1, tp.codeModule("ErrKamro").countOfLines());
    EXPECT_NE(
        dialog.find("Const ErrKamro_LogFile% = 0\r\nConst ErrKamro_EMail$ = \"me@example.com\""),
        std::string::npos);
}

TEST_F(Wizard, AFinishThatFailsLeavesTheWizardOpen) {
    tp.module("Module1", {"Sub A()", "    x = 1", "End Sub"});
    frmErrorKamro& wizard = open();
    click(wizard, rowOf(wizard.FA->table(), "A"), colLineNo);
    UPs_Ini::Ini_Kamro("ErrorKamro");
    // Written after the wizard was opened, so the failure shows that the name of the original is
    // read when Finish runs.
    UPs_Ini::Ini_PutVar("Dialog", "OrgName", "Gone.frm");
    wizard.cmdNav[3]->click();
    wizard.cmdNav[3]->click();
    ui.expectMessage("Original form '" + testing_support::sourceFolder() +
                     "/resources/Gone.frm' not found!");
    wizard.cmdNav[4]->click();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(shownStep(wizard), 3);
}

TEST_F(Wizard, TheTestWindowLaysTheDialogOutAsTheBoxesSay) {
    twoModules();
    frmErrorKamro& wizard = open();
    wizard.txtHinweis->setPlainText("Line one\nLine two");
    wizard.chkFehler->click();
    wizard.chkCallStack->click();
    // Boxes 0 to 3 belong to the buttons cmdProtokoll of the same index, and boxes 4 to 7 to
    // cmdAblauf 0 to 3. Box 5 therefore hides cmdAblauf[1].
    wizard.chkResume[2]->click();
    wizard.chkResume[5]->click();
    ui.onModal([&](QDialog& window) {
        // The cast to a reference throws if another window was opened, so the checks cannot run on
        // the wrong one.
        auto& test = dynamic_cast<ErrKamroTest&>(window);
        EXPECT_EQ(test.windowTitle(), "TEST:");
        // isVisibleTo asks whether the frame would show if the window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_TRUE(test.framHinweis->isVisibleTo(&test));
        EXPECT_FALSE(test.framFehler->isVisibleTo(&test));
        EXPECT_EQ(test.framHinweis->y(), 0);
        // The frames are stacked without gaps and a hidden one takes no room. Each frame in sight
        // starts where the one above it ends, and the window ends with the last one.
        EXPECT_EQ(test.framInfo->y(), test.framHinweis->height());
        EXPECT_EQ(test.framProtokoll->y(), test.framInfo->y() + test.framInfo->height());
        EXPECT_EQ(test.framCallStack->isVisibleTo(&test), false);
        EXPECT_EQ(test.framAblauf->y(), test.framProtokoll->y() + test.framProtokoll->height());
        EXPECT_EQ(test.height(), test.framAblauf->y() + test.framAblauf->height());
        EXPECT_EQ(test.cmdProtokoll[1]->text(), "&EMail");
        EXPECT_TRUE(test.cmdProtokoll[1]->isVisibleTo(&test));
        EXPECT_FALSE(test.cmdProtokoll[2]->isVisibleTo(&test)) << "Save is off";
        EXPECT_TRUE(test.cmdAblauf[0]->isVisibleTo(&test));
        EXPECT_FALSE(test.cmdAblauf[1]->isVisibleTo(&test));
        EXPECT_EQ(test.lstCallStack->count(), 1);
        EXPECT_EQ(test.lstCallStack->item(0)->text(), "09:26:53 TestOnError_Click()");
        EXPECT_TRUE(test.findChild<QLabel*>("lblComment")->text().contains("Line two"));
        test.cmdAblauf[2]->click();
        EXPECT_FALSE(test.isVisible());
        return test.result();
    });
    wizard.cmdTesten->click();
    EXPECT_EQ(ui.beeps, 1);
}

}  // namespace
