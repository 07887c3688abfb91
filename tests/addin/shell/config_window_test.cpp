/*
 * Checks the configuration window against the toolbar it describes. The rows take their texts from
 * the buttons, and a click on a check box changes both the button and the stored mask, which the
 * next connection reads. The command buttons hide the window, show the About box and ask for help.
 * The tests click the real widgets, while the scripted services record web addresses, sent keys
 * and help topics.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "addin/form_vbp_config.h"
#include "addin/form_vbp_info_usa.h"
#include "addin/settings/vbkamro_registry.h"
#include "addin_fixture.h"
#include "runtime/forms.h"

namespace {

class ConfigWindowTest : public AddInTest {
protected:
    // Fetches the window again at each call, because a disconnection unloads it and an older
    // reference would dangle.
    Form_VBP_Config& config() { return runtime::Forms::get<Form_VBP_Config>(); }
};

TEST_F(ConfigWindowTest, RowsFollowTheToolbarButtons) {
    connect();
    Form_VBP_Config& window = config();

    EXPECT_EQ(window.windowTitle(), "VBKamro - Configuration");
    for (int n = 2; n <= 12; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(window.Chk_Kamro[n], nullptr);
        EXPECT_EQ(window.Chk_Kamro[n]->text().toStdString(), button(n).caption());
        EXPECT_EQ(window.lbl_HotKey[n]->text().toStdString(), button(n).shortcutText());
        EXPECT_TRUE(window.Chk_Kamro[n]->isChecked());
        bool hasSettings = n == 3 || n == 4 || n == 6 || n == 11;
        // isVisibleTo asks whether the button would show if the window did; isVisible would be
        // false throughout, as the window is still hidden.
        EXPECT_EQ(window.cmd_Config[n]->isVisibleTo(&window), hasSettings);
    }
    for (int n = 13; n <= 20; ++n)
        EXPECT_EQ(window.Chk_Kamro[n], nullptr) << n;
    // Button 1 opens this window and has no row in which to untick it.
    EXPECT_EQ(window.Chk_Kamro[1], nullptr);
    // The command buttons stand one row pitch below the last row.
    int pitch = window.Chk_Kamro[3]->y() - window.Chk_Kamro[2]->y();
    // Measured from the top of row 12, so two pitches leave the space of one row free.
    EXPECT_EQ(window.Command1[0]->y(), window.Chk_Kamro[12]->y() + 2 * pitch);
}

TEST_F(ConfigWindowTest, UntickingSwitchKamroHidesItsButtonAtOnceAndAfterReconnecting) {
    connect();
    config().Chk_Kamro[6]->click();

    EXPECT_FALSE(button(6).visible());
    EXPECT_TRUE(button(5).visible());
    // Button n has bit n. Without bit 6, worth 64, the mask 1048575 becomes 1048511.
    EXPECT_EQ(vbkamro_registry::visibleButtons(), 1048575 & ~(1 << 6));

    // The new connection builds the toolbar from the stored mask, so this shows that the click was
    // saved and not just applied.
    disconnect();
    connect();
    EXPECT_FALSE(button(6).visible());
    EXPECT_FALSE(config().Chk_Kamro[6]->isChecked());

    config().Chk_Kamro[6]->click();
    EXPECT_TRUE(button(6).visible());
    EXPECT_EQ(vbkamro_registry::visibleButtons(), 1048575);
}

TEST_F(ConfigWindowTest, SettingsButtonOpensTheToolsWindow) {
    connect();
    int opened = 0;
    // Replaced after connecting and still effective, so the window looks the command up when
    // clicked. The fixture's destructor restores it.
    command_table::command(6).showSettings = [&] { ++opened; };

    config().cmd_Config[6]->click();

    EXPECT_EQ(opened, 1);
}

TEST_F(ConfigWindowTest, CloseOnlyHidesTheWindow) {
    connect();
    config().show();
    config().Command1[0]->click();

    EXPECT_FALSE(config().isVisible());
    // The window stays loaded, so it can be shown again without being rebuilt.
    EXPECT_TRUE(runtime::Forms::isLoaded<Form_VBP_Config>());
}

TEST_F(ConfigWindowTest, AboutShowsTheVersionAndGoesToTheWeb) {
    connect();
    std::string version;
    // Runs in place of the user while the About box is modal. The version is copied out because
    // the box is unloaded by the time the click returns.
    ui.onModal([&](QDialog& window) {
        auto& about = dynamic_cast<Form_VBP_Info_USA&>(window);
        EXPECT_EQ(about.windowTitle(), "About VBKamro");
        version = about.lblVersion->text().toStdString();
        about.cmdWeb->click();
        about.cmdOK->click();
        return 0;
    });

    config().Command1[1]->click();

    EXPECT_EQ(version, "5.0 Rev. 5.0.1");
    EXPECT_EQ(ui.opened, (std::vector<std::string>{"https://vbkamro.example"}));
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_VBP_Info_USA>());
}

TEST_F(ConfigWindowTest, HelpOpensTheTopicOfTheControlOrTheWindow) {
    connect();
    config().Command1[2]->click();
    // The help button only sends the key F1, which the scripted services record and do not
    // deliver. The real key presses follow below.
    EXPECT_EQ(ui.sentKeys, (std::vector<std::string>{"{F1}"}));

    QTest::keyClick(config().Chk_Kamro[6], Qt::Key_F1);
    QTest::keyClick(config().Command1[0], Qt::Key_F1);

    std::string book = addInFolder() + "\\VBKAMRO5.HLP";
    // The check box has a topic of its own, the same 4000 as its toolbar button; the command
    // button has none and falls back to the topic of the window.
    EXPECT_EQ(ui.helpShown, (std::vector<std::pair<std::string, int>>{
                                {book, 4000}, {book, Form_VBP_Config::kHelpContext}}));
}

}  // namespace
