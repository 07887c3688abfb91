#include "errorkamro/kamro_error/code_patterns.h"

#include <algorithm>

#include "runtime/byte_scan.h"

namespace errorkamro {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Letters compared without case. Only an ASCII letter can equal an ASCII letter without
// case, so for the ASCII words looked for here folding ASCII suffices.
constexpr auto sameLetters = [](char a, char b) { return upperAscii(a) == upperAscii(b); };

bool startsWithWord(std::string_view text, std::string_view word) {
    return text.size() >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin(), sameLetters);
}

// Where word starts, without case, around each of the line's marks (a letter or sign
// that word holds at position markAt and few other texts hold, in either of two cases):
// the marks are found many bytes at a time, faster than the word is looked for at every
// position. npos when nowhere.
std::size_t findByMark(std::string_view line, std::string_view word, std::size_t markAt, char mark,
                       char otherCase) {
    for (std::size_t at = runtime::findEither(line, markAt, mark, otherCase);
         at != std::string_view::npos; at = runtime::findEither(line, at + 1, mark, otherCase)) {
        if (startsWithWord(line.substr(at - markAt), word)) return at - markAt;
    }
    return std::string_view::npos;
}

// "^[^ ]*:? ?End " and the kind word: "End " and the kind word start within the line's
// first word (which takes any label or number and its colon) or right after its blank.
// Within the first word, "End " can only end at its blank.
bool closesWithEnd(std::string_view line, std::string_view kindWord) {
    auto endAt = [&](std::size_t at) {
        // Most lines are turned away by the letter there.
        if (at >= line.size() || upperAscii(line[at]) != 'E') return false;
        std::string_view rest = line.substr(at);
        return startsWithWord(rest, "End ") && startsWithWord(rest.substr(4), kindWord);
    };
    std::size_t blank = runtime::findEither(line, 0, ' ', ' ');
    if (blank == std::string_view::npos) return false;
    return (blank >= 3 && endAt(blank - 3)) || endAt(blank + 1);
}

}  // namespace

std::optional<LineNumber> leadingLineNumber(std::string_view line) {
    std::size_t digits = 0;
    while (digits < line.size() && isDigit(line[digits]))
        ++digits;
    if (digits == 0) return std::nullopt;
    bool colon = digits < line.size() && line[digits] == ':';
    return LineNumber{std::string(line.substr(0, digits)), digits + (colon ? 1 : 0)};
}

bool startsWithLabel(std::string_view line) {
    // A colon after at least one character, with no blank before it.
    if (line.empty() || line[0] == ' ') return false;
    std::size_t stop = runtime::findEither(line, 1, ' ', ':');
    return stop != std::string_view::npos && line[stop] == ':';
}

bool holdsErr(std::string_view line) {
    // Where an E stands before an R, only the third letter is left to look at.
    for (std::size_t at = runtime::findEitherPair(line, 0, 'E', 'e', 'R', 'r');
         at != std::string_view::npos;
         at = runtime::findEitherPair(line, at + 1, 'E', 'e', 'R', 'r')) {
        if (at + 2 < line.size() && upperAscii(line[at + 2]) == 'R') return true;
    }
    return false;
}

bool holdsCallStackCall(std::string_view line) {
    constexpr std::string_view kCall = "ErrKamro.CallStack ";
    return findByMark(line, kCall, kCall.find('.'), '.', '.') != std::string_view::npos;
}

std::optional<std::string> onErrorLabel(std::string_view line) {
    constexpr std::string_view kJump = "On Error GoTo ";
    constexpr std::size_t kG = kJump.find('G');
    // The leftmost jump that is followed by a label.
    for (std::size_t from = 0;; ++from) {
        std::size_t at = findByMark(line.substr(from), kJump, kG, 'G', 'g');
        if (at == std::string_view::npos) return std::nullopt;
        std::size_t label = from + at + kJump.size();
        std::size_t labelEnd = std::min(line.find(' ', label), line.size());
        if (labelEnd != label) return std::string(line.substr(label, labelEnd - label));
        from += at;
    }
}

bool isEndLine(std::string_view line, std::string_view kindWord) {
    std::size_t first = runtime::leadingCount(line, ' ');
    return first < line.size() && closesWithEnd(line.substr(first), kindWord);
}

bool declaresProcedure(std::string_view line) {
    // Every word a declaration can start with starts with P, F or S.
    char first = line.empty() ? '\0' : upperAscii(line.front());
    if (first != 'P' && first != 'F' && first != 'S') return false;
    auto take = [&](std::string_view word) {
        if (!startsWithWord(line, word) || line.size() <= word.size() || line[word.size()] != ' ') {
            return false;
        }
        line.remove_prefix(word.size() + 1);
        return true;
    };
    take("Public") || take("Private") || take("Friend");
    take("Static");
    bool kind = take("Sub") || take("Function") ||
                (take("Property") && (take("Get") || take("Let") || take("Set")));
    char nameStart = line.empty() ? '\0' : upperAscii(line.front());
    return kind && nameStart >= 'A' && nameStart <= 'Z';
}

int conditionalNesting(std::string_view line) {
    // Walked by hand: looking each character up in a set of two costs more, and every
    // line of a scanned procedure is asked.
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    if (first == line.size() || line[first] != '#') return 0;
    auto isWord = [&](std::size_t at, std::string_view word) {
        std::size_t end = at + word.size();
        return startsWithWord(line.substr(at), word) &&
               (end == line.size() || line[end] == ' ' || line[end] == '\t');
    };
    if (isWord(first, "#If")) return 1;
    if (!isWord(first, "#End")) return 0;
    std::size_t next = line.find_first_not_of(" \t", first + 4);
    return next != std::string_view::npos && isWord(next, "If") ? -1 : 0;
}

}  // namespace errorkamro
