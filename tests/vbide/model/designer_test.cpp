// The control tree of a form and the properties of the form and its controls.

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/project.h"

using runtime::Variant;
using testing_support::TestProject;

namespace {

using testing_support::errorOf;

// Goes through the property list instead of a name accessor, so a control is identified by the
// same Name value that the property tests read.
std::string designerName(vbide::VBControl& control) {
    return control.properties().item("Name").value().toString();
}

// Each test runs on its own copy of the Demo project. The helpers below lead from a form name to
// its component, its control collection, one control and one property value, so a test case can be
// a plain row of names.
class DemoDesigner : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading a copy lets a test save without touching the example folder.
        // WritesGoIntoTheFileInTheIdesLayout relies on this, because it reads the untouched
        // original from there after saving.
        tp.copyOf(testing_support::sourceFolder() + "/examples/Demo", "Demo.vbp").load();
        // A fatal failure in SetUp keeps googletest from running the test body, so no test works
        // on a half-loaded project.
        ASSERT_TRUE(tp.problems().empty());
    }
    vbide::VBComponent& component(std::string_view name) {
        return tp.project().vbComponents().item(name);
    }
    // The designer is dereferenced unchecked, so the name must be that of a component that has
    // one.
    vbide::VBControls& controls(std::string_view form) {
        return component(form).designer()->vbControls();
    }
    // A negative index means a lookup by name alone. Zero cannot serve as the default, since it is
    // a real element of a control array such as optKind.
    vbide::VBControl& control(std::string_view form, std::string_view name, int index = -1) {
        return index < 0 ? controls(form).item(name) : controls(form).item(name, index);
    }
    // An empty control name addresses the component itself and leaves the index unused. That path
    // never asks for a designer, so it also works for modMain.
    Variant read(std::string_view form, std::string_view name, std::string_view property,
                 int index = -1) {
        if (name.empty()) return component(form).properties().item(property).value();
        return control(form, name, index).properties().item(property).value();
    }

    TestProject tp;
};

// The collection is flat: controls inside containers, and menus inside menus, are counted along
// with those placed directly on the form.
TEST_F(DemoDesigner, ControlsComeInFileOrderWithTheirContainers) {
    vbide::VBControls& all = controls("frmContact");
    EXPECT_EQ(all.count(), 27);
    // Items are numbered from 1. A container comes right before its contents: picPhoto is item 1,
    // and imgPhoto, which it holds, is item 2.
    EXPECT_EQ(designerName(all.item(1)), "picPhoto");
    EXPECT_EQ(designerName(all.item(2)), "imgPhoto");
    EXPECT_EQ(designerName(all.item(all.count())), "mnuContextClear");

    struct Row {
        std::string name;
        // Follows the convention of control(): -1 for a control outside any array.
        int index;
        std::string className;
        std::string container;  // "" for the form
    };
    for (const Row& row : std::vector<Row>{{"picPhoto", -1, "PictureBox", ""},
                                           {"imgPhoto", -1, "Image", "picPhoto"},
                                           {"txtField", 2, "TextBox", "fraAddress"},
                                           {"optKind", 0, "OptionButton", "fraKind"},
                                           {"linSeparator", -1, "Line", ""},
                                           {"mnuContext", -1, "Menu", ""},
                                           {"mnuContextCopy", -1, "Menu", "mnuContext"}}) {
        vbide::VBControl& c = control("frmContact", row.name, row.index);
        EXPECT_EQ(c.className(), row.className) << row.name;
        vbide::VBControl* container = c.container();
        // container() gives null for a control placed directly on the form. That becomes the empty
        // string here, so one comparison covers both cases.
        EXPECT_EQ(container ? designerName(*container) : "", row.container) << row.name;
    }
    // Counts what the frame holds, 8 of the 27 controls on the form.
    EXPECT_EQ(control("frmContact", "fraAddress").containedVBControls().count(), 8);
    // The class name and the control's own name are separate: ctlSearch is an instance of
    // ctlSearchBox.
    EXPECT_EQ(control("frmMain", "ctlSearch").className(), "ctlSearchBox");
    // The array exists, since element 2 was found above, but element 7 does not. That is error 9,
    // subscript out of range, the same as for a position past the end.
    EXPECT_EQ(errorOf([&] { control("frmContact", "txtField", 7); }), 9);
    // One past the count of 27 checked above.
    EXPECT_EQ(errorOf([&] { all.item(28); }), 9);
}

