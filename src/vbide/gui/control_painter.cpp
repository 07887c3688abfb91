/*
 * Draws VB controls on a form at design time with QPainter, giving them the look of classic
 * Windows controls. paintControl is the way in: it sets the control's font, bundles painter,
 * control, rectangle, resources and enabled state into a Painting, and picks a paint function by
 * class name. The paint functions read properties as they draw, with a fallback for those the
 * control lacks, and fetch texts and pictures through FormResources. They share a few helpers for
 * faces, bevels, captions and arrows. Drawing runs from back to front, face first and text last,
 * so the order of calls within a paint function matters.
 */
#include "vbide/gui/control_painter.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "runtime/ansi.h"
#include "runtime/vb_error.h"
#include "runtime/vb_qcolor.h"
#include "runtime/vb_string.h"
#include "vbide/gui/form_geometry.h"
#include "vbide/gui/form_resources.h"
#include "vbide/model/control_properties.h"
#include "vbide/model/designer_control.h"

namespace vbide::gui {

using model::DesignerControl;
using runtime::Variant;

namespace {

// Side of the square mark in pixels. markBox places the mark and paintMarkCaption keeps the
// caption clear of it, so both depend on this one value.
constexpr int kCheckBoxSize = 13;
constexpr int kDropButtonWidth = 16;
// Upper limit for the length of a scroll arrow; a bar thinner than this gets shorter arrows.
constexpr int kScrollArrowSize = 16;

// Asks the application anew on each call, so a changed palette shows at the next paint.
QPalette palette() {
    return QApplication::palette();
}

// The fallback stands in for a property the control lacks, so callers pass what fits the class:
// BorderStyle falls back to 1 for a text box but to 0 for a label.
int integer(DesignerControl& control, std::string_view name, int fallback = 0) {
    return propertyOr(control, name, Variant(static_cast<std::int32_t>(fallback))).toInteger();
}

QString nameOf(const DesignerControl& control) {
    return runtime::fromAnsi(control.name());
}

// Empty when the control has no known class; paintControl then matches no name and draws the
// labelled box.
std::string_view classOf(const DesignerControl& control) {
    return control.controlClass() ? control.controlClass()->name : std::string_view();
}

// Horizontal flag only; callers add the vertical one. Check boxes and option buttons do not use
// this, because their Alignment says on which side the mark stands.
int alignmentFlags(DesignerControl& control) {
    switch (integer(control, "Alignment")) {
        case 1:
            return Qt::AlignRight;
        case 2:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

// One control being drawn: where, from which resources (its texts may lie in the
// form's binary file), and whether it is enabled.
struct Painting {
    QPainter& painter;
    DesignerControl& control;
    // In whole pixels, with right() and bottom() inside the rectangle, as QRect counts them.
    QRect rect;
    FormResources& resources;
    // Read once in paintControl, so the parts of one control agree on it.
    bool enabled;

    QString text(std::string_view property) const { return resources.text(control, property); }
    QImage picture(std::string_view property) const { return resources.picture(control, property); }
};

// A text as Windows draws it: in the control's colour, or engraved in grey when the
// control is disabled. flags hold Qt::TextShowMnemonic where "&" marks the access key.
void drawText(const Painting& p, const QRectF& rect, const QString& text, int flags, QColor color) {
    // The light copy, one pixel down and to the right, must come first: the grey text then covers
    // it and leaves only a bright rim. The caller's colour is dropped here, so ForeColor has no
    // effect on a disabled control.
    if (!p.enabled) {
        p.painter.setPen(palette().light().color());
        p.painter.drawText(rect.translated(1, 1), flags, text);
        color = palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    p.painter.setPen(color);
    p.painter.drawText(rect, flags, text);
}

// For captions in which "&" marks the access key. Text that must show "&" as it stands goes to
// drawText directly.
void drawCaption(const Painting& p, const QRectF& rect, const QString& caption, int flags,
                 QColor fallback) {
    drawText(p, rect, caption, flags | Qt::TextShowMnemonic,
             colorProperty(p.control, "ForeColor", fallback));
}

void fillFace(const Painting& p, const QRect& rect, std::string_view property = "BackColor") {
    p.painter.fillRect(rect, colorProperty(p.control, property, palette().button().color()));
}

// A picture at the top left of area, cut off where area ends.
void drawPicture(const Painting& p, const QImage& picture, const QRect& area) {
    if (picture.isNull()) return;
    p.painter.save();
    // Intersecting keeps a clip the caller has already set, and save and restore stop this one
    // from cutting off what is drawn next.
    p.painter.setClipRect(area, Qt::IntersectClip);
    p.painter.drawImage(area.topLeft(), picture);
    p.painter.restore();
}

// The picture of a graphical button, check box or option button (Style 1): centred
// above the caption.
QRect drawButtonPicture(const Painting& p, const QRect& inside) {
    if (integer(p.control, "Style") != 1) return inside;
    QImage picture = p.picture("Picture");
    if (picture.isNull()) return inside;
    int captionHeight = p.text("Caption").isEmpty() ? 0 : p.painter.fontMetrics().height();
    // With inside 80 by 50 and a text height of 14, the picture is centred in the upper 80 by 36
    // and the caption gets the bottom 14 rows.
    QRect room = inside.adjusted(0, 0, 0, -captionHeight);
    QRect place(QPoint(0, 0), picture.size());
    place.moveCenter(room.center());
    p.painter.save();
    // Clipped to inside and not to room, so a tall picture may reach under the caption, which the
    // caller draws afterwards, but not over the bevel.
    p.painter.setClipRect(inside, Qt::IntersectClip);
    p.painter.drawImage(place.topLeft(), picture);
    p.painter.restore();
    return captionHeight ? inside.adjusted(0, inside.height() - captionHeight, 0, 0) : QRect();
}

void paintButton(const Painting& p) {
    fillFace(p, p.rect);
    drawBevel(p.painter, p.rect, true, 2);
    // The inset keeps picture and caption off the two-pixel bevel.
    QRect caption = drawButtonPicture(p, p.rect.adjusted(3, 2, -3, -2));
    drawCaption(p, caption, p.text("Caption"), Qt::AlignCenter | Qt::TextWordWrap,
                palette().buttonText().color());
}

void paintLabel(const Painting& p) {
    // With another BackStyle nothing is filled, and whatever lies beneath the label shows through.
    if (integer(p.control, "BackStyle", 1) == 1) fillFace(p, p.rect);
    QRect inside = p.rect;
    if (integer(p.control, "BorderStyle") == 1) {
        drawBevel(p.painter, p.rect, false, 1);
        inside = p.rect.adjusted(2, 1, -2, -1);
    }
    int flags = alignmentFlags(p.control) | Qt::AlignTop | Qt::TextWordWrap;
    // Without UseMnemonic an "&" is ordinary text, so this path avoids drawCaption, which would
    // turn it into an underline.
    if (!propertyOr(p.control, "UseMnemonic", Variant(true)).toBoolean()) {
        drawText(p, inside, p.text("Caption"), flags,
                 colorProperty(p.control, "ForeColor", palette().windowText().color()));
        return;
    }
    drawCaption(p, inside, p.text("Caption"), flags, palette().windowText().color());
}

void paintSunkenBox(const Painting& p) {
    p.painter.fillRect(p.rect, colorProperty(p.control, "BackColor", palette().base().color()));
    if (integer(p.control, "BorderStyle", 1) == 1) drawBevel(p.painter, p.rect, false, 2);
}

void paintTextBox(const Painting& p) {
    paintSunkenBox(p);
    bool multiLine = propertyOr(p.control, "MultiLine", Variant(false)).toBoolean();
    // Several lines start at the top and wrap; a single line is centred vertically and does not
    // wrap.
    int flags = alignmentFlags(p.control) |
                (multiLine ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter);
    QString shown = p.text("Text");
    // A single line shows the text up to its first line break.
    if (!multiLine) shown = shown.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0);
    drawText(p, p.rect.adjusted(4, 2, -4, -2), shown, flags,
             colorProperty(p.control, "ForeColor", palette().text().color()));
}

void paintFrame(const Painting& p) {
    fillFace(p, p.rect);
    QString caption = p.text("Caption");
    // These are the metrics of the control's own font, which paintControl has already set on the
    // painter.
    QFontMetrics metrics = p.painter.fontMetrics();
    // The top edge lies half a text line down, so that it runs through the middle of the caption.
    QRect edge = p.rect.adjusted(0, metrics.height() / 2, -1, -1);
    if (integer(p.control, "BorderStyle", 1) == 1) {
        p.painter.setPen(palette().mid().color());
        p.painter.drawRect(edge);
        // A light rectangle one pixel further down and right makes the line look etched into the
        // face.
        p.painter.setPen(palette().light().color());
        p.painter.drawRect(edge.translated(1, 1));
    }
    if (caption.isEmpty()) return;
    QRect label(p.rect.left() + 8, p.rect.top(), metrics.horizontalAdvance(caption) + 4,
                metrics.height());
    // Wipes out the stretch of border behind the caption, so it must follow the border and precede
    // the text. The label is four pixels wider than the text, which leaves a small gap at both
    // ends.
    fillFace(p, label);
    drawCaption(p, label, caption, Qt::AlignCenter, palette().windowText().color());
}

void paintPicture(const Painting& p) {
    p.painter.fillRect(p.rect, colorProperty(p.control, "BackColor", palette().base().color()));
    // Serves both as the border's width, by which the picture is inset, and as its kind: 0 means
    // none, kPictureBorder3D a bevel, anything else a plain line.
    int border = model::pictureBorder(p.control);
    drawPicture(p, p.picture("Picture"), p.rect.adjusted(border, border, -border, -border));
    if (border == 0) return;
    if (border == model::kPictureBorder3D) {
        drawBevel(p.painter, p.rect, false, 2);
    } else {
        p.painter.setPen(palette().windowText().color());
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so one is taken off to stay inside the control.
        p.painter.drawRect(p.rect.adjusted(0, 0, -1, -1));
    }
}

// Places the mark at the left, or at the right for Alignment 1, centred vertically. In a control
// 17 pixels high the centre row is 8, so the box takes rows 2 to 14.
QRect markBox(DesignerControl& control, const QRect& rect) {
    bool right = integer(control, "Alignment") == 1;
    int x = right ? rect.right() - kCheckBoxSize : rect.left();
    return QRect(x, rect.center().y() - kCheckBoxSize / 2, kCheckBoxSize, kCheckBoxSize);
}

void paintMarkCaption(const Painting& p) {
    bool right = integer(p.control, "Alignment") == 1;
    // Four pixels separate mark and caption. The text is aligned left on either side of the mark.
    QRect label = right ? p.rect.adjusted(0, 0, -kCheckBoxSize - 4, 0)
                        : p.rect.adjusted(kCheckBoxSize + 4, 0, 0, 0);
    drawCaption(p, label, p.text("Caption"), Qt::AlignLeft | Qt::AlignVCenter,
                palette().windowText().color());
}

// A check box or option button drawn as a button (Style 1): raised, sunken when set.
bool paintGraphicalMark(const Painting& p, bool set) {
    // False means that nothing was painted and the caller must draw the ordinary mark; after true
    // the control is complete.
    if (integer(p.control, "Style") != 1) return false;
    fillFace(p, p.rect);
    drawBevel(p.painter, p.rect, !set, 2);
    QRect caption = drawButtonPicture(p, p.rect.adjusted(3, 2, -3, -2));
    drawCaption(p, caption, p.text("Caption"), Qt::AlignCenter | Qt::TextWordWrap,
                palette().buttonText().color());
    return true;
}

void paintCheckBox(const Painting& p) {
    int value = integer(p.control, "Value");
    if (paintGraphicalMark(p, value != 0)) return;
    fillFace(p, p.rect);
    QRect box = markBox(p.control, p.rect);
    // Value 2 is the greyed state. It still gets a tick, but in the muted colours that a disabled
    // box has too.
    bool greyed = value == 2 || !p.enabled;
    p.painter.fillRect(box, greyed ? palette().button().color() : palette().base().color());
    drawBevel(p.painter, box, false, 2);
    if (value != 0) {
        QPainterPath tick;
        // In a box at 0,0 the tick runs from (3,6) down to (5,9) and up to (9,3), clear of the
        // two-pixel bevel.
        tick.moveTo(box.left() + 3, box.center().y());
        tick.lineTo(box.left() + 5, box.bottom() - 3);
        tick.lineTo(box.right() - 3, box.top() + 3);
        p.painter.setPen(QPen(greyed ? palette().mid().color() : palette().text().color(), 2));
        p.painter.drawPath(tick);
    }
    paintMarkCaption(p);
}

void paintOptionButton(const Painting& p) {
    bool set = propertyOr(p.control, "Value", Variant(false)).toBoolean();
    if (paintGraphicalMark(p, set)) return;
    fillFace(p, p.rect);
    // One pixel less in each direction, because the outline of the circle adds it back; the mark
    // then fills the same 13 pixels as a check box.
    QRect box = markBox(p.control, p.rect).adjusted(0, 0, -1, -1);
    p.painter.save();
    p.painter.setRenderHint(QPainter::Antialiasing);
    p.painter.setPen(palette().dark().color());
    p.painter.setBrush(p.enabled ? palette().base() : palette().button());
    p.painter.drawEllipse(box);
    if (set) {
        p.painter.setBrush(p.enabled ? palette().text() : palette().mid());
        // Without an outline the dot keeps its small size; the dark pen of the ring would widen
        // it.
        p.painter.setPen(Qt::NoPen);
        p.painter.drawEllipse(box.adjusted(4, 4, -4, -4));
    }
    p.painter.restore();
    paintMarkCaption(p);
}

// An arrow glyph pointing down, up, left or right inside box.
void drawArrow(QPainter& painter, const QRect& box, Qt::ArrowType direction) {
    QPointF c = QRectF(box).center();
    QPolygonF arrow;
    // Half the length of the arrow's base; its height is k as well. In a 16 by 20 box at 0,0 the
    // down arrow has its corners at (4.5,8.25), (11.5,8.25) and (8,11.75).
    constexpr double k = 3.5;
    switch (direction) {
        case Qt::UpArrow:
            arrow << QPointF(c.x() - k, c.y() + k / 2) << QPointF(c.x() + k, c.y() + k / 2)
                  << QPointF(c.x(), c.y() - k / 2);
            break;
        case Qt::LeftArrow:
            arrow << QPointF(c.x() + k / 2, c.y() - k) << QPointF(c.x() + k / 2, c.y() + k)
                  << QPointF(c.x() - k / 2, c.y());
            break;
        case Qt::RightArrow:
            arrow << QPointF(c.x() - k / 2, c.y() - k) << QPointF(c.x() - k / 2, c.y() + k)
                  << QPointF(c.x() + k / 2, c.y());
            break;
        // Down, and also any direction not named above.
        default:
            arrow << QPointF(c.x() - k, c.y() - k / 2) << QPointF(c.x() + k, c.y() - k / 2)
                  << QPointF(c.x(), c.y() + k / 2);
            break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().buttonText());
    painter.drawPolygon(arrow);
    painter.restore();
}

void drawArrowButton(QPainter& painter, const QRect& box, Qt::ArrowType direction) {
    painter.fillRect(box, palette().button());
    drawBevel(painter, box, true, 2);
    drawArrow(painter, box, direction);
}

// A list box shows its items, one a line, as far as they fit; without items, its name.
void paintListBox(const Painting& p, const QStringList& items) {
    p.painter.fillRect(p.rect, colorProperty(p.control, "BackColor", palette().base().color()));
    drawBevel(p.painter, p.rect, false, 2);
    QRect inside = p.rect.adjusted(4, 3, -4, -3);
    int lineHeight = p.painter.fontMetrics().height();
    QColor color = colorProperty(p.control, "ForeColor", palette().text().color());
    p.painter.save();
    p.painter.setClipRect(inside, Qt::IntersectClip);
    // A line is drawn as long as its top lies inside. With 40 pixels of height and lines of 13,
    // the tops 0, 13, 26 and 39 pass, and the clip cuts off the fourth line.
    for (int i = 0; i < items.size() && i * lineHeight < inside.height(); ++i) {
        drawText(p, QRect(inside.left(), inside.top() + i * lineHeight, inside.width(), lineHeight),
                 items[i], Qt::AlignLeft | Qt::AlignVCenter, color);
    }
    p.painter.restore();
}

void paintComboBox(const Painting& p, const QString& shown) {
    p.painter.fillRect(p.rect, colorProperty(p.control, "BackColor", palette().base().color()));
    drawBevel(p.painter, p.rect, false, 2);
    // Leaves two pixels for the bevel at the top and right. In a control 100 wide the button takes
    // columns 82 to 97. The height stops at 20, so in a tall combo box the button stays at the
    // top.
    QRect button(p.rect.right() - 1 - kDropButtonWidth, p.rect.top() + 2, kDropButtonWidth,
                 std::min(p.rect.height() - 4, 20));
    drawArrowButton(p.painter, button, Qt::DownArrow);
    // As high as the button, so that the text stays level with it; it ends two pixels before the
    // button.
    QRect field(p.rect.left() + 4, p.rect.top() + 2, button.left() - p.rect.left() - 6,
                button.height());
    drawText(p, field, shown, Qt::AlignLeft | Qt::AlignVCenter,
             colorProperty(p.control, "ForeColor", palette().text().color()));
}

// Works from the rectangle alone and reads no property, so the thumb rests against the first arrow
// whatever the control's Value.
void paintScrollBar(QPainter& painter, const QRect& rect, bool horizontal) {
    painter.fillRect(rect, palette().midlight());
    int size = horizontal ? std::min(kScrollArrowSize, rect.height())
                          : std::min(kScrollArrowSize, rect.width());
    if (horizontal) {
        QRect first(rect.left(), rect.top(), size, rect.height());
        // right() is the last column inside, hence the added one: in a bar 100 wide with arrows of
        // 16, the second arrow starts at 84 and ends at the edge.
        QRect last(rect.right() + 1 - size, rect.top(), size, rect.height());
        drawArrowButton(painter, first, Qt::LeftArrow);
        drawArrowButton(painter, last, Qt::RightArrow);
        QRect thumb(first.right() + 1, rect.top(), size, rect.height());
        painter.fillRect(thumb, palette().button());
        drawBevel(painter, thumb, true, 2);
    } else {
        QRect first(rect.left(), rect.top(), rect.width(), size);
        QRect last(rect.left(), rect.bottom() + 1 - size, rect.width(), size);
        drawArrowButton(painter, first, Qt::UpArrow);
        drawArrowButton(painter, last, Qt::DownArrow);
        QRect thumb(rect.left(), first.bottom() + 1, rect.width(), size);
        painter.fillRect(thumb, palette().button());
        drawBevel(painter, thumb, true, 2);
    }
}

void paintTimer(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, palette().button());
    drawBevel(painter, rect, true, 2);
    // Leaves room for the bevel and a margin around a clock face, whose two hands point straight
    // up and to the right.
    QRectF dial = QRectF(rect).adjusted(6, 6, -6, -6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().buttonText().color(), 1.5));
    painter.setBrush(palette().base());
    painter.drawEllipse(dial);
    QPointF c = dial.center();
    painter.drawLine(c, QPointF(c.x(), dial.top() + 3));
    painter.drawLine(c, QPointF(dial.right() - 4, c.y()));
    painter.restore();
}

Qt::PenStyle penStyle(int borderStyle) {
    switch (borderStyle) {
        case 0:
            return Qt::NoPen;
        case 2:
            return Qt::DashLine;
        case 3:
            return Qt::DotLine;
        case 4:
            return Qt::DashDotLine;
        case 5:
            return Qt::DashDotDotLine;
        // Solid for 1 and for any value without a case of its own.
        default:
            return Qt::SolidLine;
    }
}

QPen outlinePen(DesignerControl& control) {
    QPen pen(colorProperty(control, "BorderColor", palette().windowText().color()));
    // A width of 0 would give Qt's cosmetic pen, which ignores scaling, and a negative one is not
    // valid, so both become 1.
    pen.setWidth(std::max(1, integer(control, "BorderWidth", 1)));
    pen.setStyle(penStyle(integer(control, "BorderStyle", 1)));
    // Keeps the corners of a thick rectangle sharp; Qt would bevel them by default.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

Qt::BrushStyle fillPattern(int fillStyle) {
    switch (fillStyle) {
        case 0:
            return Qt::SolidPattern;
        case 2:
            return Qt::HorPattern;
        case 3:
            return Qt::VerPattern;
        case 4:
            return Qt::BDiagPattern;
        case 5:
            return Qt::FDiagPattern;
        case 6:
            return Qt::CrossPattern;
        case 7:
            return Qt::DiagCrossPattern;
        // No fill for 1 and for unknown values; paintShape then leaves out the fill step.
        default:
            return Qt::NoBrush;
    }
}

void paintShape(QPainter& painter, DesignerControl& control, const QRect& rect) {
    int shape = integer(control, "Shape");
    // Half a pixel inward puts the middle of a one-pixel outline on pixel centres, so the whole
    // line falls inside the rectangle.
    QRectF area = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // The odd shapes 1, 3 and 5 are the equal-sided forms of 0, 2 and 4: square, circle and
    // rounded square.
    bool square = shape == 1 || shape == 3 || shape == 5;
    if (square) {
        double side = std::min(area.width(), area.height());
        // Centred on the old area: 100 by 60 pixels give an area of 99 by 59, so the square is 59
        // wide and runs from x 20.5 to 79.5.
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    if (shape == 2 || shape == 3) {
        path.addEllipse(area);
    } else if (shape == 4 || shape == 5) {
        double radius = std::min(area.width(), area.height()) / 6;
        path.addRoundedRect(area, radius, radius);
    } else {
        path.addRect(area);
    }
    painter.save();
    // Rectangles and squares are drawn without smoothing to keep their straight edges crisp;
    // curves need it.
    painter.setRenderHint(QPainter::Antialiasing, shape >= 2);
    // The background goes first, because a hatched fill leaves it visible between its lines. The
    // outline comes last and covers the edges of both.
    if (integer(control, "BackStyle") == 1) {
        painter.fillPath(path, colorProperty(control, "BackColor", palette().base().color()));
    }
    Qt::BrushStyle pattern = fillPattern(integer(control, "FillStyle", 1));
    if (pattern != Qt::NoBrush) {
        painter.fillPath(path, QBrush(colorProperty(control, "FillColor", Qt::black), pattern));
    }
    painter.strokePath(path, outlinePen(control));
    painter.restore();
}

void paintLine(QPainter& painter, DesignerControl& control) {
    painter.save();
    painter.setPen(outlinePen(control));
    // The ends come from the control and not from its rectangle, which could not tell which way
    // the line slopes.
    painter.drawLine(lineEnds(control));
    painter.restore();
}

// An image shows its picture, stretched to its size when Stretch is set; without
// one, a dashed outline marks its place.
void paintImage(const Painting& p) {
    QImage picture = p.picture("Picture");
    bool bordered = integer(p.control, "BorderStyle") == 1;
    if (!picture.isNull()) {
        if (propertyOr(p.control, "Stretch", Variant(false)).toBoolean()) {
            // Scales width and height separately, so the picture fills the rectangle and may lose
            // its proportions.
            p.painter.drawImage(p.rect, picture);
        } else {
            drawPicture(p, picture, p.rect);
        }
        // A picture without a border is complete here. Below, a border gives a solid outline, and
        // a missing picture without a border a dashed one.
        if (!bordered) return;
    }
    QPen dashed(palette().dark().color());
    dashed.setStyle(Qt::DashLine);
    p.painter.setPen(bordered ? QPen(palette().windowText().color()) : dashed);
    // drawRect also fills with the current brush, which would paint over the picture.
    p.painter.setBrush(Qt::NoBrush);
    p.painter.drawRect(p.rect.adjusted(0, 0, -1, -1));
}

void paintData(const Painting& p) {
    const QRect& rect = p.rect;
    p.painter.fillRect(rect, colorProperty(p.control, "BackColor", palette().base().color()));
    drawBevel(p.painter, rect, true, 1);
    int size = std::min(rect.height(), 2 * kScrollArrowSize);
    // The arrow width follows the height up to a limit: 20 pixels of height give 14, and 32 or
    // more give 20.
    QRect first(rect.left(), rect.top(), size / 2 + 4, rect.height());
    QRect last(rect.right() + 1 - first.width(), rect.top(), first.width(), rect.height());
    drawArrowButton(p.painter, first, Qt::LeftArrow);
    drawArrowButton(p.painter, last, Qt::RightArrow);
    drawText(p,
             QRect(first.right() + 4, rect.top(), last.left() - first.right() - 8, rect.height()),
             p.text("Caption"), Qt::AlignLeft | Qt::AlignVCenter,
             colorProperty(p.control, "ForeColor", palette().text().color()));
}

// A control the designer knows nothing of: a box with its name.
void paintLabelledBox(QPainter& painter, DesignerControl& control, const QRect& rect) {
    painter.fillRect(rect, palette().button());
    drawBevel(painter, rect, true, 1);
    painter.setPen(palette().buttonText().color());
    painter.drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     nameOf(control));
}

// The font of the control's Font group, or the IDE's default font.
QFont controlFont(const DesignerControl& control) {
    QFont font = QApplication::font();
    // Default size in pixels; a Size line in the Font group replaces it with a size in points.
    font.setPixelSize(11);
    for (const auto& item : control.items()) {
        const auto* group = std::get_if<DesignerControl::VerbatimLines>(&item);
        // Other items and other groups are passed over. The group's name is compared without
        // regard to case.
        if (!group || !vb::Equals(group->name, "Font", vb::Compare::Text)) continue;
        for (const model::TextLine& line : group->lines) {
            auto equals = line.text.find('=');
            // A line without "=" holds no setting.
            if (equals == std::string::npos) continue;
            std::string key = vb::Trim(line.text.substr(0, equals));
            std::string value = vb::Trim(line.text.substr(equals + 1));
            // Qt accepts only point sizes above zero, so a missing or bad number ends up as 1.
            if (key == "Size") font.setPointSizeF(std::max(1.0, vb::Val(value)));
            // Weight is a number, with 400 for normal and 700 for bold text; from 600 on it counts
            // as bold.
            if (key == "Weight") font.setBold(vb::Val(value) >= 600);
            // Flags are stored as numbers, and VB writes True as -1, so anything but 0 switches
            // the style on.
            if (key == "Italic") font.setItalic(vb::Val(value) != 0);
            if (key == "Underline") font.setUnderline(vb::Val(value) != 0);
            if (key == "Strikethrough") font.setStrikeOut(vb::Val(value) != 0);
        }
    }
    return font;
}

}  // namespace

QColor colorProperty(DesignerControl& control, std::string_view name, QColor fallback) {
    // An empty Variant marks the property as absent, which keeps it apart from a stored 0, the
    // colour black.
    Variant value = propertyOr(control, name, Variant());
    if (value.isEmpty()) return fallback;
    try {
        return runtime::toQColor(value.toLong());
    } catch (const runtime::VbError&) {
        return fallback;
    }
}

// Light comes from the top left: a raised edge is bright there and dark at the bottom right, a
// sunken one the other way round. Depth 1 draws the outer ring, any greater depth adds one inner
// ring. The painter's pen is left changed, so callers set their own before drawing on.
void drawBevel(QPainter& painter, const QRect& rect, bool raised, int depth) {
    QPalette colors = palette();
    QColor outerLight = raised ? colors.light().color() : colors.mid().color();
    QColor outerDark = raised ? colors.shadow().color() : colors.light().color();
    QColor innerLight = raised ? colors.midlight().color() : colors.shadow().color();
    QColor innerDark = raised ? colors.mid().color() : colors.midlight().color();
    auto edge = [&](const QRect& r, QColor light, QColor dark) {
        painter.setPen(light);
        // The light lines stop one pixel short, which leaves the top right and bottom left corners
        // to the dark lines.
        painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    edge(rect, outerLight, outerDark);
    if (depth > 1) edge(rect.adjusted(1, 1, -1, -1), innerLight, innerDark);
}

void paintControl(QPainter& painter, DesignerControl& control, const QRectF& area,
                  FormResources& resources) {
    // The smallest whole-pixel rectangle that holds area: a span from 10.4 to 50.2 becomes 10 to
    // 51.
    QRect rect = area.toAlignedRect();
    // Pairs with the restore at the end and undoes font, pen and brush, so the next control starts
    // from the caller's state. A return added in between would leave the painter's stack
    // unbalanced.
    painter.save();
    painter.setFont(controlFont(control));
    Painting p{painter, control, rect, resources,
               propertyOr(control, "Enabled", Variant(true)).toBoolean()};
    std::string_view kind = classOf(control);
    // Names are compared exactly, case included. A new class needs a branch here, or it ends up as
    // a labelled box.
    if (kind == "CommandButton") {
        paintButton(p);
    } else if (kind == "Label") {
        paintLabel(p);
    } else if (kind == "TextBox") {
        paintTextBox(p);
    } else if (kind == "Frame") {
        paintFrame(p);
    } else if (kind == "PictureBox") {
        paintPicture(p);
    } else if (kind == "CheckBox") {
        paintCheckBox(p);
    } else if (kind == "OptionButton") {
        paintOptionButton(p);
    } else if (kind == "ListBox") {
        QStringList items = resources.list(control, "List");
        // The name is put in here, since paintListBox draws just the items it is given.
        paintListBox(p, items.isEmpty() ? QStringList{nameOf(control)} : items);
    } else if (kind == "FileListBox") {
        paintListBox(p, {});
    } else if (kind == "DirListBox") {
        // Folder and drive lists show a fixed text, so drawing a form never has to read the disk.
        paintListBox(p, {QStringLiteral("C:\\")});
    } else if (kind == "ComboBox") {
        // Style 2 is the drop-down list without free entry, which shows the control's name in
        // place of a text.
        paintComboBox(p, integer(control, "Style") == 2 ? nameOf(control) : p.text("Text"));
    } else if (kind == "DriveListBox") {
        paintComboBox(p, QStringLiteral("c: []"));
    } else if (kind == "HScrollBar" || kind == "VScrollBar") {
        paintScrollBar(painter, rect, kind == "HScrollBar");
    } else if (kind == "Timer") {
        paintTimer(painter, rect);
    } else if (kind == "Shape") {
        paintShape(painter, control, rect);
    } else if (kind == "Line") {
        paintLine(painter, control);
    } else if (kind == "Image") {
        paintImage(p);
    } else if (kind == "Data") {
        paintData(p);
    } else {
        paintLabelledBox(painter, control, rect);
    }
    painter.restore();
}

}  // namespace vbide::gui
