// How a module divides into declarations and procedure blocks, line by line.

#include <gtest/gtest.h>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/test_project.h"

using testing_support::TestProject;
using vbide::ProcKind;

namespace {

using testing_support::errorOf;

// Expected position of one procedure, in lines counted from 1. Its block starts at the blank lines
// and comments above the declaration, so body can be greater than start, and the last line is
// start + count - 1.
struct Procedure {
    std::string name;
    ProcKind kind;
    int start;
    int body;
    int count;
};

struct PartitionCase {
    std::string title;
    std::vector<std::string> code;
    // The leading lines that belong to no procedure; the first procedure's block starts right
    // after them.
    int declarationLines;
    // The owner of each line: "" for the declarations, "Name" or "Name[Get]" ...
    std::vector<std::string> owners;
    std::vector<Procedure> procedures;
};

// The kind's numeric value picks the suffix, so the table must keep the order Proc, Let, Set, Get.
// A line of the declarations has an empty name and must come with kind Proc to give the empty
// string.
std::string ownerText(const vbide::ProcedureRef& ref) {
    static const char* kKinds[] = {"", "[Let]", "[Set]", "[Get]"};
    return ref.name + kKinds[static_cast<int>(ref.kind)];
}

const std::vector<PartitionCase> kCases = {
    {"worked example",
     {"Option Explicit", "Private m_x As Long          ' trailing comment, same line",
      "' note below the declarations", "", "' Adds two numbers", "Public Function Add(a, b)",
      "    Add = a + b", "End Function", "' note below Add", "", "", "Private Sub Helper()",
      "End Sub", ""},
     2,
     {"", "", "Add", "Add", "Add", "Add", "Add", "Add", "Helper", "Helper", "Helper", "Helper",
      "Helper", "Helper"},
     {{"Add", ProcKind::Proc, 3, 6, 6}, {"Helper", ProcKind::Proc, 9, 12, 6}}},
    {"property Get and Let",
     {"Private m_name As String", "", "Public Property Get Name() As String", "    Name = m_name",
      "End Property", "", "' sets the name", "Public Property Let Name(ByVal value As String)",
      "    m_name = value", "End Property"},
     1,
     {"", "Name[Get]", "Name[Get]", "Name[Get]", "Name[Get]", "Name[Let]", "Name[Let]", "Name[Let]",
      "Name[Let]", "Name[Let]"},
     {{"Name", ProcKind::Get, 2, 3, 4}, {"Name", ProcKind::Let, 6, 8, 5}}},
    {"only declarations",
     {"Option Explicit", "' constants", "Public Const A = 1", "", ""},
     5,
     {"", "", "", "", ""},
     {}},
    {"empty module", {}, 0, {}, {}},
    {"blank lines before the first procedure",
     {"", "", "Sub A()", "End Sub"},
     0,
     {"A", "A", "A", "A"},
     {{"A", ProcKind::Proc, 1, 3, 4}}},
    {"continued declarations, directives and a set property",
     {"Private Declare Function GetTickCount Lib \"kernel32\" _", "    () As Long",
      "#If Win32 Then", "#Const DEBUGGING = 1", "#End If", "Static Function Ticks( _",
      "    ByVal start As Long) As Long", "    Ticks = GetTickCount() - start", "End Function",
      "Friend Property Set Picture(ByVal value As Object)", "End Property", "' the end"},
     2,
     {"", "", "Ticks", "Ticks", "Ticks", "Ticks", "Ticks", "Ticks", "Ticks", "Picture[Set]",
      "Picture[Set]", "Picture[Set]"},
     {{"Ticks", ProcKind::Proc, 3, 6, 7}, {"Picture", ProcKind::Set, 10, 10, 3}}},
    {"line numbers and labels before End",
     {"Sub Numbered()", "10  x = 1", "20 End Sub", "Sub Labelled()", "Done: End Sub"},
     0,
     {"Numbered", "Numbered", "Numbered", "Labelled", "Labelled"},
     {{"Numbered", ProcKind::Proc, 1, 1, 3}, {"Labelled", ProcKind::Proc, 4, 4, 2}}},
    // One procedure from the first declaration to its End line: the declaration of the
    // other branch opens none.
    {"alternative declarations under conditional compilation",
     {"Option Explicit", "", "#If FULL_VERSION Then",
      "Public Function SetKey(pass() As Byte, Bits As Long, Block As Long) As Long", "#Else",
      "Public Function SetKey(pass() As Byte, Bits As Long) As Long", "#End If",
      "    SetKey = Bits", "End Function", "#If FULL_VERSION Then", "Private Sub Tail(a As Long)",
      "#Else", "Private Sub Tail()", "#End If", "End Sub", "' the end"},
     1,
     {"", "SetKey", "SetKey", "SetKey", "SetKey", "SetKey", "SetKey", "SetKey", "SetKey", "Tail",
      "Tail", "Tail", "Tail", "Tail", "Tail", "Tail"},
     {{"SetKey", ProcKind::Proc, 2, 4, 8}, {"Tail", ProcKind::Proc, 10, 11, 7}}},
    {"a declaration before the End line of an open procedure",
     {"Sub Outer()", "    x = 1", "Sub Inner()", "End Sub", "Sub Later()", "End Sub"},
     0,
     {"Outer", "Outer", "Outer", "Outer", "Later", "Later"},
     {{"Outer", ProcKind::Proc, 1, 1, 4}, {"Later", ProcKind::Proc, 5, 5, 2}}},
    // Names come from the logical line, joined as VB joins it.
    {"declarations continued at every point",
     {"Public _",
      "Sub AfterScope()",
      "End Sub",
      "Public Sub _",
      "    AfterSub()",
      "End Sub",
      "Private Static Function _",
      "AfterFunction() As Long",
      "End Function",
      "Public Property Get _",
      "    AfterGet() As Long",
      "End Property",
      "Friend Property _",
      "Let AfterProperty(ByVal v As Long)",
      "End Property",
      "Function InParameters(a As Long, _",
      "    b As Long) _",
      "    As Long",
      "End Function",
      "Sub AfterName _",
      "()",
      "End Sub"},
     0,
     {"AfterScope",         "AfterScope",         "AfterScope",         "AfterSub",
      "AfterSub",           "AfterSub",           "AfterFunction",      "AfterFunction",
      "AfterFunction",      "AfterGet[Get]",      "AfterGet[Get]",      "AfterGet[Get]",
      "AfterProperty[Let]", "AfterProperty[Let]", "AfterProperty[Let]", "InParameters",
      "InParameters",       "InParameters",       "InParameters",       "AfterName",
      "AfterName",          "AfterName"},
     {{"AfterScope", ProcKind::Proc, 1, 1, 3},
      {"AfterSub", ProcKind::Proc, 4, 4, 3},
      {"AfterFunction", ProcKind::Proc, 7, 7, 3},
      {"AfterGet", ProcKind::Get, 10, 10, 3},
      {"AfterProperty", ProcKind::Let, 13, 13, 3},
      {"InParameters", ProcKind::Proc, 16, 16, 4},
      {"AfterName", ProcKind::Proc, 20, 20, 3}}},
};

// One test for each entry of kCases, each with a project of its own.
class PartitionTest : public ::testing::TestWithParam<PartitionCase> {};

TEST_P(PartitionTest, DividesTheModuleLineByLine) {
    const PartitionCase& c = GetParam();
    TestProject tp;
    tp.module("Module1", c.code).load();
    vbide::CodeModule& module = tp.codeModule("Module1");

    // Fatal, because the loop below uses the line count to index owners, which must have one entry
    // for each line of code.
    ASSERT_EQ(module.countOfLines(), static_cast<int>(c.code.size()));
    EXPECT_EQ(module.countOfDeclarationLines(), c.declarationLines);
    for (int line = 1; line <= module.countOfLines(); ++line) {
        // Lines count from 1 and the vector from 0.
        EXPECT_EQ(ownerText(module.procOfLine(line)), c.owners[static_cast<std::size_t>(line - 1)])
            << "line " << line;
    }
    // The kind goes along with the name in each call, since a Get and a Let share one name but are
    // separate blocks.
    for (const Procedure& p : c.procedures) {
        EXPECT_EQ(module.procStartLine(p.name, p.kind), p.start) << p.name;
        EXPECT_EQ(module.procBodyLine(p.name, p.kind), p.body) << p.name;
        EXPECT_EQ(module.procCountLines(p.name, p.kind), p.count) << p.name;
    }
}

// googletest accepts only letters, digits and underscores in a test name, so "worked example"
// becomes worked_example. Titles must still differ from one another after that.
INSTANTIATE_TEST_SUITE_P(Modules, PartitionTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (char c : info.param.title)
        name += std::isalnum(c) ? c : '_';
    return name;
});

