#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "batch/printing_commands.h"
#include "batch/program_folder.h"
#include "batch/vbkamro_command.h"
#include "runtime/memory.h"

namespace {

// The error stream carries the command's own messages; Qt's notes are no news for a
// build log.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

// The procedures work on plain tables and files: Qt runs without its GUI part, which
// the program does not even load, so no window can come up and no font or screen is
// set up; and without an application object, whose making (the locale's files, the
// event dispatcher) costs more than a small project's scan, since Qt's files and texts
// need none and no command waits for events. The printing commands are the exception:
// their library brings the GUI part and makes the application they need (drawing forms
// runs on Qt's offscreen platform, so no display is needed).
int main(int argc, char** argv) {
    runtime::keepFreedMemory();
    // A run loads a whole project, changes it and ends: most of its memory is touched
    // once, and page faults of small pages cost more than the work on them.
    constexpr std::size_t kHeap = 64 * 1024 * 1024;
    runtime::growHeapInHugePages(kHeap);
    qInstallMessageHandler(keepQtQuiet);
    std::vector<std::string> args(argv + 1, argv + argc);
    // A printing library that cannot be loaded is reported by the command itself.
    std::string unloaded;
    const vbkamro::PrintingCommands* printing =
        !args.empty() && args[0] == "print" ? vbkamro::printingCommands(unloaded) : nullptr;
    std::unique_ptr<QCoreApplication> application =
        printing ? printing->application({args.begin() + 1, args.end()}, argc, argv) : nullptr;
    return vbkamro::runCommand(args, vbkamro::programFolder().string(), std::cout, std::cerr);
}
