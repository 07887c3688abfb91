// From a form to its code: F7 and double-clicks in the designer, the object and
// procedure boxes, and the keyboard focus of a code window that comes up.

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "ide_fixture.h"
#include "support/model_assertions.h"
#include "vbide/gui/code_view.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/form_geometry.h"
#include "vbide/gui/form_surface.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"

using testing_support::formFile;
using testing_support::moduleHasLines;

namespace {

// One control for each case: a text box without code, a button whose Click exists, a control array
// of two option buttons, and a line, which has no events.
const std::vector<std::string> kControls = {
    "   Begin VB.TextBox txtName ",
    "      Height          =   315",
    "      Left            =   120",
    "      TabIndex        =   0",
    "      Top             =   120",
    "      Width           =   2000",
    "   End",
    "   Begin VB.CommandButton cmdOK ",
    "      Caption         =   \"OK\"",
    "      Height          =   375",
    "      Left            =   120",
    "      TabIndex        =   1",
    "      Top             =   600",
    "      Width           =   1200",
    "   End",
    "   Begin VB.OptionButton optSize ",
    "      Caption         =   \"Big\"",
    "      Height          =   255",
    "      Index           =   0",
    "      Left            =   120",
    "      TabIndex        =   2",
    "      Top             =   1200",
    "      Width           =   1200",
    "   End",
    "   Begin VB.OptionButton optSize ",
    "      Caption         =   \"Small\"",
    "      Height          =   255",
    "      Index           =   1",
    "      Left            =   120",
    "      TabIndex        =   3",
    "      Top             =   1560",
    "      Width           =   1200",
    "   End",
    "   Begin VB.Line linRule ",
    "      X1              =   120",
    "      X2              =   3000",
    "      Y1              =   2000",
    "      Y2              =   2000",
    "   End",
};

const std::vector<std::string> kCode = {
    "Option Explicit", "", "Private Sub cmdOK_Click()", "    Unload Me",
    "End Sub",         "", "Private Sub Tidy()",        "End Sub"};

// Opens the IDE on a project with Form1, whose designer is in front when a test begins. The
// helpers look up the form's objects anew at each call, so a test can go back and forth between
// designer and code.
class CodeNavigation : public testing_support::IdeFixture {
protected:
    // The form has to be in the project before open() loads it. settle() lets the windows catch up
    // before a test clicks on them.
    void SetUp() override {
        tp.form("Form1", formFile("Form1", kControls, kCode));
        open();
        component("Form1").activate();
        settle();
    }
    vbide::model::ModuleCode& code() { return *component("Form1").moduleCode(); }
    vbide::model::FormDesigner& form() { return *component("Form1").formDesigner(); }
    vbide::model::DesignerControl& control(std::string_view name) {
        return vbide::model::designerControl(form().vbControls().item(name));
    }
    vbide::gui::FormSurface& surface() {
        return window->windows().designerView(component("Form1"))->surface();
    }
    // May be null as long as the form has no code window, which is why expectCodeAt checks it
    // first.
    vbide::gui::CodeView* codeView() { return window->windows().codeView(component("Form1")); }
    void doubleClick(vbide::model::DesignerControl& target) {
        // controlRect counts from the inner area of the surface, but the mouse event counts from
        // the widget's corner, so the offset of the inner area is added.
        QPoint at =
            vbide::gui::controlRect(target).center().toPoint() + surface().contentsRect().topLeft();
        QTest::mouseDClick(&surface(), Qt::LeftButton, {}, at);
        settle();
    }
    // The code window is up, has the keys, and its caret is on line.
    void expectCodeAt(int line) {
        // A failed ASSERT leaves only this helper, and the test itself goes on.
        ASSERT_NE(codeView(), nullptr);
        EXPECT_EQ(window->ide().activeWindow(), &code().pane().codeWindow());
        EXPECT_EQ(QApplication::focusWidget(), &codeView()->editor());
        // A selection that starts and ends at the same place is a bare caret, here in column 1.
        EXPECT_EQ(code().pane().getSelection(), (vbide::Selection{line, 1, line, 1}));
    }
    // Opens the box as a user would and closes it again before reading, so the texts are those the
    // user gets to see.
    QStringList items(QComboBox& box) {
        box.showPopup();
        box.hidePopup();
        // The pop-up took the window's activation with it.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }
    void choose(QComboBox& box, const QString& text) {
        // Opens the box first, as a user has to before choosing.
        items(box);
        int index = box.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
        // Qt sends activated only for a choice by the user and not for setCurrentIndex, so the
        // test sends it itself.
        emit box.activated(index);
        settle();
    }
    // The form's code followed by the lines a test expects to be added at its end.
    std::vector<std::string> codeWith(std::initializer_list<std::string> tail) {
        std::vector<std::string> lines = kCode;
        lines.insert(lines.end(), tail);
        return lines;
    }
};

TEST_F(CodeNavigation, ADoubleClickOnAControlOpensItsDefaultEventMadeAsTheIdeMakesIt) {
    doubleClick(control("txtName"));
    EXPECT_TRUE(
        moduleHasLines(code(), codeWith({"", "Private Sub txtName_Change()", "", "End Sub"})));
    expectCodeAt(11);
    EXPECT_EQ(codeView()->objectBox().currentText(), "txtName");
    EXPECT_EQ(codeView()->procedureBox().currentText(), "Change");
    EXPECT_FALSE(component("Form1").isDirty()) << "an untouched new procedure is no change";

    // A member of a control array takes its Index; a procedure that exists is found.
    component("Form1").activate();
    settle();
    // The unused txtName_Change from the first double-click stays, and the new procedure goes
    // below it.
    doubleClick(control("optSize"));
    EXPECT_TRUE(moduleHasLines(
        code(), codeWith({"", "Private Sub txtName_Change()", "", "End Sub", "",
                          "Private Sub optSize_Click(Index As Integer)", "", "End Sub"})));
    component("Form1").activate();
    settle();
    doubleClick(control("cmdOK"));
    // cmdOK_Click exists, so the caret goes to the first line of its body and nothing is added: 8
    // lines of the form and twice 4 new ones make 16.
    expectCodeAt(4);
    EXPECT_EQ(code().countOfLines(), 16);
}

TEST_F(CodeNavigation, F7InTheDesignerOpensTheSelectedControlsCodeOrTheForms) {
    QAction* viewCode = nullptr;
    for (QAction* action : window->findChildren<QAction*>()) {
        // Found by its text, where "&" marks the access key.
        if (action->text() == "&Code") viewCode = action;
    }
    ASSERT_NE(viewCode, nullptr);
    // No control is selected yet, so the command is for the form itself and makes its default
    // event, Form_Load.
    surface().setFocus();
    viewCode->trigger();
    settle();
    EXPECT_TRUE(moduleHasLines(code(), codeWith({"", "Private Sub Form_Load()", "", "End Sub"})));
    expectCodeAt(11);

    component("Form1").activate();
    form().select(control("cmdOK"), true);
    surface().setFocus();
    viewCode->trigger();
    settle();
    expectCodeAt(4);

    // A control without events leaves the code as it is.
    component("Form1").activate();
    doubleClick(control("linRule"));
    // Still the 8 lines of the form and the 4 of Form_Load. The code window comes to the front all
    // the same.
    EXPECT_EQ(code().countOfLines(), 12);
    EXPECT_EQ(window->ide().activeWindow(), &code().pane().codeWindow());
}

TEST_F(CodeNavigation, TheBoxesListTheObjectsAndTheirEventsAndGoThere) {
    // Opens the code window directly and not from the designer, and the editor must have the
    // keyboard focus this way too.
    code().pane().show();
    settle();
    vbide::gui::CodeView& view = *codeView();
    EXPECT_EQ(QApplication::focusWidget(), &view.editor())
        << "a code window that opens has the keys";
    // After "(General)" the names are sorted without regard to case, so Form stands between cmdOK
    // and linRule. The control array is listed once, and linRule is there although it has no
    // events.
    EXPECT_EQ(items(view.objectBox()),
              (QStringList{"(General)", "cmdOK", "Form", "linRule", "optSize", "txtName"}));

    choose(view.objectBox(), "(General)");
    // Tidy belongs to no object and so is listed here, while cmdOK_Click is left to the entry
    // cmdOK.
    EXPECT_EQ(items(view.procedureBox()), (QStringList{"(Declarations)", "Tidy"}));
    choose(view.procedureBox(), "Tidy");
    // Choosing Tidy puts the caret on its Sub line, 7, and not in the body as with an event
    // procedure.
    EXPECT_EQ(code().pane().getSelection(), (vbide::Selection{7, 1, 7, 1}));

    choose(view.objectBox(), "cmdOK");
    expectCodeAt(4);
    QStringList events = items(view.procedureBox());
    // Only the start of the list is compared. It is sorted by name, and events without a procedure
    // are in it too.
    EXPECT_EQ(events.mid(0, 5),
              (QStringList{"Click", "DragDrop", "DragOver", "GotFocus", "KeyDown"}));
    // Item 0 is Click, which the form's code has, and item 1 is DragDrop, which it has not.
    EXPECT_TRUE(view.procedureBox().itemData(0, Qt::FontRole).value<QFont>().bold())
        << "an event with a procedure is bold";
    EXPECT_FALSE(view.procedureBox().itemData(1, Qt::FontRole).value<QFont>().bold());

    choose(view.procedureBox(), "KeyPress");
    EXPECT_TRUE(moduleHasLines(
        code(), codeWith({"", "Private Sub cmdOK_KeyPress(KeyAscii As Integer)", "", "End Sub"})));
    expectCodeAt(11);
    EXPECT_EQ(view.objectBox().currentText(), "cmdOK");
    EXPECT_EQ(view.procedureBox().currentText(), "KeyPress");

    // The boxes follow the caret.
    code().pane().setSelection({8, 1, 8, 1});
    settle();
    EXPECT_EQ(view.objectBox().currentText(), "(General)");
    EXPECT_EQ(view.procedureBox().currentText(), "Tidy");
}

// The counterpart to the untouched procedure: one typed character is enough to make the form dirty
// and the procedure a part of what is saved.
TEST_F(CodeNavigation, TypingIntoTheNewProcedureMakesItPartOfTheFile) {
    // Opens the code window once beforehand, so the double-click on txtName has to bring back a
    // window that exists and give its editor the keys again.
    doubleClick(control("cmdOK"));
    component("Form1").activate();
    settle();
    doubleClick(control("txtName"));
    QTest::keyClicks(&codeView()->editor(), "    Beep");
    EXPECT_TRUE(component("Form1").isDirty());
    // save() returns the problems it met, so an empty result means that the file was written.
    EXPECT_TRUE(tp.project().save().empty());
    // The whole file is compared, so the controls and the old code must come through the save
    // unchanged as well.
    EXPECT_EQ(testing_support::readBytes(tp.path("Form1.frm")),
              formFile("Form1", kControls,
                       codeWith({"", "Private Sub txtName_Change()", "    Beep", "End Sub"})));
}

}  // namespace
