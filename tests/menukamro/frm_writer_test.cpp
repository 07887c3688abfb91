// The writer of the menu block: the emitted lines, a new form file, and the replacement of
// the menu of an existing file, which keeps every byte outside the menu blocks.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>

#include "menu_fixture.h"
#include "menukamro/kamro_menue_ups1.h"
#include "support/files.h"
#include "support/model_assertions.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"

namespace {

using namespace Kamro_Menue_UPs1;
using menu_testing::describe;
using menu_testing::Files;
using menu_testing::formText;
using menu_testing::item;
using menu_testing::Menu;
using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::readBytes;

// The default of -1 gives the "VB.Menu" blocks of the newer dialect, and 0 gives the plain "Menu"
// of the old one.
std::vector<std::string> emitted(const Menu& menu, std::int16_t vbDialect = -1) {
    std::vector<std::string> out;
    Save_Menu_Zeilen(out, menu.list, menu.count, vbDialect);
    return out;
}

// Changes its own copy, so an item can be wrapped right inside a menu's initializer list.
MenType withShortcut(MenType line, const std::string& code) {
    line.Shortcut = code;
    return line;
}

TEST(Save_Menu_Zeilen, WritesMenuBlocksAndTheFormsEnd) {
    // mnuOpen is the last item and stands at level 2, so three Ends follow: its own, that of
    // mnuFile and that of the form.
    Menu fileOpen{item(1, "mnuFile", "&File"), withShortcut(item(2, "mnuOpen", "&Open"), "^O")};
    EXPECT_EQ(emitted(fileOpen), (std::vector<std::string>{
                                     "   Begin VB.Menu mnuFile", "      Caption = \"&File\"",
                                     "      Begin VB.Menu mnuOpen", "         Caption = \"&Open\"",
                                     "         Shortcut = ^O", "      End", "   End", "End"}));
    // Two items at the same level: the first block must be closed before the second begins. An
    // empty caption is still written, as a pair of quotes.
    EXPECT_EQ(
        emitted(Menu{item(1, "mnuA", ""), item(1, "mnuB", "B")}, 0),
        (std::vector<std::string>{"   Begin Menu mnuA", "      Caption = \"\"", "   End",
                                  "   Begin Menu mnuB", "      Caption = \"B\"", "   End", "End"}));
    // Without items, the form's End still has to come out, since it belongs to the emitted lines.
    EXPECT_EQ(emitted(Menu{}), std::vector<std::string>{"End"});
}

TEST(Save_Menu_Zeilen, WritesThePropertiesThatDifferFromANewLineInTheirOrder) {
    // The blanks around the name, the caption and the shortcut must be gone in the output. The
    // fields are set in another order than the one expected, so the order has to come from the
    // writer. mnuTop leaves its other fields untouched and gets a Caption line only.
    MenType every = item(2, " mnuAll ", "All");
    every.Caption = "  \"All\"  ";
    every.Visible = 0;
    every.Enabled = 0;
    every.Index = 2;
    every.HelpContextID = 17;
    // Checked and WindowList are set to 1 but written as -1, the Basic value for True.
    every.Checked = 1;
    every.Shortcut = " {F5} ";
    every.Tag = "\"t\"";
    every.WindowList = 1;
    every.NegotiatePosition = 3;
    EXPECT_EQ(
        emitted(Menu{item(1, "mnuTop", "Top"), every}),
        (std::vector<std::string>{
            "   Begin VB.Menu mnuTop", "      Caption = \"Top\"", "      Begin VB.Menu mnuAll",
            "         Caption = \"All\"", "         Checked = -1", "         Enabled = 0",
            "         HelpContextID = 17", "         Index = 2", "         Shortcut = {F5}",
            "         Tag = \"t\"", "         Visible = 0", "         WindowList = -1",
            "         NegotiatePosition = 3", "      End", "   End", "End"}));
}

TEST(New_Menu_FRM, WritesAFormOfTheOldDialectHoldingOnlyTheMenu) {
    testing_support::ScriptedUi ui;
    Files files;
    std::string path = files.path("New.frm");
    ui.expectMessage("The new form\r'" + path + "'\rwas created successfully !");
    Menu menu{item(1, "mnuFile", "&File"), item(2, "mnuOpen", "&Open"), item(1, "mnuHelp", "?")};
    // The file does not exist yet, so it is created without a question. The number in the form's
    // name is the clock in seconds since midnight: 9 * 3600 + 26 * 60 + 53 = 34013.
    EXPECT_EQ(Save_Menu_File(path, menu.list, menu.count), SaveResult::Saved);
    // The clock of the scripted services stands at 09:26:53.
    EXPECT_TRUE(fileHasBytes(
        path, crlfLines({"VERSION 2.00", "Begin Form X34013", "   Begin Menu mnuFile",
                         "      Caption = \"&File\"", "      Begin Menu mnuOpen",
                         "         Caption = \"&Open\"", "      End", "   End",
                         "   Begin Menu mnuHelp", "      Caption = \"?\"", "   End", "End"})));
}

// A form of the IDE with a control after its menu, code and Windows-1252 bytes.
const std::vector<std::string> kControls = {"   Begin VB.CommandButton cmdOK ",
                                            "      Caption         =   \"\xC4nderung\"", "   End"};
// Holds a submenu, so removing the block has to go on to the matching End and not stop at the
// first one.
const std::vector<std::string> kOldMenu = {"   Begin VB.Menu mnuOld ",
                                           "      Caption         =   \"\xB5ld\"",
                                           "      Begin VB.Menu mnuOldSub ",
                                           "         Caption         =   \"Sub\"",
                                           "      End",
                                           "   End"};
const std::vector<std::string> kTimer = {"   Begin VB.Timer Timer1 ",
                                         "      Interval        =   100", "   End"};

// The parts stand in the file in the order given, so {kControls, kNewMenu} describes a form whose
// menu comes last.
std::string formWith(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return formText(lines);
}

// The item of the fixture in the writer's layout, without the trailing blank and the padding of
// the blocks above. Comparing bytes therefore also shows whether a kept block was rewritten.
const std::vector<std::string> kNewMenu = {"   Begin VB.Menu mnuNew", "      Caption = \"N\"",
                                           "   End"};

struct ReplaceTest : ::testing::Test {
    // Writes the file anew before saving, so each call starts from the given bytes and takes the
    // path of replacing, not that of creating a form.
    SaveResult save(const std::string& bytes) {
        files.write("Form1.frm", bytes);
        return Save_Menu_File(path, menu.list, menu.count);
    }
    // Taken from the code under test; the wording itself is pinned once, in the test where the
    // user declines.
    std::string question() const { return replaceMenuQuestion(path); }
    std::string success() const {
        return "The form\r'" + path + "'\rwas successfully equipped with a new menu";
    }

