// The grid's mouse, keyboard and in-place editing.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <utility>

#include "runtime/ansi.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/grid/flex_grid_keys.h"

namespace runtime {

namespace {

// VB's pointer numbers 1 to 15 (index 0 is the default pointer).
constexpr std::array<Qt::CursorShape, 16> kPointerShapes = {
    Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
    Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
    Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
    Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
};

// The index delta places away from from, kept within first..last and moved on in the
// same direction past hidden ones; from itself when all of them are hidden.
template <class Shown>
int stepOverHidden(int from, int delta, int first, int last, Shown shown) {
    int direction = delta < 0 ? -1 : 1;
    // Clamping comes first, so a long step lands on the edge: in 1 to 9, from 5 with delta 10, the
    // search starts at 9. If 9 is hidden, the walk leaves the range and the result is 5, no move.
    // std::clamp needs first <= last, which navigate checks before it steps.
    for (int at = std::clamp(from + delta, first, last); at >= first && at <= last;
         at += direction) {
        if (shown(at)) return at;
    }
    // from may lie just outside the range, as Home and End pass the index before the first or
    // after the last, so it is clamped too.
    return std::clamp(from, first, last);
}

}  // namespace

// Apart from 0 and 99 the number indexes kPointerShapes directly, so mousePointer_ must be 0 to 15
// or 99.
void FlexGrid::applyPointer() {
    if (mousePointer_ == 0)
        viewport()->unsetCursor();
    else if (mousePointer_ == 99)
        viewport()->setCursor(mouseIcon_);
    else
        viewport()->setCursor(kPointerShapes[mousePointer_]);
}

void FlexGrid::raiseMouse(void (FlexGrid::*signal)(int, int, int, int), int buttons,
                          const QMouseEvent& event) {
    // The event counts from the viewport's corner, the signal from the grid's, so the frame is
    // added before scaling: 10 pixels become 150 twips.
    QPoint at = viewport()->mapTo(this, event.position().toPoint());
    emit(this->*signal)(buttons, vbShiftState(event.modifiers()), at.x() * kTwipsPerPixel,
                        at.y() * kTwipsPerPixel);
}

// A press on a scrollable cell makes it current; on a row's fixed cell it selects the
// whole row. Fixed rows select nothing.
void FlexGrid::pressCell(int row, int col) {
    // Outside the cells row or col is -1 and the selection stays as it was.
    if (row < table_.fixedRows() || row < 0 || col < 0) return;
    // dragTo reads this later to decide whether a drag extends whole rows or single cells.
    draggingRows_ = col < table_.fixedCols();
    if (!draggingRows_)
        table_.select(row, col, row, col);
    else if (table_.cols() > table_.fixedCols())
        table_.select(row, table_.fixedCols(), row, table_.cols() - 1);
}

// The current cell stays as the anchor and the far corner moves. Over a fixed cell or outside the
// cells (-1) that direction keeps its present end. When whole rows are dragged, from row 2 to row
// 5 say, the column end is kept, so the full width stays selected.
void FlexGrid::dragTo(int row, int col) {
    int rowSel = row >= table_.fixedRows() ? row : table_.rowSel();
    int colSel = draggingRows_ || col < table_.fixedCols() ? table_.colSel() : col;
    if (rowSel >= 0 && colSel >= 0) table_.select(table_.row(), table_.col(), rowSel, colSel);
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    shielded("MouseDown", [&] {
        // The open edit is stored before anything moves the current cell, and this also removes
        // the focus proxy, so the setFocus below reaches the grid itself.
        finishEdit(true);
        // A flag left from a double-click whose release did not arrive here must not swallow this
        // press's Click.
        releaseEndsDoubleClick_ = false;
        QPoint at = event->position().toPoint();
        mouseRow_ = rowAt(at.y());
        mouseCol_ = colAt(at.x());
        setFocus(Qt::MouseFocusReason);
        pressCell(mouseRow_, mouseCol_);
        dragging_ = event->button() == Qt::LeftButton && mouseRow_ >= table_.fixedRows();
        // Raised last, so a handler already finds the mouse cell and the selection of this press.
        raiseMouse(&FlexGrid::mouseDown, vbMouseButtons(event->button()), *event);
    });
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    shielded("MouseMove", [&] {
        QPoint at = event->position().toPoint();
        mouseRow_ = rowAt(at.y());
        mouseCol_ = colAt(at.x());
        // The held button is checked as well as the flag, so a move after a lost release does not
        // go on selecting.
        if (dragging_ && (event->buttons() & Qt::LeftButton)) dragTo(mouseRow_, mouseCol_);
        raiseMouse(&FlexGrid::mouseMove, vbMouseButtons(event->buttons()), *event);
    });
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    shielded("MouseUp", [&] {
        dragging_ = false;
        QPoint at = event->position().toPoint();
        mouseRow_ = rowAt(at.y());
        mouseCol_ = colAt(at.x());
        raiseMouse(&FlexGrid::mouseUp, vbMouseButtons(event->button()), *event);
        // The flag is read and cleared in one step, so it holds back one Click. A double-click
        // thus gives MouseDown, MouseUp, Click, DblClick, MouseUp. A release outside the viewport
        // raises no Click either.
        bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
        if (!endsDoubleClick && event->button() == Qt::LeftButton &&
            viewport()->rect().contains(at)) {
            emit click();
        }
    });
}

// Qt sends this event in place of the second press, so no MouseDown is raised for it.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    shielded("DblClick", [&] {
        releaseEndsDoubleClick_ = true;
        QPoint at = event->position().toPoint();
        mouseRow_ = rowAt(at.y());
        mouseCol_ = colAt(at.x());
        emit dblClick();
        // Compared after the event, so a handler that moves the current cell elsewhere prevents
        // the edit. A double-click on a fixed cell does not match the current scrollable cell.
        if (mouseRow_ == table_.row() && mouseCol_ == table_.col()) editCell();
    });
}

