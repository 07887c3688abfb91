/*
 * Cuts bytes into lines and joins lines into bytes again. LineReader hands out views one at a time
 * with their line ends, splitLines copies them, and splitText cuts without keeping the ends.
 * TextWriter holds each line's end back until it knows whether another line follows. All the
 * cutting looks for a CR or LF through one helper, then takes CR LF as a single end.
 */
#include "vbide/model/text_lines.h"

#include "runtime/byte_scan.h"

namespace vbide::model {

namespace {

// The next CR or LF from position from, or npos.
std::size_t findLineEnd(std::string_view bytes, std::size_t from) {
    return runtime::findEither(bytes, from, '\r', '\n');
}

}  // namespace

void LineReader::advance() {
    // The constructor calls this too, so empty bytes are at the end at once, with no line read.
    if (next_ >= bytes_.size()) {
        atEnd_ = true;
        return;
    }
    ++number_;
    std::size_t to = findLineEnd(bytes_, next_);
    if (to == std::string_view::npos) {
        line_ = {bytes_.substr(next_), LineEnd::None};
        next_ = bytes_.size();
        return;
    }
    LineEnd end = LineEnd::Lf;
    std::size_t after = to + 1;
    if (bytes_[to] == '\r') {
        end = LineEnd::Cr;
        if (after < bytes_.size() && bytes_[after] == '\n') {
            end = LineEnd::CrLf;
            ++after;
        }
    }
    line_ = {bytes_.substr(next_, to - next_), end};
    next_ = after;
}

LineEnd LineReader::usualEnd(std::string_view bytes) {
    LineReader reader(bytes);
    // Only the first line is looked at: "a\nb\r\n" gives Lf.
    return reader.atEnd() || reader.line().end == LineEnd::None ? LineEnd::CrLf : reader.line().end;
}

bool LineReader::endsWithLineEnd(std::string_view bytes) {
    return bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r';
}

std::vector<TextLine> splitLines(std::string_view bytes) {
    std::vector<TextLine> lines;
    for (LineReader reader(bytes); !reader.atEnd(); reader.advance())
        lines.push_back(reader.line().copy());
    return lines;
}

std::vector<std::string_view> splitText(std::string_view text) {
    std::vector<std::string_view> pieces;
    // One allocation for the blocks the add-in inserts, which are seldom longer.
    constexpr std::size_t kUsualPieces = 16;
    pieces.reserve(kUsualPieces);
    std::size_t from = 0;
    for (;;) {
        std::size_t to = findLineEnd(text, from);
        if (to == std::string_view::npos) {
            // Reached even when nothing is left: "a\r\n" gives "a" and "", where LineReader gives
            // one line.
            pieces.emplace_back(text.substr(from));
            return pieces;
        }
        pieces.emplace_back(text.substr(from, to - from));
        from = to + 1;
        if (text[to] == '\r' && from < text.size() && text[from] == '\n') ++from;
    }
}

bool holdsLineEnd(std::string_view text) {
    return findLineEnd(text, 0) != std::string_view::npos;
}

void TextWriter::add(std::string_view text, LineEnd end) {
    // The end of the line before is written only now that another follows, so a None there becomes
    // the usual end and the two lines stay apart.
    if (pending_) bytes_ += lineEndText(endAfter(pendingEnd_));
    bytes_ += text;
    pending_ = true;
    pendingEnd_ = end;
}

std::string TextWriter::finish() {
    if (pending_ && finalLineEnd_) bytes_ += lineEndText(endAfter(pendingEnd_));
    pending_ = false;
    return std::move(bytes_);
}

}  // namespace vbide::model
