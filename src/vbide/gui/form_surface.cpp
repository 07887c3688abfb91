/*
 * Paints a form as a window with its frame, caption, menus and nested controls, and turns mouse
 * clicks into selection or a jump to code. refresh takes size, margins and title from the model,
 * and painting and hit testing then rely on them: the contents rectangle is the client area, and
 * control rectangles count from its corner. Painting goes through the children forwards and hit
 * testing backwards, so that a click finds what was drawn last. Model errors raised while a click
 * is carried out are swallowed.
 */
#include "vbide/gui/form_surface.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <ranges>

#include "runtime/ansi.h"
#include "runtime/vb_error.h"
#include "runtime/window_registry.h"
#include "vbide/gui/code_navigation.h"
#include "vbide/gui/control_painter.h"
#include "vbide/gui/form_geometry.h"
#include "vbide/model/component.h"
#include "vbide/model/control_properties.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"

namespace vbide::gui {

using model::DesignerControl;
using runtime::Variant;

namespace {

constexpr int kGridPixels = 8;  // the IDE's 120-twip grid
constexpr int kHandleSize = 6;
constexpr int kMenuPadding = 7;

// A property the control lacks counts as True, so a class without it behaves as if it were
// switched on.
bool flag(DesignerControl& control, std::string_view name) {
    return propertyOr(control, name, Variant(true)).toBoolean();
}

// The text a window of this form shows: its caption, or its name where it has none.
QString formText(DesignerControl& form, FormResources& resources) {
    // A form without the property yields the empty Variant given here, which leads to the name.
    if (propertyOr(form, "Caption", Variant()).isEmpty()) return runtime::fromAnsi(form.name());
    return resources.text(form, "Caption");
}

// Projects the point onto the line and measures the distance to the nearest place on it. For a
// line from (0,0) to (10,0) and the point (12,2), t is 1.2, clamped to 1; the distance from (10,0)
// is about 2.8, a hit.
bool nearLine(const QLineF& line, QPointF point) {
    constexpr double kSlack = 3;
    QPointF d = line.p2() - line.p1();
    double length2 = d.x() * d.x() + d.y() * d.y();
    // A line of no length would divide by zero; t = 0 makes it a single point.
    double t = length2 == 0
                   ? 0
                   : std::clamp(QPointF::dotProduct(point - line.p1(), d) / length2, 0.0, 1.0);
    QPointF nearest = line.p1() + t * d;
    return QLineF(nearest, point).length() <= kSlack;
}

bool hits(DesignerControl& control, QPointF point) {
    // The rectangle a line spans will not do: it is far too large for a slanting line, and without
    // height, so never hit, for a level one.
    if (isClass(control, "Line")) return nearLine(lineEnds(control), point);
    return controlRect(control).contains(point);
}

// Children are searched only once their container is hit, so a part of a control that reaches
// outside its container cannot be clicked there, just as it is not drawn there. The innermost
// control wins over the ones around it.
DesignerControl* topmostAt(DesignerControl& container, QPointF point) {
    for (DesignerControl* child : std::views::reverse(container.children())) {
        if (child->isMenu() || !hits(*child, point)) continue;
        if (DesignerControl* inner = topmostAt(*child, point)) return inner;
        return child;
    }
    return nullptr;
}

void paintChildren(QPainter& painter, DesignerControl& container, const QRectF& clip,
                   FormResources& resources) {
    for (DesignerControl* child : container.children()) {
        if (child->isMenu()) continue;
        // Saving and restoring keeps one control's clip, pen and font from reaching its siblings.
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        paintControl(painter, *child, controlRect(*child), resources);
        if (!child->children().empty()) {
            // Rectangles of nested controls are already in client pixels, so the painter is not
            // moved; only the clip narrows at each level.
            paintChildren(painter, *child, insideRect(*child).intersected(clip), resources);
        }
        painter.restore();
    }
}

void drawGlyphButton(QPainter& painter, const QRect& box, char glyph) {
    painter.fillRect(box, QApplication::palette().button());
    drawBevel(painter, box, true, 2);
    painter.setPen(QPen(QApplication::palette().buttonText().color(), 1));
    // Buttons are two pixels wider than high, which makes this area square: a 16x14 box leaves
    // 7x7. The diagonals of the cross thus run at 45 degrees, and each is drawn twice, one pixel
    // apart, for thickness.
    QRect inner = box.adjusted(4, 3, -5, -4);
    switch (glyph) {
        case 'x':
            painter.drawLine(inner.topLeft(), inner.bottomRight());
            painter.drawLine(inner.topLeft() + QPoint(1, 0), inner.bottomRight() + QPoint(1, 0));
            painter.drawLine(inner.bottomLeft(), inner.topRight());
            painter.drawLine(inner.bottomLeft() + QPoint(1, 0), inner.topRight() + QPoint(1, 0));
            break;
        case '_':
            painter.fillRect(QRect(inner.left(), inner.bottom() - 1, 6, 2),
                             QApplication::palette().buttonText());
            break;
        default:
            painter.drawRect(inner);
            painter.drawLine(inner.topLeft() + QPoint(0, 1), inner.topRight() + QPoint(0, 1));
            break;
    }
}

QString windowClassFor(ComponentType type) {
    switch (type) {
        case ComponentType::VBMDIForm:
            return QStringLiteral("ThunderMDIForm");
        case ComponentType::UserControl:
            return QStringLiteral("ThunderUserControl");
        case ComponentType::PropPage:
            return QStringLiteral("ThunderPropertyPage");
        case ComponentType::DocObject:
            return QStringLiteral("ThunderUserDocument");
        default:
            return QStringLiteral("ThunderForm");
    }
}

// Minimize and maximize buttons beside the close button: not on fixed dialogs
// (border style 3) nor on tool windows (4 and 5).
bool captionButtonsWanted(DesignerControl& form) {
    if (isClass(form, "MDIForm")) return true;
    if (propertyOr(form, "BorderStyle", Variant()).toInteger() >= 3) return false;
    // Either property brings both buttons, since paintFrame draws them as a pair.
    return flag(form, "MinButton") || flag(form, "MaxButton");
}

}  // namespace

FormSurface::FormSurface(model::FormDesigner& designer, QWidget* parent)
    : QWidget(parent), designer_(designer), resources_(designer.component().path()) {
    // The class is set once, from the component's type, and refresh leaves it alone.
    setProperty(runtime::kWindowClassProperty, windowClassFor(designer.component().type()));
    setFocusPolicy(Qt::ClickFocus);
    refresh();
}

void FormSurface::refresh() {
    model::FrameMetrics frame = model::frameOf(designer_.root());
    QSize client = clientSize(designer_);
    // These margins define contentsRect, from which painting and controlAt take the client area.
    setContentsMargins(frame.border, frame.clientOffsetY(), frame.border, frame.border);
    setFixedSize(client.width() + frame.extraWidth(), client.height() + frame.extraHeight());
    // paintFrame draws this title, so a changed caption appears only after a refresh.
    setWindowTitle(formText(designer_.root(), resources_));
    update();
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    model::FrameMetrics frame = model::frameOf(designer_.root());
    if (frame.border > 0) paintFrame(painter, frame);
    // The frame is drawn in widget coordinates; from here on (0,0) is the corner of the client
    // area. The selection comes last so that its handles lie over the controls, outside any
    // control's clip.
    painter.translate(contentsRect().topLeft());
    paintClientArea(painter);
    paintSelection(painter);
}

void FormSurface::paintFrame(QPainter& painter, const model::FrameMetrics& frame) {
    QPalette colors = QApplication::palette();
    QRect outer = rect();
    painter.fillRect(outer, colors.button());
    drawBevel(painter, outer, true, 2);

    // The bar is one pixel lower than the caption's height, which leaves a row of button colour
    // beneath it.
    QRect bar(frame.border, frame.border, width() - 2 * frame.border, frame.caption - 1);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, QColor(0x00, 0x00, 0x80));
    gradient.setColorAt(1, QColor(0x10, 0x84, 0xD0));
    painter.fillRect(bar, gradient);

