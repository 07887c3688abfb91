#pragma once

// Where a line of text breaks.

#include <QStringView>

#include "runtime/print/text_style.h"

namespace runtime::printing {

struct LineFit {
    qsizetype end;  // the first character that is not on this line
    double width;   // the advance of the characters on this line
    bool broken;    // whether the text goes on on the next line
};

enum class BreakAt { Words, Characters };

// How much of text[begin, end) fits on a line that already reaches x and ends at right
// (twips from the left edge of the column, where the tab stops are counted from). With word breaks
// the line breaks after the last blank that fits, or, on a line that already holds text, before
// this text; else before the first character that does not fit. Blanks hang past the edge rather
// than start a line. A line that holds nothing yet takes at least one character, so that every text
// is placed; a surrogate pair is never parted (double-byte characters are single characters by the
// time text gets here).
LineFit fitLine(const TextStyle& style, QStringView text, qsizetype begin, qsizetype end, double x,
                double right, bool lineEmpty, BreakAt breakAt = BreakAt::Words);

}  // namespace runtime::printing
