// The error dialog form that ErrorKamro puts into a developer's project, read as the IDE
// reads it: its window, and every control with its container and caption in file order.
// Its code refers to these controls by name and index, so a slip in the form breaks the
// developer's project.

#include <gtest/gtest.h>

#include "support/error_number.h"
#include "support/files.h"
#include "support/test_project.h"
#include "vbide/model/project.h"

namespace {

using runtime::Variant;
using testing_support::errorOf;

// Loads the shipped form file into a test project and reads it back through the IDE's object
// model. The window's properties are checked first, then each control against a row of the table
// below, and finally widths, colour and alignment. The table follows the order of the file, so
// adding, removing or moving a control in the form means changing the same place in the table.
// Index and caption have special values for controls outside an array or without a caption.
struct ControlRow {
    const char* name;
    int index;  // -1 outside a control array
    const char* className;
    const char* container;  // "" for the form
    const char* caption;    // nullptr for a control without one
};

// Top to bottom: comment, error description, program info, protocol, call stack and
// continuation frames.
const ControlRow kControls[] = {
    {"framComment", -1, "Frame", "", "Comments:"},
    {"lblComment", -1, "Label", "framComment", ""},
    {"framFehler", -1, "Frame", "", "Error description:"},
    {"Label1", -1, "Label", "framFehler", " ! "},
    {"lblErrTitel", 0, "Label", "framFehler", "Error No.:"},
    {"lblErrTitel", 1, "Label", "framFehler", "Module:"},
    {"lblErrTitel", 2, "Label", "framFehler", "Procedure:"},
    {"lblErrTitel", 3, "Label", "framFehler", "Line No.:"},
    {"lblError", 0, "Label", "framFehler", ""},
    {"lblError", 1, "Label", "framFehler", ""},
    {"lblError", 2, "Label", "framFehler", ""},
    {"lblError", 3, "Label", "framFehler", ""},
    {"framProgInfo", -1, "Frame", "", "Program info:"},
    {"lblProgInfo", -1, "Label", "framProgInfo", ""},
    {"framProtocol", -1, "Frame", "", "Error protocol ..."},
    {"cmdProtocol", 0, "CommandButton", "framProtocol", "&Print"},
    {"cmdProtocol", 1, "CommandButton", "framProtocol", "&Save"},
    {"cmdProtocol", 2, "CommandButton", "framProtocol", "&EMail"},
    {"cmdProtocol", 3, "CommandButton", "framProtocol", "&WWW"},
    {"framCallStack", -1, "Frame", "", "CallStack:"},
    {"lstCallStack", -1, "ListBox", "framCallStack", nullptr},
    {"framContinue", -1, "Frame", "", "Program continuation ..."},
    {"cmdContinue", 0, "CommandButton", "framContinue", "&Repeat command"},
    {"cmdContinue", 1, "CommandButton", "framContinue", "Continue with &next command"},
    {"cmdContinue", 2, "CommandButton", "framContinue", "&Leave procedure"},
    {"cmdContinue", 3, "CommandButton", "framContinue", "E&xit program"},
};

// Fetches the current value by property name. For a property the object lacks, the lookup raises a
// runtime error, which the caption check relies on.
Variant read(vbide::Properties& properties, std::string_view name) {
    return properties.item(name).value();
}

class ShippedDialogForm : public ::testing::Test {
protected:
    // The assertion stands in SetUp so that a form that loads with problems stops the test before
    // its body runs. Otherwise the later checks would fail for reasons that hide the real one.
    void SetUp() override {
        tp.form("ErrKamroDialog", testing_support::readBytes(testing_support::sourceFolder() +
                                                             "/resources/ErrKamroDialog.frm"))
            .load();
        ASSERT_TRUE(tp.problems().empty());
    }
    // The component answers to the name ErrKamro, not to the ErrKamroDialog under which the form
    // was added.
    vbide::VBComponent& form() { return tp.project().vbComponents().item("ErrKamro"); }
    // The controls belong to the project held in tp, so the reference is good for as long as the
    // fixture lives.
    vbide::VBControls& controls() { return form().designer()->vbControls(); }

