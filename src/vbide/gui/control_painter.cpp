#include "vbide/gui/control_painter.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "runtime/ansi.h"
#include "runtime/vb_color.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/gui/form_geometry.h"
#include "vbide/model/designer_control.h"

namespace vbide::gui {

using model::DesignerControl;
using runtime::Variant;

namespace {

constexpr int kCheckBoxSize = 13;
constexpr int kDropButtonWidth = 16;
constexpr int kScrollArrowSize = 16;

QPalette palette() {
    return QApplication::palette();
}

QString text(DesignerControl& control, std::string_view name) {
    return runtime::fromAnsi(propertyOr(control, name, Variant("")).toString());
}

int integer(DesignerControl& control, std::string_view name, int fallback = 0) {
    return propertyOr(control, name, Variant(static_cast<std::int32_t>(fallback))).toInteger();
}

QString nameOf(const DesignerControl& control) {
    return runtime::fromAnsi(control.name());
}

std::string_view classOf(const DesignerControl& control) {
    return control.controlClass() ? control.controlClass()->name : std::string_view();
}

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

void drawCaption(QPainter& painter, const QRectF& rect, const QString& caption, int flags,
                 QColor color) {
    painter.setPen(color);
    painter.drawText(rect, flags | Qt::TextShowMnemonic, caption);
}

void fillFace(QPainter& painter, DesignerControl& control, const QRect& rect,
              std::string_view property = "BackColor") {
    painter.fillRect(rect, colorProperty(control, property, palette().button().color()));
}

void paintButton(QPainter& painter, DesignerControl& control, const QRect& rect) {
    fillFace(painter, control, rect);
    drawBevel(painter, rect, true, 2);
    drawCaption(painter, rect.adjusted(3, 2, -3, -2), text(control, "Caption"),
                Qt::AlignCenter | Qt::TextWordWrap,
                colorProperty(control, "ForeColor", palette().buttonText().color()));
}

void paintLabel(QPainter& painter, DesignerControl& control, const QRect& rect) {
    if (integer(control, "BackStyle", 1) == 1) fillFace(painter, control, rect);
    QRect inside = rect;
    if (integer(control, "BorderStyle") == 1) {
        drawBevel(painter, rect, false, 1);
        inside = rect.adjusted(2, 1, -2, -1);
    }
    int flags = alignmentFlags(control) | Qt::AlignTop | Qt::TextWordWrap;
    if (!propertyOr(control, "UseMnemonic", Variant(true)).toBoolean()) {
        painter.setPen(colorProperty(control, "ForeColor", palette().windowText().color()));
        painter.drawText(inside, flags, text(control, "Caption"));
        return;
    }
    drawCaption(painter, inside, text(control, "Caption"), flags,
                colorProperty(control, "ForeColor", palette().windowText().color()));
}

void paintSunkenBox(QPainter& painter, DesignerControl& control, const QRect& rect) {
    painter.fillRect(rect, colorProperty(control, "BackColor", palette().base().color()));
    if (integer(control, "BorderStyle", 1) == 1) drawBevel(painter, rect, false, 2);
}

void paintTextBox(QPainter& painter, DesignerControl& control, const QRect& rect) {
    paintSunkenBox(painter, control, rect);
    bool multiLine = propertyOr(control, "MultiLine", Variant(false)).toBoolean();
    int flags =
        alignmentFlags(control) | (multiLine ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter);
    painter.setPen(colorProperty(control, "ForeColor", palette().text().color()));
    painter.drawText(rect.adjusted(4, 2, -4, -2), flags, text(control, "Text"));
}

void paintFrame(QPainter& painter, DesignerControl& control, const QRect& rect) {
    fillFace(painter, control, rect);
    QString caption = text(control, "Caption");
    int half = painter.fontMetrics().height() / 2;
    QRect edge = rect.adjusted(0, half, -1, -1);
    if (integer(control, "BorderStyle", 1) == 1) {
        painter.setPen(palette().mid().color());
        painter.drawRect(edge);
        painter.setPen(palette().light().color());
        painter.drawRect(edge.translated(1, 1));
    }
    if (caption.isEmpty()) return;
    QRect label(rect.left() + 8, rect.top(), painter.fontMetrics().horizontalAdvance(caption) + 4,
                painter.fontMetrics().height());
    fillFace(painter, control, label);
    drawCaption(painter, label, caption, Qt::AlignCenter,
                colorProperty(control, "ForeColor", palette().windowText().color()));
}

void paintPicture(QPainter& painter, DesignerControl& control, const QRect& rect) {
    painter.fillRect(rect, colorProperty(control, "BackColor", palette().base().color()));
    if (integer(control, "BorderStyle", 1) != 1) return;
    if (integer(control, "Appearance", 1) == 1) {
        drawBevel(painter, rect, false, 2);
    } else {
        painter.setPen(palette().windowText().color());
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

QRect markBox(DesignerControl& control, const QRect& rect) {
    bool right = integer(control, "Alignment") == 1;
    int x = right ? rect.right() - kCheckBoxSize : rect.left();
    return QRect(x, rect.center().y() - kCheckBoxSize / 2, kCheckBoxSize, kCheckBoxSize);
}

void paintMarkCaption(QPainter& painter, DesignerControl& control, const QRect& rect) {
    bool right = integer(control, "Alignment") == 1;
    QRect label = right ? rect.adjusted(0, 0, -kCheckBoxSize - 4, 0)
                        : rect.adjusted(kCheckBoxSize + 4, 0, 0, 0);
    drawCaption(painter, label, text(control, "Caption"), Qt::AlignLeft | Qt::AlignVCenter,
                colorProperty(control, "ForeColor", palette().windowText().color()));
}

void paintCheckBox(QPainter& painter, DesignerControl& control, const QRect& rect) {
    fillFace(painter, control, rect);
    QRect box = markBox(control, rect);
    int value = integer(control, "Value");
    painter.fillRect(box, value == 2 ? palette().button().color() : palette().base().color());
    drawBevel(painter, box, false, 2);
    if (value != 0) {
        QPainterPath tick;
        tick.moveTo(box.left() + 3, box.center().y());
        tick.lineTo(box.left() + 5, box.bottom() - 3);
        tick.lineTo(box.right() - 3, box.top() + 3);
        painter.setPen(QPen(value == 2 ? palette().mid().color() : palette().text().color(), 2));
        painter.drawPath(tick);
    }
    paintMarkCaption(painter, control, rect);
}

void paintOptionButton(QPainter& painter, DesignerControl& control, const QRect& rect) {
    fillFace(painter, control, rect);
    QRect box = markBox(control, rect).adjusted(0, 0, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().dark().color());
    painter.setBrush(palette().base());
    painter.drawEllipse(box);
    if (propertyOr(control, "Value", Variant(false)).toBoolean()) {
        painter.setBrush(palette().text());
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(box.adjusted(4, 4, -4, -4));
    }
    painter.restore();
    paintMarkCaption(painter, control, rect);
}

// An arrow glyph pointing down, up, left or right inside box.
void drawArrow(QPainter& painter, const QRect& box, Qt::ArrowType direction) {
    QPointF c = QRectF(box).center();
    QPolygonF arrow;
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

void paintListBox(QPainter& painter, DesignerControl& control, const QRect& rect,
                  const QString& firstItem) {
    painter.fillRect(rect, colorProperty(control, "BackColor", palette().base().color()));
    drawBevel(painter, rect, false, 2);
    painter.setPen(colorProperty(control, "ForeColor", palette().text().color()));
    painter.drawText(rect.adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop, firstItem);
}

void paintComboBox(QPainter& painter, DesignerControl& control, const QRect& rect,
                   const QString& shown) {
    painter.fillRect(rect, colorProperty(control, "BackColor", palette().base().color()));
    drawBevel(painter, rect, false, 2);
    QRect button(rect.right() - 1 - kDropButtonWidth, rect.top() + 2, kDropButtonWidth,
                 std::min(rect.height() - 4, 20));
    drawArrowButton(painter, button, Qt::DownArrow);
    painter.setPen(colorProperty(control, "ForeColor", palette().text().color()));
    QRect field(rect.left() + 4, rect.top() + 2, button.left() - rect.left() - 6, button.height());
    painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void paintScrollBar(QPainter& painter, const QRect& rect, bool horizontal) {
    painter.fillRect(rect, palette().midlight());
    int size = horizontal ? std::min(kScrollArrowSize, rect.height())
                          : std::min(kScrollArrowSize, rect.width());
    if (horizontal) {
        QRect first(rect.left(), rect.top(), size, rect.height());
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
        default:
            return Qt::SolidLine;
    }
}

QPen outlinePen(DesignerControl& control) {
    QPen pen(colorProperty(control, "BorderColor", palette().windowText().color()));
    pen.setWidth(std::max(1, integer(control, "BorderWidth", 1)));
    pen.setStyle(penStyle(integer(control, "BorderStyle", 1)));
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
        default:
            return Qt::NoBrush;
    }
}

void paintShape(QPainter& painter, DesignerControl& control, const QRect& rect) {
    int shape = integer(control, "Shape");
    QRectF area = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    bool square = shape == 1 || shape == 3 || shape == 5;
    if (square) {
        double side = std::min(area.width(), area.height());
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
    painter.setRenderHint(QPainter::Antialiasing, shape >= 2);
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
    painter.drawLine(lineEnds(control));
    painter.restore();
}

void paintImage(QPainter& painter, DesignerControl& control, const QRect& rect) {
    QPen dashed(palette().dark().color());
    dashed.setStyle(Qt::DashLine);
    painter.setPen(integer(control, "BorderStyle") == 1 ? QPen(palette().windowText().color())
                                                        : dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void paintData(QPainter& painter, DesignerControl& control, const QRect& rect) {
    painter.fillRect(rect, colorProperty(control, "BackColor", palette().base().color()));
    drawBevel(painter, rect, true, 1);
    int size = std::min(rect.height(), 2 * kScrollArrowSize);
    QRect first(rect.left(), rect.top(), size / 2 + 4, rect.height());
    QRect last(rect.right() + 1 - first.width(), rect.top(), first.width(), rect.height());
    drawArrowButton(painter, first, Qt::LeftArrow);
    drawArrowButton(painter, last, Qt::RightArrow);
    painter.setPen(colorProperty(control, "ForeColor", palette().text().color()));
    painter.drawText(
        QRect(first.right() + 4, rect.top(), last.left() - first.right() - 8, rect.height()),
        Qt::AlignLeft | Qt::AlignVCenter, text(control, "Caption"));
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
    font.setPixelSize(11);
    for (const auto& item : control.items()) {
        const auto* group = std::get_if<DesignerControl::VerbatimLines>(&item);
        if (!group || !vb::Equals(group->name, "Font", vb::Compare::Text)) continue;
        for (const model::TextLine& line : group->lines) {
            auto equals = line.text.find('=');
            if (equals == std::string::npos) continue;
            std::string key = vb::Trim(line.text.substr(0, equals));
            std::string value = vb::Trim(line.text.substr(equals + 1));
            if (key == "Size") font.setPointSizeF(std::max(1.0, vb::Val(value)));
            if (key == "Weight") font.setBold(vb::Val(value) >= 600);
            if (key == "Italic") font.setItalic(vb::Val(value) != 0);
            if (key == "Underline") font.setUnderline(vb::Val(value) != 0);
            if (key == "Strikethrough") font.setStrikeOut(vb::Val(value) != 0);
        }
    }
    return font;
}

}  // namespace

QColor colorProperty(DesignerControl& control, std::string_view name, QColor fallback) {
    Variant value = propertyOr(control, name, Variant());
    if (value.isEmpty()) return fallback;
    try {
        return runtime::toQColor(value.toLong());
    } catch (const runtime::VbError&) {
        return fallback;
    }
}

void drawBevel(QPainter& painter, const QRect& rect, bool raised, int depth) {
    QPalette colors = palette();
    QColor outerLight = raised ? colors.light().color() : colors.mid().color();
    QColor outerDark = raised ? colors.shadow().color() : colors.light().color();
    QColor innerLight = raised ? colors.midlight().color() : colors.shadow().color();
    QColor innerDark = raised ? colors.mid().color() : colors.midlight().color();
    auto edge = [&](const QRect& r, QColor light, QColor dark) {
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    edge(rect, outerLight, outerDark);
    if (depth > 1) edge(rect.adjusted(1, 1, -1, -1), innerLight, innerDark);
}

void paintControl(QPainter& painter, DesignerControl& control, const QRectF& area) {
    QRect rect = area.toAlignedRect();
    painter.save();
    painter.setFont(controlFont(control));
    std::string_view kind = classOf(control);
    if (kind == "CommandButton") {
        paintButton(painter, control, rect);
    } else if (kind == "Label") {
        paintLabel(painter, control, rect);
    } else if (kind == "TextBox") {
        paintTextBox(painter, control, rect);
    } else if (kind == "Frame") {
        paintFrame(painter, control, rect);
    } else if (kind == "PictureBox") {
        paintPicture(painter, control, rect);
    } else if (kind == "CheckBox") {
        paintCheckBox(painter, control, rect);
    } else if (kind == "OptionButton") {
        paintOptionButton(painter, control, rect);
    } else if (kind == "ListBox" || kind == "FileListBox") {
        paintListBox(painter, control, rect, kind == "ListBox" ? nameOf(control) : QString());
    } else if (kind == "DirListBox") {
        paintListBox(painter, control, rect, QStringLiteral("C:\\"));
    } else if (kind == "ComboBox") {
        QString shown = integer(control, "Style") == 2 ? nameOf(control) : text(control, "Text");
        paintComboBox(painter, control, rect, shown);
    } else if (kind == "DriveListBox") {
        paintComboBox(painter, control, rect, QStringLiteral("c: []"));
    } else if (kind == "HScrollBar" || kind == "VScrollBar") {
        paintScrollBar(painter, rect, kind == "HScrollBar");
    } else if (kind == "Timer") {
        paintTimer(painter, rect);
    } else if (kind == "Shape") {
        paintShape(painter, control, rect);
    } else if (kind == "Line") {
        paintLine(painter, control);
    } else if (kind == "Image") {
        paintImage(painter, control, rect);
    } else if (kind == "Data") {
        paintData(painter, control, rect);
    } else {
        paintLabelledBox(painter, control, rect);
    }
    painter.restore();
}

}  // namespace vbide::gui
