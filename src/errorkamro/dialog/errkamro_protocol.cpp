/*
 * Turns the contents of an error dialog into a plain-text report and puts such text on paper.
 * protocolText reads titles, labels and the call-stack list straight from the dialog's controls,
 * so these must be filled before it is called. printLines breaks the report into lines of limited
 * length, and printOnPrinter draws lines one below the other, page after page. The three share no
 * state; the text passes between them as arguments and results.
 */
#include "errorkamro/dialog/errkamro_protocol.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <optional>

#include "runtime/ansi.h"
#include "runtime/paths.h"
#include "runtime/qt_paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"

namespace {

constexpr std::size_t kPrintWidth = 73;
constexpr std::size_t kContinuationIndent = 20;

std::string text(const QString& caption) {
    return runtime::toAnsi(caption);
}

std::string platformName(int platformId) {
    switch (platformId) {
        case 2:
            return "Windows NT";
        case 1:
            return "Windows 95";
        case 0:
            return "Win32s";
        default:
            return {};
    }
}

}  // namespace

std::string protocolText(const ErrKamroControls& dialog, const QDateTime& now,
                         const runtime::OsVersion& os) {
    const std::string crlf(vb::vbCrLf);
    const std::string rule = vb::String(70, '-') + crlf;
    const std::string indent = vb::Space(10);
    const std::string tab(vb::vbTab);

    std::string protocol =
        rule + "E R R O R   P R O T O C O L  created by ErrorKamro" + crlf + rule;
    protocol += vb::UCase(text(dialog.framProgInfo->title())) + crlf;
    protocol += indent + text(dialog.lblProgInfo->text()) + crlf + rule;

    protocol += vb::UCase(text(dialog.framFehler->title())) + crlf;
    for (int i = 0; i < 4; ++i) {
        protocol += indent + text(dialog.lblErrTitel[i]->text()) + tab +
                    text(dialog.lblError[i]->text()) + crlf;
    }
    protocol += indent + "Date/Time:" + tab + text(now.date().toString("MM-dd-yyyy")) + " / " +
                text(now.time().toString("hh:mm:ss")) + crlf + rule;

    protocol += vb::UCase(text(dialog.framCallStack->title())) + crlf;
    for (int i = 0; i < dialog.lstCallStack->count(); ++i) {
        protocol += indent + text(dialog.lstCallStack->item(i)->text()) + crlf;
    }
    protocol += rule;

    protocol += "SYSTEM INFO:" + crlf;
    protocol += indent + "Platform:" + tab;
    std::string platform = platformName(os.platformId);
    if (!platform.empty()) protocol += platform + crlf;
    protocol += indent + "Version:" + tab + vb::NumberText(os.major) + "." +
                vb::NumberText(os.minor) + crlf;
    // Windows 95 packs version numbers into the upper half of the build number, so only the lower
    // 16 bits count: 0x040003B6 gives 0x03B6, which is 950. The service pack is cut at its first
    // NUL and taken whole when it holds none.
    protocol += indent + "Build:" + tab + vb::NumberText(os.build & 0xFFFF) + "   " +
                os.servicePack.substr(0, os.servicePack.find('\0')) + crlf;
    return protocol + rule;
}

std::vector<std::string> printLines(std::string_view protocol) {
    std::vector<std::string> printed;
    std::string all = std::string(protocol) + std::string(vb::vbCrLf);
    std::size_t start = 0;
    std::size_t end = 0;
    while ((end = all.find(vb::vbCrLf, start)) != std::string::npos) {
        // The added blank ends the last word like the others, so the search for a blank below
        // always succeeds. An empty line becomes a single blank and still takes up a printed line.
        std::string line = all.substr(start, end - start) + " ";
        start = end + 2;
        std::string output;
        std::size_t column = 0;
        for (std::size_t wordStart = 0; wordStart < line.size();) {
            std::size_t wordEnd = line.find(' ', wordStart);
            std::string word = line.substr(wordStart, wordEnd - wordStart + 1);
            wordStart = wordEnd + 1;
            column += word.size();
            // A word is counted with the blank after it: with 70 columns filled, a word of 4
            // letters makes 75 and starts a new line. A word longer than the limit is not split,
            // and the indent is not counted in column.
            if (column > kPrintWidth) {
                if (!output.empty()) {
                    printed.push_back(output);
                    output = vb::Space(kContinuationIndent);
                }
                column = word.size();
            }
            output += word;
        }
        if (!output.empty()) printed.push_back(output);
    }
    return printed;
}

namespace {

// The system's default printer, nothing when it has none.
std::optional<QPrinterInfo> defaultPrinter() {
    for (const runtime::PrinterDevice& device : runtime::windowServices().printers()) {
        if (device.isDefault) return QPrinterInfo::printerInfo(runtime::fromAnsi(device.name));
    }
    return std::nullopt;
}

}  // namespace

bool printOnPrinter(const std::vector<std::string>& lines, const std::string& pdfFile) {
    std::optional<QPrinterInfo> onPrinter = defaultPrinter();
    bool toPdf = !onPrinter;
    auto printer = toPdf ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                         : std::make_unique<QPrinter>(*onPrinter, QPrinter::HighResolution);
    // Format and file name have to be set before the painter begins, as QPrinter does not change
    // them while it is printing.
    if (toPdf) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(runtime::qtPath(runtime::nativePath(pdfFile)));
    }
    printer->setDocName("Error protocol");

    // Declared after the printer so that it is destroyed first if an exception leaves the
    // function; a painter must not outlive its device.
    QPainter painter;
    if (!painter.begin(printer.get())) throw runtime::VbError(57);
    QFont font("Courier New", 10);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(font);
    int lineHeight = painter.fontMetrics().lineSpacing();
    QRect page = painter.viewport();
    int y = 0;
    for (const std::string& line : lines) {
        // Tested before drawing, so no line is cut at the page's end: with a line height of 100
        // and a page height of 1050, ten lines fit and the eleventh starts a new page.
        if (y + lineHeight > page.height()) {
            printer->newPage();
            y = 0;
        }
        painter.drawText(QRect(0, y, page.width(), lineHeight),
                         Qt::AlignLeft | Qt::TextSingleLine | Qt::TextExpandTabs,
                         runtime::fromAnsi(line));
        y += lineHeight;
    }
    if (!painter.end()) throw runtime::VbError(57);
    return toPdf;
}
