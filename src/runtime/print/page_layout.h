#pragma once

// Lays a document out as it is written: text flows line by line down the columns of a
// page and on to the next page, long lines wrap inside their column, tables grow row by
// row, shapes land on the current page. Nothing is laid out twice.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/print/page_content.h"
#include "runtime/print/table_format.h"

namespace runtime::printing {

// What a new page is laid out with (twips).
struct PageSetup {
    double marginLeft = 0;
    double marginTop = 0;
    double marginRight = 0;
    double marginBottom = 0;
    int columns = 1;
    int border = 0;
    int header = kNoRunningText;
    int footer = kNoRunningText;
};

// A range of the document's text.
struct TextRange {
    qsizetype begin = 0;
    qsizetype end = 0;
};

inline constexpr std::int32_t kNoShading = -1;

struct TableStyle {
    int border = 0;
    int align = 0;  // 0 left, 1 centre, 2 right within the column
    std::int32_t headerShade = kNoShading;
    std::int32_t bodyShade = kNoShading;
    std::uint16_t textStyle = 0;
};

class PageLayout {
public:
    // The document's paper and printable area must be set.
    PageLayout(PrintDocument& document, const PageSetup& setup);
    ~PageLayout();
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    // The setup of the pages that start from now on.
    void setPageSetup(const PageSetup& setup);
    // The header and footer of the current page and of the pages after it.
    void setRunningTexts(int header, int footer);

    void newPage();
    // Text without line breaks, already in the document's text.
    void appendText(TextRange range, std::uint16_t style);
    // Ends the line; an empty line is as high as a line of style.
    void endLine(std::uint16_t style);
    // Places what is still pending; the layout is done.
    void finish();

    // Where the next text goes, in twips on the current page.
    double x() const;
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);

    // Rows of a table. With append, rows of the same format continue the table written
    // last when nothing came between; otherwise a new table starts with its header row.
    // Each page the table reaches starts with its header row again.
    void addTable(const std::vector<TableColumn>& columns, std::string_view formatKey,
                  const std::vector<TextRange>& header,
                  const std::vector<std::vector<TextRange>>& rows, const TableStyle& style,
                  bool append);

    // A shape on the current page, under the text (shading, pictures) or over it.
    void addShape(const Shape& shape, bool overText);

    int currentPage() const { return page_; }

private:
    struct Fragment {
        TextRange range;
        std::uint16_t style;
        double x;  // from the column's left edge
        double width;
    };
    struct OpenTable;

    PageFrame frameOf(const PageSetup& setup) const;
    void startPage();
    Page& page() { return document_.pages[static_cast<std::size_t>(page_)]; }
    const PageFrame& frame() const {
        return document_.pages[static_cast<std::size_t>(page_)].frame;
    }
    double columnLeft() const { return frame().columnLeft(column_); }
    void nextColumn();
    // Room for height below y on this column, else the next column.
    void makeRoom(double height);
    void finishLine(std::uint16_t emptyStyle);
    void placeItem(const TextItem& item, double width);
    void placeRow(const std::vector<TextRange>& cells, std::int32_t shade, bool headerRow);
    void startTableSegment();
    void endTableSegment();
    void closeTable();

    PrintDocument& document_;
    PageSetup setup_;
    int page_ = 0;
    int column_ = 0;
    double y_ = 0;
    double x_ = 0;  // from the column's left edge
    std::vector<Fragment> pending_;
    bool mergeable_ = false;  // whether the last item placed may grow by the next one
    double lastItemEnd_ = 0;
    std::unique_ptr<OpenTable> table_;
};

}  // namespace runtime::printing
