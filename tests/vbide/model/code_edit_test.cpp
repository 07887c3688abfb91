// Line edits through the code module: what the module shows afterwards, the
// partition, the hidden member attributes, and the bytes written back.

#include <gtest/gtest.h>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/project.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::moduleHasLines;
using testing_support::TestProject;
using vbide::ProcKind;

namespace {

using testing_support::errorOf;

const std::vector<std::string> kListClass = {
    "Option Explicit",
    "Private m_items() As Variant",
    "Public Count As Long",
    "Attribute Count.VB_VarDescription = \"Number of elements.\"",
    "",
    "Public Property Get Item(ByVal i As Long) _",
    "    As Variant",
    "Attribute Item.VB_UserMemId = 0",
    "Attribute Item.VB_Description = \"Returns one element.\"",
    "    Item = m_items(i)",
    "End Property",
};

// What a saved class file holds ahead of its code. None of these lines has a line number in the
// module, so the tests need them only to build the expected bytes.
const std::string kClassHeader = crlfLines({
    "VERSION 1.0 CLASS",
    "BEGIN",
    "  MultiUse = -1  'True",
    "END",
    "Attribute VB_Name = \"CList\"",
    "Attribute VB_GlobalNameSpace = False",
    "Attribute VB_Creatable = True",
    "Attribute VB_PredeclaredId = False",
    "Attribute VB_Exposed = False",
});

TEST(CodeEdits, AttributeLinesAreHiddenAndFollowTheirMemberWhenSaved) {
    TestProject tp;
    tp.cls("CList", kListClass).load();
    vbide::CodeModule& module = tp.codeModule("CList");
    ASSERT_TRUE(moduleHasLines(
        module, {"Option Explicit", "Private m_items() As Variant", "Public Count As Long", "",
                 "Public Property Get Item(ByVal i As Long) _", "    As Variant",
                 "    Item = m_items(i)", "End Property"}));
    EXPECT_EQ(module.countOfDeclarationLines(), 3);
    EXPECT_EQ(module.procBodyLine("Item", ProcKind::Get), 5);

    // A first body line, as an add-in inserts it, and a declaration that grows a
    // continuation line: the attributes stay after the whole declaration.
    module.insertLines(7, "    ' checked below");
    module.replaceLine(3, "Public Count _\r\n    As Long");
    EXPECT_EQ(module.procBodyLine("Item", ProcKind::Get), 6);
    EXPECT_EQ(module.procStartLine("Item", ProcKind::Get), 5);
    EXPECT_TRUE(tp.project().save().empty());

    EXPECT_TRUE(fileHasBytes(
        tp.path("CList.cls"),
        kClassHeader + crlfLines({
                           "Option Explicit",
                           "Private m_items() As Variant",
                           "Public Count _",
                           "    As Long",
                           "Attribute Count.VB_VarDescription = \"Number of elements.\"",
                           "",
                           "Public Property Get Item(ByVal i As Long) _",
                           "    As Variant",
                           "Attribute Item.VB_UserMemId = 0",
                           "Attribute Item.VB_Description = \"Returns one element.\"",
                           "    ' checked below",
                           "    Item = m_items(i)",
                           "End Property",
                       })));
}

TEST(CodeEdits, DeletingADeclarationDropsItsAttributes) {
    TestProject tp;
    tp.cls("CList", kListClass).load();
    vbide::CodeModule& module = tp.codeModule("CList");
    module.deleteLines(3);
    EXPECT_TRUE(tp.project().save().empty());
    std::string saved = testing_support::readBytes(tp.path("CList.cls"));
    EXPECT_EQ(saved.find("Count.VB_VarDescription"), std::string::npos);
    // The attributes of the other member must survive, line end included.
    EXPECT_NE(saved.find("Attribute Item.VB_UserMemId = 0\r\n"), std::string::npos);
}

TEST(CodeEdits, InsertReplaceAndDeleteKeepThePartitionInStep) {
    TestProject tp;
    tp.module("Module1",
              {"Option Explicit", "", "Sub First()", "End Sub", "", "Sub Second()", "End Sub"})
        .load();
    vbide::CodeModule& module = tp.codeModule("Module1");

    module.insertLines(4, "    a = 1\r\n    b = 2\n    c = 3");  // CR LF and a lone LF
    EXPECT_EQ(module.procStartLine("Second", ProcKind::Proc), 8);
    EXPECT_EQ(module.procCountLines("First", ProcKind::Proc), 6);

    // One line replaced by two moves Second down once more, from 9 to 10.
    module.replaceLine(5, "    b = 20\r\n    b2 = 21");
    EXPECT_EQ(module.procBodyLine("Second", ProcKind::Proc), 10);

    module.deleteLines(4, 4);
    EXPECT_EQ(module.procBodyLine("Second", ProcKind::Proc), 6);

    module.insertLines(module.countOfLines() + 1, "Function Third()\r\nEnd Function");
    EXPECT_EQ(module.procStartLine("Third", ProcKind::Proc), 8);
    EXPECT_EQ(module.procOfLine(9).name, "Third");

    module.replaceLine(1, "option explicit ' as typed");
    EXPECT_TRUE(
        moduleHasLines(module, {"option explicit ' as typed", "", "Sub First()", "End Sub", "",
                                "Sub Second()", "End Sub", "Function Third()", "End Function"}));
}

// Edits up and down a long module, as an editor makes them, against the same edits on
// a plain list of lines: what the module shows and what it saves must agree.
TEST(CodeEdits, EditsInAnyOrderShowAndSaveAsAPlainListOfLines) {
    std::vector<std::string> expected;
    for (int i = 1; i <= 300; ++i)
        expected.push_back("' read line " + std::to_string(i));
    TestProject tp;
    tp.module("Module1", expected).load();
    vbide::CodeModule& module = tp.codeModule("Module1");
    // Turns a line number counted from 1 into an iterator. It starts from begin() at each call
    // because inserting and erasing invalidate iterators taken earlier.
    auto at = [&](int line) { return expected.begin() + (line - 1); };

    for (int step = 0; step < 200; ++step) {
        int line = 1 + (step * 137) % static_cast<int>(expected.size());
        std::string text = "' edit " + std::to_string(step);
        switch (step % 4) {
            case 0:
                module.insertLines(line, text + "\r\n' and more");
                expected.insert(at(line), {text, "' and more"});
                break;
            case 1:
                module.replaceLine(line, text);
                *at(line) = text;
                break;
            case 2:
                module.deleteLines(line);
                expected.erase(at(line));
                break;
            default:
                // The size is read before the list grows, so both sides append at the same place.
                module.insertLines(static_cast<int>(expected.size()) + 1, text);
                expected.push_back(text);
        }
    }
    EXPECT_TRUE(moduleHasLines(module, expected));
    EXPECT_TRUE(tp.project().save().empty());
    // The module does not show this line but the file has it, so it joins the list only after the
    // shown lines were compared.
    expected.insert(expected.begin(), "Attribute VB_Name = \"Module1\"");
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"), crlfLines(expected)));
}

TEST(CodeEdits, LinesJoinsWithCrLfAndRangesAreChecked) {
    TestProject tp;
    tp.module("Module1", {"a", "b", "c"}).load();
    vbide::CodeModule& module = tp.codeModule("Module1");

    EXPECT_EQ(module.lines(1, 3), "a\r\nb\r\nc");
    EXPECT_EQ(module.lines(2, 0), "");
    EXPECT_EQ(module.lines(3, 5), "c") << "a count beyond the end is cut";
    // A start beyond the last line is an error, although a count that runs beyond it is merely
    // cut.
    EXPECT_EQ(errorOf([&] { module.lines(4, 1); }), 9);
    EXPECT_EQ(errorOf([&] { module.insertLines(0, "x"); }), 9);
    // Three lines can take an insertion at 1 to 4, where 4 appends.
    EXPECT_EQ(errorOf([&] { module.insertLines(5, "x"); }), 9);
    EXPECT_EQ(errorOf([&] { module.deleteLines(3, 2); }), 9);
    EXPECT_EQ(errorOf([&] { module.replaceLine(4, "x"); }), 9);
    EXPECT_TRUE(moduleHasLines(module, {"a", "b", "c"})) << "failed edits change nothing";
}

TEST(CodeEdits, ASavedEditChangesOnlyItsLinesAndKeepsEveryLineEnd) {
    // LF and CR LF mixed, and no line end at the end of the file.
    std::string original =
        "Attribute VB_Name = \"Module1\"\n"
        "Option Explicit\r\n"
        "Sub Main()\n"
        "    x = 1\r\n"
        "End Sub";
    TestProject tp;
    tp.file("Module1.bas", original).projectLine("Module=Module1; Module1.bas").load();
    vbide::CodeModule& module = tp.codeModule("Module1");

    module.replaceLine(3, "    x = 2");
    module.insertLines(5, "' appended");
    EXPECT_TRUE(tp.project().save().empty());
    // The replaced line keeps its CR LF. End Sub had no line end and gets an LF now that a line
    // follows it, and the appended line is the one that ends the file without one.
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"),
                             "Attribute VB_Name = \"Module1\"\n"
                             "Option Explicit\r\n"
                             "Sub Main()\n"
                             "    x = 2\r\n"
                             "End Sub\n"
                             "' appended"));
}

}  // namespace
