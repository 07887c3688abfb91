/*
 * Keeps the print settings, builds a document through a PageLayout and gives its pages to the
 * preview, a printer or a PDF file. Output calls go through openLayout, which starts a document
 * when none is open. endDoc finishes and drops the layout but keeps the document, which can be
 * shown and printed until startDoc replaces it. Text is decoded to the end of the document's text
 * first, and the layout receives ranges into it. Page settings and running texts are also passed
 * to an open layout, while the paper is fixed when the document starts.
 */
#include "runtime/print/print_engine.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "runtime/ansi.h"
#include "runtime/print/code_page.h"
#include "runtime/print/page_layout.h"
#include "runtime/print/page_painter.h"
#include "runtime/print/print_devices.h"
#include "runtime/print/table_format.h"
#include "runtime/qt_paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/window_services.h"

namespace runtime {

using namespace printing;

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kLargestZoom = 1000;

void checkRange(int value, int low, int high) {
    if (value < low || value > high) throw VbError(vberr::InvalidPropertyValue);
}

// The sizes a font can be drawn in.
void checkFontSize(double points) {
    // Negating the whole range also refuses NaN, for which both comparisons are false.
    if (!(points >= 1 && points <= 1638)) throw VbError(vberr::InvalidPropertyValue);
}

// Accepts 0 up to but not including 1e7 twips; NaN is refused as well. It throws before the caller
// stores anything in its target.
double checkedLength(double twips) {
    if (!(twips >= 0 && twips < 1e7)) throw VbError(vberr::InvalidPropertyValue);
    return twips;
}

}  // namespace

// The sheet of the current device, turned: its size and the border it cannot print on.
struct PrintEngine::Sheet {
    QSizeF size;
    QMarginsF border;
    QPageLayout paper;  // portrait
};

PrintEngine::PrintEngine()
    : devices_(std::make_unique<PrintDevices>()), codePage_(systemCodePage()) {
    // Needs the device list, from which an empty name picks the default device.
    setDevice("");
}

PrintEngine::~PrintEngine() = default;

const char* PrintEngine::pdfDevice() {
    return kPdfDevice;
}

const char* PrintEngine::pdfPort() {
    return kPdfPort;
}

// Keeps the chosen device and port where they still exist. setDevice resets the port to the
// device's first one, so the old port is remembered beforehand and put back only if the device
// still lists it. A device that is gone gives way to the default.
void PrintEngine::refreshDevices() {
    std::string port = port_;
    devices_->refresh();
    if (devices_->indexOf(device_) < 0) {
        setDevice("");
        return;
    }
    setDevice(device_);
    const auto& ports = devices_->at(deviceIndex()).ports;
    if (std::find(ports.begin(), ports.end(), port) != ports.end()) port_ = port;
}

int PrintEngine::deviceCount() const {
    return devices_->count();
}

std::string PrintEngine::deviceName(int index) const {
    return devices_->at(index).name;
}

// The device is remembered by name and looked up at each call, since a refresh can change its
// place in the list.
int PrintEngine::deviceIndex() const {
    return devices_->indexOf(device_);
}

void PrintEngine::setDevice(const std::string& name) {
    int index = name.empty() ? devices_->defaultIndex() : devices_->indexOf(name);
    if (index < 0) throw VbError(vberr::InvalidPropertyValue, "No printer '" + name + "'");
    const PrinterDevice& device = devices_->at(index);
    // Takes the list's spelling, since the name given may differ in case.
    device_ = device.name;
    port_ = device.ports.empty() ? std::string() : device.ports.front();
}

int PrintEngine::portCount() const {
    return static_cast<int>(devices_->at(deviceIndex()).ports.size());
}

std::string PrintEngine::portName(int index) const {
    const auto& ports = devices_->at(deviceIndex()).ports;
    if (index < 0 || index >= static_cast<int>(ports.size()))
        throw VbError(vberr::InvalidPropertyIndex);
    return ports[static_cast<std::size_t>(index)];
}

// Only a port of the current device is accepted, and unlike a device name it must match exactly.
void PrintEngine::setPort(const std::string& name) {
    const auto& ports = devices_->at(deviceIndex()).ports;
    if (std::find(ports.begin(), ports.end(), name) == ports.end())
        throw VbError(vberr::InvalidPropertyValue, "No port '" + name + "'");
    port_ = name;
}

