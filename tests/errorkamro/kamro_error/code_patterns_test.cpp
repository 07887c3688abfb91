// The hand-written readers of code lines answer as the patterns they stand for.

#include <gtest/gtest.h>

#include <string>

#include "errorkamro/code_patterns.h"
#include "errorkamro/pattern_string.h"

namespace {

bool patternMatches(const std::string& pattern, std::string_view text) {
    PatternString matcher;
    matcher.SetPattern(pattern);
    matcher.SetText(text);
    return matcher.MatchCount() != 0;
}

TEST(CodePatterns, EndLinesAreThoseThePatternFinds) {
    const char* lines[] = {
        "End Sub",
        "    End Sub",
        "end sub",
        "50100 End Sub",
        "Label1: End Sub",
        "L:End Sub",
        "xEnd Sub",
        "x End Sub",
        "a b End Sub",
        "End  Sub",
        "EndSub",
        "End Subroutine",
        "Exit Sub: End Sub",
        "End",
        "",
        "   ",
        "End Function",
        "  End Property",
        "10 End Property ' done",
        "End Sub:",
    };
    for (const char* kind : {"Sub", "Function", "Property"}) {
        for (std::string_view line : lines) {
            std::string_view code = line.substr(std::min(line.find_first_not_of(' '), line.size()));
            EXPECT_EQ(errorkamro::isEndLine(line, kind),
                      patternMatches("^[^ ]*:? ?End " + std::string(kind), code))
                << kind << ": \"" << line << "\"";
        }
    }
}

}  // namespace
