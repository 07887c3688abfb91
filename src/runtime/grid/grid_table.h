#pragma once

// The table of a grid: texts with per-cell colours and bold, fixed header rows and
// columns, a value and a group mark per row, row heights, column widths and alignments
// as they were set, a current cell and a selection. It is plain data: a batch run fills
// and reads one without any window, and the grid control (flex_grid.h) shows one.
// Names and units are VB's: colours are VB colour values (runtime/vb_color.h), lengths
// are twips, texts are Windows-1252 strings. A row or column the table does not have
// raises error 381, a value out of range error 380; either leaves the table unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class GridTable {
public:
    // Cell alignment: horizontal part (left, centre, right) times 3 plus vertical part
    // (top, centre, bottom); general puts numbers right and other texts left.
    enum Alignment : int {
        flexAlignLeftTop = 0,
        flexAlignLeftCenter = 1,
        flexAlignLeftBottom = 2,
        flexAlignCenterTop = 3,
        flexAlignCenterCenter = 4,
        flexAlignCenterBottom = 5,
        flexAlignRightTop = 6,
        flexAlignRightCenter = 7,
        flexAlignRightBottom = 8,
        flexAlignGeneral = 9,
    };
    // Whether a cell colour or bold setting goes to the current cell or the selection.
    enum FillStyle : int { flexFillSingle = 0, flexFillRepeat = 1 };
    // Whole rows or whole columns widen the selection beyond its corners.
    enum SelectionMode : int {
        flexSelectionFree = 0,
        flexSelectionByRow = 1,
        flexSelectionByColumn = 2
    };

    // What changed, for whoever shows the table.
    enum class Change {
        Contents,  // texts, colours, marks, the current cell: paint again
        Layout,    // rows, columns, fixed parts, heights, widths: lay out and paint again
    };
    // VB's grid events of a move of the current cell or the selection, in the order
    // they come.
    enum class CellEvent { LeaveCell, RowColChange, EnterCell, SelChange };

    // The one party that hears of changes and moves, the grid control that shows the
    // table. Without it nothing is told and telling costs nothing.
    class Observer {
    public:
        virtual void tableChanged(Change change) = 0;
        virtual void cellEvent(CellEvent event) = 0;

    protected:
        ~Observer() = default;
    };

    // Rows top to bottom, columns left to right, both ends included.
    struct Range {
        int top, left, bottom, right;
    };

    GridTable();
    GridTable(const GridTable&) = delete;
    GridTable& operator=(const GridTable&) = delete;

    void setObserver(Observer* observer) { observer_ = observer; }

    // Size of the table, header rows and columns included. Growing keeps every text;
    // shrinking below the fixed rows or columns raises error 380.
    int rows() const { return static_cast<int>(rows_.size()); }
    void setRows(int rows);
    int cols() const { return static_cast<int>(columns_.size()); }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // The current cell (-1 while the table has no rows or no columns) and the other
    // corner of the selection. Setting Row or Col also moves that side of the
    // selection; every change raises LeaveCell, RowColChange, EnterCell (when the
    // current cell moves) and SelChange.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    int rowSel() const { return rowSel_; }
    void setRowSel(int row);
    int colSel() const { return colSel_; }
    void setColSel(int col);
    // VB's Select: the current cell and the selection's other corner in one move.
    void select(int row, int col, int rowSel, int colSel);
    // The cells the selection covers, widened by the selection mode.
    Range selection() const;
    int selectionMode() const { return selectionMode_; }
    void setSelectionMode(int mode);

    // The current cell's text; without a current cell: error 380.
    std::string text() const;
    void setText(std::string_view text);
    std::string textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string_view text);

    // The current cell's colours and bold. Reading a colour never set gives the grid's
    // colour for that kind of cell; writing follows the fill style.
    std::int32_t cellBackColor() const;
    void setCellBackColor(std::int32_t color);
    std::int32_t cellForeColor() const;
    void setCellForeColor(std::int32_t color);
    bool cellFontBold() const;
    void setCellFontBold(bool bold);
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);

    // Any one cell's colours and bold, read and written without making it current and
    // whatever the fill style.
    std::int32_t cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, std::int32_t color);
    std::int32_t cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, std::int32_t color);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);

    std::int32_t backColor() const { return backColor_; }
    void setBackColor(std::int32_t color);
    std::int32_t foreColor() const { return foreColor_; }
    void setForeColor(std::int32_t color);
    std::int32_t backColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(std::int32_t color);
    std::int32_t foreColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(std::int32_t color);
    std::int32_t backColorSel() const { return backColorSel_; }
    void setBackColorSel(std::int32_t color);
    std::int32_t foreColorSel() const { return foreColorSel_; }
    void setForeColorSel(std::int32_t color);
    // The area beyond the last row and column.
    std::int32_t backColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(std::int32_t color);
    std::int32_t gridColor() const { return gridColor_; }
    void setGridColor(std::int32_t color);
    std::int32_t gridColorFixed() const { return gridColorFixed_; }
    void setGridColorFixed(std::int32_t color);

    // In twips as set; -1 (the default) leaves the size to the grid control, which
    // shows its standard size or, for a column captioned by the format string, the
    // caption's width.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // "|<Caption|^Caption|>Caption": one entry per column from column 0, "|" between
    // them; a leading "<", "^" or ">" aligns the column left, centred or right. The
    // captions go into row 0, and their columns go back to the default width, which
    // fits the caption. Columns are added when the string names more than the table
    // has, never removed.
    const std::string& formatString() const { return formatString_; }
    void setFormatString(std::string_view format);
    // The format string's caption of a column whose width was not set since; "" when
    // there is none.
    const std::string& captionToFit(int col) const;

    // Inserts a row at index (appends with -1) and fills its cells from text, one cell
    // per tab-separated part. Index outside the scrollable rows and the end: error 381.
    void addItem(std::string_view text, int index = -1);
    // Removes a scrollable row; a fixed or missing row raises error 381.
    void removeItem(int row);
    // Empties every cell (texts, colours, bold) and every row's group mark and value;
    // the size stays.
    void clear();

    // A group row is shown as one bold band in the fixed-cell colours over all
    // columns, showing the text of column 1.
    bool isGroupRow(int row) const;
    void setGroupRow(int row, bool group);
    // A number of the program's own that travels with the row (VB's RowData).
    std::int32_t rowData(int row) const;
    void setRowData(int row, std::int32_t value);

