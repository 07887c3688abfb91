#pragma once

// A tagged pattern matcher over one string: the system's one pattern-string control.
//
// Pattern elements: "^" as the pattern's first character anchors at the first
// character of the text (elsewhere it is a plain character); "[...]" one character of
// a set (ranges such as a-z; a "-" first or last is a member), "[^...]" one character
// not in it; "." any character, CR and LF included; "*", "+", "?" after an element (a
// character, a set, "." or a tag) repeat it greedily, giving back what the rest needs;
// "{...}" a tag, numbered from 0 by its opening brace, nesting allowed; "\" makes the
// next character plain, so "\{" and "\}" are literal braces and "\\" a backslash (also
// inside a set, where "\]" is a bracket); every other character matches itself. A tag
// under a repetition keeps what its last pass took (a repetition stops rather than go
// round again taking nothing); a tag that took no part is empty.
//
// Letters match without regard to case (Windows-1252), in literals and in sets: the
// IDE keeps code in the case it was typed, and VB's keywords are case-blind.
//
// Of the matches that start at the leftmost possible place, the one greedy repetition
// prefers wins. Matches run left to right without overlap; after an empty match the
// search moves on one character. Matching never backtracks, so no pattern makes a
// search take longer than the length of the text times the size of the pattern. The
// matches are found on the first question after the text or the pattern changed; the
// selected match and tag numbers persist.

#include <memory>
#include <string>
#include <string_view>

namespace pattern {

class PatternString {
public:
    PatternString();
    ~PatternString();
    PatternString(const PatternString&) = delete;
    PatternString& operator=(const PatternString&) = delete;

    void SetText(std::string_view text);
    // A malformed pattern (unbalanced brace or bracket, an empty set or reversed range,
    // a repetition with nothing to repeat, a trailing lone backslash) raises error 5,
    // one too big to match quickly (thousands of optional elements in a row) error 7;
    // both leave the previous pattern in place. The empty pattern matches nothing.
    void SetPattern(std::string_view pattern);

    int MatchCount() const;
    // Any number may be selected; one without a match reads as empty.
    void SelectMatch(int index);
    // The selected match's text; empty when there is no such match.
    std::string MatchText() const;
    void SelectTag(int index);
    // The selected tag's text in the selected match; empty when there is none.
    std::string TagText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The shared instance every tool uses.
PatternString& sharedPatternString();

}  // namespace pattern