bool FlexGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) mouseRow_ = mouseCol_ = -1;
    return QAbstractScrollArea::viewportEvent(event);
}

// A key passes through KeyDown, then navigation, then F2, and last KeyPress with typing into a
// cell. Each stage that uses the key ends the chain.
void FlexGrid::keyPressEvent(QKeyEvent* event) {
    shielded("KeyDown", [&] {
        int keyCode = vbKeyCode(*event);
        // A key without a VB code raises no KeyDown but still goes through the later stages. Apart
        // from 0, a code changed by the handler has no effect, since the stages below read the
        // event.
        if (keyCode != 0) {
            emit keyDown(keyCode, vbShiftState(event->modifiers()));
            if (keyCode == 0) return;  // swallowed
        }
        if (navigate(*event)) return;
        if (event->key() == Qt::Key_F2 && editable_) {
            editCell();
            return;
        }
        // Keys the grid has no use for go on to the window (Escape, Enter, shortcuts).
        event->ignore();
        if (event->text().isEmpty()) return;
        // The cast through unsigned char keeps codes above 127 positive: é is 233, not -23.
        int keyAscii = static_cast<unsigned char>(toAnsi(event->text().left(1)).front());
        emit keyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
        } else if (keyAscii >= 32 && keyAscii != 127 && editable_) {
            event->accept();
            startEdit(fromAnsi(std::string(1, static_cast<char>(keyAscii))), false);
        }
    });
}

// Arrows, Home/End (with Ctrl: first and last row), PgUp/PgDn move the current cell
// over the scrollable cells, passing over hidden rows and columns; with Shift they
// move the selection's far corner instead.
bool FlexGrid::navigate(const QKeyEvent& event) {
    // Without a scrollable cell there is nowhere to go, and the ranges given to stepRow and
    // stepCol would be empty.
    if (table_.rows() <= table_.fixedRows() || table_.cols() <= table_.fixedCols()) return false;
    bool extend = event.modifiers() & Qt::ShiftModifier;
    bool control = event.modifiers() & Qt::ControlModifier;
    int fromRow = extend ? table_.rowSel() : table_.row();
    int fromCol = extend ? table_.colSel() : table_.col();
    // The direction that is not moved still has to be a scrollable index. With one fixed row and
    // no current cell (-1), Right gives row 1.
    int row = std::max(fromRow, table_.fixedRows());
    int col = std::max(fromCol, table_.fixedCols());
    // syncScrollBars sets this to a number of rows, at least 1, so it serves directly as a step.
    int page = verticalScrollBar()->pageStep();
    switch (event.key()) {
        case Qt::Key_Up:
            row = stepRow(fromRow, -1);
            break;
        case Qt::Key_Down:
            row = stepRow(fromRow, 1);
            break;
        case Qt::Key_Left:
            col = stepCol(fromCol, -1);
            break;
        case Qt::Key_Right:
            col = stepCol(fromCol, 1);
            break;
        case Qt::Key_PageUp:
            row = stepRow(fromRow, -page);
            break;
        case Qt::Key_PageDown:
            row = stepRow(fromRow, page);
            break;
        case Qt::Key_Home:
            // Starting one place before the first row lets stepRow find the first shown one: with
            // one fixed row, from 0 by 1 gives 1. End does the same from behind: with 10 rows,
            // from 10 by -1 gives 9.
            if (control)
                row = stepRow(table_.fixedRows() - 1, 1);
            else
                col = stepCol(table_.fixedCols() - 1, 1);
            break;
        case Qt::Key_End:
            if (control)
                row = stepRow(table_.rows(), -1);
            else
                col = stepCol(table_.cols(), -1);
            break;
        default:
            return false;
    }
    if (extend)
        table_.select(table_.row(), table_.col(), row, col);
    else
        table_.select(row, col, row, col);
    // With Shift this follows the moving corner, not the current cell.
    ensureVisible(row, col);
    return true;
}

