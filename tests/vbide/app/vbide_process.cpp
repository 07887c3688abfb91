/*
 * Starts the vbide program that lies beside the running test program and gathers its exit code and
 * what it wrote. The environments build on each other: offscreenWithConfig() takes the one without
 * a display and adds the offscreen platform and a settings folder.
 */
#include "vbide_process.h"

#include <QCoreApplication>
#include <QProcess>

namespace testing_support {

Outcome runVbide(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/vbide", arguments);
    // Waits up to 60 seconds. A program that could not be started ends up here too, and the empty
    // Outcome has exit code -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // The killed process has to be gone before the QProcess object is destroyed.
        process.waitForFinished();
        return {};
    }
    // After a crash exitCode() has no meaning, so -1 stands in for it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Works on a copy, so the test's own environment stays as it is.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

QProcessEnvironment offscreenWithConfig(const QString& configHome) {
    QProcessEnvironment environment = withoutDisplay();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", configHome);
    return environment;
}

QString testAddInPath() {
    return QCoreApplication::applicationDirPath() + "/libvbide_test_addin.so";
}

}  // namespace testing_support
