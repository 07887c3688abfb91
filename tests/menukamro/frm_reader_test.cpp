// The reader of the menu block of form files: the dialects, relative levels, property
// lines, and every way a file can fail to give a menu.

#include <gtest/gtest.h>

#include <random>

#include "menu_fixture.h"
#include "menukamro/kamro_menue_ups1.h"
#include "runtime/vb_error.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"

namespace {

using namespace Kamro_Menue_UPs1;
using menu_testing::describe;
using menu_testing::Files;
using menu_testing::formText;
using testing_support::crlfLines;

struct ReadCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits and underscores.
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // described as menu_testing::describe does
    // Counted from 1: in OldDialect the first Begin Menu stands on the third line of the text and
    // the nested one on the fifth.
    std::vector<int> fileLines;      // of each line's Begin
    // False only for a text that ends before the form's own End; the items read up to there are
    // still expected.
    bool formClosed = true;
};

std::vector<ReadCase> readCases() {
    // The first row puts a Font group and a button before the menu, and neither the font's Name
    // nor the caption "OK" may reach a menu line. LevelsCountFromTheFirstMenuBlock nests its menu
    // in a frame, yet mnuDeep has level 1 and its child level 2, because depth is measured from
    // the first menu block and not from the form. In the timer row, Tag is also a menu property,
    // so a reader that lost track of the current block would give it to mnuA.
    return {
        {"EveryPropertyAfterAFontGroupAndAControl",
         formText({
             "   BeginProperty Font ",
             "      Name            =   \"MS Sans Serif\"",
             "      Size            =   8.25",
             "   EndProperty",
             "   Begin VB.CommandButton Command1 ",
             "      Caption         =   \"OK\"",
             "   End",
             "   Begin VB.Menu mnuFile ",
             "      Caption         =   \"&File\"",
             "      Begin VB.Menu mnuFileOpen ",
             "         Caption         =   \"&Open...\"",
             "         Shortcut        =   ^O",
             "      End",
             "      Begin VB.Menu mnuFileRecent ",
             "         Caption         =   \"\"",
             "         Index           =   1",
             "         Visible         =   0   'False",
             "      End",
             "   End",
             "   Begin VB.Menu mnuWindow ",
             "      Caption         =   \"&Window\"",
             "      HelpContextID   =   17",
             "      NegotiatePosition=   2  'Middle",
             "      Tag             =   \"a tag\"",
             "      WindowList      =   -1  'True",
             "      Begin VB.Menu mnuWindowCheck ",
             "         Caption         =   \"A=B \"\"quoted\"\" && more\"",
             "         Checked         =   -1  'True",
             "         Enabled         =   0   'False",
             "      End",
             "   End",
         }),
         {"1 mnuFile \"&File\"", "2 mnuFileOpen \"&Open...\" Shortcut=^O",
          "2 mnuFileRecent \"\" Index=1 Visible=0",
          "1 mnuWindow \"&Window\" WindowList=-1 HelpContextID=17 Tag=\"a tag\" "
          "NegotiatePosition=2",
          "2 mnuWindowCheck \"A=B \"\"quoted\"\" && more\" Checked=-1 Enabled=0"},
         {12, 14, 18, 24, 30}},
        {"OldDialect",
         crlfLines({"VERSION 2.00", "Begin Form X1", "   Begin Menu mnuA", "      Caption = \"A\"",
                    "      Begin Menu mnuB", "      End", "   End", "End"}),
         {"1 mnuA \"A\"", "2 mnuB \"\""},
         {3, 5}},
        {"VersionFour",
         crlfLines({"VERSION 4.00", "Begin VB.Form Form1 ", "   Height = 100",
                    "   Begin VB.Menu mnuA ", "   End", "End"}),
         {"1 mnuA \"\""},
         {4}},
        {"LevelsCountFromTheFirstMenuBlock",
         formText({"   Begin VB.Frame Frame1 ", "      Begin VB.Menu mnuDeep ",
                   "         Begin VB.Menu mnuDeeper ", "         End", "      End", "   End"}),
         {"1 mnuDeep \"\"", "2 mnuDeeper \"\""},
         {6, 7}},
        {"AControlAmongTheMenusKeepsItsProperties",
         formText({"   Begin VB.Menu mnuA ", "      Caption         =   \"A\"", "   End",
                   "   Begin VB.Timer Timer1 ", "      Interval        =   100",
                   "      Tag             =   \"timer\"", "   End", "   Begin VB.Menu mnuB ",
                   "   End"}),
         {"1 mnuA \"A\"", "1 mnuB \"\""},
         {5, 12}},
        {"TheFormsOwnBlockIsNoMenuWhateverClassItNames",
         crlfLines({"VERSION 5.00", "Begin VB.Menu Form1 ", "   Caption = \"F\"",
                    "   Begin VB.Menu mnuA ", "      Caption = \"A\"", "   End", "End"}),
         {"1 mnuA \"A\""},
         {4}},
        {"LineFeedsOnly",
         "VERSION 5.00\nBegin VB.Form Form1 \n   Begin VB.Menu mnuA \n      Caption = \"A\"\n"
         "   End\nEnd\n",
         {"1 mnuA \"A\""},
         {3}},
        {"UserControl",
         crlfLines({"VERSION 5.00", "Begin VB.UserControl Ctl1 ", "   ClientLeft = 0",
                    "   Begin VB.Menu mnuPopup ", "      Visible = 0   'False",
                    "      Begin VB.Menu mnuPopupCopy ", "         Caption = \"&Copy\"",
                    "      End", "   End", "End"}),
         {"1 mnuPopup \"\" Visible=0", "2 mnuPopupCopy \"&Copy\""},
         {4, 6}},
        {"AFileCutBeforeTheFormsEndKeepsItsLastItem",
         crlfLines({"VERSION 5.00", "Begin VB.Form Form1 ", "   Begin VB.Menu mnuA ", "   End",
                    "   Begin VB.Menu mnuB ", "      Caption = \"B\""}),
         {"1 mnuA \"\"", "1 mnuB \"B\""},
         {3, 5},
         false},
    };
}

