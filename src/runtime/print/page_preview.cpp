/*
 * Shows the engine's current preview page as a scaled sheet with a shadow inside a scroll area.
 * The engine's previewChanged signal renews the scroll ranges and asks for a repaint, and a resize
 * renews the ranges too. Painting then takes zoom, page and paper size from the engine and the
 * offset from the scroll bars.
 */
#include "runtime/print/page_preview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "runtime/print/print_engine.h"

namespace runtime {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr int kMarginPixels = 8;
constexpr int kShadowPixels = 4;

}  // namespace

PagePreview::PagePreview(PrintEngine& engine, QWidget* parent)
    : QAbstractScrollArea(parent), engine_(engine) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    connect(&engine_, &PrintEngine::previewChanged, this, [this] {
        updateScrollBars();
        viewport()->update();
    });
}

// At 100 percent a paper 12240 twips wide takes 816 pixels, at 50 percent 408.
double PagePreview::scale() const {
    return engine_.zoom() / 100.0 / kTwipsPerPixel;
}

QSize PagePreview::pageSizePixels() const {
    QSizeF paper = engine_.paperSize() * scale();
    return {static_cast<int>(std::ceil(paper.width())),
            static_cast<int>(std::ceil(paper.height()))};
}

void PagePreview::updateScrollBars() {
    // The margin counts on both sides: a page of 816 pixels needs 832, so an area of 600 scrolls
    // from 0 to 232.
    QSize page = pageSizePixels() + QSize(2 * kMarginPixels, 2 * kMarginPixels);
    QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, page.height() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

void PagePreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PagePreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    QSize page = pageSizePixels();
    QSize area = viewport()->size();
    // Centred when page and margins fit, else moved by the scroll position. In the example of 832
    // in 600, the value 232 puts left at -224 and the page's right edge at 592, which leaves the
    // margin of 8.
    int left = page.width() + 2 * kMarginPixels < area.width()
                   ? (area.width() - page.width()) / 2
                   : kMarginPixels - horizontalScrollBar()->value();
    int top = page.height() + 2 * kMarginPixels < area.height()
                  ? (area.height() - page.height()) / 2
                  : kMarginPixels - verticalScrollBar()->value();
    QRect sheet(QPoint(left, top), page);
    painter.fillRect(sheet.translated(kShadowPixels, kShadowPixels), Qt::black);
    painter.fillRect(sheet, Qt::white);
    if (engine_.pageCount() == 0) return;
    // The clip is given in pixels, so it must be set before the painter is scaled to twips; the
    // translation is in pixels too and so precedes the scaling.
    painter.setClipRect(sheet);
    painter.translate(left, top);
    painter.scale(scale(), scale());
    engine_.paintPage(painter, engine_.previewPage());
}

}  // namespace runtime
