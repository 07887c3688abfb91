/*
 * Checks that local times survive the trip into the runtime's form and back, that its present time
 * agrees with Qt's in several zones, and that VB's timer and time text follow the scripted clock.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <ctime>

#include "runtime/qt_clock.h"
#include "runtime/ui.h"
#include "support/scoped_environment.h"
#include "support/scripted_ui.h"

namespace {

TEST(Clock, LocalTimeCrossesIntoQtAndBack) {
    for (const QDateTime& moment : {
             QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589)),
             QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)),
             QDateTime(QDate(2000, 2, 29), QTime(0, 0)),
             QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40)),
         }) {
        EXPECT_EQ(runtime::qtDateTime(runtime::localTime(moment)), moment)
            << moment.toString().toStdString();
    }
}

TEST(Clock, TheSystemsLocalTimeIsQtsToo) {
    // Zones east and west of Greenwich, and half an hour off.
    for (const char* zone : {"VBK-05:30", "VBK+09", "UTC0"}) {
        // POSIX counts offsets westward, so VBK-05:30 lies five and a half hours ahead of UTC. The
        // C library takes up a changed TZ at tzset.
        testing_support::ScopedEnvironment timeZone("TZ", zone);
        ::tzset();
        // Qt's clock is read on both sides, so a wrong zone would push the middle reading out by
        // hours.
        QDateTime before = QDateTime::currentDateTime();
        QDateTime now = runtime::qtDateTime(runtime::localTimeNow());
        QDateTime after = QDateTime::currentDateTime();
        EXPECT_LE(before, now) << zone;
        EXPECT_LE(now, after) << zone;
    }
    ::tzset();
}

TEST(Clock, TimerAndTimeReadTheServicesClock) {
    testing_support::ScriptedUi ui;
    ui.clock = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 500));
    // 32400 + 1560 + 53.5 = 34013.5; the milliseconds must survive as a fraction.
    EXPECT_DOUBLE_EQ(runtime::secondsSinceMidnight(), 9 * 3600 + 26 * 60 + 53.5);
    EXPECT_NE(runtime::timeText().find("26:53"), std::string::npos) << runtime::timeText();
}

}  // namespace
