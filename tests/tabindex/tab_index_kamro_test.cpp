// TabKamro and IndexKamro from the button: the checks before the overlay, and what
// the overlay's end writes into the designer.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "support/model_assertions.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "tabindex/form_tabindex.h"
#include "tabindex/kamro_tabindex.h"
#include "vbide/model/component.h"

using testing_support::formFile;
using testing_support::ScopedVBInst;
using testing_support::ScriptedUi;
using testing_support::TestProject;

namespace {

// The apply test replaces lines of this list by position (3, 5, 12, 14 and 22), so a line added or
// removed here shifts what it expects. The order also fixes the tags: 0 and 1 are the two cmdNav
// buttons, 2 is the label.
const std::vector<std::string> kControls = {
    "   Begin VB.CommandButton cmdNav ",
    "      Caption         =   \"<\"",
    "      Height          =   375",
    "      Index           =   0",
    "      Left            =   120",
    "      TabIndex        =   0",
    "      Top             =   120",
    "      Width           =   615",
    "   End",
    "   Begin VB.CommandButton cmdNav ",
    "      Caption         =   \">\"",
    "      Height          =   375",
    "      Index           =   1",
    "      Left            =   840",
    "      TabIndex        =   1",
    "      Top             =   120",
    "      Width           =   615",
    "   End",
    "   Begin VB.Label lblName ",
    "      Caption         =   \"Name\"",
    "      Height          =   255",
    "      Left            =   120",
    "      TabIndex        =   2",
    "      Top             =   600",
    "      Width           =   615",
    "   End",
};

// A form with nothing but a menu has to be refused as having no controls.
const std::vector<std::string> kMenus = {"   Begin VB.Menu mnuFile ",
                                         "      Caption         =   \"&File\"", "   End"};

// Member order matters: ui is built first and destroyed last, so its services are installed while
// the project loads and until it is gone. ide points into tp and is valid only as long as tp
// lives.
struct FormRun {
    ScriptedUi ui;
    TestProject tp;
    vbide::model::Ide* ide = nullptr;

    explicit FormRun(const std::vector<std::string>& controls) {
        tp.form("Form1", formFile("Form1", controls, {"Option Explicit"}));
        ide = &tp.load();
    }
    void select() { ide->selectComponent(tp.project().find("Form1")); }
    // Reads the disk, so edits made in the model show only after the project is saved.
    std::string fileText() { return testing_support::readBytes(tp.path("Form1.frm")); }
};

}  // namespace

// Each refusal has a block of its own, so one ScriptedUi is uninstalled and checked for leftovers
// before the next installs itself. No modal driver is queued, because none of these cases may get
// as far as the overlay. A missing project gives only the message; the other two also beep once.
TEST(TabIndexKamro, RefusesWithoutAFormOrControls) {
    {
        ScriptedUi ui;
        vbide::model::Ide empty;
        ScopedVBInst vbInst(empty);
        ui.expectMessage("No project loaded !");
        Kamro_TabIndex::TabIndexKamro(Kamro_TabIndex::kTabKamro);
        EXPECT_EQ(ui.beeps, 0);
    }
    {
        FormRun run(kControls);
        ScopedVBInst vbInst(*run.ide);
        // The project does hold a form; with nothing selected it does not count as active.
        run.ide->selectComponent(nullptr);
        run.ui.expectMessage("No active form module !");
        Kamro_TabIndex::TabIndexKamro(Kamro_TabIndex::kTabKamro);
        EXPECT_EQ(run.ui.beeps, 1);
    }
    {
        FormRun run(kMenus);
        ScopedVBInst vbInst(*run.ide);
        run.select();
        run.ui.expectMessage("Form has no controls !");
        Kamro_TabIndex::TabIndexKamro(Kamro_TabIndex::kIndexKamro);
        EXPECT_EQ(run.ui.beeps, 1);
    }
}

