// Add-ins as COM servers: registration, the add-in list, connection at start,
// disconnection at the end, and add-ins that cannot be connected.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <sstream>

#include "runtime/ansi.h"
#include "runtime/settings/com_registry.h"
#include "runtime/settings/program_settings.h"
#include "runtime/vb_error.h"
#include "support/files.h"
#include "support/non_ascii_names.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "vbide/app/addin_host.h"
#include "vbide/app/addin_list.h"
#include "vbide/app/addin_manager.h"
#include "vbide/app/register_command.h"
#include "vbide_process.h"

using testing::HasSubstr;
using testing::StartsWith;
using vbide::app::AddInEntry;
using vbide::app::readAddInList;

namespace {

// The test add-in asks runtime::configFolder() for its folder too, so its log is found here.
std::string path(const std::string& name) {
    return runtime::configFolder() + "/" + name;
}

// Splits at "\n" and drops it. A line break at the end gives no empty last element, so "connect
// 1\n" is one line. A "\r" would stay in the text.
std::vector<std::string> lines(const std::string& file) {
    std::vector<std::string> found;
    std::istringstream text(testing_support::readBytes(file));
    for (std::string line; std::getline(text, line);)
        found.push_back(line);
    return found;
}

// Each test starts without an add-in list, class registry or log, and with a project of one
// module. The tests load the project themselves, when they need an IDE.
class AddIns : public ::testing::Test {
protected:
    void SetUp() override {
        // The add-in appends to its log, so lines left by an earlier test would count as calls of
        // this one. Removing a file that is not there does nothing.
        for (const char* file : {"VBADDIN.INI", "classes.ini", "test_addin.log"})
            QFile::remove(QString::fromStdString(path(file)));
        tp.module("Module1", {"Sub Main()", "End Sub"});
    }
    // The path with links and ".." resolved, because the tests compare it with the path the
    // library finds out about itself when it registers.
    std::string library() {
        return QFileInfo(testing_support::testAddInPath()).canonicalFilePath().toStdString();
    }
    // Returns the command's exit code for the caller to check. Error text fails the test here but
    // does not stop it.
    int registerTestAddIn() {
        std::ostringstream out;
        std::ostringstream errors;
        int code = vbide::app::registerCommand(library(), out, errors);
        EXPECT_EQ(errors.str(), "");
        return code;
    }
    // Reads the file anew at each call, so a test can follow the log as it grows.
    std::vector<std::string> log() { return lines(path("test_addin.log")); }
    // Writes the list directly, so it can name add-ins that were never registered.
    void writeAddInList(const std::string& text) {
        testing_support::writeBytes(path("VBADDIN.INI"), text);
    }

    // Declared before tp, so it is destroyed after the project and is there as long as the project
    // may need it.
    testing_support::ScriptedUi ui;
    testing_support::TestProject tp;
};

// Follows one add-in through its whole life. Registering writes two places: the class registry,
// which leads from the ProgID to the library, and the add-in list, where a new entry gets the
// value 1 and so is connected at the next start.
TEST_F(AddIns, ARegisteredAddInIsListedConnectedAtStartAndDisconnectedAtTheEnd) {
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(vbide::app::registerCommand(library(), out, errors), 0);
    EXPECT_EQ(out.str(), "Registered VbideTest.Connect (" + library() + ")\n");
    EXPECT_EQ(runtime::classLibrary(testing_support::kTestAddIn), library());
    EXPECT_EQ(readAddInList(), (std::vector<AddInEntry>{{"VbideTest.Connect", 1}}));

    vbide::model::Ide& ide = tp.load();
    {
        // The host lives in a block of its own: its end disconnects the add-in while the IDE is
        // still there to be looked at.
        vbide::app::AddInHost host(ide);
        EXPECT_TRUE(host.connectListed().empty());
        // Lower case on purpose, as ProgIDs compare without case.
        EXPECT_TRUE(host.isConnected("vbidetest.connect"));
        EXPECT_NE(ide.bars().find("Test Add-In"), nullptr);
        // The 1 is the ConnectMode as a number. The add-in writes it in onConnection, and
        // onStartupComplete follows once.
        EXPECT_EQ(log(), (std::vector<std::string>{"connect 1", "startup complete"}));
    }
    EXPECT_EQ(log(), (std::vector<std::string>{"connect 1", "startup complete", "disconnect 0"}));
    // The add-in deletes its bar in onDisconnection, so finding none shows that the call reached
    // it.
    EXPECT_EQ(ide.bars().find("Test Add-In"), nullptr);
}

// The path has to survive the way into the registry file and back, and still lead to a library
// that loads.
TEST_F(AddIns, ALibraryInAFolderWithANonAsciiNameRegistersAndConnects) {
    std::string folder = path(testing_support::kChineseName + "/" + testing_support::kUmlautName);
    QDir().mkpath(QString::fromStdString(folder));
    std::string copy = folder + "/libtest_addin.so";
    // QFile::copy does not overwrite, and SetUp does not remove this file, so a copy from an
    // earlier run would make the next line fail.
    QFile::remove(QString::fromStdString(copy));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(library()), QString::fromStdString(copy)));

    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(vbide::app::registerCommand(copy, out, errors), 0) << errors.str();
    // The library registers the file it was loaded from, so the registry names the copy and not
    // the original.
    EXPECT_EQ(runtime::classLibrary(testing_support::kTestAddIn), copy);
    vbide::app::AddInHost host(tp.load());
    EXPECT_TRUE(host.connectListed().empty());
    EXPECT_TRUE(host.isConnected("VbideTest.Connect"));
}

