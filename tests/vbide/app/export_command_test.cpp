// vbide --export, run as a program without any display.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "support/files.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide_process.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::readBytes;
using testing_support::TestProject;

namespace {

using testing_support::Outcome;

// Runs vbide with no display to talk to.
Outcome runVbide(const QStringList& arguments) {
    return testing_support::runVbide(arguments, testing_support::withoutDisplay());
}

// Goes through the originals and looks for a copy of the same name in the export folder. The
// iterator does not enter subfolders, so only files directly in Demo are compared.
TEST(ExportCommand, WritesTheDemoProjectByteForByte) {
    std::string demo = testing_support::sourceFolder() + "/examples/Demo";
    QTemporaryDir out;
    Outcome run = runVbide({"--export", out.path(), QString::fromStdString(demo + "/Demo.vbp")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    int files = 0;
    QDirIterator it(QString::fromStdString(demo), QDir::Files);
    while (it.hasNext()) {
        QString file = it.next();
        std::string copy = out.path().toStdString() + "/" + it.fileName().toStdString();
        EXPECT_TRUE(fileHasBytes(copy, readBytes(file.toStdString())));
        ++files;
    }
    // Without the count, an empty or misplaced Demo folder would pass with nothing compared. The
    // number has to change when a file is added to Demo or removed.
    EXPECT_EQ(files, 9);
}

TEST(ExportCommand, ReportsProblemsAndCopiesSideFilesAsTheyAre) {
    TestProject tp;
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end: 3 bytes and the 7 letters of "picture" make 10.
    std::string frx("\x00\x01\xFFpicture", 10);
    // The project names Gone.bas, but the file is never written, so one member is missing beside a
    // form that is complete.
    tp.form("Form1", testing_support::formFile("Form1", {}, {}))
        .file("Form1.frx", frx)
        .projectLine("Module=Gone; Gone.bas");
    tp.load();
    QTemporaryDir out;
    Outcome run = runVbide({"--export", out.path(), QString::fromStdString(tp.vbpPath())});
    EXPECT_EQ(run.exitCode, 1) << "the missing file could not be written";
    // The missing file is named twice: once as a problem of the project and once as not exported.
    EXPECT_EQ(run.errors, tp.path("Gone.bas") + ": file not found or not readable\n" +
                              tp.path("Gone.bas") +
                              ": file not found or not readable; not exported\n");
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Form1.frx", frx));
    // The project file is copied as it is, and its line for the missing module stays in it.
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Project1.vbp", readBytes(tp.vbpPath())));
}

// The exit codes tell the cases apart: 0 when all was written, 1 when a member could not be
// exported or the arguments are wrong, and 2 when there is no project to work on.
TEST(ExportCommand, AProjectThatCannotBeLoadedExitsWithTwo) {
    QTemporaryDir out;
    Outcome run = runVbide({"--export", out.path(), out.path() + "/Missing.vbp"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors,
              "vbide: cannot load " + out.path().toStdString() + "/Missing.vbp: File not found\n");
    EXPECT_EQ(runVbide({}).exitCode, 1) << "usage";
}

// A member path that goes down into a folder and back up beyond the project's folder
// names a file outside it: that file is not exported, and nothing is written outside
// the export folder, even where the way down exists there already.
TEST(ExportCommand, NeverWritesOutsideTheExportFolder) {
    // One folder holds it all: x.bas at the top, the project in project/ and the export in
    // export/out, so a file that escaped would still land inside the temporary folder.
    QTemporaryDir root;
    std::string base = root.path().toStdString();
    std::string module = crlfLines({"Attribute VB_Name = \"A\""});
    testing_support::writeBytes(base + "/x.bas", crlfLines({"Attribute VB_Name = \"X\""}));
    QDir().mkpath(QString::fromStdString(base + "/project/sub"));
    testing_support::writeBytes(base + "/project/sub/a.bas", module);
    // From project/, the path sub\..\..\x.bas goes down to project/sub and up twice, to the x.bas
    // at the top. Module A comes first, so its export has already made out/sub, the way down, when
    // X has its turn.
    testing_support::writeBytes(
        base + "/project/P.vbp",
        crlfLines({"Type=Exe", "Module=A; sub\\a.bas", "Module=X; sub\\..\\..\\x.bas"}));
    std::string out = base + "/export/out";
    Outcome run = runVbide(
        {"--export", QString::fromStdString(out), QString::fromStdString(base + "/project/P.vbp")});
    // One refused member makes the exit code 1, but the others are still written, as sub/a.bas
    // shows.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, base + "/x.bas: outside the project folder; not exported\n");
    EXPECT_TRUE(fileHasBytes(out + "/sub/a.bas", module));
    // This is where the same path would lead from export/out: down to out/sub, then up twice to
    // export/.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(base + "/export/x.bas")));
}

}  // namespace
