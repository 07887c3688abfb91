#pragma once

// A text file as VB files are kept: lines of bytes, each with the line end it was
// read with, so that a file written back differs only in the lines that changed.

#include <string>
#include <string_view>
#include <vector>

namespace vbide::model {

enum class LineEnd : unsigned char { CrLf, Lf, Cr, None };

// Inline: the writer asks it for every line it writes.
constexpr std::string_view lineEndText(LineEnd end) {
    switch (end) {
        case LineEnd::CrLf:
            return "\r\n";
        case LineEnd::Lf:
            return "\n";
        case LineEnd::Cr:
            return "\r";
        case LineEnd::None:
            return {};
    }
    return {};
}

struct TextLine {
    std::string text;
    LineEnd end = LineEnd::CrLf;
};

// A line inside bytes that someone else keeps.
struct LineView {
    std::string_view text;
    LineEnd end = LineEnd::CrLf;

    TextLine copy() const { return {std::string(text), end}; }
};

// Walks the lines of bytes, split at CR LF, LF or CR. Only the last line can end
// in LineEnd::None, and it does exactly when the bytes do not end in a line end.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) { advance(); }

    bool atEnd() const { return atEnd_; }
    const LineView& line() const { return line_; }
    // The line's number, from 1.
    int number() const { return number_; }
    void advance();

    // The line end new lines of the file get: that of its first line, CR LF for a
    // file without one.
    static LineEnd usualEnd(std::string_view bytes);
    // The file ends with a line end (an empty file counts as ending with one).
    static bool endsWithLineEnd(std::string_view bytes);

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    LineView line_;
    int number_ = 0;
    bool atEnd_ = false;
};

std::vector<TextLine> splitLines(std::string_view bytes);

// The pieces of a text given to an editing call: CR LF, a lone LF or a lone CR
// separate lines; a final separator gives a final empty piece. The pieces are views
// into text.
std::vector<std::string_view> splitText(std::string_view text);
// The text holds a CR or an LF, so that an editing call gets more than one line.
bool holdsLineEnd(std::string_view text);

// Collects lines into bytes. A line that ends in LineEnd::None but is not the last
// one written gets the file's usual line end; the last one written gets a line end
// only when the file had a final one.
class TextWriter {
public:
    TextWriter(LineEnd usual, bool finalLineEnd) : usual_(usual), finalLineEnd_(finalLineEnd) {}

    void add(std::string_view text, LineEnd end);
    void add(const TextLine& line) { add(line.text, line.end); }
    // The line end that follows a line with end when another line follows it.
    LineEnd endAfter(LineEnd end) const { return end == LineEnd::None ? usual_ : end; }
    void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    std::string finish();

private:
    LineEnd usual_;
    bool finalLineEnd_;
    bool pending_ = false;
    LineEnd pendingEnd_ = LineEnd::None;
    std::string bytes_;
};

}  // namespace vbide::model
