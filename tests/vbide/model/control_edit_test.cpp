// Adding, removing, renaming and re-indexing controls, as the add-in's menu
// writer and tab/index editor do it.

#include <gtest/gtest.h>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/project.h"

using runtime::Variant;
using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::formFile;
using testing_support::TestProject;

namespace {

using testing_support::errorOf;

std::string nameOf(vbide::VBControl& control) {
    // Reads the name through the property list, as an add-in would, so a rename made there shows
    // here.
    return control.properties().item("Name").value().toString();
}

std::vector<std::string> namesOf(vbide::VBControls& controls) {
    std::vector<std::string> names;
    // The order is that of the collection, and the tests compare it as well as the names.
    for (vbide::VBControl& control : controls)
        names.push_back(nameOf(control));
    return names;
}

// One button as a form file holds it, with its properties in alphabetical order. Tests change
// copies of it by position: element 0 is the Begin line, and element 3 is Left, the place before
// which an Index line belongs.
const std::vector<std::string> kButton = {
    "   Begin VB.CommandButton Command1 ", "      Caption         =   \"OK\"",
    "      Height          =   375",       "      Left            =   120",
    "      TabIndex        =   0",         "      Top             =   120",
    "      Width           =   1215",      "   End",
};

TEST(ControlEdits, NewMenusTakeTheLowestFreeNumberAndRemovalTakesTheSubtree) {
    TestProject tp;
    tp.form("Form1", formFile("Form1", kButton, {})).load();
    vbide::VBControls& controls =
        tp.project().vbComponents().item("Form1").designer()->vbControls();

    // Numbers are handed out in order of creation, wherever the menu goes: Menu1 and Menu2 at the
    // top, Menu3 inside Menu1, and Menu4 inside Menu3.
    vbide::VBControl& menu1 = controls.add("VB.Menu");
    controls.add("VB.Menu");
    vbide::VBControl& menu3 = menu1.containedVBControls().add("VB.Menu");
    controls.add("VB.Menu", &menu3);
    // Each menu is followed by all that it contains before its next sibling, so Menu2 comes last
    // although it was made second.
    EXPECT_EQ(namesOf(controls),
              (std::vector<std::string>{"Command1", "Menu1", "Menu3", "Menu4", "Menu2"}));
    EXPECT_EQ(menu3.container(), &menu1);
    // A control directly on the form has no container.
    EXPECT_EQ(menu1.container(), nullptr);

    vbide::Properties& fresh = menu3.properties();
    EXPECT_EQ(fresh.item("Caption").value().toString(), "");
    // An index of -1 means that the control is in no control array.
    EXPECT_EQ(fresh.item("Index").value().toInteger(), -1);
    EXPECT_TRUE(fresh.item("Visible").value().toBoolean());
    EXPECT_TRUE(fresh.item("Enabled").value().toBoolean());
    EXPECT_EQ(fresh.item("ShortCut").value().toInteger(), 0);

    // Menu3 and Menu4 go with the menu that contains them. The references to Menu1 and Menu3 must
    // not be used after this.
    controls.remove(menu1);
    EXPECT_EQ(namesOf(controls), (std::vector<std::string>{"Command1", "Menu2"}));
    // With only Menu2 left, the lowest free number is 1 and the one after that is 3.
    controls.add("VB.Menu");
    controls.add("VB.Menu");
    EXPECT_EQ(namesOf(controls), (std::vector<std::string>{"Command1", "Menu2", "Menu1", "Menu3"}));

    vbide::VBControl& button = controls.item("Command1");
    // Menus nest only in menus, and the next check shows that other controls cannot go into one.
    // An unknown class gives the same error.
    EXPECT_EQ(errorOf([&] { controls.add("VB.Menu", &button); }), 5) << "a menu inside a button";
    EXPECT_EQ(
        errorOf([&] { controls.item("Menu2").containedVBControls().add("VB.CommandButton"); }), 5);
    EXPECT_EQ(errorOf([&] { controls.add("VB.NoSuchClass"); }), 5);
    // The number is counted for each stem by itself, so the first text box is Text1 whatever the
    // menus are called.
    vbide::VBControl& text = controls.add("VB.TextBox");
    EXPECT_EQ(nameOf(text), "Text1");
    EXPECT_EQ(namesOf(controls),
              (std::vector<std::string>{"Command1", "Text1", "Menu2", "Menu1", "Menu3"}))
        << "other controls go before the menus";
}

// What the add-in's menu writer does: remove all menus, create one control per
// line, give all menus a unique index, then name and set them.
TEST(ControlEdits, AMenuWrittenAsTheMenuEditorDoesItBecomesTheFormsMenu) {
    // The level counts from 1 for a menu on the menu bar. An index of -1 stands for no control
    // array, and a shortcut of 0 for none.
    struct MenuLine {
        int level;
        std::string name;
        int index;
        std::string caption;
        int shortcut;
        bool visible;
    };
    // The two entries that share a name form a control array with indexes 0 and 1. Shortcut 15 is
    // saved as ^O and 27 as {F1}.
    const std::vector<MenuLine> menu = {
        {1, "mnuFile", -1, "&File", 0, true},  {2, "mnuFileOpen", -1, "&Open...", 15, true},
        {2, "mnuFileRecent", 0, "", 0, false}, {2, "mnuFileRecent", 1, "", 0, false},
        {1, "mnuHelp", -1, "&Help", 0, true},  {2, "mnuHelpAbout", -1, "&About", 27, true},
    };
    TestProject tp;
    tp.form("Form1", formFile("Form1",
                              {"   Begin VB.Menu mnuOld ", "      Caption         =   \"Old\"",
                               "      Begin VB.Menu mnuOldItem ",
                               "         Caption         =   \"Item\"", "      End", "   End"},
                              {}))
        .load();
    vbide::VBForm& designer = *tp.project().vbComponents().item("Form1").designer();
    vbide::VBControls& controls = designer.vbControls();

    // Removing a menu takes its submenus with it, so the count can drop by more than one. Here one
    // removal empties the form, which a loop over a count taken beforehand would not allow for.
    while (controls.count() > 0)
        controls.remove(controls.item(1));
    // Holds the latest menu at each level, with the level as its position, so element 0 stays
    // unused. A menu at level 2 goes into whatever stands at 1.
    std::vector<vbide::VBControl*> parents(6, nullptr);
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].level == 1) {
            controls.add("VB.Menu");
        } else {
            parents[static_cast<std::size_t>(menu[i].level - 1)]->containedVBControls().add(
                "VB.Menu");
        }
        // Works because the form was emptied first: numbering starts at 1 again, so the menu made
        // in round i is called Menu followed by i + 1.
        parents[static_cast<std::size_t>(menu[i].level)] =
            &controls.item("Menu" + std::to_string(i + 1));
    }
    // Gives the menus the indexes 101 to 106, so that two of them can share a name for a while
    // without sharing an index too.
    for (int p = 1; p <= controls.count(); ++p) {
        controls.item(p).properties().item("Index").setValue(Variant(std::int16_t(p + 100)));
    }
    for (std::size_t i = 0; i < menu.size(); ++i) {
        // The lookup uses the provisional name, so it must come before the rename. The property
        // list fetched here stays in use after it.
        vbide::Properties& properties = controls.item("Menu" + std::to_string(i + 1)).properties();
        properties.item("Visible").setValue(Variant(menu[i].visible));
        // When the second mnuFileRecent gets its name, the first already has index 0 and this one
        // still has 104, so the two do not clash. Its final index 1 follows.
        properties.item("Name").setValue(Variant(menu[i].name));
        properties.item("Index").setValue(Variant(std::int16_t(menu[i].index)));
        if (menu[i].shortcut)
            properties.item("ShortCut").setValue(Variant(std::int16_t(menu[i].shortcut)));
        // A caption that is never set leaves no Caption line in the file, as the two mnuFileRecent
        // entries show.
        if (!menu[i].caption.empty()) properties.item("Caption").setValue(Variant(menu[i].caption));
    }
    ASSERT_TRUE(tp.project().save().empty());
    // Values at their default are not written: there is no Index line for -1 and no Visible line
    // for True. Submenus stand inside the block of their parent.
    EXPECT_TRUE(
        fileHasBytes(tp.path("Form1.frm"), formFile("Form1",
                                                    {"   Begin VB.Menu mnuFile ",
                                                     "      Caption         =   \"&File\"",
                                                     "      Begin VB.Menu mnuFileOpen ",
                                                     "         Caption         =   \"&Open...\"",
                                                     "         Shortcut        =   ^O",
                                                     "      End",
                                                     "      Begin VB.Menu mnuFileRecent ",
                                                     "         Index           =   0",
                                                     "         Visible         =   0   'False",
                                                     "      End",
                                                     "      Begin VB.Menu mnuFileRecent ",
                                                     "         Index           =   1",
                                                     "         Visible         =   0   'False",
                                                     "      End",
                                                     "   End",
                                                     "   Begin VB.Menu mnuHelp ",
                                                     "      Caption         =   \"&Help\"",
                                                     "      Begin VB.Menu mnuHelpAbout ",
                                                     "         Caption         =   \"&About\"",
                                                     "         Shortcut        =   {F1}",
                                                     "      End",
                                                     "   End"},
                                                    {})));
}