    testing_support::ScriptedUi ui;
    Files files;
    Menu menu{item(1, "mnuNew", "N")};
    // Must stay below files, because members are initialized in the order of their declaration and
    // this one uses it.
    std::string path = files.path("Form1.frm");
};

TEST_F(ReplaceTest, AFormWithoutMenuGetsOneBeforeItsEndWithoutAQuestion) {
    ui.expectMessage(success());
    // Menu_Modified is a global, so it is set to "modified" first; the 0 afterwards then comes
    // from the save.
    Menu_Modified = -1;
    EXPECT_EQ(save(formWith({kControls})), SaveResult::Saved);
    EXPECT_TRUE(fileHasBytes(path, formWith({kControls, kNewMenu})));
    EXPECT_EQ(Menu_Modified, 0);
}

TEST_F(ReplaceTest, AnExistingMenuIsReplacedOnlyWhenTheUserSaysOK) {
    std::string before = formWith({kControls, kOldMenu});
    ui.expectMessage("The form\r'" + path + "'\ralready contains a menu !\r\rReally replace it?",
                     runtime::vbCancel);
    Menu_Modified = -1;
    EXPECT_EQ(save(before), SaveResult::Declined);
    EXPECT_TRUE(fileHasBytes(path, before));
    EXPECT_EQ(Menu_Modified, -1) << "an unsaved menu stays unsaved";
    EXPECT_EQ(ui.messages.back().title, "IMPORTANT !");
    // The second button is Cancel, so pressing Enter without reading leaves the file alone.
    EXPECT_EQ(ui.messages.back().buttons, runtime::vbOKCancel | runtime::vbDefaultButton2);

    // Expected in the order of appearance: the question first, and the success message after the
    // write.
    ui.expectMessage(question(), runtime::vbOK).expectMessage(success());
    EXPECT_EQ(save(before), SaveResult::Saved);
    EXPECT_TRUE(fileHasBytes(path, formWith({kControls, kNewMenu})));
}

TEST_F(ReplaceTest, ControlsBetweenTheMenusStayAndGoBeforeTheNewMenu) {
    // One question covers both menu blocks of the form.
    ui.expectMessage(question(), runtime::vbOK).expectMessage(success());
    EXPECT_EQ(save(formWith({kOldMenu, kTimer, kOldMenu})), SaveResult::Saved);
    // The new menu goes before the form's End, not to the place of the first old one, so the timer
    // moves ahead of it.
    EXPECT_TRUE(fileHasBytes(path, formWith({kTimer, kNewMenu})));
}

TEST_F(ReplaceTest, TheFormsOwnBlockStaysWhateverClassItNames) {
    auto form = [](const std::vector<std::string>& menu) {
        // The form's own block is of class VB.Menu. Taking it for a menu would remove the whole
        // form, so the outermost block has to be exempt whatever its class.
        std::vector<std::string> lines{"VERSION 5.00", "Begin VB.Menu Form1 ",
                                       "   Caption         =   \"Form1\""};
        lines.insert(lines.end(), kTimer.begin(), kTimer.end());
        lines.insert(lines.end(), menu.begin(), menu.end());
        lines.push_back("End");
        return testing_support::crlfLines(lines);
    };
    ui.expectMessage(question(), runtime::vbOK).expectMessage(success());
    EXPECT_EQ(save(form(kOldMenu)), SaveResult::Saved);
    EXPECT_TRUE(fileHasBytes(path, form(kNewMenu)));
}

TEST_F(ReplaceTest, AnEmptyMenuRemovesTheMenu) {
    // With no items there is nothing to insert, but the old menu is still lost, so the question is
    // asked all the same.
    menu = Menu{};
    ui.expectMessage(question(), runtime::vbOK).expectMessage(success());
    EXPECT_EQ(save(formWith({kControls, kOldMenu})), SaveResult::Saved);
    EXPECT_TRUE(fileHasBytes(path, formWith({kControls})));
}

TEST_F(ReplaceTest, KeepsTheFilesLineEndsAndBytes) {
    std::string form = formWith({kControls});
    // The same form with bare line feeds; the inserted lines must take over this line end instead
    // of bringing their own.
    std::string lf;
    for (char c : form) {
        if (c != '\r') lf += c;
    }
    // Double-byte captions (GBK) in the menu pass through as they are.
    menu = Menu{item(1, "mnuFile", "\xCE\xC4\xBC\xFE")};
    ui.expectMessage(success());
    EXPECT_EQ(save(lf.substr(0, lf.size() - 1)), SaveResult::Saved) << "no final line end";
    // The search includes the start of the Attribute line, because a plain "End" would already be
    // found at the end of the button's block.
    std::string expected = lf.substr(0, lf.find("End\nAttribute")) +
                           "   Begin VB.Menu mnuFile\n      Caption = \"\xCE\xC4\xBC\xFE\"\n   "
                           "End\n" +
                           lf.substr(lf.find("End\nAttribute"));
    // The input had lost its final line end, and the saved file must not gain one.
    EXPECT_TRUE(fileHasBytes(path, expected.substr(0, expected.size() - 1)));
}

TEST_F(ReplaceTest, RefusesFilesItCannotReadAsAFormAndLeavesThemAlone) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // In the last row the only End closes mnuA, so the form's own is missing. It does contain a
    // menu, yet the refusal comes without the question about replacing it.
    for (const Case& c : std::vector<Case>{
             {"binary", std::string("\xFC\x00\x01\x02", 4), "Target form not saved as ASCII ?"},
             {"trailing blank", "VERSION 5.00 \r\nBegin VB.Form F \r\nEnd\r\n",
              "Target form not saved as ASCII ?"},
             {"no End", "VERSION 5.00\r\nBegin VB.Form F \r\n   Begin VB.Menu mnuA \r\n   End\r\n",
              "Unknown file structure !"},
         }) {
        // The counter runs on over the rows, so each row compares with its value just before the
        // save.
        int beeps = ui.beeps;
        ui.expectMessage(c.message);
        EXPECT_EQ(save(c.bytes), SaveResult::Failed) << c.name;
        EXPECT_TRUE(fileHasBytes(path, c.bytes)) << c.name;
        EXPECT_EQ(ui.beeps, beeps + 1) << c.name;
    }
}

