#pragma once

// The print engine's preview area: the page the engine's preview page says, drawn at
// the engine's zoom (100 % shows the page in its size, 15 twips to a pixel) on a grey
// ground, scrolled where it is larger than the area. Each page is drawn from the laid-out
// document when it is shown; no page is kept.

#include <QAbstractScrollArea>

namespace runtime {

class PrintEngine;

class PagePreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PagePreview(PrintEngine& engine, QWidget* parent = nullptr);

    PrintEngine& engine() const { return engine_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Pixels per twip at the engine's zoom.
    double scale() const;
    QSize pageSizePixels() const;
    void updateScrollBars();

    PrintEngine& engine_;
};

}  // namespace runtime
