// The hand-written readers of code lines answer as the patterns they stand for.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "errorkamro/kamro_error/code_patterns.h"
#include "errorkamro/pattern/pattern_string.h"

namespace {

// The reference side of the comparisons: the general pattern matcher gives the expected answer,
// and the hand-written reader must agree with it. Each call uses a matcher of its own, so no match
// or tag carries over from the line before.
bool patternMatches(const std::string& pattern, std::string_view text) {
    pattern::PatternString matcher;
    matcher.SetPattern(pattern);
    matcher.SetText(text);
    return matcher.MatchCount() != 0;
}

// The pattern's first match and first tag, or nothing when it does not match.
std::optional<std::pair<std::string, std::string>> patternFinds(const std::string& pattern,
                                                                std::string_view text) {
    pattern::PatternString matcher;
    matcher.SetPattern(pattern);
    matcher.SetText(text);
    if (matcher.MatchCount() == 0) return std::nullopt;
    // Reached only with at least one match to select. The braces in a pattern mark the tag, so
    // ^{[0-9]+}:? on "50010: x = 1" gives the pair "50010:" and "50010".
    matcher.SelectMatch(0);
    matcher.SelectTag(0);
    return std::make_pair(matcher.MatchText(), matcher.TagText());
}

// Besides plain numbers, labels and jumps, the list holds near misses. "On Error GoTo  Late" has
// two blanks, so no label follows the first one, and "On Error GoTo " ends where the label should
// start. In the last line the label is Q with the closing quote, because the pattern takes
// everything up to a blank and knows nothing of strings. A new line here needs no expected value,
// since the patterns supply it.
const char* kLines[] = {
    "",
    "x",
    "10",
    "10 x = 1",
    "50010: x = 1",
    "0010:",
    "12a",
    "Again:",
    "Again: x = 1",
    "Again :",
    ":",
    "::",
    "a:b:c",
    "x = 1: y = 2",
    "Debug.Print: End Sub",
    "On Error GoTo Handler",
    "on error goto handler ' comment",
    "10 On Error GoTo 0",
    "On Error GoTo  Late",
    "On Error GoTo ",
    "On Error GoTo",
    "If a Then On Error GoTo X Else On Error GoTo Y",
    "If a Then on error goto X Else On Error GoTo Y",
    "If a Then ON ERROR GOTO  Else on error goto Y",
    "Msg = Log(g): On Error GoTo Z",
    "G On Error GoTo",
    "On Error Resume Next",
    "x = \"On Error GoTo Q\"",
};

TEST(CodePatterns, LineNumbersLabelsAndJumpsAreThoseThePatternsFind) {
    for (std::string_view line : kLines) {
        auto number = errorkamro::leadingLineNumber(line);
        auto expectedNumber = patternFinds("^{[0-9]+}:?", line);
        // Asserted, not just expected, because the values are read through the optionals below.
        ASSERT_EQ(number.has_value(), expectedNumber.has_value()) << line;
        if (number) {
            EXPECT_EQ(number->digits, expectedNumber->second) << line;
            // The match includes a colon behind the digits: "50010: x = 1" has five digits and a
            // match length of 6, while "10 x = 1" has 2 for both.
            EXPECT_EQ(number->matchLength, expectedNumber->first.size()) << line;
        }
        // A label needs at least one character before the colon and no blank: "Again:" and "::"
        // count, while ":", "Again :" and "x = 1: y = 2" do not.
        EXPECT_EQ(errorkamro::startsWithLabel(line), patternMatches("^[^ ]+:", line)) << line;
        auto label = errorkamro::onErrorLabel(line);
        auto expectedLabel = patternFinds("On Error GoTo {[^ ]+}", line);
        ASSERT_EQ(label.has_value(), expectedLabel.has_value()) << line;
        if (label) {
            EXPECT_EQ(*label, expectedLabel->second) << line;
            // Every line with a jump label must also pass holdsErr, since "Error" contains "Err".
            // A caller can therefore skip lines without "Err" and lose no jump.
            EXPECT_TRUE(errorkamro::holdsErr(line)) << line;
        }
    }
}

// The name must be complete on both sides and have something behind it: a bare ErrKamro.CallStack,
// a longer CallStackX and a Kamro without its Err are all refused. Lines that do hold a call must
// pass holdsErr too, as jumps do.
TEST(CodePatterns, CallStackCallsAreFoundWithoutCase) {
    const std::pair<std::string_view, bool> cases[] = {
        {"ErrKamro.CallStack \"[Module1] Sub A()\"", true},
        {"    errkamro.callstack \"x\"", true},
        {"10 x = 1: ErrKamro.CallStack \"y\"", true},
        {"ErrKamro.CallStack", false},
        {"ErrKamro.CallStackX \"y\"", false},
        {"a.b = ErrKamro.OnError(\"M\", \"P\")", false},
        {"Kamro.CallStack \"y\"", false},
        {"", false},
    };
    for (auto [line, calls] : cases) {
        EXPECT_EQ(errorkamro::holdsCallStackCall(line), calls) << line;
        if (calls) {
            EXPECT_TRUE(errorkamro::holdsErr(line)) << line;
        }
    }
}

TEST(CodePatterns, ErrIsFoundWithoutCaseAnywhere) {
    const std::pair<std::string_view, bool> cases[] = {
        {"Err.Raise 5", true}, {"x = eRR", true}, {"On Error GoTo 0", true}, {"Kerr", true},
        {"rr", false},         {"Er r", false},   {"Dim r As Long", false},  {"", false},
    };
    for (auto [line, holds] : cases)
        EXPECT_EQ(errorkamro::holdsErr(line), holds) << line;
    // At every place of lines of every length up to forty, among E's and R's that make
    // no "Err" of their own; and the same with its last letter changed.
    for (std::size_t length = 3; length <= 40; ++length) {
        for (std::size_t at = 0; at + 3 <= length; ++at) {
            // The filler has an R at 1, 4, 7 and so on, so two R's never meet. With length 5 and
            // place 1, "eReeR" becomes "eeRrR", which holds an "Err", and then "eeRxR", which does
            // not.
            std::string line(length, 'e');
            for (std::size_t i = 1; i < length; i += 3)
                line[i] = 'R';
            line.replace(at, 3, "eRr");
            EXPECT_TRUE(errorkamro::holdsErr(line)) << line;
            line[at + 2] = 'x';
            EXPECT_FALSE(errorkamro::holdsErr(line)) << line;
        }
    }
}

// At most one word may stand before End, with or without a colon and a blank: "50100 End Sub",
// "L:End Sub" and even "xEnd Sub" match, but "a b End Sub" and "Exit Sub: End Sub" do not. The
// pattern has no end anchor, so "End Subroutine" counts for Sub.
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
            // The pattern starts at the first character, so it gets the line without its
            // indentation, whereas isEndLine gets the full line. For an empty or blank line the
            // search gives npos; std::min turns that into the size, and substr returns an empty
            // view where npos would make it throw.
            std::string_view code = line.substr(std::min(line.find_first_not_of(' '), line.size()));
            EXPECT_EQ(errorkamro::isEndLine(line, kind),
                      patternMatches("^[^ ]*:? ?End " + std::string(kind), code))
                << kind << ": \"" << line << "\"";
        }
    }
}

