// The desktop's file and font dialogs, printers and printing, and pop-up menus.

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "runtime/ansi.h"
#include "runtime/qt_paths.h"
#include "runtime/qt_ui.h"
#include "runtime/vb_color.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace {

// The filters and selected strings feed the same dialog: the first is its whole list joined with
// ";;", the second repeats one entry of that list word for word, because selectNameFilter finds it
// by its text.
struct QtFilter {
    QString filters;
    QString selected;
};

// VB's "Text (*.txt)|*.txt|All|*.*" as Qt's "Text (*.txt) (*.txt);;All (*.*)".
QtFilter qtFilter(const FileDialog& dialog) {
    // Descriptions and patterns alternate, so the loop takes two parts at a time and drops a last
    // description that has no patterns. "Text|*.txt;*.log" becomes "Text (*.txt *.log)", since Qt
    // parts the patterns with blanks where VB uses semicolons.
    QStringList parts = fromAnsi(dialog.filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    QtFilter result{filters.join(";;"), {}};
    // filterIndex counts from 1. Zero or a number past the list leaves selected empty, and
    // askFileName then keeps the dialog's own choice.
    if (dialog.filterIndex >= 1 && dialog.filterIndex <= filters.size())
        result.selected = filters[dialog.filterIndex - 1];
    return result;
}

std::string askFileName(const FileDialog& dialog, QFileDialog::AcceptMode mode) {
    QtFilter filter = qtFilter(dialog);
    QFileDialog box(QApplication::activeWindow(), fromAnsi(dialog.title), qtPath(dialog.fileName),
                    filter.filters);
    box.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet, while opening takes only a file that is
    // there.
    box.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    if (!filter.selected.isEmpty()) box.selectNameFilter(filter.selected);
    box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.confirmOverwrite);
    // A cancelled dialog comes back as an empty string, which both public methods hand on as it
    // is.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
    return fsPath(box.selectedFiles().first());
}

}  // namespace

std::string QtUi::saveFileName(const FileDialog& dialog) {
    return askFileName(dialog, QFileDialog::AcceptSave);
}

std::string QtUi::openFileName(const FileDialog& dialog) {
    return askFileName(dialog, QFileDialog::AcceptOpen);
}

std::optional<FontChoice> QtUi::chooseFont(const FontChoice& initial, int options) {
    // Qt's font dialog offers underline and strikethrough but no colour: the colour
    // comes back as it went in.
    QFont font(fromAnsi(initial.name));
    // setPointSizeF needs a positive size, so without one the font keeps its default size.
    if (initial.size > 0) font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline && !(options & fontNoEffects));
    font.setStrikeOut(initial.strikethrough && !(options & fontNoEffects));
    QFontDialog::FontDialogOptions qtOptions;
    if (options & fontFixedPitchOnly) qtOptions |= QFontDialog::MonospacedFonts;
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow(), {}, qtOptions);
    if (!ok) return std::nullopt;
    // Starting from the caller's choice keeps the colour and, under fontNoEffects, the caller's
    // underline and strikethrough, which were hidden from the dialog above and must not come back
    // as switched off.
    FontChoice result = initial;
    result.name = toAnsi(chosen.family());
    result.size = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    if (!(options & fontNoEffects)) {
        result.underline = chosen.underline();
        result.strikethrough = chosen.strikeOut();
    }
    return result;
}

std::vector<PrinterDevice> QtUi::printers() {
    std::vector<PrinterDevice> devices;
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters()) {
        // The system prints through CUPS; its queues have no port of their own to name.
        QPageLayout paper(printer.defaultPageSize(), QPageLayout::Portrait, QMarginsF());
        // QPrinterInfo does not give the margins, so a QPrinter is made for the device just to ask
        // for the smallest ones it allows.
        paper.setMargins(QPrinter(printer).pageLayout().minimumMargins());
        devices.push_back({toAnsi(printer.printerName()), {"CUPS"}, printer.isDefault(), paper});
    }
    return devices;
}

void QtUi::print(const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(fromAnsi(job.printer));
    // The name is read back after it is set, so that a job for a printer Qt did not take up ends
    // in an error and does not come out on another one.
    if (!printer.isValid() || printer.printerName() != fromAnsi(job.printer))
        throw VbError(vberr::PrinterError, "Printer '" + job.printer + "' not found");
    printer.setDocName(fromAnsi(job.title));
    // With full page on, painting starts at the corner of the paper and not at the corner of the
    // printable area.
    printer.setFullPage(true);
    printer.setPageLayout(job.paper);
    QPainter painter;
    if (!painter.begin(&printer)) throw VbError(vberr::PrinterError);
    // paintPage draws at 1440 units to the inch. At 1200 dots per inch the scale is 1200 / 1440 =
    // 0.833, so 1440 units cover 1200 dots, which is one inch.
    double scale = printer.resolution() / 1440.0;
    for (int page = 1; page <= job.pageCount; ++page) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second page on.
        if (page > 1 && !printer.newPage()) throw VbError(vberr::PrinterError);
        // Without save and restore the scale would multiply from page to page, and a pen or font
        // set on one page would carry over to the next.
        painter.save();
        painter.scale(scale, scale);
        job.paintPage(painter, page);
        painter.restore();
    }
    if (!painter.end()) throw VbError(vberr::PrinterError);
}

// Each action carries its item's index as data, so the answer does not depend on the text and two
// equal items stay apart. The call blocks until the menu closes; closing it without a choice gives
// -1.
int QtUi::popupMenu(const std::vector<std::string>& items, ScreenPoint at) {
    QMenu menu;
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addAction(fromAnsi(items[i]))->setData(static_cast<int>(i));
    QAction* chosen = menu.exec(QPoint(at.x, at.y));
    return chosen ? chosen->data().toInt() : -1;
}

}  // namespace runtime
