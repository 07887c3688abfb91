/*
 * Paints three 16-pixel icons in code, each on a transparent pixmap that starts with the same
 * small window frame and then gets its own detail on top.
 */
#include "vbide/gui/window_icons.h"

#include <QPainter>
#include <QPixmap>

namespace vbide::gui {

namespace {

constexpr int kSize = 16;

// A new pixmap's pixels are undefined until filled, so this must happen before a painter draws on
// it.
QPixmap blank() {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    return picture;
}

// A window with a blue caption bar, as every form starts.
void drawWindow(QPainter& painter, const QRect& frame) {
    painter.fillRect(frame, Qt::white);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 3), QColor(0x00, 0x00, 0x80));
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height;
    // the adjustment keeps the border inside the filled frame.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

}  // namespace

QIcon codeWindowIcon() {
    QPixmap picture = blank();
    QPainter painter(&picture);
    drawWindow(painter, QRect(1, 1, 14, 14));
    const QColor colors[] = {QColor(0x00, 0x00, 0x80), Qt::black, QColor(0x00, 0x80, 0x00)};
    for (int row = 0; row < 3; ++row) {
        painter.setPen(colors[row]);
        // Gives lines at y = 6, 9 and 12; the middle one starts at x = 5 instead of 3, like
        // indented code.
        painter.drawLine(3 + 2 * (row % 2), 6 + 3 * row, 12, 6 + 3 * row);
    }
    return QIcon(picture);
}

QIcon designerWindowIcon() {
    QPixmap picture = blank();
    QPainter painter(&picture);
    drawWindow(painter, QRect(1, 1, 14, 14));
    painter.fillRect(QRect(4, 7, 8, 4), QColor(0xC0, 0xC0, 0xC0));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // 7 by 3 outlines the same pixels that the 8 by 4 fill covers.
    painter.drawRect(QRect(4, 7, 7, 3));
    return QIcon(picture);
}

QIcon ideIcon() {
    QPixmap picture = blank();
    QPainter painter(&picture);
    drawWindow(painter, QRect(0, 2, 13, 12));
    // Switched on after the frame is drawn, so it affects the letters and not the frame's straight
    // edges.
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x00, 0x00, 0x80));
    painter.drawText(QRect(1, 5, 15, 10), Qt::AlignCenter, QStringLiteral("VB"));
    return QIcon(picture);
}

}  // namespace vbide::gui
