/*
 * Runs the batch command that inserts error handling into Visual Basic projects and removes it
 * again, and compares files, messages and exit codes. Most tests write a small project into a
 * temporary folder, call the command in-process through errorkamro(), and check the Outcome. A
 * snapshot from filesOf() taken before the run shows whether a failed run left the files alone.
 * The last tests start the built program itself to check its exit codes and the libraries it
 * loads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sstream>

#include "batch/vbkamro_command.h"
#include "support/file_system_limits.h"
#include "support/model_assertions.h"
#include "support/non_ascii_names.h"
#include "support/test_project.h"

namespace {

using testing_support::crlfLines;
using testing_support::readBytes;
using testing_support::sourceFolder;
using testing_support::writeBytes;

// Removal asks this question and answers it with Yes. Tests compare the whole error stream with
// it, so the final line break counts too.
const std::string kRemoveQuestionAnswered =
    "vbkamro: No ErrorKamro entries found in the project, would you like to remove the "
    "ErrorKamro's dialog form from the project ? All ErrorKamro dialog form settings will be "
    "lost ! -> Yes\n";

// Every file of a folder with its bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    // Subfolders are included. Hidden files and empty folders do not appear in the result, so a
    // comparison does not notice them.
    QDirIterator it(QString::fromStdString(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        std::string path = it.next().toStdString();
        // Keys are relative to the folder, which lets copies in different places compare as equal.
        // The folder must come without a trailing slash: for "/tmp/a", the file
        // "/tmp/a/sub/Module2.bas" gets the key "sub/Module2.bas".
        files[path.substr(folder.size() + 1)] = readBytes(path);
    }
    return files;
}

std::string preparedForm() {
    return readBytes(sourceFolder() + "/resources/ErrKamroDialog.frm");
}

// In these tests code 0 means that the project was changed, 1 that there was nothing to do, and 2
// that the run was refused or failed.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// A project in a folder of its own, and the add-in's folder of the batch command.
struct BatchCommand : ::testing::Test {
    BatchCommand() : addInFolder(sourceFolder() + "/resources") {}

    Outcome run(std::vector<std::string> args) {
        std::ostringstream out;
        std::ostringstream err;
        int code = vbkamro::runCommand(args, addInFolder, out, err);
        return {code, out.str(), err.str()};
    }
    // Builds the arguments in the order subcommand, mode, options, project file, so tests name
    // just the mode and the options they care about.
    Outcome errorkamro(const std::string& mode, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"errorkamro", mode};
        args.insert(args.end(), more.begin(), more.end());
        args.push_back(project);
        return run(args);
    }
    void writeProject(const std::vector<std::string>& moduleLines,
                      const std::string& type = "Exe") {
        write("Module1.bas", crlfLines(moduleLines));
        write("Project1.vbp",
              crlfLines({"Type=" + type, "Module=Module1; Module1.bas", "Name=\"Project1\""}));
    }
    void write(const std::string& name, const std::string& bytes) { writeBytes(path(name), bytes); }
    // An add-in folder of the test's own with this dialog form and settings file.
    void ownAddInFolder(const std::string& form, const std::string& settings = {}) {
        addInFolder = addIn.path().toStdString();
        writeBytes(addInFolder + "/ErrKamroDialog.frm", form);
        // Without settings text the folder gets no settings file at all.
        if (!settings.empty()) writeBytes(addInFolder + "/VBKAMRO5.INI", settings);
    }
    std::string path(const std::string& name) const {
        return folder.path().toStdString() + "/" + name;
    }

    QTemporaryDir folder;
    QTemporaryDir addIn;
    // Initialized through path(), which reads folder, so folder has to be declared above it.
    std::string project = path("Project1.vbp");
    std::string addInFolder;
};

// Inserting and then removing must give back the original bytes. The counts differ by one because
// a procedure with its own handler or its own line numbers keeps them: 77 procedures get
// call-stack lines, 76 get handlers and 76 get numbers.
TEST_F(BatchCommand, InstrumentsTheDemoProjectAndGivesItBackByteForByte) {
    QDir().mkpath(QString::fromStdString(path("Demo")));
    std::string demo = sourceFolder() + "/examples/Demo";
    for (const auto& [name, bytes] : filesOf(demo))
        write("Demo/" + name, bytes);
    project = path("Demo/Demo.vbp");

    Outcome insert = errorkamro("--insert");
    EXPECT_EQ(insert.code, 0) << insert.err;
    EXPECT_EQ(insert.err, "");
    EXPECT_NE(insert.out.find("modMain (modMain.bas): 6 procedures\n"), std::string::npos)
        << insert.out;
    EXPECT_NE(insert.out.find("ErrKamro (Demo_ErrKamroDialog.frm): dialog form added\n"),
              std::string::npos);
    // LoadContacts has a handler of its own, ParseCsvLine numbers of its own.
    EXPECT_NE(insert.out.find("ErrorKamro: 77 procedures in 8 modules changed (line numbers "
                              "inserted: 76, error handlers inserted: 76, call-stack lines "
                              "inserted: 77)\n"),
              std::string::npos)
        << insert.out;
    EXPECT_NE(readBytes(path("Demo/Demo.vbp")).find("Form=Demo_ErrKamroDialog.frm\r\n"),
              std::string::npos);

    // The second run must recognise what the first one inserted; a doubled insertion would also
    // spoil the comparison after the removal.
    EXPECT_EQ(errorkamro("--insert").code, 1) << "nothing left to insert";

    Outcome remove = errorkamro("--remove");
    EXPECT_EQ(remove.code, 0);
    EXPECT_EQ(remove.err, kRemoveQuestionAnswered);
    // Comparing the complete maps finds changed bytes as well as files left over, such as the
    // added dialog form.
    EXPECT_EQ(filesOf(path("Demo")), filesOf(demo));

    Outcome again = errorkamro("--remove");
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.out, "ErrorKamro: nothing to do\n");
}

TEST_F(BatchCommand, FoldersWithNonAsciiNamesWorkEndToEnd) {
    using testing_support::kChineseName;
    using testing_support::kUmlautName;
    // The add-in installed under a Chinese folder, the project under Chinese and umlaut ones.
    addInFolder = addIn.path().toStdString() + "/" + kChineseName;
    // Paths are held as UTF-8 in std::string, so they are converted explicitly wherever Qt needs
    // them.
    QDir().mkpath(QString::fromUtf8(addInFolder));
    // The dialog form and the settings file are copied because the command now looks for them in
    // this folder and not in the resources.
    for (const char* name : {"ErrKamroDialog.frm", "VBKAMRO5.INI"})
        writeBytes(addInFolder + "/" + name, readBytes(sourceFolder() + "/resources/" + name));
    std::string demo = sourceFolder() + "/examples/Demo";
    std::string copy = kChineseName + "/" + kUmlautName;
    for (const auto& [name, bytes] : filesOf(demo)) {
        QDir().mkpath(QString::fromUtf8(path(copy)));
        write(copy + "/" + name, bytes);
    }
    project = path(copy + "/Demo.vbp");

    Outcome insert = errorkamro("--insert");
    EXPECT_EQ(insert.code, 0) << insert.err;
    EXPECT_EQ(readBytes(path(copy + "/Demo_ErrKamroDialog.frm")),
              readBytes(addInFolder + "/ErrKamroDialog.frm"));

    Outcome remove = errorkamro("--remove");
    EXPECT_EQ(remove.code, 0) << remove.err;
    EXPECT_EQ(filesOf(path(copy)), filesOf(demo)) << "the dialog form's file must be gone too";
}

TEST_F(BatchCommand, InsertsOnlyTheChosenPartsAndNeverTouchesTheDevelopersOwn) {
    // A is plain and gets both parts. B has its own handler and its own line number 10, so neither
    // option may change it.
    writeProject({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub", "",
                  "Sub B()", "    On Error GoTo Mine", "10  x = 1", "Mine:", "End Sub"});
    // Without --callstack, no call-stack lines are inserted and the summary leaves out their
    // count.
    Outcome run = errorkamro("--insert", {"--lines", "--handlers"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out,
              "Module1 (Module1.bas): 1 procedure\n"
              "ErrKamro (Project1_ErrKamroDialog.frm): dialog form added\n"
              "ErrorKamro: 1 procedure in 1 module changed (line numbers inserted: 1, error "
              "handlers inserted: 1)\n");
    // The line number goes in front of the statement and its indentation stays. The inserted Exit
    // Sub keeps normal flow from running into the handler; there the result of OnError picks the
    // next step, where 0 repeats the statement, 1 goes on after it, 2 leaves the procedure and 3
    // ends the program.
    EXPECT_TRUE(testing_support::fileHasBytes(
        path("Module1.bas"), crlfLines({"Attribute VB_Name = \"Module1\"",
                                        "Sub A()",
                                        "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                                        "On Error Goto ErrKamro_OnError",
                                        "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---",
                                        "50010     x = 1",
                                        "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---",
                                        "Exit Sub",
                                        "ErrKamro_OnError:",
                                        "Select Case ErrKamro.OnError(\"Module1\",\"A\")",
                                        "Case 0: Resume",
                                        "Case 1: Resume Next",
                                        "Case 2: Exit Sub",
                                        "Case 3: End",
                                        "End Select",
                                        "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---",
                                        "End Sub",
                                        "",
                                        "Sub B()",
                                        "    On Error GoTo Mine",
                                        "10  x = 1",
                                        "Mine:",
                                        "End Sub"})));
}

TEST_F(BatchCommand, OnlyTheNamedModulesChange) {
    writeProject({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"});
    write("Module2.bas",
          crlfLines({"Attribute VB_Name = \"Module2\"", "Sub B()", "    x = 1", "End Sub"}));
    // Replaces the project file from writeProject, which lists just the first module.
    write("Project1.vbp",
          crlfLines({"Type=Exe", "Module=Module1; Module1.bas", "Module=Module2; Module2.bas"}));
    std::string module1 = readBytes(path("Module1.bas"));
    // The name is given in lower case on purpose: module names match regardless of case, as in
    // Visual Basic.
    Outcome run = errorkamro("--insert", {"--module", "module2"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(testing_support::fileHasBytes(path("Module1.bas"), module1));
    EXPECT_NE(readBytes(path("Module2.bas")),
              crlfLines({"Attribute VB_Name = \"Module2\"", "Sub B()", "    x = 1", "End Sub"}));

    // An unknown name is an error with code 2, not a run with nothing to do, so a misspelt name in
    // a script is noticed.
    Outcome unknown = errorkamro("--insert", {"--module", "Module3"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, "vbkamro: the project has no module Module3 with code\n");
}

TEST_F(BatchCommand, WritesTheDialogsTextsFromTheSettingsFileAndNoEndInALibrary) {
    // A library must not end its host program, so the type OleDll has to set ErrKamro_cmd_End% to
    // 0.
    writeProject({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"}, "OleDll");
    // The \xB5 character marks where a value begins, which keeps the two spaces before "at once".
    // A C++ hex escape takes in all hex digits that follow, so a text starting with a digit or a
    // letter from a to f would need a split literal.
    ownAddInFolder(
        preparedForm(),
        crlfLines({"[ErrorKamro_InfoText]", "z1= \xB5Please call \"Support\"", "z2= \xB5  at once",
                   "[ErrorKamro_EMail]", "z1= \xB5help@example.com"}));
    Outcome run = errorkamro("--insert", {"--callstack"});
    EXPECT_EQ(run.code, 0) << run.err;
    std::string dialog = readBytes(path("Project1_ErrKamroDialog.frm"));
    // Quotes are doubled as Basic strings require, the two lines are joined with vbCrLf, and the
    // address missing from the settings becomes an empty constant.
    EXPECT_NE(dialog.find("Const ErrKamro_EMail$ = \"help@example.com\"\r\n"
                          "Const ErrKamro_WWW$ = \"\"\r\n"
                          "Const ErrKamro_Comment$ = \"Please call \"\"Support\"\"\" + vbCrLf + "
                          "\"  at once\"\r\n"
                          "Const ErrKamro_cmd_End% = 0\r\n"),
              std::string::npos)
        << dialog;
}

TEST_F(BatchCommand, QuestionsGetTheAnswerThatKeepsTheFilesAndNothingIsSaved) {
    writeProject({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"});
    // Occupies the name that the dialog form would get, so the command has to ask before
    // overwriting.
    write("Project1_ErrKamroDialog.frm", "mine\r\n");
    auto before = filesOf(folder.path().toStdString());
    Outcome run = errorkamro("--insert");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "vbkamro: File '" + path("Project1_ErrKamroDialog.frm") +
                           "' already exists. Overwrite ? -> No\nvbkamro: nothing was saved\n");
    // The module must be unchanged too: instrumented code without its dialog form would call
    // something the project does not have.
    EXPECT_EQ(filesOf(folder.path().toStdString()), before);
}

TEST_F(BatchCommand, ALockedModuleStopsTheRun) {
    writeProject({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"});
    ::chmod(path("Module1.bas").c_str(), 0444);
    // The run must stop before it changes anything, so the snapshot has to match afterwards, with
    // no dialog form added.
    auto before = filesOf(folder.path().toStdString());
    Outcome run = errorkamro("--insert");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err,
              "vbkamro: At least one module in current project cannot be modified (locked by "
              "SourceSafe etc.) " +
                  path("Module1.bas") +
                  ": the file is read-only\nvbkamro: Would you like to modify the project ? -> "
                  "No\n");
    EXPECT_EQ(filesOf(folder.path().toStdString()), before);
}

TEST_F(BatchCommand, AFailedRunTakesBackTheDialogFormItAdded) {
    writeProject({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"});
    std::string form = preparedForm();
    // Removing the end marker makes the display settings section impossible to find. The form must
    // contain the marker: otherwise find() returns npos and erase() throws.
    form.erase(form.find("'-- END"), std::string("'-- END").size());
    ownAddInFolder(form);
    auto before = filesOf(folder.path().toStdString());
    Outcome run = errorkamro("--insert");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err,
              "vbkamro: Display settings section not found !\nvbkamro: nothing was saved\n");
    // The snapshot has no dialog form for the project, so a form left behind by the failed run
    // would show up as an extra file.
    EXPECT_EQ(filesOf(folder.path().toStdString()), before);
}

// A run changes the project's files all together or not at all.
class BatchTransaction : public BatchCommand {
protected:
    // Module2 in a folder of its own; the add-in's folder inside the project's, so that
    // one hand-over to an unprivileged user covers both.
    void writeTwoFolders() {
        write("Module1.bas",
              crlfLines({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"}));
        QDir().mkpath(QString::fromStdString(path("sub")));
        // The second module lies in another folder, so a test can make saving fail there while the
        // project's main folder stays writable.
        write("sub/Module2.bas",
              crlfLines({"Attribute VB_Name = \"Module2\"", "Sub B()", "    y = 2", "End Sub"}));
        // The project file separates folders with a backslash, which the command must turn into a
        // path of the platform.
        write("Project1.vbp", crlfLines({"Type=Exe", "Module=Module1; Module1.bas",
                                         "Module=Module2; sub\\Module2.bas", "Name=\"Project1\""}));
        QDir().mkpath(QString::fromStdString(path("addin")));
        addInFolder = path("addin");
        write("addin/ErrKamroDialog.frm", preparedForm());
    }
    // The project's files, without the add-in's.
    std::map<std::string, std::string> projectFiles(const std::string& root) {
        std::map<std::string, std::string> files = filesOf(root);
        // Keys are relative to the root, so the prefix matches the add-in's folder directly below
        // it and nothing deeper.
        std::erase_if(files, [](const auto& file) { return file.first.starts_with("addin/"); });
        return files;
    }
};

TEST_F(BatchTransaction, AFolderThatCannotBeWrittenLeavesEveryFileAsItWas) {
    writeTwoFolders();
    std::string root = folder.path().toStdString();
    auto before = projectFiles(root);
    QString sub = QString::fromStdString(path("sub"));
    Outcome run;
    {
        // Permission bits do not hold back the superuser, so the run takes place with an ordinary
        // user's file access for as long as this object lives.
        testing_support::UnprivilegedFileAccess user(root);
        // Without the write permission no file can be created, replaced or renamed in the folder,
        // though its modules can still be read.
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
        run = errorkamro("--insert");
        // The permission comes back before the checks, so that the temporary folder can be deleted
        // at the end.
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(path("sub/Module2.bas") + ": not saved: Permission denied\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.err.ends_with("vbkamro: nothing was saved\n")) << run.err;
    // Module1 lies in a writable folder and could have been saved on its own; it must still be
    // unchanged, because a failure in one folder cancels the whole run.
    EXPECT_EQ(projectFiles(root), before) << "no module changed, no dialog form added";
}

TEST_F(BatchTransaction, RemovingOnAFullDiskKeepsTheDialogFormAndEveryCall) {
    testing_support::SmallDisk disk(2048);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs the superuser";
    project = disk.path("Project1.vbp");
    writeBytes(disk.path("Module1.bas"),
               crlfLines({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"}));
    writeBytes(project,
               crlfLines({"Type=Exe", "Module=Module1; Module1.bas", "Name=\"Project1\""}));
    // The insertion needs free space, so it has to succeed before the disk is filled.
    ASSERT_EQ(errorkamro("--insert").code, 0);
    std::string root = disk.path("");
    // Drops the last character, the slash, because filesOf counts one itself when it shortens the
    // paths.
    root.pop_back();
    disk.fill();
    // Taken after fill(), so that whatever fill() puts on the disk is in both snapshots.
    auto before = filesOf(root);

    Outcome run = errorkamro("--remove");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    EXPECT_EQ(filesOf(root), before) << "the project, its modules and its dialog form as they were";
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. An empty reason means that the command itself was not recognised.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string reason;
};

class Usage : public BatchCommand, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(Usage, IsShownForArgumentsThatMakeNoCommand) {
    Outcome result = run(GetParam().args);
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.out, "");
    // Once errorkamro is recognised, a mistake in its arguments brings up the reason and this
    // usage alone; without a known subcommand the usage of all commands is printed.
    std::string usage =
        "usage: vbkamro errorkamro (--insert | --remove) [--lines] [--handlers] [--callstack]\n"
        "                          [--module NAME]... PROJECT.vbp\n";
    std::string everyUsage =
        usage +
        "       vbkamro print source [--module NAME]... [--columns N] [--frame N] -o OUT.pdf\n"
        "                            PROJECT.vbp\n"
        "       vbkamro print form [--form NAME]... -o OUT.pdf PROJECT.vbp\n"
        "       vbkamro menu show FORM.frm\n"
        "       vbkamro menu check FORM.frm...\n"
        "       vbkamro menu copy --from SOURCE.frm --to TARGET.frm [--replace]\n"

        "       vbkamro taborder --sort (down|right) [--form NAME]... PROJECT.vbp\n";
    EXPECT_EQ(result.err, GetParam().reason.empty()
                              ? everyUsage
                              : "vbkamro: " + GetParam().reason + "\n" + usage);
}

// The project files named here are not created by the fixture: the arguments are refused with a
// usage text, not with a message about reading a file.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Usage,
    ::testing::Values(
        UsageCase{"NoSubcommand", {}, ""}, UsageCase{"OtherSubcommand", {"menukamro", "x.vbp"}, ""},
        UsageCase{"NoMode", {"errorkamro", "x.vbp"}, "say either --insert or --remove"},
        UsageCase{"BothModes",
                  {"errorkamro", "--insert", "--remove", "x.vbp"},
                  "say either --insert or --remove"},
        UsageCase{"NoProject", {"errorkamro", "--insert"}, "no project file"},
        UsageCase{"TwoProjects",
                  {"errorkamro", "--insert", "a.vbp", "b.vbp"},
                  "more than one project file: b.vbp"},
        UsageCase{"ModuleWithoutName",
                  {"errorkamro", "--remove", "x.vbp", "--module"},
                  "--module needs a module name"},
        UsageCase{
            "UnknownOption", {"errorkamro", "--insert", "--all", "x.vbp"}, "unknown option --all"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchCommand, AProjectThatCannotBeReadIsAnError) {
    // The test writes no project, so the path points to a file that does not exist.
    Outcome run = errorkamro("--remove");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "vbkamro: cannot read " + project + ": File not found\n");
}

// The program as a build pipeline runs it: its own folder holds the dialog form. It
// runs Qt without the GUI part, where a widget or a font would end it with a message
// on the error stream, so clean runs also show that it creates neither.
TEST_F(BatchCommand, TheProgramReportsThroughItsExitCode) {
    writeProject({"Attribute VB_Name = \"Module1\"", "Sub A()", "    x = 1", "End Sub"});
    std::string original = readBytes(path("Module1.bas"));
    QString program = QCoreApplication::applicationDirPath() + "/vbkamro";
    // Returns the exit code with the error stream, so one comparison covers both. The program gets
    // a minute to finish.
    auto runProgram = [&](const QString& mode) {
        QProcess process;
        process.start(program, {"errorkamro", mode, QString::fromStdString(project)});
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::make_pair(process.exitCode(), process.readAllStandardError().toStdString());
    };
    // The empty string matters: any message on the error stream, from Qt as well, fails the
    // comparison.
    EXPECT_EQ(runProgram("--insert"), std::make_pair(0, std::string()));
    // Nothing is left to insert, which a script can tell from success by code 1.
    EXPECT_EQ(runProgram("--insert").first, 1);
    EXPECT_EQ(runProgram("--remove"), std::make_pair(0, kRemoveQuestionAnswered));
    EXPECT_TRUE(testing_support::fileHasBytes(path("Module1.bas"), original));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("Project1_ErrKamroDialog.frm"))));
}

// The commands that need no window start without Qt, whose libraries (with what they
// pull in) take longer to map and relocate than a small project's whole run; only the
// printing commands load it, from their own library.
TEST(BatchProgram, StartsWithoutQt) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With this variable set, the dynamic loader of glibc lists the libraries it would load and
    // exits without running the program, as ldd does.
    environment.insert("LD_TRACE_LOADED_OBJECTS", "1");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/vbkamro", QStringList());
    ASSERT_TRUE(process.waitForFinished(60000));
    std::string loaded = process.readAllStandardOutput().toStdString();
    // Shows that the trace worked at all; with empty output the checks for absent libraries below
    // would pass for nothing.
    EXPECT_NE(loaded.find("libvbk_runtime_core.so"), std::string::npos) << loaded;
    // The ending ".so" keeps "libvbk_runtime.so" from matching "libvbk_runtime_core.so", which is
    // expected to be loaded.
    for (const char* library : {"libQt6", "libicu", "libvbk_runtime.so"}) {
        EXPECT_EQ(loaded.find(library), std::string::npos) << library << " in\n" << loaded;
    }
}

}  // namespace