TEST(TabIndexKamro, CancelWritesNothingAndApplyWritesTheEdits) {
    struct Case {
        const char* what;
        Qt::Key endKey;
        bool written;
    };
    const Case cases[] = {{"Esc", Qt::Key_Escape, false}, {"Enter", Qt::Key_Return, true}};
    for (const Case& c : cases) {
        FormRun run(kControls);
        ScopedVBInst vbInst(*run.ide);
        run.select();
        std::string before = run.fileText();
        // The driver runs inside the TabIndexKamro call below, while the overlay is open, so
        // capturing the loop's variables by reference is fine. What it returns becomes the modal
        // result.
        run.ui.onModal([&](QDialog& window) {
            auto& overlay = dynamic_cast<Form_TabIndex&>(window);
            EXPECT_EQ(overlay.lblIndex.size(), 3u);
            // Index mode: cmdNav(0) becomes the current array, then moves to index 1.
            overlay.tagMouseDown(false, 0, tabindex::kLeftButton);
            // The first click only chose the array. This one moves index 0 to 1, and the member
            // that had 1 takes 0.
            overlay.tagMouseDown(false, 0, tabindex::kLeftButton);
            EXPECT_EQ(overlay.lblIndex[0]->text().toStdString(), "cmdNav (1)");
            EXPECT_EQ(overlay.lblIndex[1]->text().toStdString(), "cmdNav (0)");
            // Tab mode: the label comes first.
            overlay.NeuZeigen(tabindex::kTabMode);
            // The click carries no modifier of its own; it uses the KeyShift this key press leaves
            // behind. Shift must therefore go down before the click and up after it.
            QTest::keyPress(overlay.cmdFocus, Qt::Key_Shift, Qt::ShiftModifier);
            EXPECT_EQ(overlay.model().KeyShift, tabindex::kShiftKey);
            overlay.tagMouseDown(true, 2, tabindex::kLeftButton);
            QTest::keyRelease(overlay.cmdFocus, Qt::Key_Shift);
            EXPECT_EQ(overlay.lblTab[2]->text().toStdString(), " 0 ");
            QTest::keyClick(overlay.cmdFocus, c.endKey);
            return overlay.result();
        });
        Kamro_TabIndex::TabIndexKamro(Kamro_TabIndex::kIndexKamro);
        // Cancelled is VB's True, -1; after Enter it is 0.
        EXPECT_EQ(Kamro_TabIndex::TabIndexCancelled, c.written ? 0 : -1) << c.what;
        EXPECT_EQ(run.ui.beeps, c.written ? 1 : 0) << c.what;
        // Saving after Esc too shows that the model holds no pending edit, not merely that the
        // file was left alone.
        ASSERT_TRUE(run.tp.project().save().empty());
        std::string after = run.fileText();
        if (!c.written) {
            EXPECT_EQ(after, before) << c.what;
            continue;
        }
        // Index swaps between the two buttons, 0 and 1 becoming 1 and 0. Putting the label first
        // turns the tab order 0, 1, 2 into 1, 2, 0.
        std::vector<std::string> expected = kControls;
        expected[3] = "      Index           =   1";
        expected[5] = "      TabIndex        =   1";
        expected[12] = "      Index           =   0";
        expected[14] = "      TabIndex        =   2";
        expected[22] = "      TabIndex        =   0";
        EXPECT_TRUE(testing_support::fileHasBytes(run.tp.path("Form1.frm"),
                                                  formFile("Form1", expected, {"Option Explicit"})))
            << c.what;
    }
}

TEST(TabIndexKamro, ALockedFormGetsOnlyTheLockTestsMessage) {
    FormRun run(kControls);
    ScopedVBInst vbInst(*run.ide);
    run.select();
    ::chmod(run.tp.path("Form1.frm").c_str(), 0444);
    // The file became read-only after loading, so the lock test is what stops the command. With
    // one message queued and no modal driver, a second message or an opened overlay would fail the
    // test.
    run.ui.expectMessage("Module cannot be modified (locked by SourceSafe etc.)\r\n\r\n" +
                         run.tp.path("Form1.frm") + ": the file is read-only");
    Kamro_TabIndex::TabIndexKamro(Kamro_TabIndex::kTabKamro);
}
