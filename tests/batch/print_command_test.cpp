// vbkamro print source: the Demo into a PDF file, one module or all, and every way it
// can fail without leaving a file behind.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sstream>

#include "batch/vbkamro_command.h"
#include "support/files.h"
#include "support/test_project.h"

namespace {

using testing_support::readBytes;
using testing_support::sourceFolder;

// Exercises the printing commands in two ways: in-process through the fixture's print(), and by
// starting the vbkamro program as a process of its own. The in-process tests compare exit code and
// both streams and look into the temporary folder for what was written or must not be there. The
// process tests add what a direct call cannot show: loading the printing library and running under
// a given environment. A PDF is recognised by its header, not by its pages, so layout is not
// compared.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

struct PrintCommand : ::testing::Test {
    // Puts print source in front of the given arguments, so a test for another print command has
    // to call runCommand itself.
    Outcome print(std::vector<std::string> more) {
        std::vector<std::string> args = {"print", "source"};
        args.insert(args.end(), more.begin(), more.end());
        std::ostringstream out;
        std::ostringstream err;
        int code = vbkamro::runCommand(args, sourceFolder() + "/resources", out, err);
        return {code, out.str(), err.str()};
    }
    std::string path(const std::string& name) const {
        return folder.filePath(name.c_str()).toStdString();
    }
    // Folders are listed as well as files, so an output folder created by mistake would show up
    // too.
    QStringList files() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    // The project is read from the source tree, not from a copy; the outputs go to the temporary
    // folder.
    std::string demo = sourceFolder() + "/examples/Demo/Demo.vbp";
};

TEST_F(PrintCommand, WritesEveryModuleOfTheDemoIntoOnePdf) {
    Outcome run = print({"-o", path("demo.pdf"), demo});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("SourcePrint: ")) << run.out;
    // The text between the prefix and this ending is left unchecked; the test fixes the number of
    // modules and the path.
    EXPECT_TRUE(run.out.ends_with(" of 8 modules written to " + path("demo.pdf") + "\n"))
        << run.out;
    std::string pdf = readBytes(path("demo.pdf"));
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    // A PDF closes with an %%EOF marker, so finding it shows that the file was written to its end
    // and not just begun.
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

TEST_F(PrintCommand, ChosenModulesAndLayoutOptions) {
    // The module is named in capitals and must still be found. One module also calls for the
    // singular in the summary, where the whole Demo gives 8 modules.
    Outcome run = print(
        {"--module", "MODMAIN", "--columns", "1", "--frame", "0", "-o", path("main.pdf"), demo});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" of 1 module written"), std::string::npos) << run.out;
    EXPECT_TRUE(readBytes(path("main.pdf")).starts_with("%PDF-"));
}

TEST_F(PrintCommand, FailsWithoutAFileWhenSomethingIsWrong) {
    // This file has two uses: plain.txt/x.pdf cannot be created because its parent is a file, and
    // its content shows afterwards that the failed runs left it alone.
    testing_support::writeBytes(path("plain.txt"), "keep");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is compared as a beginning, so the path or the system's reason may follow it.
    const Case cases[] = {
        {"unknown module",
         {"--module", "Nowhere", "-o", path("x.pdf"), demo},
         "vbkamro: the project has no module Nowhere with code\n"},
        {"missing project", {"-o", path("x.pdf"), path("none.vbp")}, "vbkamro: cannot read "},
        {"output in a file", {"-o", path("plain.txt/x.pdf"), demo}, "vbkamro: Cannot write "},
        {"output in a missing folder",
         {"-o", path("missing/x.pdf"), demo},
         "vbkamro: Cannot write "},
    };
    for (const Case& c : cases) {
        Outcome run = print(c.args);
        EXPECT_EQ(run.code, 2) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_TRUE(run.err.starts_with(c.message)) << c.name << ": " << run.err;
    }
    // Checked once after all the cases: no x.pdf, no partial file and no folder named missing may
    // have appeared in any of them.
    EXPECT_EQ(files(), (QStringList{"plain.txt"}));
    EXPECT_EQ(readBytes(path("plain.txt")), "keep");
}

