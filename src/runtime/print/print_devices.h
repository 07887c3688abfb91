#pragma once

// The devices the print engine prints on: the system's printers, each with its ports,
// and always one more, the PDF device, which writes a PDF file, so that a machine
// without any printer prints too.
//
// A port is what a device prints through. The system's printers are CUPS queues; CUPS
// owns their connections, so each has the one port "CUPS". The PDF device prints
// through the port "FILE:", a file chosen when it prints.

#include <QPageLayout>
#include <string>
#include <vector>

#include "runtime/window_services.h"

namespace runtime::printing {

inline constexpr const char* kPdfDevice = "PDF file";
inline constexpr const char* kPdfPort = "FILE:";

class PrintDevices {
public:
    PrintDevices();

    // Asks the system for its printers again.
    void refresh();

    int count() const { return static_cast<int>(devices_.size()); }
    const PrinterDevice& at(int index) const;
    // The device of that name (compared without regard to case), or -1.
    int indexOf(const std::string& name) const;
    // The system's default printer; without one the PDF device.
    int defaultIndex() const;
    bool isPdf(int index) const { return index == count() - 1; }
    // The device's paper in portrait; its margins are the border it cannot print on.
    QPageLayout paper(int index) const;

private:
    std::vector<PrinterDevice> devices_;
};

}  // namespace runtime::printing
