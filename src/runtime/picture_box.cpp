/*
 * Keeps a drawing in an image of its own and copies it to the screen at each paint, so that what
 * was drawn outlives repaints.
 */
#include "runtime/picture_box.h"

#include <QPainter>

namespace runtime {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QImage& PictureBox::picture() {
    // At least 1 by 1, since a painter cannot work on an empty image.
    QSize inner = contentsRect().size().expandedTo(QSize(1, 1));
    if (picture_.size() != inner) {
        // A changed size gets a new image with the old drawing at its top left; shrinking cuts off
        // what lies outside for good.
        QImage grown(inner, QImage::Format_ARGB32_Premultiplied);
        grown.fill(palette().color(backgroundRole()));
        QPainter(&grown).drawImage(0, 0, picture_);
        picture_ = grown;
    }
    return picture_;
}

void PictureBox::cls() {
    picture().fill(palette().color(backgroundRole()));
    update();
}

QColor PictureBox::foreColor() const {
    return palette().color(QPalette::WindowText);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), picture());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    picture();
}

}  // namespace runtime
