/*
 * Draws one laid-out page on a QPainter whose unit is the twip. Positions come from the layout, so
 * nothing wraps or moves here; measuring is left to tabs and to the centre and right parts of
 * running texts. Painting order decides what covers what: shapes under the text, header, text,
 * shapes over it, border, footer. The helpers share the painter's pen, brush and font and leave
 * them changed, so each step sets what it needs, and paintPage saves and restores the painter
 * around them all.
 */
#include "runtime/print/page_painter.h"

#include <QPainter>

#include "runtime/vb_qcolor.h"

namespace runtime::printing {

namespace {

constexpr double kFramePad = 72;  // between the body and the page border
// In twips, one pixel in the preview at 100 percent.
constexpr double kBorderWidth = 15;

// Paints in list order, so a later shape covers an earlier one where they overlap.
void paintShapes(QPainter& painter, const PrintDocument& document,
                 const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes) {
        QColor color = toQColor(shape.color);
        switch (shape.kind) {
            case ShapeKind::Fill:
                painter.fillRect(shape.rect, color);
                break;
            case ShapeKind::Picture:
                painter.drawImage(shape.rect, document.pictures[shape.picture]);
                break;
            case ShapeKind::Line:
                painter.setPen(QPen(color, shape.penWidth));
                painter.drawLine(shape.rect.topLeft(), shape.rect.bottomRight());
                break;
            case ShapeKind::Frame:
                painter.setPen(QPen(color, shape.penWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(shape.rect);
                break;
        }
    }
}

void setStyle(QPainter& painter, const TextStyle& style) {
    painter.setFont(style.qfont());
    painter.setPen(toQColor(style.color()));
}

// Text with tabs is drawn piece by piece, each piece where the layout put it.
void paintItem(QPainter& painter, const PrintDocument& document, const Page& page,
               const TextItem& item) {
    QStringView text = QStringView(document.text).mid(item.begin, item.length);
    if (!text.contains(QChar('\t'))) {
        painter.drawText(QPointF(item.x, item.baseline), text.toString());
        return;
    }
    const TextStyle& style = document.styles[item.style];
    // x is kept relative to the column's left edge, because the tab advance depends on the
    // position within the column; the origin is added back only for drawing.
    double origin = page.frame.columnLeft(item.column);
    double x = item.x - origin;
    qsizetype start = 0;
    // Runs one step past the end so that the last piece, which no tab follows, is drawn too:
    // "a<tab>b" has size 3, and i = 3 draws "b".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QChar('\t')) continue;
        QStringView piece = text.mid(start, i - start);
        if (!piece.isEmpty())
            painter.drawText(QPointF(origin + x, item.baseline), piece.toString());
        // An empty piece, as between two tabs, is not drawn, but its tab still moves x on.
        x += style.width(piece, x);
        if (i < text.size()) x += style.tabAdvance(x);
        start = i + 1;
    }
}

void paintBorder(QPainter& painter, const PageFrame& frame) {
    QRectF box = frame.body.adjusted(-kFramePad, -kFramePad, kFramePad, kFramePad);
    painter.setPen(QPen(Qt::black, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    BorderLines lines = borderLines(frame.border);
    if (lines.top) painter.drawLine(box.topLeft(), box.topRight());
    if (lines.bottom) painter.drawLine(box.bottomLeft(), box.bottomRight());
    if (lines.sides) {
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.drawLine(box.topRight(), box.bottomRight());
    }
    if (lines.inner) {
        for (int c = 1; c < frame.columns; ++c) {
            // The middle of the gap to the left of column c. Three columns give lines at c = 1 and
            // c = 2; a single column gives none.
            double x = frame.columnLeft(c) - frame.columnGap / 2;
            painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
    }
}

// The left part starts at the body's left edge, the centre part is centred on the body and the
// right part ends at its right edge. The parts are placed independently and do not make room for
// each other.
void paintRunningText(QPainter& painter, const PrintDocument& document, const PageFrame& frame,
                      int index, double baseline, int pageNumber) {
    if (index == kNoRunningText) return;
    const RunningText& running = document.runningTexts[static_cast<std::size_t>(index)];
    const TextStyle& style = document.styles[running.style];
    setStyle(painter, style);
    RunningParts parts = runningParts(running.text, pageNumber);
    const QRectF& body = frame.body;
    if (!parts.left.isEmpty()) painter.drawText(QPointF(body.left(), baseline), parts.left);
    if (!parts.centre.isEmpty()) {
        double width = style.width(parts.centre, 0);
        painter.drawText(QPointF(body.center().x() - width / 2, baseline), parts.centre);
    }
    if (!parts.right.isEmpty()) {
        double width = style.width(parts.right, 0);
        painter.drawText(QPointF(body.right() - width, baseline), parts.right);
    }
}

}  // namespace

RunningParts runningParts(const QString& text, int pageNumber) {
    // Numbered before splitting, so that "%d" works in each part; on a copy, because replace
    // changes the string in place. "Page %d" on page 3 has no bar and becomes the left part "Page
    // 3".
    QString numbered = QString(text).replace("%d", QString::number(pageNumber));
    QStringList parts = numbered.split('|');
    RunningParts result;
    if (parts.size() == 1) {
        result.left = parts[0];
        return result;
    }
    result.left = parts[0];
    result.centre = parts[1];
    // A fourth part or more stays with the right part, bars included.
    if (parts.size() > 2) result.right = parts.mid(2).join('|');
    return result;
}

void paintPage(QPainter& painter, const PrintDocument& document, int pageNumber) {
    // The number counts from 1 and must lie within the document's pages; PrintEngine::paintPage
    // checks it before calling.
    const Page& page = document.pages[static_cast<std::size_t>(pageNumber - 1)];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintShapes(painter, document, page.under);
    paintRunningText(painter, document, page.frame, page.frame.header, page.frame.headerBaseline,
                     pageNumber);
    // The header has left its own font and pen behind, so the first item must set its style; -1
    // equals no style index. After that the style is set only when it changes.
    int current = -1;
    for (const TextItem& item : page.texts) {
        if (item.style != current) {
            setStyle(painter, document.styles[item.style]);
            current = item.style;
        }
        paintItem(painter, document, page, item);
    }
    paintShapes(painter, document, page.over);
    paintBorder(painter, page.frame);
    paintRunningText(painter, document, page.frame, page.frame.footer, page.frame.footerBaseline,
                     pageNumber);
    painter.restore();
}

}  // namespace runtime::printing
