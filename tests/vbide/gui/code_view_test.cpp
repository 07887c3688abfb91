// Code windows bound to their modules and panes.

#include <QComboBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "ide_fixture.h"
#include "support/model_assertions.h"
#include "vbide/gui/code_view.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"

using testing_support::moduleHasLines;
using vbide::Selection;

namespace {

// These tests drive one editor from two sides and compare the results: key strokes and cursor
// moves go in through the widget, while edits, selections and scrolling go in through the module
// and its pane. Lines and columns count from one on the model's side and from zero on Qt's. A test
// calls show() before the caret helpers, because show() sets the view they reach the editor
// through. Tests about other components or several windows look up their own panes instead.
class CodeWindow : public testing_support::IdeFixture {
protected:
    // Opens Module1 with the lines in its code window.
    QPlainTextEdit& show(const std::vector<std::string>& lines) {
        tp.module("Module1", lines);
        open();
        pane().show();
        settle();
        // Kept in the fixture so that the caret helpers reach the same editor the test was handed.
        view = window->windows().codeView(component("Module1"));
        return view->editor();
    }
    vbide::CodeModule& module() { return *component("Module1").codeModule(); }
    vbide::model::Pane& pane() { return component("Module1").moduleCode()->pane(); }
    // Takes the one-based line and column of the model: caretTo(3, 11) goes to block 2, ten
    // characters past its start. The line must exist, and the column may be at most one past the
    // line's length, since a larger one would run on into the next line.
    void caretTo(int line, int column) {
        QTextCursor cursor = view->editor().textCursor();
        QTextBlock block = view->editor().document()->findBlockByNumber(line - 1);
        cursor.setPosition(block.position() + column - 1);
        // textCursor() hands out a copy, so the editor's caret moves only when the copy is set
        // back.
        view->editor().setTextCursor(cursor);
    }
    int caretLine() { return view->editor().textCursor().blockNumber() + 1; }
    int caretColumn() { return view->editor().textCursor().positionInBlock() + 1; }

    // Null until show() has run.
    vbide::gui::CodeView* view = nullptr;
};

TEST_F(CodeWindow, ShowsTheModuleCaptionedAsTheIdeDoes) {
    QPlainTextEdit& editor = show({"Option Explicit", "Sub Main()", "End Sub"});
    EXPECT_EQ(editor.toPlainText(), "Option Explicit\nSub Main()\nEnd Sub");
    // Whatever fonts the machine has, the code is drawn in one whose characters are equally
    // wide (the machine's set-up installs one).
    QFontMetricsF metrics(editor.font());
    // The sample mixes narrow letters, a wide one, a dot and a space, and compares each with the
    // digit 0, so a proportional font fails on at least one of them.
    for (QChar c : QStringLiteral("il.W m"))
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('0')))
            << QString(c).toStdString();
    QMdiSubWindow* sub = subWindowOf(pane().window());
    ASSERT_NE(sub, nullptr);
    // The title is checked on the Qt sub window and again on the model's window, as the two are
    // read through different objects.
    EXPECT_EQ(sub->windowTitle(), "Project1 - Module1 (Code)");
    EXPECT_EQ(pane().window().caption(), "Project1 - Module1 (Code)");
}

TEST_F(CodeWindow, TypingChangesTheModuleLineByLine) {
    QPlainTextEdit& editor = show({"Option Explicit", "", "Sub Main()", "End Sub"});
    caretTo(3, 11);
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "    Beep");
    EXPECT_TRUE(
        moduleHasLines(module(), {"Option Explicit", "", "Sub Main()", "    Beep", "End Sub"}));
    EXPECT_EQ(module().countOfLines(), 5);

    for (int i = 0; i < 9; ++i)
        QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_TRUE(moduleHasLines(module(), {"Option Explicit", "", "Sub Main()", "End Sub"}));

    // A pasted block of lines goes in as lines.
    caretTo(2, 1);
    editor.insertPlainText("Dim a\nDim b");
    EXPECT_TRUE(
        moduleHasLines(module(), {"Option Explicit", "Dim a", "Dim b", "Sub Main()", "End Sub"}));
    editor.selectAll();
    QTest::keyClick(&editor, Qt::Key_Delete);
    // Emptying a document by hand leaves one empty line in the module, whereas the module opened
    // without lines in the next test counts none.
    EXPECT_TRUE(moduleHasLines(module(), {""}));
}

TEST_F(CodeWindow, AnEmptyModuleTakesWhatIsTyped) {
    QPlainTextEdit& editor = show({});
    EXPECT_EQ(module().countOfLines(), 0);
    QTest::keyClicks(&editor, "Option Explicit");
    EXPECT_TRUE(moduleHasLines(module(), {"Option Explicit"}));
}

