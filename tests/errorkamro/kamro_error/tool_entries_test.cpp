/*
 * Checks that the entries ErrorKamro and Form_Config_Error of toolEntries() reach the tool's run
 * and its settings window.
 */
#include "addin/tool_entries.h"
#include "errorkamro/kamro_error/form_config_error.h"
#include "kamro_error_fixture.h"
#include "runtime/forms.h"
#include "services/vb_inst.h"

namespace {

using kamro_error_testing::ErrorKamroTest;

TEST_F(ErrorKamroTest, CommandElevenRunsErrorKamro) {
    vbide::model::Ide empty;
    // Passes the address of a local, so the object has to live until the call below has returned.
    setVBInst(&empty);
    ui.expectMessage("No project loaded !");
    toolEntries().ErrorKamro();
}

TEST_F(ErrorKamroTest, TheSettingsButtonOfRowElevenOpensTheErrorKamroSettings) {
    ui.onModal([](QDialog& window) {
        EXPECT_NE(dynamic_cast<Form_Config_Error*>(&window), nullptr);
        return int{QDialog::Rejected};
    });
    toolEntries().Form_Config_Error();
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_Config_Error>());
}

}  // namespace