    testing_support::TestProject tp;
};

TEST_F(ShippedDialogForm, IsAFixedDialogWithoutCloseMinimiseOrMaximiseBoxOutsideTheTaskBar) {
    vbide::Properties& window = form().properties();
    EXPECT_EQ(read(window, "Caption").toString(), "ERROR !");
    // In Visual Basic, 3 is the fixed dialog border, which the user cannot resize.
    EXPECT_EQ(read(window, "BorderStyle").toLong(), 3);
    for (const char* box : {"ControlBox", "MinButton", "MaxButton", "ShowInTaskbar"})
        EXPECT_EQ(read(window, box), Variant(false)) << box;
}

TEST_F(ShippedDialogForm, HoldsItsControlsInTheirFramesWithTheirCaptionsInOrder) {
    vbide::VBControls& all = controls();
    // This has to stop the test, because the loop indexes the table by the form's count and would
    // run past its end if the form had more controls.
    ASSERT_EQ(all.count(), static_cast<int>(std::size(kControls)));
    for (int position = 1; position <= all.count(); ++position) {
        // The collection counts from 1 and the table from 0, so item(1) is compared with
        // kControls[0], the frame framComment.
        const ControlRow& row = kControls[position - 1];
        vbide::VBControl& control = all.item(position);
        vbide::Properties& properties = control.properties();
        // Names the control in failure messages, for example "cmdContinue(2)", since the name
        // alone is shared by a whole control array.
        std::string where =
            std::string(row.name).append("(").append(std::to_string(row.index)).append(")");
        EXPECT_EQ(read(properties, "Name").toString(), row.name) << "position " << position;
        // A control outside an array reports -1 here, so the table can tell it from element 0 of
        // an array.
        EXPECT_EQ(read(properties, "Index").toLong(), row.index) << where;
        EXPECT_EQ(control.className(), row.className) << where;
        vbide::VBControl* container = control.container();
        // A null container means that the control sits directly on the form, which the table
        // writes as an empty name.
        EXPECT_EQ(container ? read(container->properties(), "Name").toString() : "", row.container)
            << where;
        if (row.caption) {
            EXPECT_EQ(read(properties, "Caption").toString(), row.caption) << where;
        } else {
            // A list box has no caption, and reading one must raise error 438, Visual Basic's
            // number for an unsupported property or method. An empty caption, as lblComment has,
            // is a different case and is compared as text.
            EXPECT_EQ(errorOf([&] { read(properties, "Caption"); }), 438) << where;
        }
    }
}

TEST_F(ShippedDialogForm, FramesShareTheWindowsWidthAndTheSignIsRedAndCentred) {
    // ScaleWidth is the width inside the window's border. The frames lie directly on the form, so
    // their Width can be compared with it; the outer width would be too large.
    double width = read(form().properties(), "ScaleWidth").toDouble();
    for (vbide::VBControl& control : controls()) {
        if (control.className() != "Frame") continue;
        EXPECT_EQ(read(control.properties(), "Width").toDouble(), width)
            << read(control.properties(), "Name").toString();
    }
    vbide::Properties& sign = controls().item("Label1").properties();
    // Visual Basic keeps red in the lowest byte of a colour, so 0x0000FF is pure red and not blue.
    EXPECT_EQ(read(sign, "ForeColor").toLong(), 0x0000FF);
    // For a label, 2 means centred; 0 is left and 1 is right.
    EXPECT_EQ(read(sign, "Alignment").toLong(), 2);
    EXPECT_EQ(read(controls().item("lblProgInfo").properties(), "Alignment").toLong(), 2);
    // Word wrap lets a long comment run over several lines of the label.
    EXPECT_EQ(read(controls().item("lblComment").properties(), "WordWrap"), Variant(true));
}

}  // namespace