// Return at the start of a declaration pushes it down one line. The saved file is what gets
// compared, because there the attribute line must still follow directly after its declaration and
// not after the new comment.
TEST_F(CodeWindow, ANewLineAboveADeclarationLeavesItsAttributesWithIt) {
    tp.cls("Class1", {"Option Explicit", "Public Property Get Text() As String",
                      "Attribute Text.VB_UserMemId = 0", "End Property"});
    open();
    component("Class1").moduleCode()->pane().show();
    settle();
    QPlainTextEdit& editor = window->windows().codeView(component("Class1"))->editor();
    QTextCursor cursor = editor.textCursor();
    // Block 1 is the second line, the Property Get declaration; its position is the start of that
    // line.
    cursor.setPosition(editor.document()->findBlockByNumber(1).position());
    editor.setTextCursor(cursor);
    QTest::keyClick(&editor, Qt::Key_Return);
    // After Return the caret stands on the declaration, now the third line, so Up takes it to the
    // new empty line above.
    QTest::keyClick(&editor, Qt::Key_Up);
    QTest::keyClicks(&editor, "' Text of the class");

    // The file is read back only once the save has gone through; otherwise the old bytes would be
    // compared.
    ASSERT_TRUE(tp.project().save().empty());
    std::string bytes = testing_support::readBytes(tp.path("Class1.cls"));
    EXPECT_NE(bytes.find("Option Explicit\r\n' Text of the class\r\nPublic Property Get Text() "
                         "As String\r\nAttribute Text.VB_UserMemId = 0\r\nEnd Property"),
              std::string::npos)
        << bytes;
}

TEST_F(CodeWindow, EditsOfAnAddInShowAtOnceWithTheCaretOnItsText) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 60; ++i)
        lines.push_back("' line " + std::to_string(i));
    QPlainTextEdit& editor = show(lines);
    pane().setTopLine(20);
    caretTo(30, 4);
    int top = editor.verticalScrollBar()->value();

    module().insertLines(25, "' new 1\r\n' new 2");
    EXPECT_EQ(editor.document()->findBlockByNumber(24).text(), "' new 1");
    EXPECT_EQ(editor.document()->findBlockByNumber(26).text(), "' line 25");
    EXPECT_EQ(editor.document()->blockCount(), 62);
    EXPECT_EQ(caretLine(), 32);
    EXPECT_EQ(caretColumn(), 4);
    EXPECT_EQ(editor.textCursor().block().text(), "' line 30");
    EXPECT_EQ(pane().getSelection(), (Selection{32, 4, 32, 4}));
    EXPECT_EQ(editor.verticalScrollBar()->value(), top) << "the top line stays";

    module().replaceLine(32, "' replaced");
    EXPECT_EQ(editor.document()->findBlockByNumber(31).text(), "' replaced");
    module().deleteLines(1, 2);
    EXPECT_EQ(editor.document()->findBlockByNumber(0).text(), "' line 3");
    EXPECT_EQ(caretLine(), 30);
    // Of the 60 lines the last two go, leaving 58. Inserting at 59, one past the end, then
    // appends.
    module().deleteLines(59, 2);
    module().insertLines(59, "' last");
    EXPECT_EQ(editor.document()->lastBlock().text(), "' last");
    // The module separates its lines with a carriage return and a line feed, the editor's plain
    // text with a line feed alone, so the carriage returns are dropped before comparing.
    EXPECT_EQ(editor.toPlainText().toStdString(), [&] {
        std::string text = module().lines(1, module().countOfLines());
        std::string plain;
        for (char c : text)
            if (c != '\r') plain += c;
        return plain;
    }());
    module().deleteLines(1, module().countOfLines());
    EXPECT_EQ(editor.toPlainText(), "");
}

TEST_F(CodeWindow, TheProcedureBoxListsEachProcedureOnceAndGoesToItsDeclaration) {
    show({"Option Explicit", "#If FULL_VERSION Then",
          "Public Function SetKey(pass() As Byte, Bits As Long, Block As Long) As Long", "#Else",
          "Public Function SetKey(pass() As Byte, Bits As Long) As Long", "#End If", "End Function",
          "Public Sub _", "    SplitName()", "End Sub"});
    QList<QComboBox*> boxes = view->findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    QComboBox& procedures = *boxes[1];
    caretTo(5, 1);
    EXPECT_EQ(procedures.currentText(), "SetKey") << "the alternative declaration is inside it";

    procedures.showPopup();
    procedures.hidePopup();
    QStringList names;
    for (int i = 0; i < procedures.count(); ++i)
        names << procedures.itemText(i);
    EXPECT_EQ(names, QStringList({"(Declarations)", "SetKey", "SplitName"}));
    for (auto [name, line] : {std::pair{"SplitName", 8}, std::pair{"SetKey", 3}}) {
        procedures.setCurrentIndex(procedures.findText(name));
        // Setting the index from code does not emit activated(), which Qt sends for a user's
        // choice, so the test emits it itself.
        emit procedures.activated(procedures.currentIndex());
        EXPECT_EQ(caretLine(), line) << name;
    }
}

