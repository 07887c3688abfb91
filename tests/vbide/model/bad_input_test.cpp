// Files the loader cannot fully follow: what can be loaded is, each problem is
// reported once, nothing crashes, and a file that was not understood is never
// rewritten.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::formFile;
using testing_support::readBytes;
using testing_support::TestProject;

namespace {

using testing_support::errorOf;

struct BadFile {
    std::string title;
    std::string file;
    std::string projectLine;
    std::string bytes;
    // Each problem: the line it names and a part of its reason.
    std::vector<std::pair<int, std::string>> problems;
    bool editable;  // loaded with its code, and saved when changed
};

std::string longLine() {
    return "Const LONG_TEXT = \"" + std::string(64 * 1024, 'x') + "\"";
}

const std::vector<BadFile> kBadFiles = {
    {"binary form",
     "Binary.frm",
     "Form=Binary.frm",
     std::string("\xFC\x02\x00\x00Form1\x00\x01\x02", 12),
     {
         {0, "binary"},
     },
     false},
    {"form without its final End",
     "Open.frm",
     "Form=Open.frm",
     crlfLines({"VERSION 5.00", "Begin VB.Form Open ", "   Caption         =   \"Open\"",
                "   Begin VB.CommandButton cmdOK ", "   End", "Attribute VB_Name = \"Open\""}),
     {{2, "has no End"}, {0, "not understood"}},
     false},
    {"line without a value in the form description",
     "Odd.frm",
     "Form=Odd.frm",
     formFile("Odd", {"   Begin VB.Label lblOdd ", "      Caption \"missing equals\"", "   End"},
              {}),
     {{13, "not understood"}, {0, "not understood"}},
     false},
    {"unknown control class and an unclosed string",
     "Unknown.frm",
     "Form=Unknown.frm",
     formFile("Unknown",
              {"   Begin VB.Gizmo gizmo1 ", "      Caption         =   \"half", "   End",
               "   Begin MSComctlLib.ListView lvw ", "      _Version        =   393217", "   End"},
              {"Option Explicit"}),
     {{12, "unknown control class VB.Gizmo"}, {13, "closing quote"}},
     true},
    {"class header without END",
     "Broken.cls",
     "Class=Broken; Broken.cls",
     crlfLines({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True",
                "Attribute VB_Name = \"Broken\""}),
     {{1, "without END"}, {0, "not understood"}},
     false},
    {"64 KB line",
     "Long.bas",
     "Module=Long; Long.bas",
     crlfLines({"Attribute VB_Name = \"Long\"", longLine(), "Sub Main()", "End Sub"}),
     {{2, "longer than 1023"}},
     true},
    {"form file that is a module",
     "Module.frm",
     "Form=Module.frm",
     crlfLines({"Attribute VB_Name = \"Module\"", "Sub Main()", "End Sub"}),
     {{1, "VERSION line is missing"}, {0, "not understood"}},
     false},
};

class BadInput : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadInput, IsReportedOnceAndNeverRewrittenUnlessUnderstood) {
    const BadFile& bad = GetParam();
    TestProject tp;
    tp.module("Good", {"Option Explicit"})
        .file(bad.file, bad.bytes)
        .projectLine(bad.projectLine)
        .load();

    ASSERT_EQ(tp.problems().size(), bad.problems.size()) << tp.problems().front().text();
    for (std::size_t i = 0; i < bad.problems.size(); ++i) {
        const vbide::model::LoadProblem& problem = tp.problems()[i];
        EXPECT_EQ(problem.file, tp.path(bad.file));
        EXPECT_EQ(problem.line, bad.problems[i].first) << problem.text();
        EXPECT_NE(problem.reason.find(bad.problems[i].second), std::string::npos) << problem.text();
    }
    ASSERT_EQ(tp.project().vbComponents().count(), 2) << "the bad file is still a component";
    vbide::VBComponent& component = tp.project().vbComponents().item(2);
    EXPECT_EQ(component.codeModule() != nullptr, bad.editable);
    EXPECT_NE(component.flags(), 0);
    if (!bad.editable) {
        EXPECT_EQ(errorOf([&] { component.setName("SourceSaveTest"); }), 75) << "locked";
    } else {
        component.codeModule()->insertLines(1, "' touched");
    }
    tp.project().vbComponents().item("Good").codeModule()->insertLines(1, "' touched");
    EXPECT_TRUE(tp.project().save().empty());
    std::string expected = bad.bytes;
    if (bad.editable) {
        std::size_t afterHeader = expected.find("Option Explicit");
        if (afterHeader == std::string::npos) afterHeader = expected.find(longLine());
        expected.insert(afterHeader, "' touched\r\n");
    }
    EXPECT_TRUE(fileHasBytes(tp.path(bad.file), expected));

    QTemporaryDir out;
    EXPECT_TRUE(tp.project().exportTo(out.path().toStdString()).empty());
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/" + bad.file, expected));
}

INSTANTIATE_TEST_SUITE_P(Files, BadInput, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name;
    for (char c : info.param.title)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(BadInputProjects, AMissingFileIsReportedAndItsProjectLineKept) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit"})
        .module("Module2", {})
        .projectLine("Form=Gone\\Form1.frm")
        .load();
    ASSERT_EQ(tp.problems().size(), 1u);
    EXPECT_EQ(tp.problems()[0].file, tp.path("Gone/Form1.frm"));
    EXPECT_EQ(tp.project().vbComponents().count(), 2);

    vbide::VBComponents& components = tp.project().vbComponents();
    components.remove(components.item("Module2"));
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_TRUE(
        fileHasBytes(tp.vbpPath(), crlfLines({"Type=Exe", "Module=Module1; Module1.bas",
                                              "Form=Gone\\Form1.frm", "Name=\"Project1\""})));
}

TEST(BadInputProjects, AProjectFileThatCannotBeReadRaises) {
    TestProject tp;
    tp.file("Binary.vbp", std::string("Type=Exe\0\0", 10));
    vbide::model::Ide ide;
    EXPECT_EQ(errorOf([&] { ide.open(tp.path("Binary.vbp")); }), 321);
    EXPECT_EQ(errorOf([&] { ide.open(tp.path("Missing.vbp")); }), 53);
    EXPECT_EQ(errorOf([&] { ide.open(tp.folder()); }), 53);
    EXPECT_EQ(ide.vbProjects().count(), 0);
}

// Every prefix of a real form loads without harm; a prefix the loader takes as
// understood comes back byte for byte.
TEST(BadInputProjects, EveryTruncationOfAFormLoadsAndRoundTrips) {
    std::string form = readBytes(testing_support::sourceFolder() + "/examples/Demo/frmContact.frm");
    for (std::size_t length = 0; length < form.size(); length += 89) {
        TestProject tp;
        tp.file("Cut.frm", form.substr(0, length)).projectLine("Form=Cut.frm").load();
        QTemporaryDir out;
        EXPECT_TRUE(tp.project().exportTo(out.path().toStdString()).empty());
        EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Cut.frm", form.substr(0, length)))
            << length;
    }
}

}  // namespace
