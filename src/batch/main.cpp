#include <QCoreApplication>
#include <QFile>
#include <iostream>
#include <memory>

#include "batch/printing_commands.h"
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
// set up. The printing commands are the exception: their library brings the GUI part
// and makes the application they need (drawing forms runs on Qt's offscreen platform,
// so no display is needed).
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
        printing ? printing->application({args.begin() + 1, args.end()}, argc, argv)
                 : std::make_unique<QCoreApplication>(argc, argv);
    std::string folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return vbkamro::runCommand(args, folder, std::cout, std::cerr);
}
