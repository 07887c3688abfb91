#include <QApplication>
#include <QFile>
#include <iostream>

#include "batch/vbkamro_command.h"
#include "runtime/memory.h"

namespace {

// The error stream carries the command's own messages; Qt's notes about a display it
// does not have are no news for a build log.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

// The grid the procedures work on is a widget, so Qt runs, but on no screen.
int main(int argc, char** argv) {
    runtime::keepFreedMemory();
    qInstallMessageHandler(keepQtQuiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return vbkamro::runCommand(args, folder, std::cout, std::cerr);
}
