/*
 * Picks one command from the number of arguments and the first of them, and returns its exit code.
 * Export and the two registration commands run without a QApplication; the desktop and the
 * screenshot go through withWindows, which checks for a display and creates one first. Whatever
 * fits no form gets the usage text and 1.
 */
#include <QApplication>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/decimal_point.h"
#include "runtime/memory.h"
#include "vbide/app/desktop.h"
#include "vbide/app/export_command.h"
#include "vbide/app/register_command.h"

namespace {

constexpr const char* kUsage =
    "usage: vbide [PROJECT.vbp | GROUP.vbg]\n"
    "       vbide --screenshot FILE.png PROJECT.vbp\n"
    "       vbide --register LIBRARY | --unregister LIBRARY\n"
    "       vbide --export FOLDER PROJECT.vbp\n";

// Without a display Qt would abort; say so instead.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    return false;
}

// The application object lives on this stack frame, so everything that needs Qt's windows has to
// happen inside run.
int withWindows(int argc, char** argv, const std::function<int()>& run) {
    if (!hasDisplay()) {
        std::cerr << "vbide: no display to show the IDE on (set DISPLAY, or QT_QPA_PLATFORM="
                     "offscreen)\n"
                  << kUsage;
        return 1;
    }
    QApplication application(argc, argv);
    // Comes after the QApplication, because its constructor switches the process to the user's
    // locale on Unix.
    runtime::keepDecimalPoint();
    QApplication::setApplicationName(QStringLiteral("vbide"));
    return run();
}

}  // namespace

int main(int argc, char** argv) {
    runtime::keepFreedMemory();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string command = arguments.empty() ? std::string() : arguments[0];
    if (arguments.size() == 3 && command == "--export") {
        return vbide::app::exportCommand(arguments[1], arguments[2], std::cerr);
    }
    if (arguments.size() == 2 && command == "--register") {
        return vbide::app::registerCommand(arguments[1], std::cout, std::cerr);
    }
    if (arguments.size() == 2 && command == "--unregister") {
        return vbide::app::unregisterCommand(arguments[1], std::cout, std::cerr);
    }
    if (arguments.size() == 3 && command == "--screenshot") {
        return withWindows(argc, argv, [&] {
            return vbide::app::screenshotCommand(arguments[1], arguments[2], std::cerr);
        });
    }
    // rfind with position 0 tests the start alone: "--export" without its arguments falls through
    // to the usage, while "my--app.vbp" is taken as a project.
    if (arguments.size() <= 1 && (arguments.empty() || command.rfind("--", 0) != 0)) {
        return withWindows(
            argc, argv, [&] { return vbide::app::runDesktop(arguments.empty() ? "" : command); });
    }
    std::cerr << kUsage;
    return 1;
}
