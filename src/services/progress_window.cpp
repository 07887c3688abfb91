/*
 * Forwards progress to the installed display, provided its show answered true; otherwise nothing
 * is shown.
 */
#include "services/progress_window.h"

#include "runtime/vb_string.h"

namespace {

// Set before any start-up code runs, so a display installed during static initialization is kept.
const ProgressDisplay* installed = nullptr;

}  // namespace

void setProgressDisplay(const ProgressDisplay* display) {
    installed = display;
}

ProgressWindow::ProgressWindow(const std::string& title)
    : display_(installed && installed->show(title) ? installed : nullptr) {}

ProgressWindow::~ProgressWindow() {
    if (display_) display_->hide();
}

void ProgressWindow::setValue(double percent) {
    std::int16_t value = vb::CInt(percent);
    if (value == shown_) return;
    shown_ = value;
    if (display_) display_->setValue(value);
}
