/*
 * Checks the text protocol of an error on its ways out: the log and the saved file in the program
 * folder, the clipboard, and a PDF when there is no printer. protocolLines builds the expected
 * text, and the Protocol fixture sets the clock and the call stack that this text depends on. The
 * dialog tests raise error 11 with failWith, which writes the log, and some then click a protocol
 * button, since the dialog still has the protocol after it has closed. The last test splits text
 * into print lines without a dialog.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <string>
#include <string_view>

#include "errkamro_fixture.h"
#include "errorkamro/dialog/errkamro_protocol.h"
#include "services/app_object.h"
#include "support/non_ascii_names.h"
#include "support/test_project.h"

namespace {

using testing_support::crlfLines;
using testing_support::readBytes;

const std::string kRule(70, '-');
const std::string kWindowsNT = "          Platform:\tWindows NT";
const std::string kBuild7601 = "          Build:\t7601   Service Pack 1";

// The protocol of the error failWith raises; platformLine is empty for a platform
// without a name. The add-in's statements have no line numbers: VB's Erl is 0.
std::vector<std::string> protocolLines(const std::string& platformLine = kWindowsNT,
                                       const std::string& buildLine = kBuild7601) {
    std::vector<std::string> lines = {
        kRule,
        "E R R O R   P R O T O C O L  created by ErrorKamro",
        kRule,
        "PROGRAM INFO:",
        "          VBKamro 5.0e Rev. 5.0.1",
        kRule,
        "ERROR DESCRIPTION:",
        "          Error No.:\t11 (Division by zero)",
        "          Module:\tModule1",
        "          Procedure:\tCalculate",
        "          Line No.:\t0",
        "          Date/Time:\t03-14-2026 / 09:26:53",
        kRule,
        "CALLSTACK:",
        "          09:26:53 Module1.Calculate",
        "          09:20:07 Module1.Main",
        kRule,
        "SYSTEM INFO:",
    };
    const std::string version = "          Version:\t6.1";
    if (platformLine.empty()) {
        // The missing line end puts two labels on one line: Platform:, a tab, ten blanks, then
        // Version:, a tab and 6.1.
        lines.push_back("          Platform:\t" + version);
    } else {
        lines.push_back(platformLine);
        lines.push_back(version);
    }
    lines.push_back(buildLine);
    lines.push_back(kRule);
    return lines;
}

class Protocol : public ErrKamroDialogTest {
protected:
    Protocol() {
        // The two clock settings give the entries different times, 09:20:07 for Main and 09:26:53
        // for Calculate. The second one stays set, so it is also the time of the error in the
        // Date/Time line. Main goes in first because the protocol lists the newest entry on top.
        ui.clock = QDateTime(QDate(2026, 3, 14), QTime(9, 20, 7));
        std::string main = "Module1.Main";
        dialog.CallStack(main);
        ui.clock = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
        std::string calculate = "Module1.Calculate";
        dialog.CallStack(calculate);
    }
};

TEST_F(Protocol, LogHoldsTheProtocolLineForLine) {
    failWith(11);

    // The log closes a protocol with one line end more than the saved file and the clipboard have.
    EXPECT_EQ(readBytes(file("vbkamro.EPT")), crlfLines(protocolLines()) + "\r\n");
}

TEST_F(Protocol, EveryErrorAddsItsProtocolToTheLog) {
    failWith(11);
    std::string first = readBytes(file("vbkamro.EPT"));
    failWith(11);

    // The clock stands still and the second error adds no call-stack entry, so both protocols are
    // equal byte for byte.
    EXPECT_EQ(readBytes(file("vbkamro.EPT")), first + first);
}

// Views, not strings: the table is a constant, and the test makes the strings it needs.
struct SystemCase {
    int platformId;
    int build;
    std::string_view servicePack;
    std::string_view platformLine;
    std::string_view buildLine;
};

class SystemInfo : public Protocol, public ::testing::WithParamInterface<SystemCase> {};

TEST_P(SystemInfo, ComesFromTheOperatingSystemsVersion) {
    const SystemCase& system = GetParam();
    // Must be set before the error, as the protocol is written while the error is handled. The
    // version stays 6.1 in every case, so only the platform number can select the name.
    ui.version = {system.platformId, 6, 1, system.build, std::string(system.servicePack)};
    failWith(11);

    EXPECT_EQ(
        readBytes(file("vbkamro.EPT")),
        crlfLines(protocolLines(std::string(system.platformLine), std::string(system.buildLine))) +
            "\r\n");
}

// The masked build works out as 0x12341DB1 & 0xFFFF = 0x1DB1 = 7601. The view length of 8 keeps
// the NUL and the junk after SP2 in the input. An empty service pack still leaves the three blanks
// behind the build number.
constexpr SystemCase kSystemCases[] = {
    {1, 950, "B", "          Platform:\tWindows 95", "          Build:\t950   B"},
    {0, 0, "", "          Platform:\tWin32s", "          Build:\t0   "},
    // The build number keeps its low 16 bits; the service-pack text ends at a NUL.
    {2, 0x12341DB1, std::string_view("SP2\0junk", 8), "          Platform:\tWindows NT",
     "          Build:\t7601   SP2"},
    // An unknown platform has no name and no line end of its own.
    {7, 7601, "X", "", "          Build:\t7601   X"},
};

INSTANTIATE_TEST_SUITE_P(Platforms, SystemInfo, ::testing::ValuesIn(kSystemCases));

TEST_F(Protocol, SaveWritesTheProtocolAndAsksBeforeOverwriting) {
    failWith(11);
    std::string name = file("vbkamro.ERR");
    std::string protocol = crlfLines(protocolLines());

    ui.expectMessage("Error protocol written to file '" + name + "' !");
    dialog.cmdProtocol[1]->click();
    EXPECT_EQ(readBytes(name), protocol);

    QFile changed(QString::fromStdString(name));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("kept");
    // Closing writes the new content out before the dialog meets the file.
    changed.close();
    ui.expectMessage("Overwrite existing file '" + name + "' ?", runtime::vbNo);
    dialog.cmdProtocol[1]->click();
    EXPECT_EQ(readBytes(name), "kept");
    // After No there is no report of a written file, so the last message is still the question and
    // its buttons can be checked.
    EXPECT_EQ(ui.messages.back().buttons, runtime::vbYesNo + runtime::vbQuestion);

    // Yes leads to two messages, the question and then the report.
    ui.expectMessage("Overwrite existing file '" + name + "' ?", runtime::vbYes);
    ui.expectMessage("Error protocol written to file '" + name + "' !");
    dialog.cmdProtocol[1]->click();
    EXPECT_EQ(readBytes(name), protocol);
}

TEST_F(Protocol, LogAndSavedProtocolGoIntoFoldersWithNonAsciiNames) {
    for (const std::string& name : {testing_support::kChineseName, testing_support::kUmlautName}) {
        // The log follows the value App().Path has at the time of each error, so one dialog writes
        // into both folders in turn.
        App().Path = file(name);
        QDir().mkpath(QString::fromStdString(App().Path));
        failWith(11);
        EXPECT_NE(readBytes(App().Path + "/vbkamro.EPT"), "<missing>") << name;
    }
    // The message shows the path as VB text: the umlaut in Windows-1252.
    ui.expectMessage("Error protocol written to file '" + folder.path().toStdString() +
                     "/M\xFCller/vbkamro.ERR' !");
    // App().Path still names the last folder of the loop, so the order of the list decides that
    // this file goes into the umlaut folder.
    dialog.cmdProtocol[1]->click();
    EXPECT_NE(readBytes(App().Path + "/vbkamro.ERR"), "<missing>");
}

TEST_F(Protocol, EMailAndWebPutTheProtocolOnTheClipboardAndOpenTheSupportAddresses) {
    failWith(11);
    std::string protocol = readBytes(file("vbkamro.EPT"));
    // Cuts off the CR and LF that only the log adds.
    protocol.resize(protocol.size() - 2);

    dialog.cmdProtocol[2]->click();
    EXPECT_EQ(ui.clipboard, protocol);
    // Without this, the text left by the mail button would satisfy the next check even if the web
    // button copied nothing.
    ui.clipboard.clear();
    dialog.cmdProtocol[3]->click();
    EXPECT_EQ(ui.clipboard, protocol);

    EXPECT_EQ(ui.opened, (std::vector<std::string>{"mailto:help@vbkamro.example",
                                                   "https://vbkamro.example/help"}));
}

TEST_F(Protocol, PrintWithoutAPrinterWritesAPdfFile) {
    failWith(11);
    std::string pdf = file("vbkamro.pdf");

    ui.expectMessage("No printer found: error protocol written to file '" + pdf + "' !");
    dialog.cmdProtocol[0]->click();

    // A PDF file starts with these five bytes; the rest is not compared.
    EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
}

TEST(PrintLines, LongLinesWrapAtBlanksWithIndentedContinuations) {
    std::string words;
    for (int i = 0; i < 16; ++i)
        words += "word" + std::to_string(i) + " ";  // 6 or 7 each
    // The head up to the bracket has 24 characters and word0 to word7 add 6 each, which makes 72.
    // word8 and its blank would make 78, more than the 73 characters of text that the bound below
    // allows, so the line breaks there.
    std::string line = "          Error No.:\t5 (" + words + ")";

    std::vector<std::string> printed = printLines(line + "\r\nshort\r\n");

    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[0],
              "          Error No.:\t5 (word0 word1 word2 word3 word4 word5 word6 word7 ");
    EXPECT_EQ(printed[1],
              std::string(20, ' ') + "word8 word9 word10 word11 word12 word13 word14 word15 ) ");
    EXPECT_EQ(printed[2], "short ");
    // Printing adds a line end of its own: a blank line at the end.
    EXPECT_EQ(printed[3], " ");
    // A continuation carries its 20 blanks of indentation on top of the text, so the bound adds
    // the two.
    for (const std::string& out : printed)
        EXPECT_LE(out.size(), 20u + 73u);
}

}  // namespace
