#include "runtime/ui.h"

#include <QLocale>

#include "runtime/ansi.h"
#include "runtime/qt_ui.h"

namespace runtime {

namespace {

Ui* installed = nullptr;
std::string title = "Visual Basic";

}  // namespace

Ui& ui() {
    if (installed) return *installed;
    static QtUi desktop;
    return desktop;
}

void setUi(Ui* services) {
    installed = services;
}

const std::string& applicationTitle() {
    return title;
}

void setApplicationTitle(std::string newTitle) {
    title = std::move(newTitle);
}

double secondsSinceMidnight() {
    QTime time = ui().now().time();
    return time.msecsSinceStartOfDay() / 1000.0;
}

std::string timeText() {
    QString format = QLocale().timeFormat(QLocale::LongFormat).remove('t').trimmed();
    return toAnsi(QLocale().toString(ui().now().time(), format));
}

}  // namespace runtime
