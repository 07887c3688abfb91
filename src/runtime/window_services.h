#pragma once

// The services of the form run time that need a window system: modal windows, the
// system's printers and printing. The desktop provides them through Qt; a batch run that
// prints into files and tests install their own (tests/support).

#include <QPageLayout>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QPainter;

namespace runtime {

// A printer the system knows: its name, the ports it prints through, whether it is the
// system's default printer, and the paper it starts with, whose margins are the border
// of the sheet it cannot print on (none given: the print engine's own choice).
struct PrinterDevice {
    std::string name;
    std::vector<std::string> ports;
    bool isDefault = false;
    QPageLayout paper;
};

// Pages for a printer of the system.
struct PrintJob {
    std::string printer;
    std::string title;
    QPageLayout paper;  // size and orientation
    int pageCount = 0;
    // Paints page (from 1) on a painter that draws in twips from the sheet's top-left
    // corner.
    std::function<void(QPainter&, int page)> paintPage;
};

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Shows the window modally and returns its result when it closes.
    virtual int showModal(QDialog& window) = 0;
    // The system's printers, the default one marked.
    virtual std::vector<PrinterDevice> printers() = 0;
    // Prints the pages on a printer of the system; VbError 482 when it cannot.
    virtual void print(const PrintJob& job) = 0;
};

// The window services in use: the desktop's, unless a test or a program installed its
// own.
WindowServices& windowServices();
// Installs window services; nullptr goes back to the desktop's. Returns the services
// installed before (nullptr for the desktop's).
WindowServices* setWindowServices(WindowServices* services);

}  // namespace runtime
