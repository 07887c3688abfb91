// The Properties window: the selected control's properties as its form file has
// them, edited through the control's Properties and written in the IDE's layout.

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QTreeWidget>

#include "ide_fixture.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/form_surface.h"
#include "vbide/gui/properties_window.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/project.h"

using testing_support::formFile;

namespace {

// Edits a form with one text box and one button through the properties list and compares what the
// list shows, what the designer paints and what is saved. The lines of the two controls serve both
// as the form's input and as the base of the expected output, so their order and spacing matter to
// the byte. A test opens the form, selects a control, sets a value directly or through a cell
// editor, and reads back the row or the saved file. Refused values must leave the form unchanged.
std::vector<std::string> textBox() {
    return {"   Begin VB.TextBox txtName ",   "      Height          =   315",
            "      Left            =   120",  "      TabIndex        =   0",
            "      Text            =   \"\"", "      Top             =   120",
            "      Width           =   2000", "   End"};
}

// The expected results address these lines by index: 0 is the Begin line, 1 Caption, 2 Height.
// Properties stand in alphabetical order, and a line added here shifts the positions given to
// with().
std::vector<std::string> button() {
    return {"   Begin VB.CommandButton cmdOK ", "      Caption         =   \"OK\"",
            "      Height          =   375",    "      Left            =   120",
            "      TabIndex        =   1",      "      Top             =   600",
            "      Width           =   1200",   "   End"};
}

// The order of the arguments is the order of the controls in the file, so the text box must come
// first in the expected results as it does in the opened form.
std::vector<std::string> joined(const std::vector<std::string>& a,
                                const std::vector<std::string>& b) {
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

class Properties : public testing_support::IdeFixture {
protected:
    void openForm() {
        tp.form("Form1", formFile("Form1", joined(textBox(), button()), {}))
            .module("Module1", {"Sub Main()", "End Sub"});
        open();
        component("Form1").activate();
        settle();
    }
    vbide::gui::PropertiesWindow& properties() { return window->properties(); }
    vbide::model::FormDesigner& form() { return *component("Form1").formDesigner(); }
    void select(std::string_view name) {
        // Cleared first so that the window shows the named control alone.
        form().clearSelection();
        form().select(vbide::model::designerControl(form().vbControls().item(name)), true);
    }
    QString shown(const std::string& property) {
        QTreeWidgetItem* row = properties().row(property);
        // A missing row gives a text of its own, because an empty string is a proper value, as for
        // Index.
        return row ? row->text(1) : QStringLiteral("(no row)");
    }
    QStringList names() {
        QStringList all;
        for (int i = 0; i < properties().list().topLevelItemCount(); ++i)
            all << properties().list().topLevelItem(i)->text(0);
        return all;
    }
    std::string savedForm() {
        // The project is saved and the form then read from disk, so comparisons cover what was
        // written and not what the model holds.
        EXPECT_TRUE(tp.project().save().empty());
        return testing_support::readBytes(tp.path("Form1.frm"));
    }
};

TEST_F(Properties, ShowTheSelectedControlOrTheFormAsTheFileHasThem) {
    openForm();
    QAction* f4 = nullptr;
    // The action is found by its shortcut, not its title; null after the loop means that no action
    // has F4.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->shortcut() == QKeySequence(Qt::Key_F4)) f4 = action;
    }
    ASSERT_NE(f4, nullptr);
    // Hidden first, otherwise the dock being visible afterwards would prove nothing about F4.
    window->findChild<QDockWidget*>("PropertiesDock")->hide();
    f4->trigger();
    EXPECT_TRUE(window->findChild<QDockWidget*>("PropertiesDock")->isVisible());

    EXPECT_EQ(properties().shown(), &form().root()) << "with nothing selected, the form";
    EXPECT_EQ(shown("Caption"), "Form1");
    EXPECT_EQ(shown("BorderStyle"), "2 - Sizable");

    select("cmdOK");
    EXPECT_EQ(names().first(), "(Name)");
    EXPECT_EQ(shown("Name"), "cmdOK");
    EXPECT_EQ(shown("Caption"), "OK");
    EXPECT_EQ(shown("Height"), "375");
    // The button's lines hold neither Enabled nor BackColor, so these rows show values the control
    // has without a line in the file.
    EXPECT_EQ(shown("Enabled"), "True");
    EXPECT_EQ(shown("BackColor"), "&H8000000F&");
    EXPECT_EQ(shown("Index"), "") << "no member of an array";
    EXPECT_EQ(shown("Picture"), "(None)");
    EXPECT_TRUE(properties().isEditable("Caption"));
    EXPECT_FALSE(properties().isEditable("Picture"));
    EXPECT_EQ(properties().choices("Enabled"), (QStringList{"True", "False"}));

    window->ide().selectComponent(&component("Module1"));
    // Selecting a module leaves the window with no object and no rows, instead of the button
    // selected before.
    EXPECT_EQ(properties().shown(), nullptr);
    EXPECT_EQ(properties().list().topLevelItemCount(), 0);
}

// One edit and its full outcome. The expected lines of both controls are given, so a change that
// strays into the other control fails too.
struct Edit {
    const char* control;
    const char* property;
    const char* typed;
    const char* shownAfter;
    std::vector<std::string> textBoxAfter;
    std::vector<std::string> buttonAfter;
};

class EditingAProperty : public Properties, public ::testing::WithParamInterface<Edit> {};

TEST_P(EditingAProperty, WritesItsLineInTheIdesLayoutLeavingEveryOtherLine) {
    openForm();
    const Edit& edit = GetParam();
    select(edit.control);
    EXPECT_TRUE(properties().setValue(edit.property, edit.typed));
    EXPECT_EQ(shown(edit.property), edit.shownAfter);
    // The entire file is compared, which covers the place of the changed line as well as the lines
    // that must stay.
    EXPECT_EQ(savedForm(), formFile("Form1", joined(edit.textBoxAfter, edit.buttonAfter), {}));
}

// Works on a copy and returns it. Without replace the new lines go in before index at, so 2 on the
// button puts Enabled between Caption and Height. With replace the one line at that index is
// erased first, however many are inserted, and the index must then name an existing line.
std::vector<std::string> with(std::vector<std::string> lines, std::size_t at,
                              std::initializer_list<std::string> inserted, bool replace = false) {
    if (replace) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), inserted);
    return lines;
}

