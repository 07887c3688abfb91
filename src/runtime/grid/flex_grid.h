#pragma once

// The grid control of the add-in's windows (the control called FA on every window
// that has one). It shows a table (grid_table.h) that it owns: fixed header rows and
// columns stay in place while the rest scrolls, the current cell has a focus frame and
// the selection is highlighted. It keeps what only a view has (painting on or off,
// scrolling, cell places on screen, the mouse, built-in editing) and raises VB's grid
// events as signals, also those of the table's current cell. Lengths are twips, texts
// Windows-1252 strings.

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPixmap>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/grid/grid_table.h"

class QLineEdit;

namespace runtime {

class FlexGrid : public QAbstractScrollArea, private GridTable::Observer {
    Q_OBJECT

public:
    static constexpr int kTwipsPerPixel = 15;

    enum HighLight : int {
        flexHighlightNever = 0,
        flexHighlightAlways = 1,
        flexHighlightWithFocus = 2
    };
    enum FocusRect : int { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // The table the grid shows; its changes show at once (unless redraw is off).
    GridTable& table() { return table_; }
    const GridTable& table() const { return table_; }

    // Off: the grid keeps showing what it showed and paints nothing new; on again:
    // one repaint of the present state.
    bool redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // The width and height a column or row is shown with, in twips: the table's
    // width or height where one is set, otherwise the grid's standard size or, for a
    // column captioned by the format string, the caption's width in the grid's font.
    int shownColWidth(int col) const;
    int shownRowHeight(int row) const;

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

    // The cell under the mouse, -1 when the mouse is not over a cell.
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }

    // VB's pointer numbers: 0 default, 1 arrow, 2 cross, 3 I-beam, 5 to 9 and 15 size
    // arrows, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow
    // and question mark, 99 the mouse icon.
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    void setMouseIcon(const QCursor& icon);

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
    static constexpr int kTextPadding = 3;  // pixels between a cell's edge and its text

    // Runs a handler or raises an event so that nothing thrown gets past it.
    void shielded(const char* procedure, const std::function<void()>& body);

    // What the table tells its view (flex_grid.cpp).
    void tableChanged(GridTable::Change change) override;
    void cellEvent(GridTable::CellEvent event) override;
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

    GridTable table_;
    int highLight_ = flexHighlightAlways;
    int focusRect_ = flexFocusLight;
    bool redraw_ = true;
    QPixmap frozen_;  // what the grid showed when redraw went off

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

// The grid paints nothing new for as long as the object lives: many cells change at
// once, and one repaint at the end is far cheaper than one for each.
class PaintingOff {
public:
    explicit PaintingOff(FlexGrid& FA) : FA_(FA), redraw_(FA.redraw()) { FA_.setRedraw(false); }
    ~PaintingOff() { FA_.setRedraw(redraw_); }
    PaintingOff(const PaintingOff&) = delete;
    PaintingOff& operator=(const PaintingOff&) = delete;

private:
    FlexGrid& FA_;
    bool redraw_;
};

}  // namespace runtime
