/*
 * Turns the laid-out pages of a print engine back into strings and builds the text that goes in.
 * The readers walk the placed pieces in the order the engine returns them, with pages counted from
 * 1, so a lost, doubled or misplaced piece shows up as a plain string difference. The builders
 * work as a pair: the sample lines are joined into one text, and a test keeps the separate lines
 * to compare against.
 */
#include "engine_fixture.h"

#include "runtime/ansi.h"

namespace print_testing {

QString allText(const runtime::PrintEngine& engine) {
    QString text;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        for (const runtime::PlacedText& piece : engine.pageTexts(page))
            text += piece.text;
    }
    return text;
}

std::vector<QString> pageLines(const runtime::PrintEngine& engine, int page) {
    std::vector<QString> lines;
    double baseline = -1;
    double lastX = 0;
    for (const runtime::PlacedText& piece : engine.pageTexts(page)) {
        // A new line starts at a new baseline, or at the same height further left (the
        // next column's line may stand at the height of the last one).
        if (lines.empty() || piece.baseline != baseline || piece.x < lastX) lines.emplace_back();
        lines.back() += piece.text;
        baseline = piece.baseline;
        lastX = piece.x;
    }
    return lines;
}

std::vector<std::string> sampleLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = "Line " + std::to_string(i) + ":";
        switch (i % 5) {
            case 0:
                break;
            case 1:
                line += " x = \"caf\xE9 \x80 \xB5\" ' note";
                break;
            case 2:
                for (int w = 0; w < 40; ++w)
                    line += " word" + std::to_string(w);
                break;
            case 3:
                // 300 characters without a blank leave no word boundary to wrap at.
                line += "\tTabbed\tText" + std::string(300, 'X');
                break;
            default:
                line = "";
        }
        lines.push_back(line);
    }
    return lines;
}

// The last line gets its CR LF too, and an empty list gives an empty text.
std::string joinedWithCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace print_testing