// Adds no state of its own; it joins the TEST_P below with the table of rows.
class ReadsTheMenu : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsTheMenu, WithRelativeLevelsAndItsProperties) {
    const ReadCase& c = GetParam();
    MenuList list;
    // Starts at a value that no menu can have, so the scan itself has to store the count.
    std::int16_t count = -1;
    std::vector<std::string> unknown;
    // The callback receives the name of a property that the reader does not know. It must stay
    // silent here even for the timer's Interval, since properties of controls are skipped and not
    // reported.
    MenuScan scan =
        scanMenuText(c.text, list, count, [&](const std::string& key) { unknown.push_back(key); });
    EXPECT_EQ(describe(list, count), c.lines);
    // Menu lines are numbered from 1, so entry 0 is stepped over; begin() + 1 relies on the scan
    // having put that entry there.
    EXPECT_EQ(std::vector<int>(scan.fileLines.begin() + 1, scan.fileLines.end()), c.fileLines);
    EXPECT_EQ(scan.formClosed, c.formClosed);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(unknown.empty()) << unknown.front();
}

// The row's name replaces the running number, which gives test names ending in /OldDialect or
// /VersionFour.
INSTANTIATE_TEST_SUITE_P(FormTexts, ReadsTheMenu, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What a read leaves in its output arguments, for files that give a menu and for those that do
// not.
struct Outcome {
    std::vector<std::string> entries;
    std::int16_t count;
};

Outcome readFile(const std::string& path) {
    MenuList list;
    // The failure tests expect a count of 0; starting at -1 proves that the read stored it.
    Outcome outcome{{}, -1};
    Read_Menu_FRM(path, outcome.entries, list, outcome.count);
    return outcome;
}

TEST(Read_Menu_FRM, ListsTheLinesWithFullStopsForTheirLevels) {
    Files files;
    std::string path = files.write(
        "Form1.frm", formText({"   Begin VB.Menu mnuA ", "      Caption = \"&Alpha\"",
                               "      Begin VB.Menu mnuB ", "         Caption = \"Say \"\"Hi\"\"\"",
                               "         Begin VB.Menu mnuC ", "            Caption = \"C && D\"",
                               "         End", "      End", "   End"}));
    // Levels 1, 2 and 3 give 0, 3 and 6 full stops. Doubled quotes in the file become single ones
    // in the list, while && stays as it is.
    Outcome read = readFile(path);
    EXPECT_EQ(read.entries, (std::vector<std::string>{"&Alpha", "...Say \"Hi\"", "......C && D"}));
    EXPECT_EQ(read.count, 3);
}

TEST(Read_Menu_FRM, TellsWhyAFileGivesNoMenu) {
    testing_support::ScriptedUi ui;
    Files files;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> entries;
    };
    // A readable form apart from its missing version line, so in the rows that use it only the
    // first line can be the reason for the refusal.
    std::string menu = "Begin VB.Form Form1 \r\n   Begin VB.Menu mnuA \r\n   End\r\nEnd\r\n";
    // The binary row passes its length of 12, because the NUL in second place would otherwise end
    // the string after one byte.
    for (const Case& c : std::vector<Case>{
             {"binary", std::string("\xFC\x00\x01\x02VB5 form", 12), {"No ASCII format ?"}},
             {"trailing blank", "VERSION 5.00 \r\n" + menu, {"No ASCII format ?"}},
             {"other case", "version 5.00\r\n" + menu, {"No ASCII format ?"}},
             {"empty", "", {"No ASCII format ?"}},
             {"no menu",
              formText({"   Begin VB.Label Label1 ", "   End"}),
              {"- Contains no menu -"}},
         }) {
        Outcome read = readFile(files.write("Form1.frm", c.bytes));
        EXPECT_EQ(read.entries, c.entries) << c.name;
        // The list holds one line of explanation here, so the count and not the size of the list
        // tells whether there is a menu.
        EXPECT_EQ(read.count, 0) << c.name;
    }
}

