// A project that was loaded and not changed comes back byte for byte.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

using testing_support::fileHasBytes;
using testing_support::readBytes;
using testing_support::TestProject;

namespace {

// Every file below the folder, relative to it.
std::vector<std::string> filesBelow(const std::string& folder) {
    std::vector<std::string> files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // next() both advances the iterator and returns the full path, so it may be called only
        // once per turn.
        files.push_back(
            QDir(QString::fromStdString(folder)).relativeFilePath(it.next()).toStdString());
    }
    // The iterator promises no order, and callers compare two of these lists with ==.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(RoundTrip, TheDemoProjectExportsByteForByte) {
    std::string demo = testing_support::sourceFolder() + "/examples/Demo";
    vbide::model::Ide ide;
    EXPECT_TRUE(ide.open(demo + "/Demo.vbp").empty());
    // Without exactly one project, the front() calls below would have nothing sound to refer to.
    ASSERT_EQ(ide.projects().size(), 1u);
    EXPECT_EQ(ide.projects().front()->vbComponents().count(), 8);

    QTemporaryDir out;
    // The export goes to a temporary folder, so the demo in the source tree is only read.
    EXPECT_TRUE(ide.projects().front()->exportTo(out.path().toStdString()).empty());
    // The lists must match in both directions: a file put into the demo folder that the project
    // does not export fails here, just as a missing one does.
    EXPECT_EQ(filesBelow(out.path().toStdString()), filesBelow(demo));
    for (const std::string& file : filesBelow(demo)) {
        EXPECT_TRUE(
            fileHasBytes(out.path().toStdString() + "/" + file, readBytes(demo + "/" + file)));
    }
}

// One project with a single component file. The title becomes the test's name, so titles must
// still differ once their punctuation is replaced; file is the name both on disk and in the
// export, and projectLine is what makes the project load it.
struct Fixture {
    std::string title;
    std::string file;
    std::string projectLine;
    std::string bytes;
};

// Each case holds something a rewrite could lose: property order and comments, bare LF ends with
// none after the last line, bytes that are not UTF-8, or nested groups. In "Gr\xFC\xDF\x65" the e
// is written as \x65 because a plain e would be read as one more digit of \xDF. Pics.frm refers to
// Pics.frx, which is not written to disk, and must still load without a problem.
const std::vector<Fixture> kFixtures = {
    {"VB4 form with its outer size and a font GUID", "Old.frm", "Form=Old.frm",
     "VERSION 4.00\r\n"
     "Begin VB.Form Old \r\n"
     "   Caption         =   \"Old\"\r\n"
     "   ClientHeight    =   2040\r\n"
     "   ClientLeft      =   1095\r\n"
     "   ClientTop       =   1515\r\n"
     "   ClientWidth     =   3210\r\n"
     "   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} \r\n"
     "      name            =   \"MS Sans Serif\"\r\n"
     "      charset         =   0\r\n"
     "      weight          =   700\r\n"
     "      size            =   8.25\r\n"
     "      underline       =   0   'False\r\n"
     "      italic          =   0   'False\r\n"
     "      strikethrough   =   0   'False\r\n"
     "   EndProperty\r\n"
     "   Height          =   2445\r\n"
     "   Left            =   1035\r\n"
     "   LinkTopic       =   \"Form1\"\r\n"
     "   ScaleHeight     =   2040\r\n"
     "   ScaleWidth      =   3210\r\n"
     "   Top             =   1170\r\n"
     "   Width           =   3330\r\n"
     "End\r\n"
     "Attribute VB_Name = \"Old\"\r\n"
     "Attribute VB_Creatable = False\r\n"
     "Attribute VB_Exposed = False\r\n"
     "Option Explicit\r\n"},
    {"LF line ends and no final line end", "Unix.bas", "Module=Unix; Unix.bas",
     "Attribute VB_Name = \"Unix\"\nOption Explicit\n\nSub Main()\n    Debug.Print \"hi\"\nEnd "
     "Sub"},
    {"Windows-1252 and Shift-JIS bytes", "Bytes.bas", "Module=Bytes; Bytes.bas",
     "Attribute VB_Name = \"Bytes\"\r\n' Gr\xFC\xDF\x65 \xA9 \xB5\r\nConst JAPANESE = "
     "\"\x93\xfa\x96\x7b\x8c\xea\"\r\n"},
    {".frx references and nested property groups", "Pics.frm", "Form=Pics.frm",
     "VERSION 5.00\r\n"
     "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n"
     "Begin VB.Form Pics \r\n"
     "   Caption         =   $\"Pics.frx\":0000\r\n"
     "   ClientHeight    =   3000\r\n"
     "   ClientLeft      =   60\r\n"
     "   ClientTop       =   345\r\n"
     "   ClientWidth     =   4000\r\n"
     "   Icon            =   \"Pics.frx\":0042\r\n"
     "   ScaleHeight     =   3000\r\n"
     "   ScaleWidth      =   4000\r\n"
     "   Begin MSComctlLib.StatusBar sbStatus \r\n"
     "      Align           =   2  'Align Bottom\r\n"
     "      Height          =   315\r\n"
     "      Left            =   0\r\n"
     "      TabIndex        =   0\r\n"
     "      Top             =   2685\r\n"
     "      Width           =   4000\r\n"
     "      _ExtentX        =   7056\r\n"
     "      _ExtentY        =   556\r\n"
     "      _Version        =   393216\r\n"
     "      BeginProperty Panels {8E3867A5-8586-11D1-B16A-00C0F0283628} \r\n"
     "         NumPanels       =   1\r\n"
     "         BeginProperty Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628} \r\n"
     "            AutoSize        =   1\r\n"
     "         EndProperty\r\n"
     "      EndProperty\r\n"
     "   End\r\n"
     "End\r\n"
     "Attribute VB_Name = \"Pics\"\r\n"},
};

