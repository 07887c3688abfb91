/*
 * Paints the wizard's pictures into pixmaps at run time with QPainter. wizardPicture scales its
 * shield and tick to the requested size, while gridPointer works in fixed coordinates on a
 * 32-pixel square and leaves its two signs to drawSign. QPixmap needs a running QGuiApplication,
 * so neither can be called before that exists.
 */
#include "errorkamro/kamro_error/wizard_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace errorkamro {

namespace {

constexpr int kPointerSize = 32;

// A minus, or with its upright bar a plus, outlined in black.
void drawSign(QPainter& painter, const QColor& color, bool plus) {
    QPainterPath sign;
    sign.addRect(4, 13, 24, 6);
    if (plus) {
        QPainterPath upright;
        upright.addRect(13, 4, 6, 24);
        // Uniting the bars gives one outline; drawn separately, their borders would cross in the
        // middle.
        sign = sign.united(upright);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color);
    painter.drawPath(sign);
}

}  // namespace

QPixmap wizardPicture(int width, int height) {
    QPixmap picture(width, height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0, 0, 128));
    sky.setColorAt(1, QColor(64, 128, 255));
    painter.fillRect(picture.rect(), sky);

    // Everything below is measured in w, so the shield keeps its shape. At 100 x 200, w is 70,
    // left 15, top 60 and the tip lies at 60 + 91 = 151; a height under 1.3 times the width cuts
    // the tip off.
    const double w = width * 0.7;
    const double left = (width - w) / 2;
    const double top = height * 0.3;
    QPainterPath shield;
    shield.moveTo(left, top);
    shield.lineTo(left + w, top);
    shield.lineTo(left + w, top + w * 0.6);
    shield.quadTo(left + w, top + w * 1.1, left + w / 2, top + w * 1.3);
    shield.quadTo(left, top + w * 1.1, left, top + w * 0.6);
    shield.closeSubpath();
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawPath(shield);

    QPainterPath tick;
    tick.moveTo(left + w * 0.22, top + w * 0.6);
    tick.lineTo(left + w * 0.45, top + w * 0.85);
    tick.lineTo(left + w * 0.8, top + w * 0.3);
    painter.setPen(QPen(QColor(0, 128, 0), w * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the grey brush would still be set and fill the area between the tick's ends.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return picture;
}

QPixmap gridPointer(int index) {
    QPixmap pointer(kPointerSize, kPointerSize);
    // A new pixmap's contents are undefined until filled.
    pointer.fill(Qt::transparent);
    QPainter painter(&pointer);
    switch (index) {
        case 1:
            drawSign(painter, Qt::red, true);
            break;
        case 2:
            drawSign(painter, Qt::blue, false);
            break;
        // Any index other than 1 or 2 ends up here.
        default: {
            painter.setPen(QPen(Qt::darkGray, 1));
            // Lines at y 16, 23, 30 and x 12, 21, 30 make a table of two by two cells.
            for (int y = 16; y <= 30; y += 7)
                painter.drawLine(12, y, 30, y);
            for (int x = 12; x <= 30; x += 9)
                painter.drawLine(x, 16, x, 30);
            QPolygon arrow({{0, 0}, {0, 16}, {4, 12}, {7, 19}, {10, 18}, {7, 11}, {12, 11}});
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            painter.drawPolygon(arrow);
        }
    }
    return pointer;
}

}  // namespace errorkamro
