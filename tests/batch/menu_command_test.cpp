// vbkamro menu: show, check and copy on form files, with their exit codes.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <sstream>

#include "batch/vbkamro_command.h"
#include "support/files.h"
#include "support/test_project.h"

namespace {

using testing_support::crlfLines;
using testing_support::readBytes;
using testing_support::writeBytes;

// Calls the menu commands in-process through vbkamro::runCommand and compares exit codes, output
// and error text with fixed expectations. form() wraps menu lines in a small form, the fixture's
// write() puts the bytes into a temporary folder, and run() turns one call into an Outcome. The
// exit codes make a scale the tests rely on: 0 for no findings or a finished copy, 1 for light
// findings or a replacement not confirmed, 2 for serious findings, unreadable files and wrong
// arguments. Several variants are kFileMenu with one line altered by its index, so the order of
// its lines matters.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// A VB5 form holding the lines, then its End, an attribute and a line of code.
std::string form(const std::vector<std::string>& inside) {
    std::vector<std::string> lines = {"VERSION 5.00", "Begin VB.Form Form1 ",
                                      "   Caption         =   \"Form1\""};
    lines.insert(lines.end(), inside.begin(), inside.end());
    lines.insert(lines.end(), {"End", "Attribute VB_Name = \"Form1\"", "Option Explicit"});
    return crlfLines(lines);
}

// In the writer's own layout, so that a copy gives the same bytes.
const std::vector<std::string> kFileMenu = {
    "   Begin VB.Menu mnuFile",
    "      Caption = \"&File\"",
    "      Begin VB.Menu mnuOpen",
    "         Caption = \"&Open\"",
    "         Shortcut = ^O",
    "      End",
    "      Begin VB.Menu mnuExit",
    "         Caption = \"E&xit\"",
    "      End",
    "   End",
};

struct MenuCommand : ::testing::Test {
    // args is a copy, so putting menu in front leaves the caller's list alone. The two streams are
    // kept apart because the tests also check on which one a message arrives.
    Outcome run(std::vector<std::string> args) {
        args.insert(args.begin(), "menu");
        std::ostringstream out;
        std::ostringstream err;
        int code = vbkamro::runCommand(args, "", out, err);
        return {code, out.str(), err.str()};
    }
    // Returns the full path, since findings and errors name a file by the path the command was
    // given.
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = dir.path().toStdString() + "/" + name;
        writeBytes(path, bytes);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, and its
    // files go when the fixture is destroyed.
    QTemporaryDir dir;
};

// An item is listed with three dots in front when it is one level down. The empty caption of
// mnuExit therefore leaves a line of dots alone, and the finding names the line where the item
// begins, not its Caption line.
TEST_F(MenuCommand, ShowListsTheItemsAsTheSelectionListThenTheFindings) {
    std::vector<std::string> menu = kFileMenu;
    menu[7] = "         Caption = \"\"";  // mnuExit without caption: LIGHT
    std::string path = write("Form1.frm", form(menu));
    Outcome outcome = run({"show", path});
    EXPECT_EQ(outcome.out,
              "&File\n...&Open\n...\n" + path + ":10: mnuExit: LIGHT: Caption is empty\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.code, 1);

    std::string none = write("Form2.frm", form({}));
    EXPECT_EQ(run({"show", none}).out, "- Contains no menu -\n");
}

TEST_F(MenuCommand, CheckExitsWithTheWorstFindingOfAllFiles) {
    std::vector<std::string> light = kFileMenu;
    light[7] = "         Caption = \"\"";
    std::vector<std::string> serious = kFileMenu;
    serious.insert(serious.begin() + 8, "         Shortcut = ^O");
    std::string clean = write("Clean.frm", form(kFileMenu));
    std::string lightFile = write("Light.frm", form(light));
    std::string seriousFile = write("Serious.frm", form(serious));
    // The length is given because the bytes contain zeros; built from the pointer alone, the
    // string would stop after two bytes.
    std::string binary = write("Binary.frm", std::string("\xFC\x03\x00\x00", 4));

    Outcome outcome = run({"check", clean});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(run({"check", clean, lightFile}).code, 1);

    // The serious file comes first on purpose: a code taken from the last file would be 1, while
    // the worst of 2 and 1 is 2. Findings follow the order of the arguments.
    outcome = run({"check", seriousFile, lightFile});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.out, seriousFile + ":6: mnuOpen: SERIOUS: Duplicate shortcut\n" +
                               seriousFile + ":10: mnuExit: SERIOUS: Duplicate shortcut\n" +
                               lightFile + ":10: mnuExit: LIGHT: Caption is empty\n");

    // The binary file must not end the run: the missing file after it has to be reported too.
    outcome = run({"check", clean, binary, dir.path().toStdString() + "/Missing.frm"});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.err.find(binary + ": not a form in text format"), std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("Missing.frm: "), std::string::npos) << outcome.err;
}