TEST(Read_Menu_FRM, AnUnknownPropertyIsReportedAndReadingGoesOn) {
    testing_support::ScriptedUi ui;
    Files files;
    std::string path = files.write(
        "Form1.frm", formText({"   Begin VB.Menu mnuA ", "      Caption = \"A\"", "      Font = 1",
                               "   End", "   Begin VB.Menu mnuB ", "   End"}));
    // The expected message has to be registered before the read that shows it.
    ui.expectMessage("Error: 'Font' ?");
    Outcome read = readFile(path);
    // The empty second entry is mnuB, which has no caption; its presence shows that the read went
    // past the unknown property.
    EXPECT_EQ(read.entries, (std::vector<std::string>{"A", ""}));
}

TEST(Read_Menu_FRM, AFailureKeepsTheLinesReadBeforeIt) {
    testing_support::ScriptedUi ui;
    Files files;
    auto menuOf = [](int lines, const std::string& extra = {}) {
        std::vector<std::string> designer;
        for (int i = 1; i <= lines; ++i) {
            designer.push_back("   Begin VB.Menu mnu" + std::to_string(i) + " ");
            designer.push_back("      Caption = \"" + std::to_string(i) + "\"");
            designer.push_back("   End");
        }
        // Position 2 lies behind the first item's Caption and before its End, so the extra line
        // becomes a property of that item. This needs at least one item.
        if (!extra.empty()) designer.insert(designer.begin() + 2, extra);
        return formText(designer);
    };
    // 300 lines are the most a menu may have, and they must read without a message.
    EXPECT_EQ(readFile(files.write("300.frm", menuOf(300))).count, 300);

    ui.expectMessage("Scan error: 9");
    // The 301st item raises the error; the 300 before it stay both counted and listed.
    Outcome tooLong = readFile(files.write("301.frm", menuOf(301)));
    EXPECT_EQ(tooLong.count, 300);
    EXPECT_EQ(tooLong.entries.size(), 300u);
    EXPECT_EQ(tooLong.entries.back(), "300");

    ui.expectMessage("Scan error: 6");
    // 99999 does not fit the Index field. The error strikes inside the first item, so that item is
    // not counted and the second is not reached.
    Outcome overflow = readFile(files.write("big.frm", menuOf(2, "      Index = 99999")));
    EXPECT_EQ(overflow.count, 0);
    EXPECT_TRUE(overflow.entries.empty());

    ui.expectMessage("Scan error: 53");
    // A file that cannot be found goes the same way as an error while scanning: a message, a count
    // of 0 and an empty list.
    Outcome missing = readFile(files.path("missing.frm"));
    EXPECT_EQ(missing.count, 0);
    EXPECT_TRUE(missing.entries.empty()) << "no \"- Contains no menu -\" after a failure";
}

TEST(AddMen2ListBox, ShowsTheCaptionTextBehindThreeFullStopsALevel) {
    std::vector<std::string> list;
    // Level 3 is two steps below the top, which gives two times three full stops.
    MenType line = menu_testing::item(3, "mnuC", "&Close");
    AddMen2ListBox(list, line);
    // A caption without quotes around it must be listed unchanged, and level 1 gets no full stops.
    line.Caption = "Unquoted";
    line.Level = 1;
    AddMen2ListBox(list, line);
    EXPECT_EQ(list, (std::vector<std::string>{"......&Close", "Unquoted"}));
}