TEST_F(ReplaceTest, AFailedWriteLeavesTheFileAsItWasAndNothingBesideIt) {
    std::string before = formWith({kControls});
    files.write("Form1.frm", before);
    ::chmod(path.c_str(), 0444);
    ui.expectMessage("Error modifying FRM file: 75");
    Menu_Modified = -1;
    // Calls the function directly, since save() would first try to rewrite the file that has just
    // been made read-only.
    EXPECT_EQ(Save_Menu_File(path, menu.list, menu.count), SaveResult::Failed);
    EXPECT_TRUE(fileHasBytes(path, before));
    // The directory listing also shows up a temporary or backup file left behind.
    EXPECT_EQ(QDir(files.dir.path()).entryList(QDir::Files), QStringList{"Form1.frm"});
    EXPECT_EQ(Menu_Modified, -1);
}

TEST_F(ReplaceTest, NamesThatAreNoSingleFileAreRefused) {
    // Two files fit the wildcards below, so such a name could not say which one is meant. The last
    // name has no file part at all.
    files.write("A.frm", formText({}));
    files.write("B.frm", formText({}));
    for (const std::string& name : {files.path("*.frm"), files.path("?.frm"), files.path("")}) {
        ui.expectMessage("Invalid file name !");
        EXPECT_EQ(Save_Menu_File(name, menu.list, menu.count), SaveResult::Failed) << name;
    }
}

TEST_F(ReplaceTest, WhatWasWrittenReadsBackAsTheSameMenu) {
    // Chosen for what could get lost on the way: quotes that are doubled in the file, a double
    // ampersand, and an equals sign inside the value of Tag.
    MenType quoted = item(2, "mnuQuote", "Say \"Hi\" && go");
    quoted.Tag = "\"x=y\"";
    quoted.HelpContextID = 5;
    menu = Menu{item(1, "mnuFile", "&File"), quoted,
                withShortcut(item(2, "mnuExit", "E&xit"), "%{BKSP}")};
    ui.expectMessage(success());
    ASSERT_EQ(save(formWith({kControls})), SaveResult::Saved);
    MenuList read;
    std::int16_t count = 0;
    scanMenuText(readBytes(path), read, count, {});
    // Compares the described items and not the text, so the layout of the file plays no part.
    EXPECT_EQ(describe(read, count), describe(menu.list, menu.count));
}

}  // namespace
