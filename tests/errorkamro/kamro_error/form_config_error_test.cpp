/*
 * Checks the window that edits the texts ErrorKamro keeps in the settings file. The fixture stores
 * texts before the window is fetched, a test changes the fields and clicks a button, and block()
 * then reads the stored values back. Command1[2] saves and Command1[3] discards; both hide the
 * window.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "addin/settings/ups_ini.h"
#include "errorkamro/kamro_error/form_config_error.h"
#include "kamro_error_fixture.h"
#include "runtime/forms.h"
#include "services/ups_wizard.h"

namespace {

using kamro_error_testing::ErrorKamroTest;

struct ConfigWindow : ErrorKamroTest {
    // The base constructor has already pointed the settings at a temporary file, so these writes
    // stay there. WWW is left out on purpose of the stored texts, which gives the window one empty
    // field to show.
    ConfigWindow() {
        UPs_Ini::Ini_Kamro("ErrorKamro");
        UPs_Wizard::PutBlocktext("InfoText", "Line one\r\n  Line two");
        UPs_Wizard::PutBlocktext("EMail", "old@example.com");
    }
    // A click only hides the window, so it is unloaded here; otherwise the next test could get it
    // with old field contents.
    ~ConfigWindow() override { runtime::Forms::unload<Form_Config_Error>(); }

    std::string block(const std::string& section) {
        // The selected prefix is shared state that a test may have switched, so it is chosen again
        // before each read.
        UPs_Ini::Ini_Kamro("ErrorKamro");
        return UPs_Wizard::HoleBlocktext(section);
    }
};

TEST_F(ConfigWindow, ShowsTheTextsAndSavesThemOnOk) {
    UPs_Ini::Ini_Kamro("Switch");  // the window selects its own prefix
    Form_Config_Error& window = runtime::Forms::get<Form_Config_Error>();
    EXPECT_EQ(window.windowTitle(), "ErrorKamro - Configuration");
    EXPECT_EQ(window.txtHinweis->toPlainText(), "Line one\n  Line two");
    EXPECT_EQ(window.txtEMail->text(), "old@example.com");
    EXPECT_EQ(window.txtWWW->text(), "");
    EXPECT_EQ(window.Command1[2]->toolTip(), "Exit and save");
    EXPECT_EQ(window.Command1[3]->toolTip(), "Exit WITHOUT save");

    // The bare LF typed here is stored as CR LF, and the quotes are stored as they are. EMail is
    // not touched and must still come through the save unchanged.
    window.txtHinweis->setPlainText("New text\n\"quoted\"");
    window.txtWWW->setText("https://example.com");
    window.show();
    window.Command1[2]->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(block("InfoText"), "New text\r\n\"quoted\"");
    EXPECT_EQ(block("EMail"), "old@example.com");
    EXPECT_EQ(block("WWW"), "https://example.com");
}

TEST_F(ConfigWindow, CancelKeepsTheSettings) {
    Form_Config_Error& window = runtime::Forms::get<Form_Config_Error>();
    window.txtEMail->setText("new@example.com");
    window.show();
    window.Command1[3]->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(block("EMail"), "old@example.com");
}

}  // namespace