// One property to read, with the value and the type it must have. The type has its own field so
// that a number that compares equal but is held in another type still fails.
struct Read {
    std::string form;
    std::string control;  // "" for the form itself
    int index;
    std::string property;
    // Colours with the top bit set are negative as a Long: 0x8000000F is -2147483633.
    Variant expected;
    Variant::Type type;
};

TEST_F(DemoDesigner, PropertiesReadWithTheirTypesAndDefaults) {
    using T = Variant::Type;
    // The sizes belong together at 15 twips to the pixel. frmContact is 6495 wide outside and 6375
    // inside, a difference of 120 twips or 8 pixels, which is both borders. Its height of 4740
    // less the ClientHeight of 4335 is 405 twips or 27 pixels, the borders plus the caption.
    // ShortCut and Shortcut both appear on purpose or not, but both must be found, so the lookup
    // ignores case.
    const std::vector<Read> reads = {
        {"frmContact", "", -1, "Caption", Variant("Contact"), T::String},
        {"frmContact", "", -1, "Name", Variant("frmContact"), T::String},
        // 4 pixels of border on each side, a caption of 19; the hidden menu adds no bar.
        {"frmContact", "", -1, "Width", Variant(6495.0f), T::Single},
        {"frmContact", "", -1, "Height", Variant(4740.0f), T::Single},
        {"frmContact", "", -1, "Left", Variant(0.0f), T::Single},
        {"frmContact", "", -1, "ScaleWidth", Variant(6375.0f), T::Single},
        {"frmContact", "", -1, "ScaleLeft", Variant(0.0f), T::Single},
        {"frmContact", "", -1, "ClientHeight", Variant(std::int32_t(4335)), T::Long},
        // The MDI form shows its menu bar.
        {"frmMain", "", -1, "Height", Variant(6585.0f), T::Single},
        {"frmMain", "", -1, "Top", Variant(105.0f), T::Single},
        // A fixed dialog has a border of 3 pixels.
        {"frmAbout", "", -1, "Width", Variant(4905.0f), T::Single},
        {"frmContact", "picPhoto", -1, "ScaleWidth", Variant(101.0f), T::Single},
        {"frmContact", "picPhoto", -1, "ScaleMode", Variant(std::int16_t(3)), T::Integer},
        {"frmContact", "picPhoto", -1, "TabStop", Variant(false), T::Boolean},
        {"frmContact", "optKind", 0, "Value", Variant(true), T::Boolean},
        {"frmContact", "optKind", 1, "Value", Variant(false), T::Boolean},
        {"frmContact", "txtField", 2, "Index", Variant(std::int16_t(2)), T::Integer},
        {"frmContact", "cboBirthMonth", -1, "Index", Variant(std::int16_t(-1)), T::Integer},
        {"frmContact", "chkFavorite", -1, "Visible", Variant(true), T::Boolean},
        {"frmContact", "cmdOK", -1, "Default", Variant(true), T::Boolean},
        {"frmContact", "cmdOK", -1, "BackColor", Variant(std::int32_t(0x8000000F)), T::Long},
        {"frmContact", "linSeparator", -1, "X2", Variant(6120.0f), T::Single},
        {"frmContact", "linSeparator", -1, "BorderColor", Variant(std::int32_t(0x80000010)),
         T::Long},
        {"frmAbout", "lblTitle", -1, "ForeColor", Variant(std::int32_t(0x800000)), T::Long},
        {"frmAbout", "lblCopyright", -1, "Caption", Variant("\xA9 1998 Small Office Tools"),
         T::String},
        {"frmMain", "mnuFileOpen", -1, "ShortCut", Variant(std::int16_t(15)), T::Integer},
        {"frmMain", "mnuViewRefresh", -1, "Shortcut", Variant(std::int16_t(31)), T::Integer},
        {"frmMain", "mnuViewSortBy", 2, "Shortcut", Variant(std::int16_t(55)), T::Integer},
        {"frmMain", "mnuEditDelete", -1, "Shortcut", Variant(std::int16_t(77)), T::Integer},
        {"frmMain", "mnuFile", -1, "Shortcut", Variant(std::int16_t(0)), T::Integer},
        {"frmMain", "mnuFile", -1, "HelpContextID", Variant(std::int32_t(0)), T::Long},
        {"frmMain", "mnuFileRecent", 1, "Caption", Variant(""), T::String},
        {"frmMain", "mnuFileRecent", 1, "Visible", Variant(false), T::Boolean},
        {"frmMain", "mnuWindow", -1, "WindowList", Variant(true), T::Boolean},
        {"frmMain", "mnuViewToolbar", -1, "Checked", Variant(true), T::Boolean},
        {"frmMain", "mnuViewToolbar", -1, "Enabled", Variant(true), T::Boolean},
        {"frmMain", "ctlSearch", -1, "Left", Variant(5400.0f), T::Single},
        {"frmMain", "ctlSearch", -1, "_ExtentX", Variant(std::int16_t(5318)), T::Integer},
        {"frmMain", "ctlSearch", -1, "Visible", Variant(true), T::Boolean},
    };
    // The checks are non-fatal, so one run reports every row that differs.
    for (const Read& r : reads) {
        Variant value = read(r.form, r.control, r.property, r.index);
        EXPECT_EQ(value.type(), r.type) << r.control << "." << r.property;
        EXPECT_TRUE(value == r.expected)
            << r.control << "." << r.property << " = " << value.toString();
    }
}

