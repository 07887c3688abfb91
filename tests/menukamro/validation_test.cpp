// The seventeen rules, one small menu per rule, and how the editor grid shows the findings.

#include <gtest/gtest.h>

#include <functional>

#include "menu_fixture.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/grid/grid_table.h"
#include "runtime/vb_color.h"
#include "support/no_guarded_errors.h"
#include "support/scripted_ui.h"

namespace {

using namespace Kamro_Menue_UPs2;
using menu_testing::item;
using menu_testing::Menu;

// Takes std::function because helpers such as helpId return lambdas with a captured value, which a
// plain function pointer can't hold. The line is a copy, so one base line can serve many cases.
MenType with(MenType line, const std::function<void(MenType&)>& change) {
    change(line);
    return line;
}

// The bit of rule k, counted from 0 as in Menu_Rules: bit(12) is 4096 and belongs to "Multiple
// &&".
std::int32_t bit(int k) {
    return std::int32_t{1} << k;
}

auto helpId(std::int32_t id) {
    return [id](MenType& l) { l.HelpContextID = id; };
}
auto index(std::int16_t i) {
    return [i](MenType& l) { l.Index = i; };
}
// Keeps only the pointer, which is enough for the string literals passed here.
auto shortcut(const char* code) {
    return [code](MenType& l) { l.Shortcut = code; };
}
void checked(MenType& l) {
    l.Checked = -1;
}
void windowList(MenType& l) {
    l.WindowList = -1;
}

struct RuleCase {
    const char* name;
    Menu menu;
    std::vector<std::int32_t> bits;  // of each line
    std::int16_t level;
};

// Several cases set a near miss beside the error. Shortcuts are compared by exact case, so ^A
// twice clashes and ^a doesn't; names ignore case, so mnuR and MNUR do clash. Access keys are
// exact too: &Open and &Options share O, &open is apart, && is no key, and another menu starts
// afresh.
std::vector<RuleCase> ruleCases() {
    MenType file = item(1, "mnuFile", "&File");
    MenType edit = item(1, "mnuEdit", "&Edit");
    // Some findings mark more than the offending line: a second window list marks all lines of the
    // menu, even mnuFile, which has none. In LevelSkipped a first line at level 2 counts as well
    // as a jump from 1 to 3.
    return {
        {"Clean", Menu{file, item(2, "mnuOpen", "&Open"), item(2, "mnuSep", "-")}, {0, 0, 0}, 0},
        {"DuplicateHelpContextID",
         Menu{with(file, helpId(7)), with(item(2, "mnuOpen", "&Open"), helpId(7))},
         {bit(0), bit(0)},
         1},
        {"HelpContextIdZeroNeverClashes",
         Menu{with(file, helpId(0)), item(2, "mnuOpen", "&Open")},
         {0, 0},
         0},
        {"WindowListTwice",
         Menu{file, with(item(2, "mnuA", "&A"), windowList),
              with(item(2, "mnuB", "&B"), windowList)},
         {bit(1), bit(1), bit(1)},
         2},
        {"CheckedWithWindowList",
         Menu{file, with(item(2, "mnuA", "&A"), [](MenType& l) { checked(l), windowList(l); })},
         {0, bit(2)},
         2},
        {"CheckedWithSubmenu",
         Menu{file, with(item(2, "mnuA", "&A"), checked), item(3, "mnuB", "&B")},
         {0, bit(3), 0},
         2},
        {"CheckedOnTopLevel", Menu{with(file, checked)}, {bit(4)}, 2},
        {"ShortcutOnTopLevel", Menu{with(file, shortcut("^F"))}, {bit(5)}, 2},
        {"DuplicateShortcut",
         Menu{file, with(item(2, "mnuA", "&A"), shortcut("^A")),
              with(item(2, "mnuB", "&B"), shortcut("^A")),
              with(item(2, "mnuC", "&C"), shortcut("^a"))},
         {0, bit(6), bit(6), 0},
         2},
        // The element without index also stands below one with a higher index.
        {"IndexMissing",
         Menu{file, with(item(2, "mnuR", "&1"), index(0)), item(2, "mnur", "&2")},
         {0, bit(16), bit(7)},
         2},
        {"DuplicateNameAndIndex",
         Menu{file, item(2, "mnuR", "&1"), item(2, "MNUR", "&2")},
         {0, bit(8), bit(8)},
         2},
        {"InvalidNames",
         Menu{file, item(2, "2nd", "&2"), item(2, "mnu-File", "&F"), item(2, "", "&E"),
              item(2, "Datei_\xD6\x66\x66nen", "&D")},
         {0, bit(9), bit(9), bit(9), 0},
         2},
        {"SameNameUnderTwoMenus",
         Menu{file, with(item(2, "mnuX", "&X"), index(0)), edit,
              with(item(2, "mnuX", "&X"), index(1))},
         {0, bit(10), 0, bit(10)},
         2},
        {"EmptyCaption", Menu{file, item(2, "mnuR", "")}, {0, bit(11)}, 1},
        {"AccessKeyTwiceInOneMenu",
         Menu{file, item(2, "mnuOpen", "&Open"), item(2, "mnuOptions", "&Options"),
              item(2, "mnuLower", "&open"), item(2, "mnuAnd", "Save && Quit"),
              item(2, "mnuAnd2", "&& more"), edit, item(2, "mnuEditOpen", "&Open")},
         {0, bit(12), bit(12), 0, 0, 0, 0, 0},
         1},
        {"LevelSkipped",
         Menu{item(2, "mnuA", "&A"), item(1, "mnuB", "&B"), item(3, "mnuC", "&C")},
         {bit(13), 0, bit(13)},
         2},
        {"SixLevels",
         Menu{item(1, "m1", "&1"), item(2, "m2", "&2"), item(3, "m3", "&3"), item(4, "m4", "&4"),
              item(5, "m5", "&5"), item(6, "m6", "&6")},
         {0, 0, 0, 0, 0, bit(14)},
         2},
        {"NegotiatePositionBelowTheBar",
         Menu{with(file, [](MenType& l) { l.NegotiatePosition = 1; }),
              with(item(2, "mnuA", "&A"), [](MenType& l) { l.NegotiatePosition = 2; })},
         {0, bit(15)},
         2},
        {"ArrayInOrder",
         Menu{file, with(item(2, "mnuR", "&0"), index(0)), with(item(2, "mnuR", "&1"), index(1)),
              with(item(2, "mnuR", "&2"), index(2))},
         {0, 0, 0, 0},
         0},
        {"ArrayOutOfOrder",
         Menu{file, with(item(2, "mnuR", "&0"), index(0)), with(item(2, "mnuR", "&2"), index(2)),
              with(item(2, "mnuR", "&1"), index(1))},
         {0, 0, bit(16), 0},
         2},
    };
}

class Rules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rules, MarkTheLinesThatBreakThem) {
    // A copy, since GetParam gives a const reference and menuErrorLevel writes ErrorBits into the
    // lines. That call must come before the bits are gathered below.
    RuleCase c = GetParam();
    EXPECT_EQ(menuErrorLevel(c.menu.list, c.menu.count), c.level);
    std::vector<std::int32_t> bits;
    for (int i = 1; i <= c.menu.count; ++i)
        bits.push_back(c.menu.list[i].ErrorBits);
    EXPECT_EQ(bits, c.bits);
}

