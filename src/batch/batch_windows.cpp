/*
 * Replaces the window services for the life of the object, so that printing code neither waits for
 * a user nor reaches a printer.
 */
#include "batch/batch_windows.h"

#include <QDialog>

#include "runtime/ansi.h"
#include "runtime/vb_error.h"

namespace vbkamro {

BatchWindows::BatchWindows(std::ostream& messages)
    : messages_(messages), previous_(runtime::setWindowServices(this)) {}

// Several such objects must end in the reverse order of their creation, or the wrong services come
// back.
BatchWindows::~BatchWindows() {
    runtime::setWindowServices(previous_);
}

int BatchWindows::showModal(QDialog& window) {
    messages_ << "vbkamro: window '" << runtime::toAnsi(window.windowTitle()) << "' -> Cancel\n";
    return QDialog::Rejected;
}

void BatchWindows::print(const runtime::PrintJob&) {
    // Thrown so that the caller cannot take the job as printed.
    throw runtime::VbError(runtime::vberr::PrinterError);
}

}  // namespace vbkamro