// The result is a change in depth: 1 opens a block, -1 closes it, and #Else and #ElseIf stay at
// the same depth. Blanks inside "#end  if" do not matter, but "#EndIf" as one word and "#Iffy"
// give 0.
TEST(CodePatterns, OnlyIfAndEndIfChangeTheConditionalNesting) {
    const std::pair<const char*, int> lines[] = {
        {"#If A Then", 1},   {"  #if a then", 1},    {"\t#If", 1},    {"#End If", -1},
        {"   #end  if", -1}, {"#End If ' A", -1},    {"#Else", 0},    {"#ElseIf B Then", 0},
        {"#Iffy", 0},        {"#EndIf", 0},          {"#End Ifs", 0}, {"#Const A = 1", 0},
        {"' #If A Then", 0}, {"x = 1 ' #End If", 0}, {"End If", 0},   {"", 0},
    };
    for (const auto& [line, change] : lines)
        EXPECT_EQ(errorkamro::conditionalNesting(line), change) << line;
}

// A declaration needs its keyword as a whole word and a name behind it on the same text, so
// "Subtotal = 1" and "Sub _" are refused. Property also needs its kind, such as Get or Let. A
// Declare line has no body to instrument and does not count.
TEST(CodePatterns, ProcedureDeclarations) {
    const std::pair<const char*, bool> lines[] = {
        {"Sub A()", true},
        {"Private Sub Form_Load()", true},
        {"public static function F(x) As Long", true},
        {"Friend Property Get P() As Long", true},
        {"Property Let P(v As Long)", true},
        {"Static Sub S()", true},
        {"Property P()", false},
        {"Sub", false},
        {"Sub _", false},
        {"Subtotal = 1", false},
        {"Private Declare Function F Lib \"x\" ()", false},
        {"Dim Sub1 As Long", false},
        {"' Sub A()", false},
        {"End Sub", false},
        {"Public Function", false},
    };
    for (const auto& [line, declares] : lines)
        EXPECT_EQ(errorkamro::declaresProcedure(line), declares) << line;
}

}  // namespace
