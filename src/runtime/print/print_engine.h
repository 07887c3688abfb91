#pragma once

// The print engine: a document of pages built from text in fonts, in one to four
// columns, with a page border, a header and a footer ("left|centre|right", "%d" for the
// page number), tables, pictures and rectangles; laid out once as it is written, then
// shown page by page in a preview, printed on a printer of the system, or written to a
// PDF file. All lengths are twips; text is ANSI bytes of the engine's code page, and
// "\r\n" ends a line. The engine keeps its settings from one document to the next.
//
//   engine.setDevice("");                    // the system's default printer
//   engine.setColumns(2);
//   engine.setHeader("|Module1|%d");
//   engine.startDoc();
//   engine.setFont({"Courier New", 9});
//   engine.appendText("Sub Main()\r\n");
//   engine.addTable("<1440|>+2880", "Name|Value", "Left|120\r\nTop|240");
//   engine.endDoc();
//   engine.printDoc();
//
// Settings that change while a document is open apply from the next page on, except
// the header and footer, which apply from the current page on. A header or footer
// belongs to one document: ending it clears both.

#include <QObject>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/print/print_font.h"

class QImage;
class QPainter;

namespace runtime {

namespace printing {
class PageLayout;
class PrintDevices;
struct PageSetup;
struct PrintDocument;
}  // namespace printing

// A piece of laid-out text: where it stands, what it says and how.
struct PlacedText {
    double x;  // twips from the sheet's top-left corner
    double baseline;
    QString text;
    PrintFont font;
    std::int32_t color;
};

class PrintEngine : public QObject {
    Q_OBJECT
public:
    static constexpr std::int32_t kNoShade = -1;

    PrintEngine();
    ~PrintEngine() override;
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    // --- Devices: the system's printers in the system's order, then the PDF device.
    static const char* pdfDevice();
    static const char* pdfPort();
    // Asks the system for its printers again; the current device stays if it is still
    // there, else the default one is chosen.
    void refreshDevices();
    int deviceCount() const;
    std::string deviceName(int index) const;  // error 381 outside 0 .. count - 1
    const std::string& device() const { return device_; }
    // "" chooses the system's default printer (the PDF device without one); an unknown
    // name raises error 380. The port becomes the device's first.
    void setDevice(const std::string& name);
    int portCount() const;
    std::string portName(int index) const;
    const std::string& port() const { return port_; }
    void setPort(const std::string& name);  // one of the device's ports, else error 380
    // Where the PDF device writes; empty (the default) asks with the save dialog.
    void setOutputFile(std::string path) { outputFile_ = std::move(path); }

    // --- Page setup.
    bool preview() const { return preview_; }
    void setPreview(bool on) { preview_ = on; }
    int orientation() const { return orientation_; }
    void setOrientation(int orientation);  // 0 portrait, 1 landscape, else error 380
    // On: page width and height are the whole sheet's; off: without the border of the
    // sheet that the device cannot print on (the PDF device prints on all of it).
    bool physicalPage() const { return physicalPage_; }
    void setPhysicalPage(bool on) { physicalPage_ = on; }
    double pageWidth() const;
    double pageHeight() const;
    // Margins from the sheet's edges.
    double marginLeft() const { return margins_[0]; }
    double marginTop() const { return margins_[1]; }
    double marginRight() const { return margins_[2]; }
    double marginBottom() const { return margins_[3]; }
    void setMarginLeft(double twips);
    void setMarginTop(double twips);
    void setMarginRight(double twips);
    void setMarginBottom(double twips);
    int columns() const { return columns_; }
    void setColumns(int columns);  // 1 to 4, else error 380
    // 0 "None", 1 "Bottom", 2 "Top", 3 "Top & Bottom", 4 "Box", 5 "Columns",
    // 6 "Columns, Top & Bottom", 7 "All"; others raise error 380.
    int pageBorder() const { return pageBorder_; }
    void setPageBorder(int style);
    // The ANSI code page of the text; the system's by default.
    int codePage() const { return codePage_; }
    void setCodePage(int codePage);
    // The name a printer shows for the document and the PDF file's suggested name.
    const std::string& documentName() const { return documentName_; }
    void setDocumentName(std::string name) { documentName_ = std::move(name); }

    // --- Fonts and colours (Windows RGB values).
    const PrintFont& font() const { return font_; }
    void setFont(const PrintFont& font);  // a size outside 1 to 1638 points: error 380
    std::int32_t textColor() const { return textColor_; }
    void setTextColor(std::int32_t color);
    const PrintFont& headerFont() const { return headerFont_; }
    void setHeaderFont(const PrintFont& font);
    std::int32_t headerColor() const { return headerColor_; }
    void setHeaderColor(std::int32_t color);