// The value 0 means the user has switched the add-in off. Registering adds an entry with 1 only
// where there is none, so neither the 0 nor the order of the list changes.
TEST_F(AddIns, RegisteringAgainKeepsTheListAsItIs) {
    vbide::app::setAddInValue("Other.Connect", 1);
    vbide::app::setAddInValue("VbideTest.Connect", 0);
    EXPECT_EQ(registerTestAddIn(), 0);
    EXPECT_EQ(readAddInList(),
              (std::vector<AddInEntry>{{"Other.Connect", 1}, {"VbideTest.Connect", 0}}));
}

TEST_F(AddIns, UnregisteringTakesItOutOfTheRegistryAndTheList) {
    // A second add-in in the list shows that unregistering takes out just the library's own entry.
    vbide::app::setAddInValue("Other.Connect", 1);
    ASSERT_EQ(registerTestAddIn(), 0);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(vbide::app::unregisterCommand(library(), out, errors), 0);
    EXPECT_EQ(out.str(), "Unregistered VbideTest.Connect\n");
    // An empty string is the answer for a ProgID that is not registered.
    EXPECT_EQ(runtime::classLibrary(testing_support::kTestAddIn), "");
    EXPECT_EQ(readAddInList(), (std::vector<AddInEntry>{{"Other.Connect", 1}}));
}