TEST_F(PrintCommand, ArgumentsThatMakeNoCommandShowTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // The range errors cover a number just past the limit, 5 for 1 to 4 columns, and a value that
    // is no number, x for the frame. Of two project files the second is the one named.
    const Case cases[] = {
        {{demo}, "no output file: say -o OUT.pdf"},
        {{"-o", "x.pdf"}, "no project file"},
        {{"--columns", "5", "-o", "x.pdf", demo}, "--columns takes 1 to 4"},
        {{"--frame", "x", "-o", "x.pdf", demo}, "--frame takes 0 to 7"},
        {{"--module"}, "--module needs a value"},
        {{"--landscape", "-o", "x.pdf", demo}, "unknown option --landscape"},
        {{"-o", "x.pdf", demo, demo}, "more than one project file: " + demo},
    };
    for (const Case& c : cases) {
        Outcome run = print(c.args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, "vbkamro: " + c.reason +
                               "\nusage: vbkamro print source [--module NAME]... [--columns N] "
                               "[--frame N] -o OUT.pdf\n                            PROJECT.vbp\n"
                               "       vbkamro print form [--form NAME]... -o OUT.pdf "
                               "PROJECT.vbp\n");
    }
    std::ostringstream out;
    std::ostringstream err;
    // Called directly because print() would put source before the misspelt word.
    EXPECT_EQ(vbkamro::runCommand({"print", "forms"}, sourceFolder(), out, err), 2);
    EXPECT_TRUE(err.str().starts_with("vbkamro: say what to print: print source or print form\n"));
}

// The program loads the printing commands' library from its own folder when one is
// asked for, and makes the application each needs: both write their file without a
// display, whatever platform the environment names.
TEST_F(PrintCommand, TheProgramPrintsSourceAndForms) {
    // The program is expected in the same folder as the test's own executable.
    QString program = QCoreApplication::applicationDirPath() + "/vbkamro";
    struct Case {
        QString what;
        std::string summary;
    };
    for (const Case& test : {Case{"source", "SourcePrint: "}, Case{"form", "FormPrint: "}}) {
        SCOPED_TRACE(test.what.toStdString());
        std::string pdf = path(test.what.toStdString() + ".pdf");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // xcb needs an X display. A program that followed this setting would fail on a machine
        // without one, so success shows that it chooses its platform itself.
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.start(program, {"print", test.what, "-o", QString::fromStdString(pdf),
                                QString::fromStdString(demo)});
        // False means that the program did not start or was still running after 60 seconds. ASSERT
        // ends the test there, since the exit code and the output would say nothing yet.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(process.readAllStandardOutput().toStdString().starts_with(test.summary));
        EXPECT_TRUE(readBytes(pdf).starts_with("%PDF-"));
    }
}

// Without its library beside it the program still runs the other commands; a printing
// command fails with the reason and writes nothing.
TEST_F(PrintCommand, TheProgramWithoutThePrintingLibraryFailsCleanly) {
    QString program = QString::fromStdString(path("vbkamro"));
    // Only the executable is copied, so its own folder, where it looks for the library, has none.
    // The copy keeps the file's permissions and can be started.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/vbkamro", program));
    QProcess process;
    process.start(program, {"print", "source", "-o", QString::fromStdString(path("demo.pdf")),
                            QString::fromStdString(demo)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().toStdString().starts_with(
        "vbkamro: cannot load the printing commands: "));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("demo.pdf"))));
    // The same copy without arguments has to reach its usage text, which shows that the absent
    // library matters only once printing is asked for.
    process.start(program, QStringList());
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().toStdString().starts_with("usage: vbkamro "));
}

}  // namespace