// The case name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(OneMenuARule, Rules, ::testing::ValuesIn(ruleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Doesn't clash with the parameterized Rules, whose suite name carries the prefix OneMenuARule/.
TEST(Rules, AreSeventeenWithTheirMessages) {
    EXPECT_EQ(Menu_Rules[0].message, "Duplicate HelpContextID");
    EXPECT_EQ(Menu_Rules[12].message, "Multiple &&");
    EXPECT_EQ(Menu_Rules[16].message, "Index values must be ascending");
    // The three light rules are those whose cases above expect level 1: the repeated help id, the
    // empty caption and the repeated access key.
    int light = 0;
    for (const MenuRule& rule : Menu_Rules)
        light += rule.serious ? 0 : 1;
    EXPECT_EQ(light, 3);
}

// The editor's grid: one row per line as the editor writes it.
struct GridOf {
    // With 0 as its last argument MenType2FA adds a new row, so below the heading grid row i shows
    // line i.
    explicit GridOf(Menu& menu) {
        FA.setCols(kMenuColumns);
        FA.setRows(1);
        for (int i = 1; i <= menu.count; ++i)
            MenType2FA(FA, menu.list[i], 0);
    }
    runtime::GridTable FA;
};

TEST(Menu_Pruefen, ColoursTheCellsOfTheBrokenRulesAndFillsEmptyOnes) {
    testing_support::NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    Menu menu{with(item(1, "mnuFile", "&File"), checked), item(2, "", ""),
              with(item(2, "mnuA", "&A"), windowList), with(item(2, "mnuB", "&B"), windowList)};
    GridOf grid(menu);
    Menu_Pruefen(grid.FA, menu.list, menu.count);
    EXPECT_EQ(Kamro_Menue_UPs1::Menu_ErrorLevel, 2);
    runtime::GridTable& FA = grid.FA;
    EXPECT_EQ(FA.cellForeColor(1, colChecked), kSeriousColor);
    EXPECT_EQ(FA.textMatrix(1, colChecked), "C");
    EXPECT_EQ(FA.cellForeColor(2, colName), kSeriousColor);
    EXPECT_EQ(FA.textMatrix(2, colName), "???");
    EXPECT_EQ(FA.cellForeColor(2, colCaption), kLightColor);
    EXPECT_EQ(FA.textMatrix(2, colCaption), "...") << "not empty: it shows the level";
    // The window list rule colours rows 1 and 2 as well; their cells hold a space, so they aren't
    // empty and get no question marks.
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(FA.cellForeColor(row, colWindowList), kSeriousColor) << row;
        EXPECT_EQ(FA.textMatrix(row, colWindowList), row >= 3 ? "W" : " ") << row;
    }
    EXPECT_EQ(FA.cellForeColor(3, colName), runtime::vbBlack);
    EXPECT_EQ(ui.pointerHistory.back(), runtime::vbDefault);

    menu.list[1].Checked = 0;
    menu.list[2].Name = "mnuNamed";
    menu.list[2].Caption = "\"x\"";
    menu.list[4].WindowList = 0;
    Menu_Pruefen(FA, menu.list, menu.count);
    EXPECT_EQ(Kamro_Menue_UPs1::Menu_ErrorLevel, 0);
    for (int row = 1; row <= 4; ++row) {
        for (int col = 0; col < kMenuColumns; ++col)
            EXPECT_EQ(FA.cellForeColor(row, col), runtime::vbBlack) << row << "," << col;
    }
    EXPECT_EQ(FA.textMatrix(2, colName), "???") << "stays until the row is written anew";
}

TEST(Menu_Pruefen, AnEmptyMenuHasNoErrors) {
    testing_support::ScriptedUi ui;
    Menu menu{};
    GridOf grid(menu);
    // Preset to 2, so the 0 below shows that the check sets the level even without lines.
    Kamro_Menue_UPs1::Menu_ErrorLevel = 2;
    Menu_Pruefen(grid.FA, menu.list, menu.count);
    EXPECT_EQ(Kamro_Menue_UPs1::Menu_ErrorLevel, 0);
}

}  // namespace
