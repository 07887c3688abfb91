#pragma once

// A printed document as the layout leaves it: its text in one buffer, the styles the
// text is drawn in, and pages of placed items that point into the buffer. Drawing a
// page needs nothing else, so a page can be drawn again at any scale without laying
// anything out again.

#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "runtime/print/text_style.h"

namespace runtime::printing {

// A piece of text on a line, in one style.
struct TextItem {
    float x;  // twips from the sheet's left edge
    float baseline;
    std::uint32_t begin;  // the characters text[begin, begin + length) of the document
    std::uint32_t length;
    std::uint16_t style;
    std::uint8_t column;  // the page's text column, where the item's tab stops count from
};

enum class ShapeKind : std::uint8_t { Fill, Picture, Line, Frame };

struct Shape {
    ShapeKind kind;
    QRectF rect;  // a line runs from the top-left to the bottom-right corner
    std::int32_t color = 0;
    double penWidth = 0;
    std::uint32_t picture = 0;  // the picture's number, for a picture
};

// A header or footer: up to three parts separated by "|", "%d" for the page number.
struct RunningText {
    QString text;
    std::uint16_t style;
};

inline constexpr int kNoRunningText = -1;

// The lines a border style draws, for a page and for a table: 0 "None", 1 "Bottom",
// 2 "Top", 3 "Top & Bottom", 4 "Box", 5 "Columns" (the lines between columns),
// 6 "Columns, Top & Bottom", 7 "All" (a table also gets the lines between its rows).
struct BorderLines {
    bool top = false;
    bool bottom = false;
    bool sides = false;
    bool inner = false;
    bool rows = false;
};

constexpr BorderLines borderLines(int style) {
    switch (style) {
        case 1:
            return {false, true, false, false, false};
        case 2:
            return {true, false, false, false, false};
        case 3:
            return {true, true, false, false, false};
        case 4:
            return {true, true, true, false, false};
        case 5:
            return {false, false, false, true, false};
        case 6:
            return {true, true, false, true, false};
        case 7:
            return {true, true, true, true, true};
        default:
            return {};
    }
}

// Where a page's text goes, fixed when the page starts.
struct PageFrame {
    QRectF body;  // the area between the margins that text flows into
    int columns = 1;
    double columnGap = 0;
    int border = 0;  // the page border style
    int header = kNoRunningText;
    int footer = kNoRunningText;
    double headerBaseline = 0;
    double footerBaseline = 0;

    double columnWidth() const { return (body.width() - (columns - 1) * columnGap) / columns; }
    double columnLeft(int column) const {
        return body.left() + column * (columnWidth() + columnGap);
    }
};

struct Page {
    PageFrame frame;
    std::vector<Shape> under;  // shading and pictures, drawn before the text
    std::vector<TextItem> texts;
    std::vector<Shape> over;  // lines and frames, drawn after the text
};

struct PrintDocument {
    QString text;
    StyleTable styles;
    std::vector<Page> pages;
    std::vector<QImage> pictures;
    std::vector<RunningText> runningTexts;
    QSizeF paper;      // twips, turned as the document is printed
    QRectF printable;  // the part of the sheet the device prints on
};

}  // namespace runtime::printing
