#include "runtime/ui.h"

#include <QLocale>
#include <utility>

#include "runtime/ansi.h"

namespace runtime {

namespace {

Ui* installed = nullptr;
Ui& (*desktopUi)() = nullptr;
std::string title = "Visual Basic";

}  // namespace

Ui& ui() {
    if (installed) return *installed;
    // Without windows nobody could answer a question: asking one is a fault of the program.
    if (!desktopUi) qFatal("no run-time services installed");
    return desktopUi();
}

Ui* setUi(Ui* services) {
    return std::exchange(installed, services);
}

void setDesktopUi(Ui& (*desktop)()) {
    desktopUi = desktop;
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
