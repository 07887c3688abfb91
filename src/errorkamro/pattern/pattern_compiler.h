#pragma once

// A pattern compiled for a Pike VM: an automaton whose states each take one character,
// joined by the moves that take none, worked out in advance with the captures they
// note. The matcher runs all threads in step over the text, so matching never
// backtracks; the order of the moves carries the greedy preferences, which decide the
// match and its tags.

#include <bitset>
#include <string_view>
#include <vector>

namespace pattern {

using CharSet = std::bitset<256>;

struct PatternProgram {
    // The moves of a thread to its next states, most preferred first: follows[begin]
    // up to follows[end].
    struct Moves {
        int begin = 0;
        int end = 0;
    };
    // One move: the state reached, and the capture slots (saves[saveBegin] up to
    // saves[saveEnd]) that take the position on the way.
    struct Follow {
        int state;
        int saveBegin;
        int saveEnd;
    };
    struct State {
        CharSet chars;
        // After taking a character of chars.
        Moves moves;
        // A thread that reaches this state has matched.
        bool isMatch = false;
    };

    std::vector<State> states;
    std::vector<Follow> follows;
    std::vector<int> saves;
    Moves start;
    // Capture slots 0 and 1 hold the start and end of the whole match, slots 2t+2 and
    // 2t+3 those of tag t.
    int tagCount = 0;
    // Matches may start at the first character only.
    bool anchored = false;
    // The characters a match can start with, so that the matcher can skip the rest;
    // of no use when a match may be empty.
    CharSet firstChars;
    bool mayMatchEmpty = false;

    int slotCount() const { return 2 * tagCount + 2; }
};

// Raises error 5 for a malformed pattern, error 7 for one whose automaton would be
// too big (thousands of optional elements in a row).
PatternProgram compilePattern(std::string_view pattern);

}  // namespace pattern
