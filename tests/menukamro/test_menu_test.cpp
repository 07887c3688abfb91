// The test menu: the edited menu as a real menu bar with drop-downs and their flags.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "menu_fixture.h"
#include "menukamro/form_menue_test.h"
#include "menukamro/kamro_menue_test.h"
#include "support/no_guarded_errors.h"
#include "support/scripted_ui.h"

namespace {

using namespace Kamro_Menue_UPs1;
using menu_testing::item;
using menu_testing::Menu;

// Works on its own copy of the line. The lambdas passed to it capture nothing, so they convert to
// a plain function pointer.
MenType with(MenType line, void (*change)(MenType&)) {
    change(line);
    return line;
}

// The bar or a drop-down as text, one action per entry: "&File>" opens a drop-down, which
// follows indented; "-" a separator; "[x]" checked, "(off)" greyed, "(hidden)" invisible.
void describe(const QWidget& menu, const std::string& indent, std::vector<std::string>& out) {
    for (QAction* action : menu.actions()) {
        std::string text = action->isSeparator() ? "-" : action->text().toStdString();
        if (action->isChecked()) text += " [x]";
        // Qt also reports an invisible action as not enabled, so without the visibility test a
        // hidden entry would show as off too.
        if (!action->isEnabled() && action->isVisible()) text += " (off)";
        if (!action->isVisible()) text += " (hidden)";
        if (action->menu()) text += ">";
        out.push_back(indent + text);
        // Each drop-down goes right after its own entry, two spaces deeper, so the text keeps the
        // order of the menu lines.
        if (action->menu()) describe(*action->menu(), indent + "  ", out);
    }
}

std::vector<std::string> describe(const QMenuBar& bar) {
    std::vector<std::string> out;
    describe(bar, "", out);
    return out;
}

// A line followed by a deeper one becomes a drop-down, here mnuFile and mnuRecent. mnuAbout has
// nothing below it and stands for a plain command on the bar.
const Menu kMenu{
    item(1, "mnuFile", "&File"),
    with(item(2, "mnuOpen", "&Open"), [](MenType& l) { l.Shortcut = "^O"; }),
    item(2, "mnuRecent", "&Recent"),
    item(3, "mnuOne", "One"),
    with(item(3, "mnuTwo", "Two"), [](MenType& l) { l.Checked = -1; }),
    item(2, "mnuSep", "-"),
    with(item(2, "mnuSave", "&Save"), [](MenType& l) { l.Enabled = 0; }),
    with(item(2, "mnuSecret", "Secret"), [](MenType& l) { l.Visible = 0; }),
    item(1, "mnuAbout", "&About"),
};

// The code ^O turns into Ctrl+O behind a tab, which Qt menus show as the shortcut column.
const std::vector<std::string> kShown = {
    "&File>", "  &Open\tCtrl+O", "  &Recent>",        "    One", "    Two [x]",
    "  -",    "  &Save (off)",   "  Secret (hidden)", "&About",
};

TEST(MenTest_Create, BuildsTheBarWithDropDownsSeparatorsAndFlags) {
    testing_support::NoGuardedErrors noErrors;
    QMenuBar bar;
    Kamro_Menue_Test::MenTest_Create(bar, kMenu.list, kMenu.count);
    EXPECT_EQ(describe(bar), kShown);
    EXPECT_EQ(bar.actions().back()->menu(), nullptr) << "a command right on the bar";
}

TEST(MenTest_Create, BuildsTheSameMenuEveryTimeAndNothingForAnEmptyMenu) {
    testing_support::NoGuardedErrors noErrors;
    QMenuBar bar;
    // Each run has to replace the menu of the one before; otherwise the entries would pile up. The
    // search below goes through all descendants, and its 2 stands for &File and &Recent.
    for (int run = 0; run < 3; ++run)
        Kamro_Menue_Test::MenTest_Create(bar, kMenu.list, kMenu.count);
    EXPECT_EQ(describe(bar), kShown);
    EXPECT_EQ(bar.findChildren<QMenu*>().size(), 2u) << "the drop-downs of earlier runs are gone";
    // The count alone decides: the list still holds its nine lines.
    Kamro_Menue_Test::MenTest_Create(bar, kMenu.list, 0);
    EXPECT_TRUE(bar.actions().isEmpty());
}

TEST(Form_Menue_Test, ShowsTheEditedMenuAndKeepsCloseInTheLowerRightCorner) {
    testing_support::ScriptedUi ui;
    // The window takes its menu from these shared variables, so they are filled before it is built
    // and reset at the end for the tests that follow.
    Menu_List = kMenu.list;
    Menu_Count = kMenu.count;
    Form_Menue_Test window;
    EXPECT_EQ(window.windowTitle(), "Test Menu");
    EXPECT_EQ(describe(*window.menuBar), kShown);
    window.resize(600, 400);
    window.show();
    QRect close = window.cmdClose->geometry();
    EXPECT_GT(close.right(), 600 - 20);
    EXPECT_GT(close.bottom(), 400 - 20);
    window.cmdClose->click();
    EXPECT_FALSE(window.isVisible());
    Menue_Init();
}

}  // namespace
