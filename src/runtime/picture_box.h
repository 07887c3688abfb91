#pragma once

// VB's picture box with persistent drawing (AutoRedraw): what is drawn into its picture
// stays until it is cleared, drawn in the box's font and fore colour, and comes back
// whenever the box is painted. Tag is VB's free text of a control.

#include <QFrame>
#include <QImage>
#include <string>

namespace runtime {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The persistent drawing: as large as the box's inner area, in its background colour.
    QImage& picture();
    // VB's Cls: the drawing is cleared to the background colour.
    void cls();
    // The colour text is drawn in (the palette's window text).
    QColor foreColor() const;

    std::string tag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
};

}  // namespace runtime
