// Files the loader cannot fully follow: what can be loaded is, each problem is
// reported once, nothing crashes, and a file that was not understood is never
// rewritten.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/component.h"
#include "vbide/model/file_io.h"
#include "vbide/model/form_description.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::formFile;
using testing_support::readBytes;
using testing_support::TestProject;

namespace {

using testing_support::errorOf;

// Gives the project loader damaged, missing, oversized and repeated files, and checks which
// problems it reports, which components it still makes and which bytes save() and exportTo()
// write. Most tests describe a project through TestProject, load it, and compare the files on disk
// with the bytes they started from. A file that was understood may differ only where the test
// edited it; one that was not has no code module and must come back unchanged. A project that is
// refused as a whole raises a VbError instead of listing problems.
struct BadFile {
    std::string title;
    std::string file;
    std::string projectLine;
    std::string bytes;
    // Each problem: the line it names and a part of its reason.
    std::vector<std::pair<int, std::string>> problems;
    bool editable;  // loaded with its code, and saved when changed
};

// The 65536 letters take the line far past the 1023 characters the loader accepts without a
// report. The test also searches for this text to find where the module's code begins.
std::string longLine() {
    return "Const LONG_TEXT = \"" + std::string(64 * 1024, 'x') + "\"";
}

// A form whose frames lie inside each other, depth blocks with the form's own.
std::string nestedForm(int depth) {
    std::string text = "VERSION 5.00\r\nBegin VB.Form Deep \r\n";
    for (int level = 2; level <= depth; ++level)
        text += "   Begin VB.Frame Frame" + std::to_string(level) + " \r\n";
    // Each level gets its End, the form's included, so the depth is the only thing the loader can
    // object to.
    for (int level = depth; level >= 1; --level)
        text += "End\r\n";
    return text + "Attribute VB_Name = \"Deep\"\r\n";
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
    {"controls nested 30000 deep",
     "Deep.frm",
     "Form=Deep.frm",
     nestedForm(30000),
     {{34, "controls nested more than 32 deep"}, {0, "not understood"}},
     false},
    {"Attribute line inside a continued statement",
     "Continued.bas",
     "Module=Continued; Continued.bas",
     crlfLines({"Attribute VB_Name = \"Continued\"", "Public Function Area(ByVal w As Long, _",
                "Attribute Area.VB_Description = \"The area\"", "    ByVal h As Long) As Long",
                "End Function"}),
     {{3, "Attribute line inside a continued statement"}, {0, "not understood"}},
     false},
    {"property values out of range or not numbers",
     "Values.frm",
     "Form=Values.frm",
     formFile("Values",
              {"   Begin VB.CommandButton cmdGo ", "      BackColor       =   &HXYZ&",
               "      Height          =   inf", "      Left            =   \"4815\"",
               "      TabIndex        =   99999", "      Top             =   -1E+10",
               "      Visible         =   maybe", "      Width           =   3E+09",
               "      WhatsThisHelpID =   1E+999", "   End"},
              {"Option Explicit"}),
     {{13,
       "BackColor = &HXYZ& is not a number; the line is kept as it is, and &H8000000F& is used"},
      {14, "Height = inf is out of range; the line is kept as it is, and 0 is used"},
      {15, "Left = \"4815\" is not a number"},
      {16, "TabIndex = 99999 is out of range"},
      {17, "Top = -1E+10 is out of range"},
      {18, "Visible = maybe is not a number; the line is kept as it is, and -1 is used"},
      {19, "Width = 3E+09 is out of range"},
      {20, "WhatsThisHelpID = 1E+999 is out of range"}},
     true},
    {"form of an unknown class whose client area is no number",
     "Gauge.frm",
     "Form=Gauge.frm",
     crlfLines({"VERSION 5.00", "Begin VB.UserConsrol Gauge ", "   ClientWidth     =   x1200",
                "End", "Attribute VB_Name = \"Gauge\"", "Option Explicit"}),
     {{2, "unknown control class VB.UserConsrol"}},
     true},
    {"form file that is a module",
     "Module.frm",
     "Form=Module.frm",
     crlfLines({"Attribute VB_Name = \"Module\"", "Sub Main()", "End Sub"}),
     {{1, "VERSION line is missing"}, {0, "not understood"}},
     false},
};

class BadInput : public ::testing::TestWithParam<BadFile> {};

// A good module stands beside the bad file and is edited too, so there is something to save in
// each case, and a save that wrote more than it should would show in the bad file's bytes.
TEST_P(BadInput, IsReportedOnceAndNeverRewrittenUnlessUnderstood) {
    const BadFile& bad = GetParam();
    TestProject tp;
    tp.module("Good", {"Option Explicit"})
        .file(bad.file, bad.bytes)
        .projectLine(bad.projectLine)
        .load();

    // The loop below uses one index for both lists, so a different count has to end the test here.
    ASSERT_EQ(tp.problems().size(), bad.problems.size()) << tp.problems().front().text();
    for (std::size_t i = 0; i < bad.problems.size(); ++i) {
        const vbide::model::LoadProblem& problem = tp.problems()[i];
        EXPECT_EQ(problem.file, tp.path(bad.file));
        EXPECT_EQ(problem.line, bad.problems[i].first) << problem.text();
        EXPECT_NE(problem.reason.find(bad.problems[i].second), std::string::npos) << problem.text();
    }
    ASSERT_EQ(tp.project().vbComponents().count(), 2) << "the bad file is still a component";
    // Components keep the order of the project file: Good is the first and the bad file the
    // second.
    vbide::VBComponent& component = tp.project().vbComponents().item(2);
    EXPECT_EQ(component.codeModule() != nullptr, bad.editable);
    EXPECT_NE(component.flags(), 0);
    if (!bad.editable) {
        // A new name would have to be written into the file, so a component that was not
        // understood refuses it with VB's error 75, Path/File access error.
        EXPECT_EQ(errorOf([&] { component.setName("SourceSaveTest"); }), 75) << "locked";
    } else {
        component.codeModule()->insertLines(1, "' touched");
    }
    tp.project().vbComponents().item("Good").codeModule()->insertLines(1, "' touched");
    EXPECT_TRUE(tp.project().save().empty());
    // Starts from the original bytes rather than from a parsed form, so lines the loader only
    // kept, such as a Height of inf, must survive the save exactly as written.
    std::string expected = bad.bytes;
    if (bad.editable) {
        // The edit lands before the first line of code, which is Option Explicit or, in the 64 KB
        // case, the long constant. An editable case that has neither would make insert() throw,
        // because the position would be npos.
        std::size_t afterHeader = expected.find("Option Explicit");
        if (afterHeader == std::string::npos) afterHeader = expected.find(longLine());
        expected.insert(afterHeader, "' touched\r\n");
    }
    EXPECT_TRUE(fileHasBytes(tp.path(bad.file), expected));

    // The export comes after the save and has to give the same bytes, both for the edited file and
    // for the one that was only kept.
    QTemporaryDir out;
    EXPECT_TRUE(tp.project().exportTo(out.path().toStdString()).empty());
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/" + bad.file, expected));
}

INSTANTIATE_TEST_SUITE_P(Files, BadInput, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so "64 KB line" becomes
    // "64_KB_line". Titles that differ only in punctuation would collide. The cast is needed
    // because isalnum() is undefined for negative char values.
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
    // The project line uses a backslash, while the reported path is the one on this system, with a
    // slash.
    EXPECT_EQ(tp.problems()[0].file, tp.path("Gone/Form1.frm"));
    // A file that is missing makes no component, unlike one that is there but not understood.
    EXPECT_EQ(tp.project().vbComponents().count(), 2);

    vbide::VBComponents& components = tp.project().vbComponents();
    // Removing a module changes the project file, so the save has to write it anew; only then does
    // it show whether the line of the missing form is kept, and in its place.
    components.remove(components.item("Module2"));
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_TRUE(
        fileHasBytes(tp.vbpPath(), crlfLines({"Type=Exe", "Module=Module1; Module1.bas",
                                              "Form=Gone\\Form1.frm", "Name=\"Project1\""})));
}

TEST(BadInputProjects, AProjectFileThatCannotBeReadRaises) {
    TestProject tp;
    // The length is given because the text ends in two null bytes: 8 characters and 2 nulls make
    // 10. Without it the string would stop at the first null and be plain text.
    tp.file("Binary.vbp", std::string("Type=Exe\0\0", 10));
    vbide::model::Ide ide;
    // VB's error 321 is Invalid file format, for a file that exists but cannot be a project; 53 is
    // File not found, and a folder counts as that too.
    EXPECT_EQ(errorOf([&] { ide.open(tp.path("Binary.vbp")); }), 321);
    EXPECT_EQ(errorOf([&] { ide.open(tp.path("Missing.vbp")); }), 53);
    EXPECT_EQ(errorOf([&] { ide.open(tp.folder()); }), 53);
    // The three failed calls share one Ide, so a project left behind half open by one of them
    // would be counted here.
    EXPECT_EQ(ide.vbProjects().count(), 0);
}

// Every prefix of a real form loads without harm; a prefix the loader takes as
// understood comes back byte for byte.
TEST(BadInputProjects, EveryTruncationOfAFormLoadsAndRoundTrips) {
    std::string form = readBytes(testing_support::sourceFolder() + "/examples/Demo/frmContact.frm");
    // The cuts fall at 0, 89, 178 and so on, so the empty file is tried and the breaks come at
    // varying places within the lines. How many problems a cut gives depends on where it falls, so
    // only the bytes are compared.
    for (std::size_t length = 0; length < form.size(); length += 89) {
        TestProject tp;
        tp.file("Cut.frm", form.substr(0, length)).projectLine("Form=Cut.frm").load();
        QTemporaryDir out;
        EXPECT_TRUE(tp.project().exportTo(out.path().toStdString()).empty());
        EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Cut.frm", form.substr(0, length)))
            << length;
    }
}

TEST(BadInputProjects, ControlsNestAsDeepAsTheBoundAndNoDeeper) {
    for (int depth : {vbide::model::kDeepestNesting, vbide::model::kDeepestNesting + 1}) {
        TestProject tp;
        tp.file("Deep.frm", nestedForm(depth)).projectLine("Form=Deep.frm").load();
        // The form counts as a level, so at the bound of 32 there are 31 frames in it. One more
        // level gives two problems, the nesting and the file not understood, and takes the code
        // module away; the exported bytes are the same either way.
        bool fits = depth == vbide::model::kDeepestNesting;
        EXPECT_EQ(tp.problems().size(), fits ? 0u : 2u) << depth;
        EXPECT_EQ(tp.project().vbComponents().item(1).codeModule() != nullptr, fits) << depth;
        QTemporaryDir out;
        EXPECT_TRUE(tp.project().exportTo(out.path().toStdString()).empty());
        EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Deep.frm", nestedForm(depth)));
    }
}

// Values that were kept as written read as the property's default, which the designer
// can draw, and the form's window is sized from them without overflow.
TEST(BadInputProjects, ValuesOutOfRangeReadAsTheirDefault) {
    TestProject tp;
    tp.file("Huge.frm",
            crlfLines({"VERSION 5.00", "Begin VB.Form Huge ", "   ClientHeight    =   nan",
                       "   ClientWidth     =   2147483647", "   BorderStyle     =   99999",
                       "   Begin VB.Label lblHuge ", "      Height          =   3E+09",
                       "      Left            =   \"4815\"", "      Width           =   1E+38",
                       "   End", "End", "Attribute VB_Name = \"Huge\""}))
        .projectLine("Form=Huge.frm")
        .file("Mdi.frm",
              crlfLines({"VERSION 5.00", "Begin VB.MDIForm Mdi ", "   ClientWidth     =   3000",
                         "   ScaleMode       =   twips", "End", "Attribute VB_Name = \"Mdi\""}))
        .projectLine("Form=Mdi.frm")
        .load();
    // These are ClientHeight, BorderStyle and the label's Height, Left and Width. ClientWidth is
    // the largest Long and still in range, and the ScaleMode of the MDI form adds no problem.
    ASSERT_EQ(tp.problems().size(), 5u);
    EXPECT_EQ(tp.problems()[0].text(),
              tp.path("Huge.frm") +
                  "(3): ClientHeight = nan is out of range; the line is kept as it is, and 0 "
                  "is used");
    vbide::VBComponent& form = tp.project().vbComponents().item("Huge");
    // The frame adds two borders of 4 pixels, 120 twips, which takes the sum past the largest
    // Long, so it cannot be worked out in 32-bit integers. As a Single, 2147483767 rounds to
    // 2147483648.
    EXPECT_EQ(form.properties().item("Width").value().toDouble(),
              static_cast<float>(2147483647.0 + 8 * 15));
    // ClientHeight reads as 0, so only the frame is left: two borders and the title bar make 27
    // pixels, or 405 twips.
    EXPECT_EQ(form.properties().item("Height").value().toDouble(), (2 * 4 + 19) * 15);
    vbide::VBControl& label = form.designer()->vbControls().item("lblHuge");
    for (const char* name : {"Height", "Left", "Width"})
        EXPECT_EQ(label.properties().item(name).value().toDouble(), 0) << name;
    // An MDI form has no scale mode of its own: whatever its file says, it is twips.
    EXPECT_EQ(
        tp.project().vbComponents().item("Mdi").properties().item("ScaleWidth").value().toDouble(),
        3000);
}

// Devices and FIFOs could be read for ever or block for ever, and a file beyond the
// largest one VB writes would only fill the memory: none of them is read.
TEST(BadInputProjects, DevicesFifosAndHugeFilesAreRefusedUnread) {
    TestProject tp;
    tp.module("Good", {"Option Explicit"});
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing here
    // does. A loader that opened the file before checking its type would hang instead of failing.
    ASSERT_EQ(mkfifo(tp.path("Fifo.cls").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(tp.path("Fifo.vbp").c_str(), 0644), 0);
    // Sparse: one byte over the bound takes no room on the disk.
    QFile huge(QString::fromStdString(tp.path("Huge.frm")));
    // Growing the file with resize() writes no data, so the test needs neither the time nor the
    // space of a real file of this size.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) &&
                huge.resize(static_cast<qint64>(vbide::model::kLargestFile) + 1));
    huge.close();
    tp.projectLine("Module=Zero; /dev/zero")
        .projectLine("Class=Fifo; Fifo.cls")
        .projectLine("Form=Huge.frm")
        .projectLine("RelatedDoc=Fifo.vbp")
        .load();
    std::vector<std::string> problems;
    for (const auto& problem : tp.problems())
        problems.push_back(problem.text());
    // The problems follow the order of the project lines and carry no line number, since nothing
    // in the files was read. The absolute path stays as it is, while the others are taken from the
    // project's folder.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "/dev/zero: not a regular file",
                            tp.path("Fifo.cls") + ": not a regular file",
                            tp.path("Huge.frm") + ": larger than 67172350 bytes",
                            tp.path("Fifo.vbp") + ": not a regular file",
                        }));
    // Only Good is left: a file refused unread makes no component, not even a locked one.
    EXPECT_EQ(tp.project().vbComponents().count(), 1);

    QTemporaryDir out;
    vbide::model::LoadProblems failures = tp.project().exportTo(out.path().toStdString());
    // The project still names the four files, so the export has to report each of them as not
    // copied rather than leave it out silently.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0].text(), "/dev/zero: not a regular file; not exported");

    vbide::model::Ide ide;
    // Opening one of these as a project meets the same checks. The error is 53, as for a missing
    // file, but its description gives the actual reason.
    for (auto [file, reason] : {std::pair{"Fifo.vbp", "not a regular file"},
                                std::pair{"Huge.frm", "larger than 67172350 bytes"}}) {
        try {
            ide.open(tp.path(file));
            // Without this line an open that succeeded would pass unnoticed, since the checks
            // stand in the handler.
            ADD_FAILURE() << file << " was opened";
        } catch (const runtime::VbError& error) {
            EXPECT_EQ(error.number(), 53);
            EXPECT_EQ(error.description(), reason);
        }
    }
}

