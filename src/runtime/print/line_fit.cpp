/*
 * Walks the text character by character, adding up advances until one would pass the right edge,
 * and remembers the place after the last blank as the point to break at.
 */
#include "runtime/print/line_fit.h"

namespace runtime::printing {

namespace {

// Rounding of the advances must not push a character that fits onto the next line.
constexpr double kTolerance = 0.01;

}  // namespace

LineFit fitLine(const TextStyle& style, QStringView text, qsizetype begin, qsizetype end, double x,
                double right, bool lineEmpty, BreakAt breakAt) {
    double pos = x;
    qsizetype afterBlank = begin;
    double widthAtBlank = 0;
    for (qsizetype i = begin; i < end;) {
        QChar c = text[i];
        qsizetype units =
            c.isHighSurrogate() && i + 1 < end && text[i + 1].isLowSurrogate() ? 2 : 1;
        double advance = c == QChar('\t') ? style.tabAdvance(pos) : style.advance(text, i);
        // Blanks are taken without a look at the edge, which is what lets them hang past it.
        if (c == QChar(' ')) {
            pos += advance;
            i += 1;
            afterBlank = i;
            widthAtBlank = pos - x;
            continue;
        }
        if (pos + advance > right + kTolerance) {
            if (breakAt == BreakAt::Words) {
                // With room for four equal characters, "ab cd" breaks here at 3, after the blank,
                // and "cd" goes to the next line.
                if (afterBlank > begin) return {afterBlank, widthAtBlank, true};
                if (!lineEmpty) return {begin, 0, true};
            }
            if (i == begin && lineEmpty) {
                i += units;
                pos += advance;
            }
            return {i, pos - x, true};
        }
        pos += advance;
        i += units;
    }
    return {end, pos - x, false};
}

}  // namespace runtime::printing