int FlexGrid::stepRow(int from, int delta) const {
    // A row counts as hidden when its height rounds to 0 pixels, so 7 twips hide it and 8 do not.
    return stepOverHidden(from, delta, table_.fixedRows(), table_.rows() - 1,
                          [this](int row) { return rowHeightPixels(row) > 0; });
}

int FlexGrid::stepCol(int from, int delta) const {
    return stepOverHidden(from, delta, table_.fixedCols(), table_.cols() - 1,
                          [this](int col) { return colWidthPixels(col) > 0; });
}

void FlexGrid::editCell() {
    if (table_.row() >= 0 && table_.col() >= 0) startEdit(fromAnsi(table_.text()), true);
}

void FlexGrid::startEdit(const QString& text, bool selectAll) {
    int row = table_.row();
    int col = table_.col();
    // The row and column tests also turn away -1, and an edit already open is left alone.
    if (!editable_ || editing_ || row < table_.fixedRows() || col < table_.fixedCols()) return;
    // This must come before editing_ is set: scrolling calls finishEdit, which would close the new
    // editor at once.
    ensureVisible(row, col);
    if (!editor_) {
        // Made once and reused. As a child of the viewport it is deleted with it and placed in the
        // same pixels as cellRect.
        editor_ = new QLineEdit(viewport());
        editor_->setFrame(false);
        editor_->installEventFilter(this);
    }
    editing_ = true;
    // Kept apart from the current cell, which may change before the text is stored.
    editRow_ = row;
    editCol_ = col;
    editor_->setText(text);
    if (selectAll)
        editor_->selectAll();
    else
        editor_->end(false);
    // One pixel less to the right and below leaves the cell's grid lines visible.
    editor_->setGeometry(cellRect(row, col).adjusted(0, 0, -1, -1));
    editor_->show();
    // Whoever gives the grid the focus now means the cell being edited.
    setFocusProxy(editor_);
    editor_->setFocus(Qt::OtherFocusReason);
    refresh();
}

void FlexGrid::finishEdit(bool keep) {
    if (!editing_) return;
    // Cleared first, because hiding the editor sends it a FocusOut that comes back through
    // eventFilter and would finish the edit twice.
    editing_ = false;
    int row = editRow_;
    int col = editCol_;
    QString typed = editor_->text();
    // Asked before hide(), which takes the focus away. The proxy is also removed before setFocus,
    // which would otherwise hand the focus back to the editor.
    bool hadFocus = editor_->hasFocus();
    setFocusProxy(nullptr);
    editor_->hide();
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    refresh();
    // The row may have been removed while the editor was open.
    if (!keep || row >= table_.rows() || col >= table_.cols()) return;
    table_.setTextMatrix(row, col, toAnsi(typed));
    // Raised after the text is stored and the edit closed, so a handler reads the new text and can
    // start another edit. Its own shield lets the caller, such as a mouse press, carry on after an
    // error.
    shielded("AfterEdit", [&] { emit afterEdit(row, col); });
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_ || !editing_) return QAbstractScrollArea::eventFilter(watched, event);
    bool handled = false;
    shielded("EditKey", [&] {
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Escape:
                    finishEdit(false);
                    handled = true;
                    break;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                // Reported as handled, so Tab does not also move the focus to another control.
                case Qt::Key_Tab:
                    finishEdit(true);
                    handled = true;
                    break;
                default:
                    break;
            }
        } else if (event->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            finishEdit(true);
        }
    });
    return handled || QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace runtime
