#pragma once

// The grid control of the add-in's windows (the control called FA on every window
// that has one). It keeps a table of texts with per-cell colours and bold, fixed
// header rows and columns that stay in place while the rest scrolls, a current cell
// and a selection, and it raises VB's grid events as signals. Properties have VB's
// names and units: colours are VB colour values (runtime/vb_color.h), lengths are
// twips, texts are Windows-1252 strings.

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;

namespace runtime {

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kTwipsPerPixel = 15;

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
    enum SelectionMode : int {
        flexSelectionFree = 0,
        flexSelectionByRow = 1,
        flexSelectionByColumn = 2
    };
    enum HighLight : int {
        flexHighlightNever = 0,
        flexHighlightAlways = 1,
        flexHighlightWithFocus = 2
    };
    enum FocusRect : int { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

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

    // The current cell (-1 while the table has no rows or no columns) and the other
    // corner of the selection. Setting Row or Col also moves that side of the
    // selection; every change raises LeaveCell, RowColChange, EnterCell and SelChange.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    int rowSel() const { return rowSel_; }
    void setRowSel(int row);
    int colSel() const { return colSel_; }
    void setColSel(int col);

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

    // Off: the grid keeps showing what it showed and paints nothing new; on again:
    // one repaint of the present state.
    bool redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // In twips; -1 goes back to the default size (which reading then reports).
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // "|<Caption|^Caption|>Caption": one entry per column from column 0, "|" between
    // them; a leading "<", "^" or ">" aligns the column left, centred or right. The
    // captions go into row 0 and widen their columns to fit. Columns are added when
    // the string names more than the grid has, never removed.
    const std::string& formatString() const { return formatString_; }
    void setFormatString(std::string_view format);

    // The current cell's place in twips, measured from the grid's own top-left corner
    // (so the grid's position plus these is where an editor control covers the cell).
    // Reading them scrolls the cell into view. Without a current cell: error 380.
    int cellLeft();
    int cellTop();
    int cellWidth();
    int cellHeight();

    // The first scrollable row and column shown; setting scrolls as far as possible.
    int topRow() const;
    void setTopRow(int row);
    int leftCol() const;
    void setLeftCol(int col);

    // Inserts a row at index (appends with -1) and fills its cells from text, one cell
    // per tab-separated part. Index outside the scrollable rows and the end: error 381.
    void addItem(std::string_view text, int index = -1);
    // Removes a scrollable row; a fixed or missing row raises error 381.
    void removeItem(int row);
    // Empties every cell (texts, colours, bold, group marks); the size stays.
    void clear();

    // A group row is painted as one bold band in the fixed-cell colours over all
    // columns, showing the text of column 1.
    bool isGroupRow(int row) const;
    void setGroupRow(int row, bool group);

    // The cell under the mouse, -1 when the mouse is not over a cell.
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }

    // VB's pointer numbers: 0 default, 1 arrow, 2 cross, 3 I-beam, 5 to 9 and 15 size
    // arrows, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow
    // and question mark, 99 the mouse icon.
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    void setMouseIcon(const QCursor& icon);

    int selectionMode() const { return selectionMode_; }
    void setSelectionMode(int mode);
    int highLight() const { return highLight_; }
    void setHighLight(int highLight);
    int focusRect() const { return focusRect_; }
    void setFocusRect(int focusRect);

    std::string toolTipText() const;
    void setToolTipText(std::string_view text);

