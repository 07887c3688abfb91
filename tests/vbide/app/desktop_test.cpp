// The desktop IDE as a whole: it ends with its main window, whatever windows the
// add-ins keep open, and disconnects them on the way out.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <sstream>

#include "runtime/settings/program_settings.h"
#include "support/files.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "vbide/app/desktop.h"
#include "vbide/app/register_command.h"
#include "vbide/gui/main_window.h"
#include "vbide_process.h"

namespace {

// The add-in library writes its log to this folder too.
std::string configFile(const std::string& name) {
    return runtime::configFolder() + "/" + name;
}

// Goes by the first visible top-level window whose title contains the text. The result is null
// when there is none, and also when that window is not a Widget.
template <class Widget>
Widget* visibleWindow(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().contains(title))
            return qobject_cast<Widget*>(window);
    }
    return nullptr;
}

// The "&" is part of an action's text and marks the access key, so it has to be in the comparison.
// Null if no action matches.
QAction* exitAction(QWidget& window) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == "E&xit") return action;
    }
    return nullptr;
}

TEST(Desktop, ExitDisconnectsTheAddInsClosesTheirWindowsAndEnds) {
    // The log is compared as a whole below and the add-in only appends to it, so old lines must go
    // first.
    for (const char* file : {"VBADDIN.INI", "classes.ini", "test_addin.log"})
        QFile::remove(QString::fromStdString(configFile(file)));
    std::ostringstream out;
    std::ostringstream errors;
    std::string library =
        QFileInfo(testing_support::testAddInPath()).canonicalFilePath().toStdString();
    ASSERT_EQ(vbide::app::registerCommand(library, out, errors), 0) << errors.str();
    testing_support::ScriptedUi ui;
    testing_support::TestProject tp;
    tp.module("Module1", {"Sub Main()", "End Sub"}).load();

    // Filled in while runDesktop() is running and checked after it has returned.
    bool addInWindowShown = false;
    bool exited = false;
    // runDesktop() blocks until the IDE ends, so the steps of the user wait in a timer that fires
    // once events are handled. A failed ASSERT leaves only this lambda: exited stays false, and
    // the watchdog ends the wait.
    QTimer::singleShot(0, [&] {
        addInWindowShown = visibleWindow<QDialog>("Test Add-In Window") != nullptr;
        auto* main = visibleWindow<vbide::gui::MainWindow>("Visual Basic");
        ASSERT_NE(main, nullptr);
        ASSERT_NE(exitAction(*main), nullptr);
        exitAction(*main)->trigger();
        exited = true;
    });
    // Should the IDE not end, the test fails instead of waiting for ever.
    bool stillRunning = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stillRunning = true;
        QApplication::quit();
    });
    // 20 seconds, started before runDesktop() because nothing after that call runs until it
    // returns. quit() then ends the event loop, and stillRunning tells this from a proper end.
    watchdog.start(20000);

    EXPECT_EQ(vbide::app::runDesktop(tp.vbpPath()), 0);
    EXPECT_TRUE(exited);
    EXPECT_TRUE(addInWindowShown);
    EXPECT_FALSE(stillRunning) << "the IDE went on after Exit";
    // The whole text is compared, so a second disconnect or a missing one fails as well.
    EXPECT_EQ(testing_support::readBytes(configFile("test_addin.log")),
              "connect 1\nstartup complete\ndisconnect 0\n");
    // The add-in's dialog is a top-level window like the main window, so a dialog left open would
    // be found here.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

}  // namespace
