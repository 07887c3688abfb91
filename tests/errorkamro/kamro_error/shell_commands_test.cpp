/*
 * Checks that number 11 in the command table leads to ErrorKamro, both for the menu command and
 * for its settings button.
 */
#include "addin/command_table.h"
#include "addin/vbp_addin.h"
#include "errorkamro/kamro_error/form_config_error.h"
#include "kamro_error_fixture.h"
#include "runtime/forms.h"

namespace {

using kamro_error_testing::ErrorKamroTest;

TEST_F(ErrorKamroTest, CommandElevenRunsErrorKamro) {
    vbide::model::Ide empty;
    vbInst.emplace(empty);
    ui.expectMessage("No project loaded !");
    vbp_AddIn::AddIn_MenuHandler_All(11);
}

TEST_F(ErrorKamroTest, TheSettingsButtonOfRowElevenOpensTheErrorKamroSettings) {
    ui.onModal([](QDialog& window) {
        EXPECT_NE(dynamic_cast<Form_Config_Error*>(&window), nullptr);
        return int{QDialog::Rejected};
    });
    // The handler set above must be in place before this call opens the window, which must be
    // unloaded again afterwards.
    command_table::command(11).showSettings();
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_Config_Error>());
}

}  // namespace