private:
    struct Cell {
        std::string text;
        std::optional<std::int32_t> backColor;
        std::optional<std::int32_t> foreColor;
        bool bold = false;
    };
    struct Row {
        std::vector<Cell> cells;
        int height = -1;
        bool group = false;
        std::int32_t data = 0;
    };
    struct Column {
        int width = -1;
        int alignment = flexAlignGeneral;
        std::string captionToFit;
    };

    void checkRow(int row) const;
    void checkCol(int col) const;
    void checkCell(int row, int col) const;
    void requireCurrent() const;
    Cell& cell(int row, int col) { return rows_[row].cells[col]; }
    const Cell& cell(int row, int col) const { return rows_[row].cells[col]; }
    template <class Edit>
    void fill(Edit&& edit);
    void moveCurrent(int row, int col, int rowSel, int colSel);
    void keepCurrentInside();
    void setColor(std::int32_t& property, std::int32_t color);
    void changed(Change change) {
        if (observer_) observer_->tableChanged(change);
    }
    void raise(CellEvent event) {
        if (observer_) observer_->cellEvent(event);
    }

    std::vector<Row> rows_;
    std::vector<Column> columns_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int fillStyle_ = flexFillSingle;
    int selectionMode_ = flexSelectionFree;
    std::int32_t backColor_;
    std::int32_t foreColor_;
    std::int32_t backColorFixed_;
    std::int32_t foreColorFixed_;
    std::int32_t backColorSel_;
    std::int32_t foreColorSel_;
    std::int32_t backColorBkg_;
    std::int32_t gridColor_;
    std::int32_t gridColorFixed_;
    std::string formatString_;
    Observer* observer_ = nullptr;
};

}  // namespace runtime
