#pragma once

// A tagged pattern matcher over one string: the system's one pattern-string control.
//
// Pattern elements: "^" anchors at the first character; "[...]" one character of a
// set (ranges such as a-z), "[^...]" one character not in it; "." any character;
// "*", "+", "?" after an element repeat it (greedily, giving back what the rest
// needs); "{...}" a tag, numbered from 0 by its opening brace; "\{" and "\}" literal
// braces; every other character matches itself.
//
// Letters match without regard to case (Windows-1252), in literals and in sets: the
// IDE keeps code in the case it was typed, and VB's keywords are case-blind.
//
// Matches run left to right without overlap and are recomputed whenever the text or
// the pattern changes; the selected match and tag numbers persist.

#include <string>
#include <string_view>

class PatternString {
public:
    PatternString();
    ~PatternString();
    PatternString(const PatternString&) = delete;
    PatternString& operator=(const PatternString&) = delete;

    void SetText(std::string_view text);
    // A malformed pattern (unbalanced brace or bracket, a repetition with nothing to
    // repeat) raises error 5 and leaves the previous pattern in place.
    void SetPattern(std::string_view pattern);

    int MatchCount() const;
    void SelectMatch(int index);
    // The selected match's text; empty when there is no such match.
    std::string MatchText() const;
    void SelectTag(int index);
    // The selected tag's text in the selected match; empty when there is none.
    std::string TagText() const;

private:
    struct Impl;
    Impl* impl_;
};

// The shared instance every tool uses.
PatternString& sharedPatternString();