TEST_F(CodeWindow, SelectionRoundTripsOneBased) {
    QPlainTextEdit& editor =
        show({"Option Explicit", "Dim Total As Long", "Sub Main()", "End Sub"});
    pane().setSelection({2, 5, 3, 4});
    // Qt's selectedText() puts the paragraph separator U+2029 where the line break is.
    EXPECT_EQ(editor.textCursor().selectedText(), QString("Total As Long") + QChar(0x2029) + "Sub");
    EXPECT_EQ(pane().getSelection(), (Selection{2, 5, 3, 4}));

    caretTo(4, 1);
    EXPECT_EQ(pane().getSelection(), (Selection{4, 1, 4, 1})) << "the caret is an empty selection";
    caretTo(2, 1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(pane().getSelection(), (Selection{2, 1, 2, 4}));
    EXPECT_EQ(editor.textCursor().selectedText(), "Dim");
}

TEST_F(CodeWindow, TopLineAndVisibleLinesFollowTheEditor) {
    std::vector<std::string> lines(300, "' text");
    QPlainTextEdit& editor = show(lines);
    int lineHeight = editor.fontMetrics().lineSpacing();
    // The division drops the remainder, so a line that is cut off at the bottom is not counted.
    EXPECT_EQ(pane().countOfVisibleLines(), editor.viewport()->height() / lineHeight);
    vbide::Window& codeWindow = pane().window();
    codeWindow.setHeight(codeWindow.height() + 10 * lineHeight);
    settle();
    EXPECT_EQ(pane().countOfVisibleLines(), editor.viewport()->height() / lineHeight);

    pane().setTopLine(50);
    EXPECT_EQ(editor.verticalScrollBar()->value(), 49);
    editor.verticalScrollBar()->setValue(99);
    EXPECT_EQ(pane().topLine(), 100);

    pane().setSelection({200, 1, 200, 3});
    EXPECT_EQ(pane().topLine(), 200) << "the selection is scrolled into view";
    EXPECT_EQ(editor.verticalScrollBar()->value(), 199);
    EXPECT_EQ(caretLine(), 200);
}

// Activation and geometry are checked in both directions: set on the model and read from the sub
// window, then changed on the sub window and read from the model. The numbers are the same on both
// sides, with no scaling.
TEST_F(CodeWindow, GeometryAndActivationFollowTheMdiArea) {
    tp.module("Module1", {"Sub A()", "End Sub"}).module("Module2", {"Sub B()", "End Sub"});
    vbide::model::Ide& ide = open();
    vbide::CodePane& first = component("Module1").codeModule()->codePane();
    vbide::CodePane& second = component("Module2").codeModule()->codePane();
    first.show();
    second.show();
    settle();
    EXPECT_EQ(ide.activeCodePane(), &second);
    EXPECT_EQ(ide.activeWindow(), &second.window());

    window->mdiArea().setActiveSubWindow(subWindowOf(first.window()));
    EXPECT_EQ(ide.activeCodePane(), &first);
    EXPECT_EQ(ide.activeWindow(), &first.window());

    first.window().setLeft(40);
    first.window().setTop(30);
    first.window().setWidth(400);
    first.window().setHeight(300);
    EXPECT_EQ(subWindowOf(first.window())->geometry(), QRect(40, 30, 400, 300));
    subWindowOf(first.window())->setGeometry(10, 20, 350, 250);
    EXPECT_EQ(first.window().left(), 10);
    EXPECT_EQ(first.window().top(), 20);
    EXPECT_EQ(first.window().width(), 350);
    EXPECT_EQ(first.window().height(), 250);

    // Closing hides the sub window but destroys neither it nor the model's window, which are both
    // still queried here; the other pane becomes the active one.
    subWindowOf(first.window())->close();
    EXPECT_FALSE(first.window().visible()) << "closing hides the window";
    EXPECT_FALSE(subWindowOf(first.window())->isVisible());
    EXPECT_EQ(ide.activeCodePane(), &second);
}

TEST_F(CodeWindow, NewWindowsCascadeAtAUsableSizeInsideTheArea) {
    std::vector<std::string> names;
    for (int n = 1; n <= 16; ++n) {
        names.push_back("Module" + std::to_string(n));
        tp.module(names.back(), {"Option Explicit"});
    }
    open();
    QRect area(QPoint(0, 0), window->mdiArea().viewport()->size());
    // Two thirds of the area each way: an area of 900 by 600 gives windows of 600 by 400. They
    // stand at 0, 24 and so on up to 192, since 216 + 400 would pass 600, and the next one starts
    // again at 0.
    QSize expected = area.size() * 2 / 3;
    int step = 0;
    for (const std::string& name : names) {
        vbide::CodePane& pane = component(name).codeModule()->codePane();
        pane.show();
        QRect placed = subWindowOf(pane.window())->geometry();
        // Back at the top left once the next step would leave the area.
        if (!area.contains(QRect(QPoint(step, step), expected))) step = 0;
        EXPECT_EQ(placed, QRect(QPoint(step, step), expected)) << name;
        EXPECT_EQ(pane.window().left(), step) << "the model knows where " << name << " is";
        step += 24;
    }
    // Without a restart, step would end at exactly 16 * 24. The sixteenth window would stand at
    // 360, so the area has to be small enough for a third of its width or height to be less than
    // that.
    EXPECT_LT(step, 16 * 24) << "the cascade started again at least once";
}

}  // namespace