// Error 438 means that the object does not support the property. It is raised on the lookup
// itself, before a value is read or set.
TEST_F(DemoDesigner, PropertiesTheClassLacksRaise438) {
    // These are properties that some other object has. A Line, for example, is placed by X1 and X2
    // and so has no Left.
    const std::vector<std::pair<std::string, std::string>> missing = {
        {"mnuFile", "Left"},     {"linSeparator", "Left"}, {"fraAddress", "ScaleWidth"},
        {"lblField", "TabStop"}, {"ctlSearch", "Caption"}, {"tmrStatus", "Width"},
    };
    for (const auto& [name, property] : missing) {
        // Only these three names are looked up on frmMain. A new row for a control of that form
        // must be added here too, or the control lookup fails before the property is asked for.
        std::string form = name == "ctlSearch" || name == "tmrStatus" || name == "mnuFile"
                               ? "frmMain"
                               : "frmContact";
        // lblField is a control array, so it is reached through its element 0.
        vbide::VBControl& c = name == "lblField" ? control(form, name, 0) : control(form, name);
        EXPECT_EQ(errorOf([&] { c.properties().item(property); }), 438) << name << "." << property;
    }
    // A control outside an array still has an Index, which reads -1 as cboBirthMonth shows. A form
    // has none at all.
    EXPECT_EQ(errorOf([&] { component("frmContact").properties().item("Index"); }), 438);
    EXPECT_EQ(errorOf([&] { component("modMain").properties().item("Caption"); }), 438);
    // A standard module lacks Caption but still answers to Name.
    EXPECT_EQ(read("modMain", "", "Name").toString(), "modMain");
}