TEST_F(AddIns, TheClassRegistryKeepsOnlyWhatItCanReadBack) {
    // Names that a file of name=value lines could not give back: no name at all, a name cut at its
    // "=", one that looks like a section heading, and one that breaks into two lines.
    for (const char* bad : {"", "Bad=Name", "[Bad]", "Two\r\nLines"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(runtime::registerClass(bad, library()), runtime::VbError);
        // The refused name must not have been stored before the exception was thrown.
        EXPECT_EQ(runtime::classLibrary(bad), "");
    }
    EXPECT_THROW(runtime::registerClass("Good.Name", ""), runtime::VbError);
    // Two ProgIDs may share one library, which is what classesOfLibrary has to sort out.
    runtime::registerClass("Good.Name", library());
    runtime::registerClass("Other.Name", library());
    EXPECT_EQ(runtime::classLibrary("GOOD.NAME"), library()) << "ProgIDs compare without case";
    EXPECT_EQ(runtime::classesOfLibrary(library()),
              (std::vector<std::string>{"Good.Name", "Other.Name"}));
    EXPECT_TRUE(runtime::unregisterClass("Good.Name"));
    // The result tells whether there was anything to remove, so the second call gives false and
    // does not throw.
    EXPECT_FALSE(runtime::unregisterClass("Good.Name"));
    EXPECT_EQ(runtime::classesOfLibrary(library()), std::vector<std::string>{"Other.Name"});
}

// Tries a path without a file and a file that is no shared library. Both give exit code 1, a
// message that names the path, no success line and no entry in the add-in list. The loader's own
// reason comes after the last colon and is not compared, as its words depend on the system.
TEST_F(AddIns, LibrariesThatCannotBeRegisteredAreRefused) {
    std::string text = runtime::configFolder() + "/not-a-library.so";
    testing_support::writeBytes(text, "just text");
    std::string missing = runtime::configFolder() + "/missing.so";
    for (const std::string& bad : {missing, text}) {
        SCOPED_TRACE(bad);
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(vbide::app::registerCommand(bad, out, errors), 1);
        EXPECT_THAT(errors.str(), StartsWith("vbide: cannot load " + bad + ": "));
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_TRUE(readAddInList().empty());
}

// Each listed add-in fails at a different step: Missing has no registry entry, Broken has one but
// its file does not load, and Failing loads but throws in onConnection. VbideTest.Connect comes
// last, to show that three failures before it do not keep it out.
TEST_F(AddIns, AnAddInThatCannotBeConnectedIsReportedOnceAndLeftOut) {
    std::string notALibrary = path("broken.so");
    testing_support::writeBytes(notALibrary, "not a library");
    runtime::registerClass("Broken.Connect", notALibrary);
    // Registered by hand, because the library's DllRegisterServer registers VbideTest.Connect
    // alone.
    runtime::registerClass("VbideTest.Failing", library());
    // Registering also puts an entry into VBADDIN.INI, so the list under test is written after it.
    ASSERT_EQ(registerTestAddIn(), 0);
    writeAddInList(
        "[Add-Ins32]\r\nMissing.Connect=1\r\nBroken.Connect=1\r\n"
        "VbideTest.Failing=1\r\nOff.Connect=0\r\nVbideTest.Connect=1\r\n");

    vbide::model::Ide& ide = tp.load();
    vbide::app::AddInHost host(ide);
    std::vector<std::string> problems = host.connectListed();
    // The problems come in the order of the list. Off.Connect is not registered either, but its
    // value is 0, so it is not tried and gives no problem.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "The add-in Missing.Connect could not be loaded: it is not registered.");
    EXPECT_THAT(problems[1], StartsWith("The add-in Broken.Connect could not be loaded: "));
    EXPECT_THAT(problems[1], HasSubstr("broken.so"));
    EXPECT_EQ(problems[2],
              "The add-in VbideTest.Failing failed to connect: error 53 (File not found).");
    EXPECT_TRUE(host.isConnected("VbideTest.Connect")) << "the IDE goes on with the others";
    EXPECT_FALSE(host.isConnected("VbideTest.Failing"));
    // The first "connect 1" is from the failing add-in, which logs before it throws. It gets
    // neither "startup complete" nor a disconnect, so the remaining two lines belong to the add-in
    // that connected.
    EXPECT_EQ(log(), (std::vector<std::string>{"connect 1", "connect 1", "startup complete"}));
    // An empty string means no problem. Connecting twice counts as success, but onConnection is
    // not called again, so the log stays at three lines.
    EXPECT_EQ(host.connect("VbideTest.Connect", vbide::ConnectMode::AfterStartup), "");
    EXPECT_EQ(log().size(), 3u) << "a connected add-in is not connected again";
}

TEST_F(AddIns, TheAddInManagerConnectsAndDisconnectsAtOnce) {
    ASSERT_EQ(registerTestAddIn(), 0);
    // With the value 0 the entry is listed but not tried by connectListed(), so no problem comes
    // up until the box is ticked below.
    vbide::app::setAddInValue("Missing.Connect", 0);
    vbide::model::Ide& ide = tp.load();
    vbide::app::AddInHost host(ide);
    host.connectListed();

    vbide::app::AddInManager manager(host);
    // Column 0 holds the ProgID with its check box, column 1 whether it is loaded, and column 2
    // the note on a ProgID without a registry entry. The rows keep the order of the list.
    QTreeWidget& list = manager.list();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    QTreeWidgetItem* testAddIn = list.topLevelItem(0);
    EXPECT_EQ(testAddIn->text(0), "VbideTest.Connect");
    EXPECT_EQ(testAddIn->checkState(0), Qt::Checked);
    EXPECT_EQ(testAddIn->text(1), "Loaded");
    EXPECT_EQ(list.topLevelItem(1)->text(2), "(not registered)");

    // Changing the check state in code sends the same itemChanged signal as a click. The manager
    // acts before the call returns, so the results can be checked at once.
    testAddIn->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(host.isConnected("VbideTest.Connect"));
    EXPECT_EQ(ide.bars().find("Test Add-In"), nullptr);
    EXPECT_EQ(readAddInList().front(), (AddInEntry{"VbideTest.Connect", 0}));
    EXPECT_EQ(testAddIn->text(1), "");

    testAddIn->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(host.isConnected("VbideTest.Connect"));
    EXPECT_EQ(readAddInList().front(), (AddInEntry{"VbideTest.Connect", 1}));
    // The modes tell the two ways apart: 1 for connecting at start and 0 from the manager, and for
    // disconnecting 1 from the manager where the end of the host gives 0. A later connection is
    // followed by "add-ins update" and not by a second "startup complete".
    EXPECT_EQ(log(), (std::vector<std::string>{"connect 1", "startup complete", "disconnect 1",
                                               "connect 0", "add-ins update"}));

    // The message has to be expected first, because it comes up inside setCheckState.
    ui.expectMessage("The add-in Missing.Connect could not be loaded: it is not registered.");
    list.topLevelItem(1)->setCheckState(0, Qt::Checked);
    // A tick that leads to no connection is taken back, and the list keeps its 0, so the next
    // start does not try it again.
    EXPECT_EQ(list.topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(readAddInList().back(), (AddInEntry{"Missing.Connect", 0}));
}

}  // namespace