void PrintEngine::setOrientation(int orientation) {
    checkRange(orientation, 0, 1);
    orientation_ = orientation;
}

PrintEngine::Sheet PrintEngine::sheet() const {
    Sheet sheet;
    sheet.paper = devices_->paper(deviceIndex());
    QSizeF points = sheet.paper.fullRectPoints().size();
    QMarginsF border = sheet.paper.margins(QPageLayout::Point);
    // From points to twips: A4, 595 by 842 points, becomes 11900 by 16840.
    sheet.size = points * kTwipsPerPoint;
    sheet.border = border * kTwipsPerPoint;
    if (orientation_ == 1) {
        sheet.size.transpose();
        const QMarginsF& b = sheet.border;
        // The new margins are built completely before the assignment overwrites the border that b
        // refers to.
        sheet.border = QMarginsF(b.top(), b.left(), b.bottom(), b.right());
    }
    return sheet;
}

// Follows the current device and orientation, even while an open document keeps the paper it
// started with; paperSize gives that one.
double PrintEngine::pageWidth() const {
    Sheet s = sheet();
    return physicalPage_ ? s.size.width() : s.size.width() - s.border.left() - s.border.right();
}

double PrintEngine::pageHeight() const {
    Sheet s = sheet();
    return physicalPage_ ? s.size.height() : s.size.height() - s.border.top() - s.border.bottom();
}

// margins_ holds left, top, right and bottom in this order; pageSetup, currentX and currentY read
// it by index.
void PrintEngine::setMarginLeft(double twips) {
    margins_[0] = checkedLength(twips);
    updateLayoutSetup();
}

void PrintEngine::setMarginTop(double twips) {
    margins_[1] = checkedLength(twips);
    updateLayoutSetup();
}

void PrintEngine::setMarginRight(double twips) {
    margins_[2] = checkedLength(twips);
    updateLayoutSetup();
}

void PrintEngine::setMarginBottom(double twips) {
    margins_[3] = checkedLength(twips);
    updateLayoutSetup();
}

void PrintEngine::setColumns(int columns) {
    checkRange(columns, 1, 4);
    columns_ = columns;
    updateLayoutSetup();
}

void PrintEngine::setPageBorder(int style) {
    checkRange(style, 0, 7);
    pageBorder_ = style;
    updateLayoutSetup();
}

// Counts for text decoded from now on; what the document already holds stays as it was decoded.
void PrintEngine::setCodePage(int codePage) {
    if (codePage != kWesternCodePage && !isDoubleByteCodePage(codePage))
        throw VbError(vberr::InvalidPropertyValue);
    codePage_ = codePage;
}

void PrintEngine::setFont(const PrintFont& font) {
    if (font == font_) return;
    checkFontSize(font.size);
    font_ = font;
    // Marks the remembered style as out of date, so that textStyle looks it up at the next use.
    styleIndex_ = -1;
}

void PrintEngine::setTextColor(std::int32_t color) {
    if (color == textColor_) return;
    textColor_ = color;
    styleIndex_ = -1;
}

void PrintEngine::setHeaderFont(const PrintFont& font) {
    checkFontSize(font.size);
    headerFont_ = font;
    updateRunningTexts();
}

void PrintEngine::setHeaderColor(std::int32_t color) {
    headerColor_ = color;
    updateRunningTexts();
}

void PrintEngine::setHeader(std::string text) {
    header_ = std::move(text);
    updateRunningTexts();
}

void PrintEngine::setFooter(std::string text) {
    footer_ = std::move(text);
    updateRunningTexts();
}

PageSetup PrintEngine::pageSetup() const {
    PageSetup setup;
    setup.marginLeft = margins_[0];
    setup.marginTop = margins_[1];
    setup.marginRight = margins_[2];
    setup.marginBottom = margins_[3];
    setup.columns = columns_;
    setup.border = pageBorder_;
    // Header and footer are indexes into the document's runningTexts, not the texts themselves.
    setup.header = headerText_;
    setup.footer = footerText_;
    return setup;
}

void PrintEngine::updateLayoutSetup() {
    // Without an open layout there is nothing to tell; startDoc reads the settings when it builds
    // the next one.
    if (layout_) layout_->setPageSetup(pageSetup());
}