// Sets properties of several kinds, saves, and compares the whole file with the original after the
// same edits made by hand. Comparing every byte also proves that the two writes that change
// nothing leave no trace.
TEST_F(DemoDesigner, WritesGoIntoTheFileInTheIdesLayout) {
    auto set = [&](std::string_view name, int index, std::string_view property, Variant value) {
        control("frmContact", name, index).properties().item(property).setValue(value);
    };
    set("mnuContextCopy", -1, "Caption", Variant("Say \"Hi\""));
    set("chkFavorite", -1, "Value", Variant(std::int16_t(1)));
    set("cmdOK", -1, "Enabled", Variant(false));
    set("linSeparator", -1, "BorderColor", Variant(std::int32_t(255)));
    set("picPhoto", -1, "ScaleWidth", Variant(100.5));
    set("txtField", 1, "TabIndex", Variant(std::int16_t(4)));  // unchanged: no rewrite
    set("cboBirthMonth", -1, "TabStop", Variant(true));        // the default: no new line
    set("mnuContextPaste", -1, "Shortcut", Variant(std::int16_t(0)));
    EXPECT_TRUE(tp.project().save().empty());

    // Read from the example folder, because the copy has already been overwritten by the save.
    std::string original = testing_support::readBytes(testing_support::sourceFolder() +
                                                      "/examples/Demo/frmContact.frm");
    // Replaces only the first match, so the text searched for must carry enough neighbouring lines
    // to hit the right control. A failed ASSERT leaves just this lambda, not the test.
    auto replace = [&](std::string from, std::string to) {
        auto at = original.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        original.replace(at, from.size(), to);
    };
    // A quote inside a string is written doubled.
    replace("         Caption         =   \"&Copy\"\r\n",
            "         Caption         =   \"Say \"\"Hi\"\"\"\r\n");
    // The file had no Value line for this control. The new one goes after Top, in alphabetical
    // order, with the name of the setting as a trailing comment.
    replace("      TabIndex        =   14\r\n      Top             =   3240\r\n",
            "      TabIndex        =   14\r\n      Top             =   3240\r\n"
            "      Value           =   1  'Checked\r\n");
    // Enabled is inserted between Default and Height. False takes three spaces after the 0 where
    // True takes two after the -1, which keeps the comments in one column.
    replace(
        "      Default         =   -1  'True\r\n      Height          =   375\r\n      Left        "
        "    =   3840\r\n",
        "      Default         =   -1  'True\r\n      Enabled         =   0   'False\r\n"
        "      Height          =   375\r\n      Left            =   3840\r\n");
    // A colour is written as eight hex digits between &H and &, so 255 becomes &H000000FF&. The X1
    // and X2 lines only serve to find the right control.
    replace(
        "      BorderColor     =   &H80000010&\r\n      X1              =   240\r\n      X2        "
        "      =   6120\r\n",
        "      BorderColor     =   &H000000FF&\r\n      X1              =   240\r\n      X2        "
        "      =   6120\r\n");
    replace("      ScaleWidth      =   101\r\n", "      ScaleWidth      =   100.5\r\n");
    // Shortcut 0 stands for no shortcut, as mnuFile reads it, so the line disappears instead of
    // being written with a zero.
    replace("         Caption         =   \"&Paste\"\r\n         Shortcut        =   ^V\r\n",
            "         Caption         =   \"&Paste\"\r\n");
    EXPECT_TRUE(testing_support::fileHasBytes(tp.path("frmContact.frm"), original));
}

// A refused value raises 380, invalid property value, when its type fits but the value does not,
// and 13, type mismatch, when it cannot be converted.
TEST_F(DemoDesigner, WrongValuesRaiseAndChangeNothing) {
    auto error = [&](std::string_view name, std::string_view property, Variant value) {
        return errorOf(
            [&] { control("frmMain", name).properties().item(property).setValue(value); });
    };
    EXPECT_EQ(error("mnuFile", "Shortcut", Variant(std::int16_t(3))), 380) << "top-level menu";
    // Past the end of the shortcut list; the highest number read from the demo above is 77.
    EXPECT_EQ(error("mnuFileOpen", "Shortcut", Variant(std::int16_t(80))), 380);
    EXPECT_EQ(error("mnuFileOpen", "NegotiatePosition", Variant(std::int16_t(4))), 380);
    // -1 is what a control outside an array reads, so -2 is the first number below the valid ones.
    EXPECT_EQ(error("mnuFileOpen", "Index", Variant(std::int16_t(-2))), 380);
    // A name has to begin with a letter.
    EXPECT_EQ(error("mnuFileOpen", "Name", Variant("1st")), 380);
    EXPECT_EQ(error("mnuFileOpen", "Name", Variant("mnuFileSave")), 380)
        << "a second control of that name";
    EXPECT_EQ(error("mnuFileOpen", "Checked", Variant("maybe")), 13);
    // Checked after all the refused writes, so none of them may mark the project as changed.
    EXPECT_FALSE(tp.project().isDirty());
}

