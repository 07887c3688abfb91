#include <QCoreApplication>
#include <QFile>
#include <iostream>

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
// set up.
int main(int argc, char** argv) {
    runtime::keepFreedMemory();
    qInstallMessageHandler(keepQtQuiet);
    QCoreApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return vbkamro::runCommand(args, folder, std::cout, std::cerr);
}
