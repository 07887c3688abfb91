// vbide --export, run as a program without any display.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include "support/model_assertions.h"
#include "support/test_project.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::readBytes;
using testing_support::TestProject;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// Runs vbide with no display to talk to.
Outcome runVbide(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/vbide", arguments);
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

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
    EXPECT_EQ(files, 9);
}

TEST(ExportCommand, ReportsProblemsAndCopiesSideFilesAsTheyAre) {
    TestProject tp;
    std::string frx("\x00\x01\xFFpicture", 10);
    tp.form("Form1", testing_support::formFile("Form1", {}, {}))
        .file("Form1.frx", frx)
        .projectLine("Module=Gone; Gone.bas");
    tp.load();
    QTemporaryDir out;
    Outcome run = runVbide({"--export", out.path(), QString::fromStdString(tp.vbpPath())});
    EXPECT_EQ(run.exitCode, 1) << "the missing file could not be written";
    EXPECT_EQ(run.errors, tp.path("Gone.bas") + ": file not found or not readable\n" +
                              tp.path("Gone.bas") + ": file not found; not exported\n");
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Form1.frx", frx));
    EXPECT_TRUE(fileHasBytes(out.path().toStdString() + "/Project1.vbp", readBytes(tp.vbpPath())));
}

TEST(ExportCommand, AProjectThatCannotBeLoadedExitsWithTwo) {
    QTemporaryDir out;
    Outcome run = runVbide({"--export", out.path(), out.path() + "/Missing.vbp"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors,
              "vbide: cannot load " + out.path().toStdString() + "/Missing.vbp: File not found\n");
    EXPECT_EQ(runVbide({}).exitCode, 1) << "usage";
}

}  // namespace
