/*
 * Connects a GridTable to a scrolling widget. The table reports to this object as its observer:
 * tableChanged schedules layout and repainting, and cellEvent passes cell events on as signals.
 * Setters with a limited range check the value before storing it, so a refused one leaves the
 * property unchanged.
 */
#include "runtime/grid/flex_grid.h"

#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

void requireValue(bool valid) {
    if (!valid) throw VbError(vberr::InvalidPropertyValue);
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before painting, so the paint code has to cover all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    table_.setObserver(this);
}

FlexGrid::~FlexGrid() = default;

// Runs the body inside guarded, under the event's name, so the handlers connected to a signal run
// within that guard.
void FlexGrid::shielded(const char* procedure, const std::function<void()>& body) {
    guarded("FlexGrid", procedure, [&](Guard&) { body(); });
}

void FlexGrid::tableChanged(GridTable::Change change) {
    // Layout is scheduled even while redraw is off; only the repaint in refresh() is held back.
    if (change == GridTable::Change::Layout) scheduleLayout();
    refresh();
}

void FlexGrid::cellEvent(GridTable::CellEvent event) {
    switch (event) {
        case GridTable::CellEvent::LeaveCell:
            shielded("LeaveCell", [&] { emit leaveCell(); });
            break;
        case GridTable::CellEvent::RowColChange:
            shielded("RowColChange", [&] { emit rowColChange(); });
            break;
        case GridTable::CellEvent::EnterCell:
            shielded("EnterCell", [&] { emit enterCell(); });
            break;
        case GridTable::CellEvent::SelChange:
            shielded("SelChange", [&] { emit selChange(); });
            break;
    }
}

void FlexGrid::refresh() {
    if (redraw_) viewport()->update();
}

void FlexGrid::setRedraw(bool redraw) {
    // Turning redraw off twice must not replace the picture taken the first time.
    if (redraw == redraw_) return;
    if (!redraw) {
        // Taken while painting is still on: this is what stays on screen meanwhile.
        frozen_ = isVisible() ? viewport()->grab() : QPixmap();
        redraw_ = false;
        return;
    }
    redraw_ = true;
    frozen_ = QPixmap();
    // Scroll bars are brought up to date before the repaint that shows what changed while redraw
    // was off.
    syncScrollBars();
    viewport()->update();
}

// Measured in pixels and returned in twips, the unit VB code expects; the three methods below do
// the same.
int FlexGrid::cellLeft() {
    return currentCellArea().left() * kTwipsPerPixel;
}
int FlexGrid::cellTop() {
    return currentCellArea().top() * kTwipsPerPixel;
}
int FlexGrid::cellWidth() {
    return currentCellArea().width() * kTwipsPerPixel;
}
int FlexGrid::cellHeight() {
    return currentCellArea().height() * kTwipsPerPixel;
}

void FlexGrid::setMousePointer(int pointer) {
    // 99 is VB's custom pointer, the one value allowed outside 0 to 15.
    requireValue((pointer >= 0 && pointer <= 15) || pointer == 99);
    mousePointer_ = pointer;
    applyPointer();
}

void FlexGrid::setMouseIcon(const QCursor& icon) {
    mouseIcon_ = icon;
    applyPointer();
}

void FlexGrid::setHighLight(int highLight) {
    requireValue(highLight >= flexHighlightNever && highLight <= flexHighlightWithFocus);
    highLight_ = highLight;
    refresh();
}

void FlexGrid::setFocusRect(int focusRect) {
    requireValue(focusRect >= flexFocusNone && focusRect <= flexFocusHeavy);
    focusRect_ = focusRect;
    refresh();
}

std::string FlexGrid::toolTipText() const {
    return toAnsi(toolTip());
}

void FlexGrid::setToolTipText(std::string_view text) {
    setToolTip(fromAnsi(text));
}

void FlexGrid::setEditable(bool editable) {
    // An edit in progress is finished first, while editable_ still has its old value.
    if (!editable) finishEdit(true);
    editable_ = editable;
}

}  // namespace runtime
