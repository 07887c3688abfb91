#pragma once

// The window services of a batch run that prints: a window that would wait for the user
// is cancelled at once, with a line on the message stream, and the system's printers
// are out of reach, since a batch run prints only into files. Installed for as long as
// the object lives.

#include <ostream>

#include "runtime/window_services.h"

namespace vbkamro {

class BatchWindows : public runtime::WindowServices {
public:
    explicit BatchWindows(std::ostream& messages);
    ~BatchWindows() override;
    BatchWindows(const BatchWindows&) = delete;
    BatchWindows& operator=(const BatchWindows&) = delete;

    int showModal(QDialog& window) override;
    std::vector<runtime::PrinterDevice> printers() override { return {}; }
    void print(const runtime::PrintJob& job) override;

private:
    std::ostream& messages_;
    runtime::WindowServices* previous_;
};

}  // namespace vbkamro