// A property that had a line keeps its place, and a new one goes to its alphabetical place, such
// as Alignment before Height. False is written as 0 with its name behind an apostrophe, and quotes
// inside a text are doubled. Test names are built from control and property, as in cmdOK_Caption,
// so a pair may occur once in this list.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EditingAProperty,
    ::testing::Values(Edit{"cmdOK", "Caption", "&Save", "&Save", textBox(),
                           with(button(), 1, {"      Caption         =   \"&Save\""}, true)},
                      Edit{"cmdOK", "Enabled", "False", "False", textBox(),
                           with(button(), 2, {"      Enabled         =   0   'False"})},
                      Edit{"cmdOK", "Height", "495", "495", textBox(),
                           with(button(), 2, {"      Height          =   495"}, true)},
                      Edit{"txtName", "BackColor", "&H000000FF&", "&H000000FF&",
                           with(textBox(), 1, {"      BackColor       =   &H000000FF&"}), button()},
                      Edit{"txtName", "Alignment", "2 - Center", "2 - Center",
                           with(textBox(), 1, {"      Alignment       =   2  'Center"}), button()},
                      Edit{"txtName", "Text", "Anna \"Nan\" Smith", "Anna \"Nan\" Smith",
                           with(textBox(), 4,
                                {"      Text            =   \"Anna \"\"Nan\"\" Smith\""}, true),
                           button()}),
    [](const auto& info) { return std::string(info.param.control) + "_" + info.param.property; });

TEST_F(Properties, TheDesignerShowsTheNewValue) {
    openForm();
    select("txtName");
    vbide::gui::FormSurface& surface =
        window->windows().designerView(component("Form1"))->surface();
    // Inside the text box, clear of its text and bevel.
    QPoint inside = surface.contentsRect().topLeft() + QPoint(8 + 120, 8 + 14);
    // At 15 twips a pixel the text box starts at (8, 8) and measures about 133 x 21 pixels, so an
    // offset of (120, 14) lies inside it. This first look makes sure the pixel is not red already.
    EXPECT_NE(surface.grab().toImage().pixelColor(inside), QColor(255, 0, 0));
    // The lowest byte of a VB colour is its red part, so &H000000FF& is pure red.
    properties().setValue("BackColor", "&H000000FF&");
    EXPECT_EQ(surface.grab().toImage().pixelColor(inside), QColor(255, 0, 0));
}

TEST_F(Properties, TheListsEditorsWriteWhatIsTypedOrChosen) {
    openForm();
    select("cmdOK");
    QTreeWidget& list = properties().list();

    list.editItem(properties().row("Caption"), 1);
    // The cell editor is a child of the list's viewport, so it is looked up there; Return commits
    // what it holds.
    auto* line = list.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->setText("Go");
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    EXPECT_EQ(shown("Caption"), "Go");

    list.editItem(properties().row("Default"), 1);
    // Default takes one of a fixed set of values, so its editor is a combo box and not a line
    // edit.
    auto* box = list.viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    box->setCurrentText("True");
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(shown("Default"), "True");
    // Both edits land in one saved form: Caption is replaced where it stood and Default, new to
    // the file, follows it. True is written as -1.
    EXPECT_EQ(savedForm(), formFile("Form1",
                                    joined(textBox(), with(button(), 1,
                                                           {"      Caption         =   \"Go\"",
                                                            "      Default         =   -1  'True"},
                                                           true)),
                                    {}));
}

TEST_F(Properties, AValueTheControlCannotTakeIsRefusedAndChangesNothing) {
    openForm();
    select("cmdOK");
    // The values are refused for different reasons: a height that is no number, a name starting
    // with a digit, a name the text box already has, and a Style that is not among the choices.
    for (auto [property, typed] : {std::pair{"Height", "tall"}, std::pair{"Name", "2nd"},
                                   std::pair{"Name", "txtName"}, std::pair{"Style", "7 - Odd"}}) {
        // The message is announced before the call that raises it, once per attempt.
        ui.expectMessage("Invalid property value", runtime::vbOK);
        EXPECT_FALSE(properties().setValue(property, typed)) << property << " " << typed;
    }
    EXPECT_EQ(shown("Height"), "375");
    EXPECT_EQ(shown("Name"), "cmdOK");
    // A refusal must not even mark the form as changed.
    EXPECT_FALSE(component("Form1").isDirty());
}

}  // namespace
