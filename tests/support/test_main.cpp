#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "runtime/decimal_point.h"

// Tests never touch the user's settings: XDG_CONFIG_HOME points into a folder that
// lives as long as the test program. Numbers take a point, as in the programs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    runtime::keepDecimalPoint();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