    // Built-in cell editing: F2, a double-click or typing a character edits the current
    // scrollable cell in place; Enter or leaving the editor keeps the text and raises
    // AfterEdit, Escape drops it.
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    void editCell();

signals:
    void click();
    void dblClick();
    // VB's button numbers (1 left, 2 right, 4 middle), shift state (1 Shift, 2 Ctrl,
    // 4 Alt) and twips from the grid's top-left corner.
    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    // A handler swallows the key by setting the code to 0.
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void rowColChange();
    void enterCell();
    void leaveCell();
    void selChange();
    void scroll();
    void afterEdit(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell {
        std::string text;
        std::optional<std::int32_t> backColor;
        std::optional<std::int32_t> foreColor;
        bool bold = false;
    };
    struct Row {
        std::vector<Cell> cells;
        int height = -1;  // twips, -1 default
        bool group = false;
    };
    struct Column {
        int width = -1;  // twips, -1 default
        int alignment = flexAlignGeneral;
    };
    struct Range {
        int top, left, bottom, right;
    };

    static constexpr int kTextPadding = 3;  // pixels between a cell's edge and its text

    // Runs a handler or raises an event so that nothing thrown gets past it.
    void shielded(const char* procedure, const std::function<void()>& body);

    // Model (flex_grid.cpp).
    void checkCell(int row, int col) const;
    void requireCurrent() const;
    Cell& cell(int row, int col) { return rows_[row].cells[col]; }
    const Cell& cell(int row, int col) const { return rows_[row].cells[col]; }
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    Range selection() const;
    template <class Change>
    void fill(Change&& change);
    void moveCurrent(int row, int col, int rowSel, int colSel);
    void keepCurrentInside();
    void setColor(std::int32_t& property, std::int32_t color);
    void tableChanged();
    void refresh();

    // Geometry and painting (flex_grid_view.cpp).
    int defaultRowHeightPixels() const;
    int rowHeightPixels(int row) const;
    int colWidthPixels(int col) const;
    void ensurePositions() const;
    void scheduleLayout();
    void syncScrollBars();
    int rowY(int row) const;  // viewport pixels
    int colX(int col) const;
    QRect cellRect(int row, int col) const;
    int rowAt(int y) const;
    int colAt(int x) const;
    void ensureVisible(int row, int col);
    bool isHighlighted(int row, int col) const;
    void paintGrid(QPainter& painter, const QRect& area) const;
    void paintCell(QPainter& painter, int row, int col, const QRect& rect) const;
    void paintGroupRow(QPainter& painter, int row, const QRect& band) const;
    void paintFocus(QPainter& painter) const;
    QRect currentCellArea();  // pixels from the grid's top-left corner

    // Input and editing (flex_grid_input.cpp).
    void pressCell(int row, int col);
    void dragTo(int row, int col);
    bool navigate(const QKeyEvent& event);
    int stepRow(int from, int delta) const;
    int stepCol(int from, int delta) const;
    void startEdit(const QString& text, bool selectAll);
    void finishEdit(bool keep);
    void raiseMouse(void (FlexGrid::*signal)(int, int, int, int), int buttons,
                    const QMouseEvent& event);
    void applyPointer();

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
    int highLight_ = flexHighlightAlways;
    int focusRect_ = flexFocusLight;
    std::int32_t backColor_;
    std::int32_t foreColor_;
    std::int32_t backColorFixed_;
    std::int32_t foreColorFixed_;
    std::int32_t backColorSel_;
    std::int32_t foreColorSel_;
    std::int32_t backColorBkg_;
    std::int32_t gridColor_;
    std::int32_t gridColorFixed_;
    bool redraw_ = true;
    QPixmap frozen_;  // what the grid showed when redraw went off
    std::string formatString_;

    mutable std::vector<int> rowTops_;  // pixels from the top of row 0, one more than rows
    mutable std::vector<int> colLefts_;
    mutable bool positionsDirty_ = true;
    bool layoutPosted_ = false;

    int mouseRow_ = -1;
    int mouseCol_ = -1;
    bool dragging_ = false;
    bool draggingRows_ = false;            // the press was on a row's fixed cell
    bool releaseEndsDoubleClick_ = false;  // that release raises MouseUp but no Click
    int mousePointer_ = 0;
    QCursor mouseIcon_;

    bool editable_ = false;
    QLineEdit* editor_ = nullptr;
    bool editing_ = false;
    int editRow_ = -1;
    int editCol_ = -1;
};

}  // namespace runtime