TEST(PartitionErrors, LinesOutsideTheModuleAndUnknownProceduresRaise) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit", "Sub Main()", "End Sub"}).load();
    vbide::CodeModule& module = tp.codeModule("Module1");

    EXPECT_EQ(errorOf([&] { module.procOfLine(0); }), 9);
    EXPECT_EQ(errorOf([&] { module.procOfLine(4); }), 9);
    EXPECT_EQ(errorOf([&] { module.procStartLine("Missing", ProcKind::Proc); }), 35);
    // Main exists, but as a plain procedure. Asking for it with another kind is the same error 35
    // as for an unknown name.
    EXPECT_EQ(errorOf([&] { module.procBodyLine("Main", ProcKind::Get); }), 35);
    EXPECT_EQ(errorOf([&] { module.procCountLines("Main", ProcKind::Let); }), 35);
    EXPECT_EQ(module.procStartLine("MAIN", ProcKind::Proc), 2) << "names compare without case";
}

// With no lines at all, even the first number is out of range, and no empty owner is returned for
// it.
TEST(PartitionErrors, AnEmptyModuleHasNoLineOne) {
    TestProject tp;
    tp.module("Module1", {}).load();
    EXPECT_EQ(errorOf([&] { tp.codeModule("Module1").procOfLine(1); }), 9);
}

}  // namespace
