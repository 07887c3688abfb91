/*
 * Holds the process-wide choice of services and the application's title. An installed Ui wins over
 * the desktop's, whose provider function is called at each lookup.
 */
#include "runtime/ui.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace runtime {

namespace {

Ui* installed = nullptr;
Ui& (*desktopUi)() = nullptr;
std::string title = "Visual Basic";

}  // namespace

Ui& ui() {
    if (installed) return *installed;
    // Without windows nobody could answer a question: asking one is a fault of the program.
    if (!desktopUi) {
        std::fputs("no run-time services installed\n", stderr);
        std::abort();
    }
    return desktopUi();
}

// Callers can keep the returned pointer and pass it back later to restore what was there.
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

LocalTime localTimeNow() {
    auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // Adding the UTC offset turns 12:00 UTC into 13:00 where tm_gmtoff is 3600.
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

double secondsSinceMidnight() {
    // 00:01:01.500 is 61500 ms and gives 61.5.
    return static_cast<double>(timeOfDay(ui().now()).count()) / 1000.0;
}

}  // namespace runtime
