/*
 * Converts between the services' LocalTime and QDateTime to the millisecond, and formats the time
 * of ui().now() by the system's locale.
 */
#include "runtime/qt_clock.h"

#include <QLocale>

#include "runtime/ansi.h"

namespace runtime {

QDateTime qtDateTime(LocalTime time) {
    using namespace std::chrono;
    // floor rounds towards the past, so a time before 1970 keeps its own day.
    year_month_day date(floor<days>(time));
    hh_mm_ss<milliseconds> clock(timeOfDay(time));
    return QDateTime(
        QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
              static_cast<unsigned>(date.day())),
        QTime(static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
              static_cast<int>(clock.seconds().count()),
              static_cast<int>(clock.subseconds().count())));
}

LocalTime localTime(const QDateTime& time) {
    using namespace std::chrono;
    QDate date = time.date();
    local_days day(year(date.year()) / date.month() / date.day());
    return day + milliseconds(time.time().msecsSinceStartOfDay());
}

std::string timeText() {
    // In Qt's formats t stands for the time zone: "HH:mm:ss t" becomes "HH:mm:ss", the blank going
    // with trimmed.
    QString format = QLocale().timeFormat(QLocale::LongFormat).remove('t').trimmed();
    return toAnsi(QLocale().toString(qtDateTime(ui().now()).time(), format));
}

}  // namespace runtime
