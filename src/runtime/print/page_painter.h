#pragma once

#include <QString>

#include "runtime/print/page_content.h"

class QPainter;

namespace runtime::printing {

// A header or footer part by part ("left|centre|right"), with the page number for
// every "%d".
struct RunningParts {
    QString left;
    QString centre;
    QString right;
};
RunningParts runningParts(const QString& text, int pageNumber);

// Draws page number pageNumber (from 1) of the document on a painter that draws in
// twips from the sheet's top-left corner: its shading and pictures, its text, its
// lines, the page border, the header and the footer.
void paintPage(QPainter& painter, const PrintDocument& document, int pageNumber);

}  // namespace runtime::printing