// Adds new entries instead of changing old ones, because earlier pages refer to theirs by index.
// If entries 0 and 1 are in use and both texts are set, the new header becomes 2 and the new
// footer 3, while finished pages keep 0 and 1. An empty text adds no entry.
void PrintEngine::updateRunningTexts() {
    if (!layout_) return;
    auto add = [&](const std::string& text) {
        if (text.empty()) return kNoRunningText;
        QString decoded;
        appendAnsi(decoded, text, codePage_);
        std::uint16_t style = document_->styles.styleOf(headerFont_, headerColor_);
        document_->runningTexts.push_back({decoded, style});
        return static_cast<int>(document_->runningTexts.size()) - 1;
    };
    headerText_ = add(header_);
    footerText_ = add(footer_);
    // The setup serves the pages still to start, the next call the current page as well.
    layout_->setPageSetup(pageSetup());
    layout_->setRunningTexts(headerText_, footerText_);
}

// Needs a document, so callers go through openLayout first. The index is kept until font or colour
// changes or a new document starts.
std::uint16_t PrintEngine::textStyle() {
    if (styleIndex_ < 0) styleIndex_ = document_->styles.styleOf(font_, textColor_);
    return static_cast<std::uint16_t>(styleIndex_);
}

// Starts afresh even when a document is open; that one is dropped without being finished.
void PrintEngine::startDoc() {
    // The layout holds a reference to the document, so it must go before the document is replaced.
    layout_.reset();
    document_ = std::make_unique<PrintDocument>();
    Sheet s = sheet();
    document_->paper = s.size;
    document_->printable =
        QRectF(QPointF(s.border.left(), s.border.top()),
               QPointF(s.size.width() - s.border.right(), s.size.height() - s.border.bottom()));
    // This index and the two running text indexes below point into the old document's lists and
    // mean nothing in the new one. They must be reset before pageSetup is read for the new layout.
    styleIndex_ = -1;
    headerText_ = kNoRunningText;
    footerText_ = kNoRunningText;
    layout_ = std::make_unique<PageLayout>(*document_, pageSetup());
    // Works only once layout_ is set, so the running texts of the first page are added after the
    // layout is built.
    updateRunningTexts();
    previewPage_ = 1;
    emit previewChanged();
}

// A second call does nothing. Clearing header and footer affects the next document only, as this
// one has its own decoded copies in runningTexts.
void PrintEngine::endDoc() {
    if (!layout_) return;
    layout_->finish();
    layout_.reset();
    header_.clear();
    footer_.clear();
    emit previewChanged();
}

PageLayout& PrintEngine::openLayout() {
    if (!layout_) startDoc();
    return *layout_;
}

void PrintEngine::newPage() {
    openLayout().newPage();
}

void PrintEngine::appendToDocument(std::string_view text) {
    appendAnsi(document_->text, text, codePage_);
}

// Splits the text at CR, LF or CR LF and ends a line at each break. With "ab", CR LF, "cd" at
// position 0, the layout gets {0, 2}, the end of the line, then {4, 6}. Text after the last break
// leaves its line open, so the next call continues it.
void PrintEngine::appendText(std::string_view text) {
    PageLayout& layout = openLayout();
    std::uint16_t style = textStyle();
    qsizetype start = document_->text.size();
    appendToDocument(text);
    const QString& all = document_->text;
    // The end is read from the decoded text, because in a double-byte code page the number of
    // bytes can differ from the number of characters.
    qsizetype end = all.size();
    qsizetype pieceStart = start;
    for (qsizetype i = start; i < end; ++i) {
        QChar c = all[i];
        if (c != QChar('\r') && c != QChar('\n')) continue;
        // An empty line has no text to append, but endLine still runs and gives it the height of
        // the style.
        if (i > pieceStart) layout.appendText({pieceStart, i}, style);
        layout.endLine(style);
        if (c == QChar('\r') && i + 1 < end && all[i + 1] == QChar('\n')) ++i;
        pieceStart = i + 1;
    }
    if (end > pieceStart) layout.appendText({pieceStart, end}, style);
}

double PrintEngine::textWidth(std::string_view text) const {
    // Uses a style of its own, so measuring works without a document and adds nothing to one.
    TextStyle style(font_, textColor_);
    QString decoded;
    appendAnsi(decoded, text, codePage_);
    double widest = 0;
    for (QStringView line : QStringView(decoded).split(QChar('\n'))) {
        if (line.endsWith(QChar('\r'))) line.chop(1);
        widest = std::max(widest, style.width(line, 0));
    }
    return widest;
}

