/*
 * Keeps the list of print devices: the system's printers in the order they are reported, then the
 * PDF device. That last place matters, because isPdf and the fallback of defaultIndex go by
 * position. A refresh replaces the whole list, so an index taken before it may stand for another
 * device afterwards.
 */
#include "runtime/print/print_devices.h"

#include <QLocale>

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace runtime::printing {

namespace {

// The paper the locale's country uses: Letter where inches rule, else A4.
QPageLayout localPaper() {
    bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF());
}

}  // namespace

PrintDevices::PrintDevices() {
    refresh();
}

void PrintDevices::refresh() {
    devices_ = windowServices().printers();
    devices_.push_back({kPdfDevice, {kPdfPort}, false, localPaper()});
}

const PrinterDevice& PrintDevices::at(int index) const {
    if (index < 0 || index >= count()) throw VbError(vberr::InvalidPropertyIndex);
    return devices_[static_cast<std::size_t>(index)];
}

int PrintDevices::indexOf(const std::string& name) const {
    for (int i = 0; i < count(); ++i) {
        if (vb::Equals(devices_[static_cast<std::size_t>(i)].name, name, vb::Compare::Text))
            return i;
    }
    return -1;
}

int PrintDevices::defaultIndex() const {
    for (int i = 0; i < count(); ++i) {
        if (devices_[static_cast<std::size_t>(i)].isDefault) return i;
    }
    // No printer is marked as default, so the last entry, the PDF device, is taken.
    return count() - 1;
}

QPageLayout PrintDevices::paper(int index) const {
    QPageLayout paper = at(index).paper;
    if (!paper.isValid()) paper = localPaper();
    // Callers get portrait whatever the device reports, because PrintEngine turns the sheet
    // itself.
    paper.setOrientation(QPageLayout::Portrait);
    return paper;
}

}  // namespace runtime::printing