TEST(ControlEdits, IndexAndNameFollowTheControlArrayRules) {
    std::vector<std::string> lines = kButton;
    std::vector<std::string> second = kButton;
    second[0] = "   Begin VB.CommandButton Command2 ";
    lines.insert(lines.end(), second.begin(), second.end());
    lines.insert(lines.end(), {"   Begin VB.Label Label1 ", "   End"});
    TestProject tp;
    tp.form("Form1", formFile("Form1", lines, {})).load();
    vbide::VBControls& controls =
        tp.project().vbComponents().item("Form1").designer()->vbControls();
    // Gives the error number of the assignment, or 0 when it was accepted, so each rule can be
    // checked in one line.
    auto set = [&](vbide::VBControl& c, std::string_view property, Variant value) {
        return errorOf([&] { c.properties().item(property).setValue(value); });
    };
    vbide::VBControl& first = controls.item("Command1");
    vbide::VBControl& other = controls.item("Command2");

    EXPECT_EQ(set(other, "Name", Variant("Command1")), 380) << "two controls outside an array";
    EXPECT_EQ(set(first, "Index", Variant(std::int16_t(0))), 0);
    // Equal indexes are no conflict as long as the names differ.
    EXPECT_EQ(set(other, "Index", Variant(std::int16_t(0))), 0);
    EXPECT_EQ(set(other, "Name", Variant("Command1")), 380) << "the same name and index twice";
    EXPECT_EQ(set(other, "Index", Variant(std::int16_t(1))), 0);
    // Accepted now that the indexes are 0 and 1. Names are compared without regard to case, so the
    // lookup by "Command1" and index 1 finds this control.
    EXPECT_EQ(set(other, "Name", Variant("command1")), 0);
    EXPECT_EQ(&controls.item("Command1", 1), &other);
    EXPECT_EQ(set(controls.item("Label1"), "Name", Variant("Command1")), 380) << "another class";
    EXPECT_EQ(set(first, "Index", Variant(std::int16_t(-1))), 380) << "it still shares its name";
    // The rename leaves the first button alone with its name, and only then can it give up its
    // index.
    EXPECT_EQ(set(other, "Name", Variant("cmdSecond")), 0);
    EXPECT_EQ(set(first, "Index", Variant(std::int16_t(-1))), 0);

    ASSERT_TRUE(tp.project().save().empty());
    std::vector<std::string> expected = kButton;
    std::vector<std::string> renamed = kButton;
    renamed[0] = "   Begin VB.CommandButton cmdSecond ";
    // The renamed button keeps the index 1 it got in the array, and the line goes between Height
    // and Left. The first button is back at -1, so its lines are as they were.
    renamed.insert(renamed.begin() + 3, "      Index           =   1");
    expected.insert(expected.end(), renamed.begin(), renamed.end());
    expected.insert(expected.end(), {"   Begin VB.Label Label1 ", "   End"});
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), formFile("Form1", expected, {})));
}

