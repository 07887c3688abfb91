/*
 * Follows the add-in through connection, clicks and disconnection. Connecting builds the toolbar
 * from the button table and the stored mask and place, sets the file paths and loads the hidden
 * windows; disconnecting stores the place, removes the bar and unloads the windows. A click looks
 * up its command in the shared command table and runs it under BusyFlag, so tests can replace
 * commands after connecting. The remaining tests let the real commands run up to their first
 * message or window.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "addin/form_vbp_config.h"
#include "addin/settings/vbkamro_registry.h"
#include "addin/vbp_addin.h"
#include "addin_fixture.h"
#include "errorkamro/dialog/errkamro.h"
#include "runtime/forms.h"
#include "runtime/settings/program_settings.h"
#include "runtime/ui.h"
#include "services/app_object.h"
#include "services/prozbalken.h"
#include "support/non_ascii_names.h"
#include "vbide/model/ide.h"

namespace {

// What one toolbar button should look like. The face is square, so one number gives both sides.
struct ExpectedButton {
    int number;
    const char* caption;
    const char* shortcut;
    const char* tag;
    int helpContext;
    int faceSize;
};

// The numbers are positions on the toolbar and also the bits of the visibility mask. Tag "-1"
// marks the buttons 3, 4, 6 and 11, the same four whose rows have a settings button in the
// configuration window.
constexpr ExpectedButton kButtons[] = {
    {1, "VBKamro Help/Configuration", "", "0", 0, 18},
    {2, "RemKamro", "Ctrl+Alt+R", "0", 1000, 16},
    {3, "CommentKamro", "Ctrl+Alt+C", "-1", 2000, 16},
    {4, "CodeKamro", "Ctrl+Alt+D", "-1", 2500, 16},
    {5, "KeyKamro", "", "0", 3000, 32},
    {6, "SwitchKamro", "Ctrl+Alt+S", "-1", 4000, 16},
    {7, "SourcePrintKamro", "", "0", 9000, 16},
    {8, "FormPrintKamro", "", "0", 10000, 16},
    {9, "TabKamro", "", "0", 7000, 16},
    {10, "IndexKamro", "", "0", 8000, 16},
    {11, "ErrorKamro", "", "-1", 11000, 16},
    {12, "MenuKamro", "", "0", 12000, 16},
};

// Asked at run time, because the width depends on the platform the tests run on.
int screenWidth() {
    return QGuiApplication::primaryScreen()->geometry().width();
}

TEST_F(AddInTest, ConnectionBuildsTheToolbarFromTheButtonTable) {
    connect();

    ASSERT_NE(toolbar(), nullptr);
    EXPECT_TRUE(toolbar()->visible());
    EXPECT_TRUE(ide->bars().find("VBKamro")->isTemporary());
    // Twenty controls are created although the table fills twelve; a failure here stops the test
    // before it asks for buttons that do not exist.
    ASSERT_EQ(toolbar()->controls().count(), 20);
    for (const ExpectedButton& expected : kButtons) {
        SCOPED_TRACE(expected.caption);
        vbide::CommandBarButton& b = button(expected.number);
        EXPECT_EQ(b.caption(), expected.caption);
        EXPECT_EQ(b.shortcutText(), expected.shortcut);
        EXPECT_EQ(b.tag(), expected.tag);
        EXPECT_EQ(b.helpContextId(), expected.helpContext);
        EXPECT_TRUE(b.visible());
        // The separator stands before button 2 and sets the help button apart from the tools.
        EXPECT_EQ(b.beginGroup(), expected.number == 2);
        // The cast throws if the face holds something other than a QImage, so it checks the type
        // along with the size.
        EXPECT_EQ(std::any_cast<QImage>(b.face()).size(),
                  QSize(expected.faceSize, expected.faceSize));
        EXPECT_EQ(b.index(), expected.number);
    }
    // The spare buttons stay hidden although the default mask has bits set for 13 to 19.
    for (int n = 13; n <= 20; ++n) {
        EXPECT_EQ(button(n).caption(), "");
        EXPECT_FALSE(button(n).visible()) << n;
    }
    // The faces went through the clipboard; the last one stays there.
    EXPECT_EQ(ui.clipboardImage, std::any_cast<QImage>(button(12).face()));
}

TEST_F(AddInTest, ConnectionSetsUpTheAddInsFilesAndVersion) {
    connect();

    std::string folder = addInFolder() + "\\";
    EXPECT_EQ(App().Path, addInFolder());
    EXPECT_EQ(App().EXEName, "vbkamro");
    EXPECT_EQ(App().HelpFile, folder + "VBKAMRO5.HLP");
    // Built from the folder and EXEName, not from the library's file name: "libvbkamro.so" is
    // stored as "vbkamro.DLL".
    EXPECT_EQ(runtime::getSetting("VBKamro", "DLL", "Path"), folder + "vbkamro.DLL");
    EXPECT_EQ(runtime::Forms::get<ErrKamro>().lblProgInfo->text(), "VBKamro 5.0e Rev. 5.0.1");
    // The hidden configuration window and the parked progress window exist from now on.
    ASSERT_TRUE(runtime::Forms::isLoaded<Form_VBP_Config>());
    // The check that it is loaded has to come first, since get would load the window itself.
    EXPECT_FALSE(runtime::Forms::get<Form_VBP_Config>().isVisible());
    EXPECT_TRUE(runtime::Forms::isLoaded<ProzBalken>());
}

TEST_F(AddInTest, AnAddInInstalledUnderNonAsciiFoldersFindsItsFiles) {
    // Runs the whole cycle once per name, each in a subfolder of its own with copies of the two
    // files.
    for (const std::string& name : {testing_support::kChineseName, testing_support::kUmlautName}) {
        std::string installed = addInFolder() + "/" + name;
        QDir().mkpath(QString::fromStdString(installed));
        for (const char* file : {"VBKAMRO5.INI", "VBKAMRO5.HLP"})
            QFile::copy(QString::fromStdString(addInFile(file)),
                        QString::fromStdString(installed + "/" + file));
        // Has to come before connect(), which derives the paths from it.
        vbp_AddIn::setAddInLibrary(installed + "/libvbkamro.so");

        connect();  // no "Please re-install": the help book is found
        EXPECT_EQ(App().Path, installed);
        EXPECT_EQ(runtime::getSetting("VBKamro", "DLL", "Path"), installed + "\\vbkamro.DLL");
        // Takes the toolbar away; otherwise the second round would find it and report that it
        // already exists.
        disconnect();
    }
}

TEST_F(AddInTest, SecondConnectionFindsTheToolbarAndBindsNothing) {
    connect();
    int runs = 0;
    // Counts the runs, so a second binding to the same button would show as 2 or as a beep.
    command_table::command(2).run = [&] { ++runs; };

    Connect second;
    ui.expectMessage("A toolbar named 'VBKamro' already exists !");
    // Goes to the same IDE object, where the first connection's toolbar still stands.
    second.onConnection(*ide, vbide::ConnectMode::AfterStartup);

    int bars = 0;
    for (vbide::CommandBar& bar : ide->commandBars())
        bars += bar.name() == "VBKamro";
    EXPECT_EQ(bars, 1);
    click(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ui.beeps, 0);

    // It has no toolbar of its own to put away, but it unloads the windows.
    second.onDisconnection(vbide::DisconnectMode::UserClosed);
    EXPECT_NE(toolbar(), nullptr);
    // The windows are shared by both connections, so the first one loses them too.
    EXPECT_EQ(runtime::Forms::count(), 0);
}

TEST_F(AddInTest, MaskZeroHidesEveryButton) {
    // Zero is a stored value like others and does not fall back to the default mask. Even button 1
    // disappears.
    vbkamro_registry::saveVisibleButtons(0);
    connect();

    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(button(n).visible()) << n;
}

TEST_F(AddInTest, MaskBitsShowTheirButtons) {
    // Bits 1, 6 and 11 make 2 + 64 + 2048 = 2114.
    vbkamro_registry::saveVisibleButtons((1 << 1) | (1 << 6) | (1 << 11));
    connect();

    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(button(n).visible(), n == 1 || n == 6 || n == 11) << n;
}

TEST_F(AddInTest, StoredPlaceIsTakenAndALeftBeyondTheScreenEndsFlushRight) {
    // Position 4 is the floating bar; row index 2 and top 130 come back unchanged, only the left
    // is corrected.
    vbkamro_registry::saveToolbarPlace(4, screenWidth() + 500, 2, 130);
    connect();

    EXPECT_EQ(toolbar()->position(), vbide::BarPosition::Floating);
    EXPECT_EQ(toolbar()->rowIndex(), 2);
    EXPECT_EQ(toolbar()->top(), 130);
    // The correction depends on the bar's width, so the right edge is compared and not a fixed
    // left.
    EXPECT_EQ(toolbar()->left() + toolbar()->width(), screenWidth());
}

TEST_F(AddInTest, MissingHelpFileAsksForReinstallationAndStillConnects) {
    removeHelpFile();
    // Has to be announced before connect(), which shows the message while it runs.
    ui.expectMessage("Please re-install VBKamro\r\n\r\nHelp File not found!");
    connect();

    ASSERT_NE(toolbar(), nullptr);
    int runs = 0;
    command_table::command(11).run = [&] { ++runs; };
    // The message does not end the connection: the buttons are there and bound.
    click(11);
    EXPECT_EQ(runs, 1);
}

TEST_F(AddInTest, DisconnectionStoresThePlaceRemovesTheBarAndUnloadsTheWindows) {
    connect();
    // Moved after connecting, so the stored values can only come from the disconnection. Position
    // Bottom is stored as 3.
    toolbar()->setPosition(vbide::BarPosition::Bottom);
    toolbar()->setLeft(40);
    toolbar()->setRowIndex(1);
    toolbar()->setTop(26);
    click(1);  // the configuration window
    // Makes the zero after the disconnection meaningful: there were windows to unload.
    ASSERT_GT(runtime::Forms::count(), 0);

    disconnect();

    EXPECT_EQ(toolbar(), nullptr);
    EXPECT_EQ(runtime::Forms::count(), 0);
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "Position"), "3");
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "Left"), "40");
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "RowIndex"), "1");
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "Top"), "26");

    // Closes the circle: the new toolbar takes its place from what the old one stored.
    connect();
    EXPECT_EQ(toolbar()->position(), vbide::BarPosition::Bottom);
    EXPECT_EQ(toolbar()->left(), 40);
}

TEST_F(AddInTest, ButtonsRunTheirTools) {
    connect();
    std::vector<std::string> ran;
    // The inner lambda copies name, because the parameter is gone when record returns; ran is a
    // local of the test and can be captured by reference.
    auto record = [&](const char* name) { return [&ran, name] { ran.push_back(name); }; };
    command_table::command(2).run = record("RemKamro");
    command_table::command(3).run = record("CmntKamro_Main");
    command_table::command(4).run = record("CodeKamro_Main");
    command_table::command(6).run = record("SwitchKamro");
    command_table::command(7).run = record("SourcePrintKamro");
    command_table::command(8).run = record("FormPrintKamro");
    command_table::command(9).run = record("TabIndexKamro 1");
    command_table::command(10).run = record("TabIndexKamro 2");
    command_table::command(11).run = record("ErrorKamro");
    command_table::command(12).run = record("MenueKamro");

    // Buttons 1 and 5 open windows that stay open and have tests of their own.
    for (int n : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12})
        click(n);

    EXPECT_EQ(ran, (std::vector<std::string>{"RemKamro", "CmntKamro_Main", "CodeKamro_Main",
                                             "SwitchKamro", "SourcePrintKamro", "FormPrintKamro",
                                             "TabIndexKamro 1", "TabIndexKamro 2", "ErrorKamro",
                                             "MenueKamro"}));
    // The flag is released after the last command, or the next click would only beep.
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
}

TEST_F(AddInTest, ButtonTwelveShowsTheMenuEditor) {
    connect();
    ui.onModal([](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "MenuKamro");
        // Closes the modal window at once; without an answer the click could not return.
        return QDialog::Rejected;
    });
    click(12);
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
}

TEST_F(AddInTest, ButtonSevenPrintsSource) {
    connect();
    // The project has only Module1 and no code window was opened, so the command ends with this
    // message and one beep.
    ui.expectMessage("No active code module !");
    click(7);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
}

TEST_F(AddInTest, ButtonEightPrintsForms) {
    connect();
    // Module1 is a plain module, so there is no form to offer.
    ui.expectMessage("Active project contains no forms!");
    click(8);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
}

TEST_F(AddInTest, ButtonsNineAndTenNeedAFormDesigner) {
    connect();
    // With no component selected there is no designer, and both buttons stop at the same message.
    // Each beeps once, which makes the two beeps below.
    ide->selectComponent(nullptr);
    for (int number : {9, 10}) {
        ui.expectMessage("No active form module !");
        click(number);
    }
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
}

TEST_F(AddInTest, ButtonOneShowsTheConfigurationWindowModeless) {
    connect();
    click(1);

    EXPECT_TRUE(runtime::Forms::get<Form_VBP_Config>().isVisible());
    EXPECT_FALSE(runtime::Forms::get<Form_VBP_Config>().isModal());
    // The command returns as soon as the window shows, so an open configuration window does not
    // block the other buttons.
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
}

// A window that stands in for the KeyKamro window.
class KeyWindow : public QWidget {};

TEST_F(AddInTest, KeyKamroButtonOpensAndThenClosesItsWindow) {
    connect();
    command_table::command(5).run = [] {
        // get loads the window when it is not loaded yet, so the same command serves for opening
        // and closing.
        command_table::toggleWindow(&runtime::Forms::get<KeyWindow>());
    };

    click(5);
    ASSERT_TRUE(runtime::Forms::isLoaded<KeyWindow>());
    EXPECT_TRUE(runtime::Forms::get<KeyWindow>().isVisible());

    click(5);
    // The second click unloads the window and does not just hide it.
    EXPECT_FALSE(runtime::Forms::isLoaded<KeyWindow>());
}

TEST_F(AddInTest, CommandDuringARunningCommandOnlyBeeps) {
    connect();
    int inner = 0;
    command_table::command(3).run = [&] { ++inner; };
    command_table::command(7).run = [&] {
        EXPECT_TRUE(vbp_AddIn::BusyFlag);
        // BusyFlag is set here, so this click beeps and returns without running command 3.
        click(3);  // as a click while the tool's modal window is open
    };

    click(7);

    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
    // The refused click was dropped, not queued: inner is still 0 before this one and 1 after it.
    click(3);
    EXPECT_EQ(inner, 1);
}

}  // namespace