TEST_F(MenuCommand, CheckNamesAFileCutOffBeforeTheFormsEnd) {
    std::string cut =
        write("Cut.frm", crlfLines({"VERSION 5.00", "Begin VB.Form Form1 ",
                                    "   Begin VB.Menu mnuFile ", "      Caption = \"&File\""}));
    // The text stops inside mnuFile, so both the menu's End and the form's End are absent; one
    // message is expected, about the form.
    Outcome outcome = run({"check", cut});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.err, "vbkamro: " + cut + ": the file ends before the form's End\n");
}

TEST_F(MenuCommand, CopyWritesTheMenuIntoAFormWithoutOne) {
    std::string source = write("Source.frm", form(kFileMenu));
    std::string target = write("Target.frm", form({}));
    Outcome outcome = run({"copy", "--from", source, "--to", target});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    // Both files come from form(), so they differ in the menu lines alone and a right copy makes
    // them equal byte for byte.
    EXPECT_EQ(readBytes(target), readBytes(source));
    // The two outputs can be compared although the paths differ, because show prints a path only
    // with a finding and this menu has none.
    EXPECT_EQ(run({"show", target}).out, run({"show", source}).out);
}

TEST_F(MenuCommand, CopyReplacesAMenuOnlyWhenAskedTo) {
    std::string source = write("Source.frm", form(kFileMenu));
    std::string before = form({"   Begin VB.Menu mnuHelp ", "      Caption = \"&Help\"", "   End"});
    std::string target = write("Target.frm", before);

    // Without --replace the question is answered with Cancel: it appears on the error stream with
    // that answer, followed by the reason, and the target keeps its bytes.
    Outcome outcome = run({"copy", "--from", source, "--to", target});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "vbkamro: The form '" + target +
                               "' already contains a menu ! Really replace it? -> Cancel\n"
                               "vbkamro: " +
                               target + " has a menu of its own; --replace replaces it\n");
    EXPECT_EQ(readBytes(target), before);

    outcome = run({"copy", "--from", source, "--to", target, "--replace"});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(readBytes(target), readBytes(source));
    // Source.frm and Target.frm make the two; a leftover temporary or backup file would be a
    // third.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "nothing left beside it";
}

TEST_F(MenuCommand, CopyRefusesASourceWithSeriousErrorsAndLeavesTheTarget) {
    std::vector<std::string> serious = kFileMenu;
    // The name begins with a digit, which counts as a serious error. It sits in the source, so the
    // copy has to be refused before the target is written.
    serious[2] = "      Begin VB.Menu 2nd";
    std::string source = write("Source.frm", form(serious));
    std::string target = write("Target.frm", form({}));
    Outcome outcome = run({"copy", "--from", source, "--to", target});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.err.find("SERIOUS: Unvalid name"), std::string::npos) << outcome.err;
    EXPECT_EQ(readBytes(target), form({}));
}

TEST_F(MenuCommand, ArgumentsThatMakeNoCommandShowTheUsage) {
    const std::string usage =
        "usage: vbkamro menu show FORM.frm\n"
        "       vbkamro menu check FORM.frm...\n"
        "       vbkamro menu copy --from SOURCE.frm --to TARGET.frm [--replace]\n";
    // run() puts menu in front, so the empty list stands for menu without a subcommand. The error
    // text is compared whole: a complaint about a.frm or b.frm, which the test does not create,
    // would fail it, so the arguments must be judged before files are read.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "menu needs show, check or copy"},
        {{"list"}, "unknown menu command list"},
        {{"show"}, "menu show takes one form file"},
        {{"check"}, "menu check needs at least one form file"},
        {{"copy", "--from", "a.frm"}, "menu copy needs --from SOURCE.frm and --to TARGET.frm"},
        {{"copy", "--from", "a.frm", "--to", "b.frm", "--force"}, "menu copy: unexpected --force"},
    };
    for (const auto& [args, reason] : cases) {
        Outcome outcome = run(args);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_EQ(outcome.err, "vbkamro: " + reason + "\n" + usage);
    }
}

}  // namespace