TEST(ControlEdits, TheSelectionListsControlsAndClearOnlyDeselects) {
    TestProject tp;
    tp.copyOf(testing_support::sourceFolder() + "/examples/Demo", "Demo.vbp").load();
    // Selecting is done on the model's own designer, which the general component interface does
    // not offer here. The cast to a reference throws if the component is of another type.
    auto& component =
        dynamic_cast<vbide::model::Component&>(tp.project().vbComponents().item("frmContact"));
    vbide::model::FormDesigner& designer = *component.formDesigner();
    vbide::VBControls& all = designer.vbControls();
    // Each call adds to the selection and leaves the earlier ones selected.
    designer.select(vbide::model::designerControl(all.item("fraKind")), true);
    designer.select(vbide::model::designerControl(all.item("optKind", 2)), true);
    designer.select(vbide::model::designerControl(all.item("cmdOK")), true);
    EXPECT_EQ(namesOf(designer.selectedVBControls()),
              (std::vector<std::string>{"fraKind", "optKind", "cmdOK"}));

    // The option button leaves the selection together with the frame, although only the frame was
    // removed by name.
    all.remove(all.item("fraKind"));
    EXPECT_EQ(namesOf(designer.selectedVBControls()), (std::vector<std::string>{"cmdOK"}));
    designer.selectedVBControls().clear();
    EXPECT_EQ(designer.selectedVBControls().count(), 0);
    // The same controls are still on the form: clearing the selection removes none of them.
    EXPECT_EQ(all.count(), 23);
}

TEST(ControlEdits, AFormsSizeAndCaptionWriteToItsClientAreaAndWindow) {
    TestProject tp;
    tp.form("Form1", formFile("Form1", {}, {})).load();
    vbide::VBComponent& form = tp.project().vbComponents().item("Form1");
    // The title is made of the project's name and the form's caption. Name and caption are the
    // same here, and the next change shows which of the two is used.
    EXPECT_EQ(form.designerWindow().caption(), "Project1 - Form1 (Form)");

    form.properties().item("Caption").setValue(Variant("09:26:53"));
    EXPECT_EQ(form.designerWindow().caption(), "Project1 - 09:26:53 (Form)");
    form.properties().item("Width").setValue(Variant(6000.0f));
    // The client area is 120 narrower than the window, so a width of 6000 leaves 5880, and the
    // scale width follows it.
    EXPECT_EQ(form.properties().item("ClientWidth").value().toLong(), 5880);
    EXPECT_EQ(form.properties().item("ScaleWidth").value().toDouble(), 5880.0);
    // Set back so that the width is the only difference left in the saved file.
    form.properties().item("Caption").setValue(Variant("Form1"));
    ASSERT_TRUE(tp.project().save().empty());
    std::string expected = formFile("Form1", {}, {});
    // The same call twice changes two places: once the first 4680 has become 5880, the search
    // finds the second. The outer width of 6000 does not appear in the file.
    expected.replace(expected.find("4680"), 4, "5880");
    expected.replace(expected.find("4680"), 4, "5880");
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), expected));
}

}  // namespace
