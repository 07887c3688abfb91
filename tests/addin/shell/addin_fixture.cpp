/*
 * Builds the surroundings of an add-in test and takes them down again. The constructor saves the
 * command table, fills the add-in folder and loads a project; a test then calls connect() itself,
 * so it can change settings or files first. The destructor disconnects before it puts the commands
 * back.
 */
#include "addin_fixture.h"

#include <QCoreApplication>
#include <QFile>

#include "addin/vbp_addin.h"
#include "vbide/model/ide.h"

AddInTest::AddInTest() {
    for (int n = 1; n <= command_table::kButtonCount; ++n)
        savedCommands_.push_back(command_table::command(n));
    // The build puts the settings file and the help book next to the add-in library.
    QString bin = QCoreApplication::applicationDirPath();
    // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be used
    // in a constructor.
    for (const char* name : {"VBKAMRO5.INI", "VBKAMRO5.HLP"}) {
        EXPECT_TRUE(QFile::copy(bin + "/" + name, folder.filePath(name))) << name;
    }
    vbp_AddIn::setAddInLibrary(addInFile("libvbkamro.so"));
    ide = &project.module("Module1", {"Option Explicit", "", "Sub Main()", "End Sub"}).load();
}

AddInTest::~AddInTest() {
    disconnect();
    for (int n = 1; n <= command_table::kButtonCount; ++n)
        command_table::command(n) = savedCommands_[static_cast<std::size_t>(n - 1)];
}

void AddInTest::connect() {
    // A repeated call reuses the same Connect object; only disconnect() drops it.
    if (!addIn) addIn = std::make_unique<Connect>();
    addIn->onConnection(*ide, vbide::ConnectMode::Startup);
}

void AddInTest::disconnect() {
    // The destructor calls this too, after tests that have disconnected already or never
    // connected.
    if (!addIn) return;
    addIn->onDisconnection(vbide::DisconnectMode::HostShutdown);
    addIn.reset();
}

vbide::CommandBar* AddInTest::toolbar() {
    return ide->bars().find("VBKamro");
}

vbide::model::BarButton& AddInTest::button(int number) {
    // Needs the toolbar: before connect() or after disconnect() the pointer is null. Numbers start
    // at 1.
    return static_cast<vbide::model::BarButton&>(toolbar()->controls().item(number));
}

void AddInTest::click(int number) {
    button(number).click();
}

std::string AddInTest::addInFolder() const {
    return folder.path().toStdString();
}

std::string AddInTest::addInFile(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name)).toStdString();
}

void AddInTest::removeHelpFile() {
    QFile::remove(QString::fromStdString(addInFile("VBKAMRO5.HLP")));
}