// As the Properties window lists them: alphabetically without regard to case, so that
// MDIChild stands between MaxButton and MinButton.
TEST_F(DemoDesigner, PropertiesComeInTheIdesAlphabeticalOrder) {
    // Puts a space after each name, the last one included, so that a search with spaces at both
    // ends matches whole names only.
    auto names = [](vbide::Properties& properties) {
        std::string list;
        for (vbide::Property& property : properties)
            list += property.name() + " ";
        return list;
    };
    // The list holds more than the file does: Enabled is here although the .frm has no line for
    // cmdOK's, as the saving test shows.
    EXPECT_EQ(names(control("frmContact", "cmdOK").properties()),
              "Appearance BackColor Cancel Caption CausesValidation Default DisabledPicture "
              "DownPicture DragIcon DragMode Enabled Height HelpContextID Index Left MaskColor "
              "MouseIcon MousePointer Name OLEDropMode Picture RightToLeft Style TabIndex TabStop "
              "Tag ToolTipText Top UseMaskColor Visible WhatsThisHelpID Width ");
    // A comparison by character code would put MDIChild ahead of MaxButton, because a capital D
    // sorts before a small a.
    EXPECT_NE(names(component("frmContact").properties()).find(" MaxButton MDIChild MinButton "),
              std::string::npos);
}

}  // namespace

namespace {

// Known properties take their type from the class; for names the class does not know, the type has
// to come from how the value is written.
TEST(DesignerValues, FrxReferencesReadAsTheyStandAndUnknownPropertiesByTheirLook) {
    TestProject tp;
    // Only the form's text is supplied here, with no content for Pics.frx, so the two references
    // have nothing to be resolved against.
    tp.form("Pics",
            testing_support::formFile(
                "Pics",
                {"   Begin VB.Image imgLogo ", "      Picture         =   \"Pics.frx\":0042",
                 "   End", "   Begin VB.Label lblNote ",
                 "      Caption         =   $\"Pics.frx\":0000", "      Height          =   12.5",
                 "      Mystery         =   -1  'True", "      Shade           =   &H00FF00FF&",
                 "      Hint            =   \"a \"\"quoted\"\" hint\"", "   End"},
                {}))
        .load();
    vbide::VBControls& controls = tp.project().vbComponents().item("Pics").designer()->vbControls();
    vbide::Properties& logo = controls.item("imgLogo").properties();
    vbide::Properties& note = controls.item("lblNote").properties();
    // The quotes and the offset are part of the value, which sets a reference apart from an
    // ordinary string, whose quotes are removed as in Hint below.
    EXPECT_EQ(logo.item("Picture").value().toString(), "\"Pics.frx\":0042");
    EXPECT_EQ(note.item("Caption").value().toString(), "$\"Pics.frx\":0000");
    EXPECT_EQ(note.item("Height").value().type(), Variant::Type::Single);
    // Mystery is unknown to the class, but -1 with the comment 'True is the way a Boolean is
    // written.
    EXPECT_EQ(note.item("Mystery").value().type(), Variant::Type::Boolean);
    // The text &H00FF00FF& is read as a hex number, 16711935.
    EXPECT_EQ(note.item("Shade").value().toLong(), 0xFF00FF);
    EXPECT_EQ(note.item("Hint").value().toString(), "a \"quoted\" hint");
    // Asking for the properties a second time must not add the unknown ones again.
    EXPECT_EQ(note.count(), controls.item("lblNote").properties().count());
    bool listed = false;
    for (vbide::Property& property : note)
        listed = listed || property.name() == "Mystery";
    EXPECT_TRUE(listed) << "a property only the file knows is listed too";
}

}  // namespace
