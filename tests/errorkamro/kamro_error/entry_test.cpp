/*
 * Runs ErrorKamro() as a whole, with every message box and the modal wizard answered by a script.
 * The first tests cover the ways it ends before the wizard opens: no project, a locked module, no
 * code. The others look at the wizard while it is open and check where its contents come from,
 * which is the settings file, or the project's own dialog form when there is one. Messages and the
 * modal handler have to be scripted before ErrorKamro() is called, because the call returns only
 * after the dialogs are over.
 */
#include <sys/stat.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "addin/settings/ups_ini.h"
#include "addin/settings/vbkamro_registry.h"
#include "errorkamro/kamro_error/frm_error_kamro.h"
#include "kamro_error_fixture.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "services/ups_wizard.h"
#include "support/scoped_vb_inst.h"

namespace {

using kamro_error_testing::ErrorKamroTest;
using kamro_error_testing::rowOf;
using testing_support::readBytes;
using namespace Kamro_Error;

// Uses no fixture, since the IDE here must be the add-in's instance and yet hold no project.
TEST(ErrorKamroEntry, WithoutAProjectSaysSo) {
    kamro_error_testing::NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    vbide::model::Ide ide;
    testing_support::ScopedVBInst vbInst(ide);
    ui.expectMessage("No project loaded !");
    ErrorKamro();
}

TEST_F(ErrorKamroTest, ALockedModuleAsksWhetherToGoOn) {
    tp.module("Module1", {"Sub A()", "    x = 1", "End Sub"});
    load();
    ::chmod(tp.path("Module1.bas").c_str(), 0444);
    // Two messages come in this order: the list of locked files with the reason for each, then the
    // question. Answering No must end the run before a wizard is loaded.
    ui.expectMessage(
        "At least one module in current project cannot be modified (locked by SourceSafe "
        "etc.)\r\n\r\n" +
        tp.path("Module1.bas") + ": the file is read-only");
    ui.expectMessage("Would you like to modify the project ?", runtime::vbNo);
    ErrorKamro();
    EXPECT_FALSE(runtime::Forms::isLoaded<frmErrorKamro>());
}

TEST_F(ErrorKamroTest, AProjectWithoutCodeGetsNoWizard) {
    // A module with only an option and a constant has no procedure, so it counts as having no
    // code.
    tp.module("Module1", {"Option Explicit", "Public Const A = 1"});
    load();
    ui.expectMessage("Active project has no modules containing code !");
    ErrorKamro();
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_FALSE(runtime::Forms::isLoaded<frmErrorKamro>());
}

TEST_F(ErrorKamroTest, ShowsTheScannedProjectWithTheTextsOfTheSettingsFile) {
    tp.module("Module1", {"Sub A()", "    x = 1", "End Sub"}).type("OleDll");
    load();
    // Selects the ErrorKamro prefix in the settings file; the texts stored next go under it.
    UPs_Ini::Ini_Kamro("ErrorKamro");
    UPs_Wizard::PutBlocktext("InfoText", "Call us\r\n  at once");
    UPs_Wizard::PutBlocktext("WWW", "https://example.com");
    vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::ErrorKamro, true);
    // The checks sit in this handler because the wizard exists only while ErrorKamro() is running;
    // afterwards it is unloaded.
    ui.onModal([&](QDialog& window) {
        auto& wizard = dynamic_cast<frmErrorKamro&>(window);
        EXPECT_EQ(wizard.windowTitle(), "ErrorKamro [Project1]");
        EXPECT_EQ(wizard.currentStep(), 1);
        EXPECT_GT(rowOf(wizard.FA->table(), "A"), 0);
        // The settings file holds line breaks as CR LF, while the Qt text box gives back a bare
        // LF. The two leading blanks must survive.
        EXPECT_EQ(wizard.txtHinweis->toPlainText(), "Call us\n  at once");
        EXPECT_EQ(wizard.txtWWW->text(), "https://example.com");
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(wizard.chkResume[i]->isChecked()) << i;
        EXPECT_FALSE(wizard.chkResume[7]->isChecked()) << "no End in a DLL";
        EXPECT_FALSE(wizard.chkResume[7]->isEnabled());
        // Leaves the wizard through a button without applying anything, so the module is expected
        // unchanged below.
        wizard.cmdNav[1]->click();
        return wizard.result();
    });
    ErrorKamro();
    EXPECT_FALSE(runtime::Forms::isLoaded<frmErrorKamro>());
    EXPECT_TRUE(testing_support::moduleHasLines(tp.codeModule("Module1"),
                                                {"Sub A()", "    x = 1", "End Sub"}));
}

TEST_F(ErrorKamroTest, ShowsTheSettingsOfTheProjectsDialogForm) {
    std::string form = readBytes(testing_support::sourceFolder() + "/resources/ErrKamroDialog.frm");
    // Both replacements keep to the section's constants and change one flag and one text, so that
    // the form differs from the defaults as well as from the settings file.
    form.replace(form.find("ErrKamro_cmd_Print% = 1"), 23, "ErrKamro_cmd_Print% = 0");
    form.replace(form.find("ErrKamro_Comment$ = \"\""), 22, "ErrKamro_Comment$ = \"Ours\"");
    tp.module("Module1", {"Sub A()", "    x = 1", "End Sub"}).form("Project1_ErrKamroDialog", form);
    load();
    UPs_Ini::Ini_Kamro("ErrorKamro");
    // This text must lose against the one in the form.
    UPs_Wizard::PutBlocktext("InfoText", "From the settings file");
    ui.onModal([&](QDialog& window) {
        auto& wizard = dynamic_cast<frmErrorKamro&>(window);
        EXPECT_EQ(wizard.txtHinweis->toPlainText(), "Ours");
        // The first box follows ErrKamro_cmd_Print, set to 0 above. The last one is free here
        // because the project is not made a DLL as in the test before.
        EXPECT_FALSE(wizard.chkResume[0]->isChecked());
        EXPECT_TRUE(wizard.chkResume[7]->isChecked());
        EXPECT_TRUE(wizard.chkResume[7]->isEnabled());
        // The dialog form's own module must not be offered in the grid as code to work on.
        EXPECT_EQ(rowOf(wizard.FA->table(), "ErrKamro"), -1);
        return QDialog::Rejected;
    });
    ErrorKamro();
}

}  // namespace
