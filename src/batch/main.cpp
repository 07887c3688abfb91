#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <iostream>
#include <memory>

#include "batch/vbkamro_command.h"
#include "runtime/memory.h"

namespace {

// The error stream carries the command's own messages; Qt's notes are no news for a
// build log.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

// The procedures work on plain tables and files: Qt runs without its GUI part, so no
// window can come up (creating one would end the program) and no font or screen is
// set up. Printing forms is the exception: the designers draw their bitmaps, on
// Qt's offscreen platform, so no display is needed.
int main(int argc, char** argv) {
    runtime::keepFreedMemory();
    // A run loads a whole project, changes it and ends: most of its memory is touched
    // once, and page faults of small pages cost more than the work on them.
    constexpr std::size_t kHeap = 64 * 1024 * 1024;
    runtime::growHeapInHugePages(kHeap);
    qInstallMessageHandler(keepQtQuiet);
    std::vector<std::string> args(argv + 1, argv + argc);
    bool drawsForms = args.size() >= 2 && args[0] == "print" && args[1] == "form";
    std::unique_ptr<QCoreApplication> application;
    if (drawsForms) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::string folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return vbkamro::runCommand(args, folder, std::cout, std::cerr);
}