    // --- Header and footer: "left|centre|right", "%d" the page number.
    const std::string& header() const { return header_; }
    void setHeader(std::string text);
    const std::string& footer() const { return footer_; }
    void setFooter(std::string text);

    // --- The document. Starting one drops the one before.
    void startDoc();
    void endDoc();
    bool documentOpen() const { return layout_ != nullptr; }
    void newPage();
    // Text in the current font and colour; "\r\n" (or a lone CR or LF) ends a line.
    void appendText(std::string_view text);
    // The width and height of text in the current font.
    double textWidth(std::string_view text) const;
    double textHeight(std::string_view text) const;
    // Where the next text goes, on the current page.
    double currentX() const;
    double currentY() const;
    void setCurrentX(double twips);
    void setCurrentY(double twips);

    // --- Tables, in the current font: see printing/table_format.h for the format.
    // Table borders take the page border's styles; alignment 0 left, 1 centred, 2 right
    // within the column. Shading is a colour or kNoShade. With append, the rows continue
    // the table written last if it has the same format and nothing came between.
    int tableBorder() const { return tableBorder_; }
    void setTableBorder(int style);
    int tableAlign() const { return tableAlign_; }
    void setTableAlign(int align);
    void addTable(std::string_view format, std::string_view header, std::string_view body,
                  std::int32_t headerShade = kNoShade, std::int32_t bodyShade = kNoShade,
                  bool append = false);

    // --- Drawing on the current page, in the drawing rectangle.
    QRectF drawRect() const { return drawRect_; }
    void setDrawRect(double x1, double y1, double x2, double y2);
    void setPen(std::int32_t color, double width);
    void setFill(std::int32_t color) { fillColor_ = color; }  // kNoShade: not filled
    void drawRectangle();
    void drawLine();  // from the rectangle's top-left to its bottom-right corner
    void drawPicture(const QImage& picture);

    // --- The laid-out document (ended or not).
    int pageCount() const;
    void paintPage(QPainter& painter, int page) const;  // in twips, page from 1
    QSizeF paperSize() const;                           // the document's sheet, turned as printed
    std::vector<PlacedText> pageTexts(int page) const;
    QString pageHeader(int page) const;  // expanded, "" without one
    QString pageFooter(int page) const;

    // Sends the ended document to the device; false when the user cancelled the PDF
    // file's dialog. Nothing is written when it fails: error 75 for a PDF file that
    // cannot be written, 482 for a printer.
    bool printDoc();

    // --- The preview: the page shown (clamped to the pages) and the zoom in percent
    // (1 to 1000; 100 shows the page in its size).
    int previewPage() const { return previewPage_; }
    void setPreviewPage(int page);
    int zoom() const { return zoom_; }
    void setZoom(int percent);

signals:
    // The document, the page shown or the zoom changed.
    void previewChanged();

private:
    struct Sheet;
    int deviceIndex() const;
    Sheet sheet() const;
    printing::PageSetup pageSetup() const;
    void updateLayoutSetup();
    void updateRunningTexts();
    std::uint16_t textStyle();
    // The open document's layout; a document starts when none is open.
    printing::PageLayout& openLayout();
    void appendToDocument(std::string_view text);
    void writePdf(const std::string& path) const;

    std::unique_ptr<printing::PrintDevices> devices_;
    std::string device_;
    std::string port_;
    std::string outputFile_;
    bool preview_ = true;
    int orientation_ = 0;
    bool physicalPage_ = true;
    double margins_[4] = {1440, 1440, 1440, 1440};  // left, top, right, bottom
    int columns_ = 1;
    int pageBorder_ = 0;
    int codePage_;
    std::string documentName_;
    PrintFont font_;
    std::int32_t textColor_ = 0;
    PrintFont headerFont_;
    std::int32_t headerColor_ = 0;
    std::string header_;
    std::string footer_;
    int tableBorder_ = 0;
    int tableAlign_ = 0;
    QRectF drawRect_;
    std::int32_t penColor_ = 0;
    double penWidth_ = 15;
    std::int32_t fillColor_ = kNoShade;
    std::unique_ptr<printing::PrintDocument> document_;
    std::unique_ptr<printing::PageLayout> layout_;
    int headerText_ = -1;  // the running texts of the open document
    int footerText_ = -1;
    int styleIndex_ = -1;  // the current font's style in the open document
    int previewPage_ = 1;
    int zoom_ = 100;
};

}  // namespace runtime