double PrintEngine::textHeight(std::string_view text) const {
    TextStyle style(font_, textColor_);
    // One line more than there are line feeds, so an empty text is still one line high.
    auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    return static_cast<double>(lines) * style.lineSpacing();
}

double PrintEngine::currentX() const {
    // Without an open layout, the margin stands in for the position.
    return layout_ ? layout_->x() : margins_[0];
}

double PrintEngine::currentY() const {
    return layout_ ? layout_->y() : margins_[1];
}

void PrintEngine::setCurrentX(double twips) {
    openLayout().setX(twips);
}

void PrintEngine::setCurrentY(double twips) {
    openLayout().setY(twips);
}

void PrintEngine::setTableBorder(int style) {
    checkRange(style, 0, 7);
    tableBorder_ = style;
}

void PrintEngine::setTableAlign(int align) {
    checkRange(align, 0, 2);
    tableAlign_ = align;
}

void PrintEngine::addTable(std::string_view format, std::string_view header, std::string_view body,
                           std::int32_t headerShade, std::int32_t bodyShade, bool append) {
    std::vector<TableColumn> columns = parseTableFormat(format);
    // Must come before the cells are decoded and the style is looked up, as both write to the
    // document this call may create.
    PageLayout& layout = openLayout();
    // Decodes the cells of a row to the end of the document's text and notes where each one lies:
    // with 10 characters already there, the cell "abc" gives {10, 13}. An empty cell gives a range
    // whose begin equals its end.
    auto ranges = [&](std::string_view row) {
        std::vector<TextRange> cells;
        for (std::string_view cell : tableCells(row)) {
            qsizetype begin = document_->text.size();
            appendToDocument(cell);
            cells.push_back({begin, document_->text.size()});
        }
        return cells;
    };
    std::vector<TextRange> headerCells;
    if (!header.empty()) headerCells = ranges(header);
    std::vector<std::vector<TextRange>> rows;
    for (std::string_view row : tableRows(body))
        rows.push_back(ranges(row));
    TableStyle style{tableBorder_, tableAlign_, headerShade, bodyShade, textStyle()};
    layout.addTable(columns, format, headerCells, rows, style, append);
}

