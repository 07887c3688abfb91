/*
 * Measures text by adding up the advances of its characters in a Qt font where one pixel stands
 * for one twip. Advances of single units are measured on first use and kept, so later calls for
 * the same style are lookups. StyleTable turns a font and colour into a small number that leads
 * back to the shared TextStyle.
 */
#include "runtime/print/text_style.h"

#include <QFontMetricsF>
#include <cmath>

#include "runtime/ansi.h"
#include "runtime/vb_error.h"

namespace runtime::printing {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kTabBlanks = 4;

}  // namespace

TextStyle::TextStyle(const PrintFont& font, std::int32_t color) : font_(font), color_(color) {
    latinAdvances_.fill(-1.0f);
    qfont_.setFamily(fromAnsi(font.name));
    // A font of 10 points gets a pixel size of 200. Qt accepts pixel sizes above 0 only, hence the
    // lower bound of 1.
    qfont_.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
    qfont_.setBold(font.bold);
    qfont_.setItalic(font.italic);
    qfont_.setUnderline(font.underline);
    qfont_.setStrikeOut(font.strikethrough);
    // With kerning, an advance would depend on the neighbouring character, and the kept single
    // advances would not add up to the drawn width.
    qfont_.setKerning(false);
    qfont_.setHintingPreference(QFont::PreferNoHinting);
    QFontMetricsF metrics(qfont_);
    ascent_ = metrics.ascent();
    descent_ = metrics.descent();
    lineSpacing_ = metrics.lineSpacing();
    tabStop_ = kTabBlanks * metrics.horizontalAdvance(QChar(' '));
}

double TextStyle::advance(QStringView text, qsizetype index) const {
    QChar unit = text[index];
    if (unit.isLowSurrogate() && index > 0 && text[index - 1].isHighSurrogate()) return 0;
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        return QFontMetricsF(qfont_).horizontalAdvance(text.mid(index, 2).toString());
    }
    char16_t code = unit.unicode();
    if (code < latinAdvances_.size()) {
        float& known = latinAdvances_[code];
        if (known < 0) known = static_cast<float>(QFontMetricsF(qfont_).horizontalAdvance(unit));
        return known;
    }
    auto [entry, added] = otherAdvances_.try_emplace(code, 0.0f);
    if (added) entry->second = static_cast<float>(QFontMetricsF(qfont_).horizontalAdvance(unit));
    return entry->second;
}

double TextStyle::width(QStringView text, double x) const {
    double pos = x;
    for (qsizetype i = 0; i < text.size(); ++i)
        pos += text[i] == QChar('\t') ? tabAdvance(pos) : advance(text, i);
    return pos - x;
}

double TextStyle::tabAdvance(double x) const {
    if (tabStop_ <= 0) return 0;
    // With stops every 480 twips, x = 500 advances 2 * 480 - 500 = 460; x = 480, already on a
    // stop, advances a full 480.
    return (std::floor(x / tabStop_) + 1) * tabStop_ - x;
}

std::uint16_t StyleTable::styleOf(const PrintFont& font, std::int32_t color) {
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        if (styles_[i]->color() == color && styles_[i]->font() == font)
            return static_cast<std::uint16_t>(i);
    }
    // The search comes first, so a full table still finds the styles it holds. Entries are never
    // removed, which keeps the numbers given out valid.
    if (styles_.size() >= 0xFFFF) throw VbError(vberr::OutOfMemory);
    styles_.push_back(std::make_unique<TextStyle>(font, color));
    return static_cast<std::uint16_t>(styles_.size() - 1);
}

}  // namespace runtime::printing