    DesignerControl& form = designer_.root();
    int left = bar.left() + 4;
    QImage icon = resources_.picture(form, "Icon");
    if (flag(form, "ControlBox") && !icon.isNull()) {
        int side = bar.height() - 2;
        painter.drawImage(QRect(bar.left() + 2, bar.top() + 1, side, side), icon);
        // The title starts behind the icon: with a bar 18 high the icon is 16 wide and the text
        // moves from 4 to 22 pixels after the bar's left edge.
        left += side + 2;
    }
    int right = bar.right() - 2;
    int buttonHeight = bar.height() - 4;
    int buttonWidth = buttonHeight + 2;
    // Places buttons from right to left, moving right along. With right = 100 and a width of 16
    // the box covers 85 to 100; a gap of 2 puts the next one's right edge at 83, one free column
    // away, while a gap of 0 lets neighbours share a column.
    auto button = [&](char glyph, int gap) {
        QRect box(right - buttonWidth + 1, bar.top() + 2, buttonWidth, buttonHeight);
        drawGlyphButton(painter, box, glyph);
        right = box.left() - gap;
    };
    if (flag(form, "ControlBox")) {
        button('x', 2);
        if (captionButtonsWanted(form)) {
            button('o', 0);
            button('_', 0);
        }
    }

    QFont title = QApplication::font();
    title.setPixelSize(11);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    QRect text = bar;
    text.setLeft(left);
    // Must follow the buttons, as right now marks where they end.
    text.setRight(right - 2);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, text.width()));

    if (frame.menuBar > 0) {
        paintMenuBar(painter, QRect(frame.border, frame.border + frame.caption,
                                    width() - 2 * frame.border, frame.menuBar));
    }
}

