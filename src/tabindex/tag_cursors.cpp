#include "tabindex/tag_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace tabindex {

namespace {

constexpr int kSize = 32;
constexpr int kCentre = 15;

// A cross with a ring round its centre, and the role's mark in the lower right.
QPixmap crossWithMark(const std::function<void(QPainter&)>& mark) {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QColor& colour : {QColor(Qt::white), QColor(Qt::black)}) {
        int width = colour == QColor(Qt::white) ? 3 : 1;
        painter.setPen(QPen(colour, width));
        painter.drawLine(kCentre, 2, kCentre, 12);
        painter.drawLine(kCentre, 18, kCentre, 28);
        painter.drawLine(2, kCentre, 12, kCentre);
        painter.drawLine(18, kCentre, 28, kCentre);
        painter.drawEllipse(QPoint(kCentre, kCentre), 3, 3);
    }
    painter.setPen(QPen(Qt::black, 2));
    mark(painter);
    return picture;
}

QPixmap pictureOf(TagCursor role) {
    switch (role) {
        case TagCursor::Maus0:
            return crossWithMark([](QPainter&) {});
        case TagCursor::Maus1:  // Shift: a value from the left end or the next value
            return crossWithMark([](QPainter& p) {
                p.drawLine(21, 21, 21, 30);
                p.drawLine(21, 21, 29, 21);
            });
        case TagCursor::Maus2:  // Ctrl on a Tab tag: the tab stop switches
            return crossWithMark([](QPainter& p) {
                p.drawLine(20, 21, 30, 21);
                p.drawLine(25, 21, 25, 30);
            });
        case TagCursor::Maus3:  // joins the array
            return crossWithMark([](QPainter& p) {
                p.drawLine(20, 25, 30, 25);
                p.drawLine(25, 20, 25, 30);
            });
        case TagCursor::Maus4:  // leaves the array
            return crossWithMark([](QPainter& p) { p.drawLine(20, 25, 30, 25); });
        case TagCursor::Maus5:  // not in any array
            return crossWithMark([](QPainter& p) {
                p.drawLine(21, 21, 29, 29);
                p.drawLine(21, 29, 29, 21);
            });
        case TagCursor::Image1:  // a member of another array
            return crossWithMark([](QPainter& p) { p.drawRect(21, 21, 8, 8); });
        case TagCursor::Default:
            break;
    }
    return {};
}

}  // namespace

QCursor tagCursorPicture(TagCursor role) {
    static std::array<QCursor, 7> pictures = [] {
        std::array<QCursor, 7> made;
        for (int i = 0; i < 7; ++i)
            made[static_cast<std::size_t>(i)] =
                QCursor(pictureOf(static_cast<TagCursor>(i)), kCentre, kCentre);
        return made;
    }();
    if (role == TagCursor::Default) return QCursor(Qt::ArrowCursor);
    return pictures[static_cast<std::size_t>(role)];
}

}  // namespace tabindex
