#pragma once

// A font and colour of printed text, measured in twips. Pages are laid out once in
// twips and drawn on any device at any scale, so the font is sized in twips (its pixel
// size) and measured without hinting: the widths the layout used are the widths drawn.

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/print/print_font.h"

namespace runtime::printing {

class TextStyle {
public:
    TextStyle(const PrintFont& font, std::int32_t color);

    const PrintFont& font() const { return font_; }
    std::int32_t color() const { return color_; }
    const QFont& qfont() const { return qfont_; }

    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    // From one baseline to the next.
    double lineSpacing() const { return lineSpacing_; }

    // The advance of one UTF-16 unit; a surrogate pair is measured on its first unit and
    // its second unit advances nothing.
    double advance(QStringView text, qsizetype index) const;
    // The advance of text that starts at x (twips from the left edge of its column,
    // where the tab stops are counted from).
    double width(QStringView text, double x) const;
    // The advance of a tab at x: to the next tab stop.
    double tabAdvance(double x) const;

private:
    PrintFont font_;
    std::int32_t color_;
    QFont qfont_;
    double ascent_ = 0;
    double descent_ = 0;
    double lineSpacing_ = 0;
    double tabStop_ = 0;
    // Advances measured so far: the first 256 code units in a table (negative = not yet
    // measured), the others by code unit.
    mutable std::array<float, 256> latinAdvances_;
    mutable std::unordered_map<char16_t, float> otherAdvances_;
};

// The styles of one document, each stored once and numbered.
class StyleTable {
public:
    // The number of the style, added when it is new.
    std::uint16_t styleOf(const PrintFont& font, std::int32_t color);
    const TextStyle& operator[](std::uint16_t index) const { return *styles_[index]; }

private:
    std::vector<std::unique_ptr<TextStyle>> styles_;
};

}  // namespace runtime::printing