void FormSurface::paintMenuBar(QPainter& painter, const QRect& bar) {
    painter.fillRect(bar, QApplication::palette().button());
    QFont font = QApplication::font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QApplication::palette().buttonText().color());
    int x = bar.left() + 1;
    for (DesignerControl* menu : designer_.root().children()) {
        // Only the top-level menus are visited, so submenus do not show.
        if (!menu->isMenu() || !flag(*menu, "Visible")) continue;
        QString caption = runtime::fromAnsi(propertyOr(*menu, "Caption", Variant("")).toString());
        // Measured with the same mnemonic flag as it is drawn, so the ampersand takes no room:
        // "&File" is as wide as "File" plus 14 pixels of padding.
        int width =
            painter.fontMetrics().size(Qt::TextShowMnemonic, caption).width() + 2 * kMenuPadding;
        QRect item(x, bar.top(), width, bar.height());
        painter.drawText(item, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
        x += width;
    }
}

void FormSurface::paintClientArea(QPainter& painter) {
    DesignerControl& form = designer_.root();
    QRect client(QPoint(0, 0), contentsRect().size());
    bool mdi = isClass(form, "MDIForm");
    QColor back = colorProperty(
        form, "BackColor",
        mdi ? QApplication::palette().dark().color() : QApplication::palette().button().color());
    painter.fillRect(client, back);
    if (!mdi) {
        // Dots contrast with the form's own background, so the grid stays visible on dark forms.
        QColor dot = back.lightness() > 128 ? Qt::black : Qt::white;
        painter.setPen(dot);
        QList<QPoint> dots;
        for (int y = 0; y < client.height(); y += kGridPixels) {
            for (int x = 0; x < client.width(); x += kGridPixels)
                dots.append(QPoint(x, y));
        }
        // One call draws the whole grid instead of one call per dot; a 20x10 client area has 3 x 2
        // = 6 dots.
        painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
    }
    // The form's picture at the top left of its client area, over the grid, as VB
    // shows it.
    QImage picture = resources_.picture(form, "Picture");
    if (!picture.isNull()) painter.drawImage(QPoint(0, 0), picture);
    paintChildren(painter, form, client, resources_);
}

void FormSurface::paintSelection(QPainter& painter) {
    QColor handle = QApplication::palette().highlight().color();
    for (DesignerControl* control : designer_.selection()) {
        // Rounds outwards to whole pixels, so the handles never cut into a control with fractional
        // edges.
        QRect area = controlRect(*control).toAlignedRect();
        int half = kHandleSize / 2;
        // Handles straddle the edges. For an area from 10 to 30 they start at 7, 17 and 28; since
        // right() is the last pixel inside, the added 1 puts three pixels on either side there as
        // well.
        int xs[] = {area.left() - half, area.center().x() - half, area.right() - half + 1};
        int ys[] = {area.top() - half, area.center().y() - half, area.bottom() - half + 1};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1) continue;
                painter.fillRect(QRect(xs[column], ys[row], kHandleSize, kHandleSize), handle);
            }
        }
    }
}

DesignerControl* FormSurface::controlAt(QPointF point) {
    QPointF inside = point - contentsRect().topLeft();
    // Clicks on the frame, caption or menu bar end here and neither select nor open anything.
    if (!QRectF(QPointF(0, 0), contentsRect().size()).contains(inside)) return nullptr;
    DesignerControl* control = topmostAt(designer_.root(), inside);
    return control ? control : &designer_.root();
}

void FormSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    // QWidget's handler calls mousePressEvent, so the control goes through the selection code
    // before its procedure opens.
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (DesignerControl* control = controlAt(event->position())) {
        try {
            openDefaultEventProcedure(*control);
        } catch (const runtime::VbError&) {
            // A module that cannot take the procedure stays as it is.
        }
    }
}

void FormSurface::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    DesignerControl* found = controlAt(event->position());
    if (!found) return;
    // The form itself is never passed to select; a null control stands for a click on its empty
    // area.
    DesignerControl* control = found == &designer_.root() ? nullptr : found;
    try {
        if (event->modifiers() & Qt::ControlModifier) {
            // Ctrl toggles one control and keeps the others; on the empty area it leaves the
            // selection as it is.
            if (!control) return;
            auto selection = designer_.selection();
            bool selected =
                std::find(selection.begin(), selection.end(), control) != selection.end();
            designer_.select(*control, !selected);
            return;
        }
        // A plain click replaces the selection, and on the empty area it just clears it. No
        // repaint is asked for here: DesignerView does that when the model reports the change.
        designer_.clearSelection();
        if (control) designer_.select(*control, true);
    } catch (const runtime::VbError&) {
        // A control that went away meanwhile cannot be selected; nothing to show.
    }
}

}  // namespace vbide::gui