class FixtureRoundTrip : public ::testing::TestWithParam<Fixture> {};

TEST_P(FixtureRoundTrip, ExportsByteForByte) {
    const Fixture& f = GetParam();
    TestProject tp;
    tp.file(f.file, f.bytes).projectLine(f.projectLine).load();
    EXPECT_TRUE(tp.problems().empty()) << tp.problems().front().text();
    // The test stops here on a wrong count, since item(1) needs a component to return.
    ASSERT_EQ(tp.project().vbComponents().count(), 1);
    // A code module shows that the file was loaded as source and not just carried along as a
    // document.
    EXPECT_NE(tp.project().vbComponents().item(1).codeModule(), nullptr);

    QTemporaryDir out;
    EXPECT_TRUE(tp.project().exportTo(out.path().toStdString()).empty());
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/" + f.file, f.bytes));
    // The expected bytes are those of the project file that was loaded, so the export must not
    // reorder or reformat its lines.
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Project1.vbp", readBytes(tp.vbpPath())));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRoundTrip, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so ".frx references and nested property groups" becomes
                             // "_frx_references_and_nested_property_groups".
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (char c : info.param.title)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(RoundTrip, SavingAnUnchangedProjectWritesNothing) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit"})
        .form("Form1", testing_support::formFile("Form1", {}, {}))
        .load();
    QFileInfo before(QString::fromStdString(tp.path("Module1.bas")));
    // The time is read before the save; afterwards a new QFileInfo is made, as this one may answer
    // from its cache.
    QDateTime stamp = before.lastModified();
    // A rename and its undoing, as the lock test does, leave the files as they were.
    auto& component = tp.project().vbComponents().item("Form1");
    // Going back to the first name must restore the exact bytes of the form, so that the save
    // finds no difference to write.
    component.setName("SourceSaveTest");
    component.setName("Form1");
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_EQ(QFileInfo(QString::fromStdString(tp.path("Module1.bas"))).lastModified(), stamp);
    // The form is checked by content only; the time stamp is checked on the module, which was
    // never touched.
    EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), testing_support::formFile("Form1", {}, {})));
}

}  // namespace