void PrintEngine::setDrawRect(double x1, double y1, double x2, double y2) {
    drawRect_ = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

void PrintEngine::setPen(std::int32_t color, double width) {
    penColor_ = color;
    penWidth_ = checkedLength(width);
}

void PrintEngine::drawRectangle() {
    // The fill goes under the text and the frame over it, so shading does not hide text in the
    // rectangle. Without a fill colour only the frame is added.
    PageLayout& layout = openLayout();
    if (fillColor_ != kNoShade)
        layout.addShape({ShapeKind::Fill, drawRect_, fillColor_, 0, 0}, false);
    layout.addShape({ShapeKind::Frame, drawRect_, penColor_, penWidth_, 0}, true);
}

void PrintEngine::drawLine() {
    QRectF line(drawRect_.topLeft(), drawRect_.bottomRight());
    openLayout().addShape({ShapeKind::Line, line, penColor_, penWidth_, 0}, true);
}

void PrintEngine::drawPicture(const QImage& picture) {
    // Opened before the picture is stored, because starting a document replaces document_. The
    // shape refers to the picture by its index in that same document.
    PageLayout& layout = openLayout();
    document_->pictures.push_back(picture);
    auto number = static_cast<std::uint32_t>(document_->pictures.size() - 1);
    layout.addShape({ShapeKind::Picture, drawRect_, 0, 0, number}, false);
}

// Still counts the pages after endDoc, since the document outlives its layout; 0 until a first
// document is started.
int PrintEngine::pageCount() const {
    return document_ ? static_cast<int>(document_->pages.size()) : 0;
}

QSizeF PrintEngine::paperSize() const {
    return document_ ? document_->paper : sheet().size;
}

void PrintEngine::paintPage(QPainter& painter, int page) const {
    if (page < 1 || page > pageCount()) throw VbError(vberr::SubscriptOutOfRange);
    printing::paintPage(painter, *document_, page);
}

std::vector<PlacedText> PrintEngine::pageTexts(int page) const {
    if (page < 1 || page > pageCount()) throw VbError(vberr::SubscriptOutOfRange);
    std::vector<PlacedText> texts;
    for (const TextItem& item : document_->pages[static_cast<std::size_t>(page - 1)].texts) {
        const TextStyle& style = document_->styles[item.style];
        texts.push_back({item.x, item.baseline, document_->text.mid(item.begin, item.length),
                         style.font(), style.color()});
    }
    return texts;
}

// Fills in the page number but leaves the bars between the parts: "a|%d" on page 2 gives "a|2".
QString PrintEngine::pageHeader(int page) const {
    if (page < 1 || page > pageCount()) throw VbError(vberr::SubscriptOutOfRange);
    int index = document_->pages[static_cast<std::size_t>(page - 1)].frame.header;
    if (index == kNoRunningText) return {};
    return QString(document_->runningTexts[static_cast<std::size_t>(index)].text)
        .replace("%d", QString::number(page));
}

QString PrintEngine::pageFooter(int page) const {
    if (page < 1 || page > pageCount()) throw VbError(vberr::SubscriptOutOfRange);
    int index = document_->pages[static_cast<std::size_t>(page - 1)].frame.footer;
    if (index == kNoRunningText) return {};
    return QString(document_->runningTexts[static_cast<std::size_t>(index)].text)
        .replace("%d", QString::number(page));
}

// Returns false only when no file is chosen for the PDF; errors are thrown.
bool PrintEngine::printDoc() {
    if (pageCount() == 0) throw VbError(vberr::InvalidCall, "There is no document to print");
    // Places what is still pending, which may add pages, so the page count is read again
    // afterwards.
    endDoc();
    int index = deviceIndex();
    if (devices_->isPdf(index)) {
        std::string path = outputFile_;
        if (path.empty()) {
            std::string name = documentName_.empty() ? "Printout" : documentName_;
            path = ui().saveFileName({"Print to PDF file", "PDF files (*.pdf)|*.pdf", 1,
                                      fsPath(fromAnsi(name + ".pdf"))});
            if (path.empty()) return false;
        }
        writePdf(path);
        return true;
    }
    QPageLayout paper = sheet().paper;
    // sheet() leaves its paper in portrait, so the orientation has to be set for the printer here.
    paper.setOrientation(orientation_ == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    windowServices().print({device_, documentName_, paper, pageCount(),
                            [this](QPainter& painter, int page) { paintPage(painter, page); }});
    return true;
}

// Written beside the target and put in its place only when complete, so that a failure
// leaves no half-written file.
void PrintEngine::writePdf(const std::string& path) const {
    QSaveFile file(qtPath(path));
    // Builds the error without throwing it, at the moment of failure, so that it carries the
    // file's current error text.
    auto failed = [&] {
        return VbError(vberr::PathFileAccess,
                       "Cannot write " + toAnsi(qtPath(path)) + ": " + toAnsi(file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly)) throw failed();
    {
        // Writer and painter live in this inner block so that both are gone, and their output is
        // in the file, before commit.
        QPdfWriter writer(&file);
        // 1440 dots to the inch make one dot one twip, so the page painter needs no scaling.
        writer.setResolution(1440);
        writer.setTitle(fromAnsi(documentName_));
        writer.setCreator("VBKamro");
        QSizeF size = document_->paper / kTwipsPerPoint;
        // The page size is given upright and the orientation turns it: 842 by 595 points is passed
        // as 595 by 842 with Landscape. The margins are zero, so the origin is the sheet's corner,
        // as the page painter expects.
        bool landscape = size.width() > size.height();
        writer.setPageLayout(
            QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Point),
                        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) throw failed();
        for (int page = 1; page <= pageCount(); ++page) {
            // Beginning the painter has already opened the first page, so only later ones need a
            // new page.
            if (page > 1) writer.newPage();
            printing::paintPage(painter, *document_, page);
        }
        painter.end();
    }
    if (!file.commit()) throw failed();
}

void PrintEngine::setPreviewPage(int page) {
    // The inner max keeps the upper bound at 1 when there are no pages, since clamp needs bounds
    // in order.
    previewPage_ = std::clamp(page, 1, std::max(1, pageCount()));
    emit previewChanged();
}

void PrintEngine::setZoom(int percent) {
    // At least 1 percent, so the preview's scale stays above zero.
    zoom_ = std::clamp(percent, 1, kLargestZoom);
    emit previewChanged();
}

}  // namespace runtime
