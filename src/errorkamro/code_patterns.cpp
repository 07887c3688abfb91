#include "errorkamro/code_patterns.h"

#include <algorithm>

#include "errorkamro/pattern_string.h"

namespace errorkamro {

namespace {

// A matcher whose pattern is set on first use; match 0 and tag 0 stay selected.
class Matcher {
public:
    PatternString& with(std::string_view pattern) {
        if (!ready_) {
            string_.SetPattern(pattern);
            string_.SelectMatch(0);
            string_.SelectTag(0);
            ready_ = true;
        }
        return string_;
    }

private:
    PatternString string_;
    bool ready_ = false;
};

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

bool holdsWord(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), sameLetters) !=
           text.end();
}

// "^[^ ]*:? ?End " and the kind word: "End " and the kind word start within the line's
// first word (which takes any label or number and its colon) or right after its blank.
// Within the first word, "End " can only end at its blank.
bool closesWithEnd(std::string_view line, std::string_view kindWord) {
    auto endAt = [&](std::size_t at) {
        std::string_view rest = line.substr(at);
        return startsWithWord(rest, "End ") && startsWithWord(rest.substr(4), kindWord);
    };
    std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return false;
    return (blank >= 3 && endAt(blank - 3)) || endAt(blank + 1);
}

// Whether the line holds a G of either case: the cheap look before a search for GoTo.
bool holdsG(std::string_view line) {
    return line.find('G') != std::string_view::npos || line.find('g') != std::string_view::npos;
}

}  // namespace

std::optional<LineNumber> leadingLineNumber(std::string_view line) {
    if (line.empty() || !isDigit(line.front())) return std::nullopt;
    static Matcher matcher;
    PatternString& number = matcher.with("^{[0-9]+}:?");
    number.SetText(line);
    if (number.MatchCount() == 0) return std::nullopt;
    return LineNumber{number.TagText(), number.MatchText().size()};
}

bool startsWithLabel(std::string_view line) {
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || line.find(' ') < colon) return false;
    static Matcher matcher;
    PatternString& label = matcher.with("^[^ ]+:");
    label.SetText(line);
    return label.MatchCount() != 0;
}

bool holdsCallStackCall(std::string_view line) {
    return line.find('.') != std::string_view::npos && holdsWord(line, "ErrKamro.CallStack ");
}

std::optional<std::string> onErrorLabel(std::string_view line) {
    if (!holdsG(line) || !holdsWord(line, "GoTo ")) return std::nullopt;
    static Matcher matcher;
    PatternString& onError = matcher.with("On Error GoTo {[^ ]+}");
    onError.SetText(line);
    if (onError.MatchCount() == 0) return std::nullopt;
    return onError.TagText();
}

bool isEndLine(std::string_view line, std::string_view kindWord) {
    std::size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && closesWithEnd(line.substr(first), kindWord);
}

}  // namespace errorkamro