struct NamedTwice {
    std::string title;
    // The test reads exactly two entries, the first naming of the file and the repeat.
    std::vector<std::string> projectLines;  // lines 2 and 3 of the project file
    std::string file;                       // the second line's path to it
};

// What counts is the file reached, not how the line spells it or which kind of component it asks
// for. The path through a folder and back is reported shortened to Same.bas, while the link is
// reported under its own name.
const std::vector<NamedTwice> kNamedTwice = {
    {"as user control and as class", {"UserControl=Same.ctl", "Class=Same; Same.ctl"}, "Same.ctl"},
    {"as two modules, once through a folder and back",
     {"Module=Same; Same.bas", "Module=Other; sub\\..\\Same.bas"},
     "Same.bas"},
    {"as a module and through a link to it",
     {"Module=Same; Same.bas", "Module=Other; Link.bas"},
     "Link.bas"},
    {"as a related document and as a form", {"RelatedDoc=Same.frm", "Form=Same.frm"}, "Same.frm"},
};

class FileNamedTwice : public ::testing::TestWithParam<NamedTwice> {};

// Two components over one file would each write it from their own view.
TEST_P(FileNamedTwice, RefusesTheProjectNamingTheFileAndBothLines) {
    const NamedTwice& twice = GetParam();
    TestProject tp;
    tp.file("Same.bas", crlfLines({"Attribute VB_Name = \"Same\"", "Option Explicit"}))
        .file("Same.ctl", crlfLines({"VERSION 5.00", "Begin VB.UserControl Same ", "End",
                                     "Attribute VB_Name = \"Same\""}))
        .file("Same.frm", formFile("Same", {}, {}));
    // The link has a path of its own but leads to Same.bas, so comparing paths as text would miss
    // this repeat.
    ASSERT_TRUE(QFile::link(QString::fromStdString(tp.path("Same.bas")),
                            QString::fromStdString(tp.path("Link.bas"))));
    for (const std::string& line : twice.projectLines)
        tp.projectLine(line);
    try {
        // The repeat has to stop the load with an error; a problem in the list would still leave
        // two components over one file.
        tp.load();
        ADD_FAILURE() << "loaded";
    } catch (const runtime::VbError& error) {
        EXPECT_EQ(error.number(), 321);
        EXPECT_EQ(error.description(),
                  tp.path(twice.file) + " is named twice in the project file, in line 2 (" +
                      twice.projectLines[0] + ") and in line 3 (" + twice.projectLines[1] +
                      "); a file can be only one component");
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, FileNamedTwice, ::testing::ValuesIn(kNamedTwice),
                         [](const auto& info) {
                             std::string name;
                             // The same rule for test names as above: "as two modules, once" gives
                             // "as_two_modules__once", with one underscore for the comma and one
                             // for the space.
                             for (char c : info.param.title)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A file that is only ever copied may be named again: it is one component, read and
// exported once, and the project file keeps every line.
TEST(BadInputProjects, AResourceNamedThousandsOfTimesIsOneComponentCopiedOnce) {
    TestProject tp;
    // The length keeps the null bytes at the front: 8 bytes of header and the 8 letters of the
    // word make 16.
    std::string resource("\0\0\0\0\x20\0\0\0resource", 16);
    tp.module("Good", {"Option Explicit"}).file("App.res", resource);
    // The two spellings differ only in case and must lead to the same file, even where the file
    // system tells them apart.
    for (int copy = 0; copy < 3001; ++copy)
        tp.projectLine(copy % 2 ? "ResFile32=\"app.RES\"" : "ResFile32=\"App.res\"");
    tp.load();
    EXPECT_EQ(tp.project().vbComponents().count(), 2);
    ASSERT_EQ(tp.problems().size(), 3000u);
    EXPECT_EQ(tp.problems().back().text(),
              tp.vbpPath() + "(3003): " + tp.path("App.res") +
                  " is named again (first in line 3); it is kept once");

    QTemporaryDir out;
    EXPECT_TRUE(tp.project().exportTo(out.path().toStdString()).empty());
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/App.res", resource));
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Project1.vbp", readBytes(tp.vbpPath())));
    tp.codeModule("Good").insertLines(1, "' touched");
    // Read before the save, so that it can show that saving an edited module leaves the project
    // file with its repeated lines alone.
    std::string project = readBytes(tp.vbpPath());
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_TRUE(fileHasBytes(tp.vbpPath(), project));
}

}  // namespace