TEST(ShortCut_Table, HoldsEightyEntriesInTheIdesOrder) {
    // The table is used from index 1, and its first entry is empty, so the letters start at 2. O
    // comes 14 places after A, hence entry 16. The entries picked further down would be off if one
    // before them were added or dropped.
    EXPECT_EQ(ShortCut_Table[1].Name, "");
    EXPECT_EQ(ShortCut_Table[1].Code, "");
    EXPECT_EQ(ShortCut_Table[2].Name, "Ctrl+A");
    EXPECT_EQ(ShortCut_Table[16].Code, "^O");
    EXPECT_EQ(ShortCut_Table[28].Name, "F1");
    EXPECT_EQ(ShortCut_Table[28].Code, "{F1}");
    EXPECT_EQ(ShortCut_Table[51].Code, "^{F12}");
    EXPECT_EQ(ShortCut_Table[64].Name, "Shift+Ctrl+F1");
    EXPECT_EQ(ShortCut_Table[64].Code, "+^{F1}");
    EXPECT_EQ(ShortCut_Table[80].Name, "Alt+Bksp");
    EXPECT_EQ(ShortCut_Table[80].Code, "%{BKSP}");
    // Both lookups return the index into the table, with 0 for not found.
    EXPECT_EQ(shortCutOfCode("{DEL}"), 78);
    EXPECT_EQ(shortCutOfName("Shift+Ins"), 77);
    EXPECT_EQ(shortCutOfCode(""), 0) << "entry 1 is never matched";
    EXPECT_EQ(shortCutOfCode("^o"), 0) << "codes compare exactly";
}

// Whatever the bytes, reading ends: with a menu, or with error 9 (more than 300 lines) or 6
// (a number too large for its field), never with anything else.
void expectReadEnds(const std::string& text, const std::string& what) {
    MenuList list;
    std::int16_t count = 0;
    try {
        // Called without a handler for unknown properties, which the scan must also cope with when
        // a damaged name turns up.
        scanMenuText(text, list, count, {});
    } catch (const runtime::VbError& error) {
        EXPECT_TRUE(error.number() == 9 || error.number() == 6) << what << ": " << error.number();
    }
    // Also runs after an error: the lines counted by then must still have a valid level.
    for (int i = 1; i <= count; ++i)
        EXPECT_GE(list[i].Level, 1) << what;
}

TEST(scanMenuText, HostileTextsEndTheRead) {
    // No block in this text is ever closed. Menu a has level 1 and the 40000 groups each go one
    // deeper, so menu b would stand at 40002, beyond the 32767 that a 16-bit level can hold.
    std::string deep = "VERSION 5.00\r\nBegin VB.Form F\r\nBegin VB.Menu a\r\n";
    for (int i = 0; i < 40000; ++i)
        deep += "BeginProperty Font\r\n";
    deep += "Begin VB.Menu b\r\n";
    expectReadEnds(deep, "nesting deeper than a level can count");
    MenuList list;
    std::int16_t count = 0;
    // Scanned once more outside the helper, because the level itself is of interest: it must stop
    // at the maximum and not wrap to a negative number.
    scanMenuText(deep, list, count, {});
    EXPECT_EQ(list[2].Level, INT16_MAX);
    // The first text closes more blocks than it opens, both before and after its menu, which would
    // push a plain depth counter below its start.
    for (const char* text :
         {"VERSION 5.00\r\nEnd\r\nEnd\r\nBegin VB.Menu a\r\nEnd\r\nEnd", "VERSION 5.00\r\r\r\n\n",
          "VERSION 5.00\r\nBegin VB.Menu\r\n=\r\n==\r\n"}) {
        expectReadEnds(text, text);
    }
    std::string nuls = "VERSION 5.00\r\nBegin VB.Form F\r\n   Begin VB.Menu ";
    // The NULs are added as counted strings, since inside a literal they would cut the text short.
    nuls += std::string(3, '\0') + "\r\nCaption=" + std::string(2, '\0') + "\r\nEnd";
    expectReadEnds(nuls, "NUL bytes");

    // Mutations of a real form: bytes flipped, lines cut, lines doubled.
    std::string form =
        formText({"   Begin VB.Menu mnuA ", "      Caption = \"&A\"", "      Index = 3",
                  "      Begin VB.Menu mnuB ", "         Shortcut = ^B", "      End", "   End"});
    // A fixed seed gives the same mutations in each run. The generator is shared by the runs, so a
    // failing mutation can be repeated only with those before it.
    std::mt19937 random(14);
    for (int run = 0; run < 2000; ++run) {
        std::string text = form;
        for (int change = 0; change < 8; ++change) {
            // Always a valid position, so substr and erase do not throw; both clip a length that
            // reaches past the end.
            std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    text.erase(at, random() % 20);
                    break;
                default:
                    // substr returns a copy, so inserting it into the same string is well defined.
                    text.insert(at, text.substr(at, random() % 40));
                    break;
            }
            // An erase can take the last characters, and the next change would then compute a
            // remainder by zero.
            if (text.empty()) text = 'V';
        }
        expectReadEnds(text, "mutation " + std::to_string(run));
    }
}

}  // namespace
