/*
 * Runs tables of patterns and texts through pattern::PatternString and pins the matches and tags
 * that come out. Table rows go through expectMatches, which builds a fresh object per row, sets
 * pattern and text, and reads the results through the selection calls. Other tests drive one
 * object by hand, because they are about what it keeps between calls: the selected indexes, and
 * the last good pattern after a rejected one. A rejected pattern is expected as a
 * runtime::VbError, with number 5 for bad syntax and 7 for excessive size.
 */
#include "errorkamro/pattern/pattern_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/vb_error.h"

namespace {

// One pattern on one text: how many matches, and the first matches in order, each as
// its text followed by its tags from 0.
struct Case {
    std::string pattern;
    std::string text;
    // The total, checked apart from the list, so matches may stop after the first few but must not
    // hold more than this.
    int count;
    std::vector<std::vector<std::string>> matches;
};

void expectMatches(const Case& c) {
    SCOPED_TRACE("pattern \"" + c.pattern + "\" on \"" + c.text + "\"");
    pattern::PatternString p;
    p.SetPattern(c.pattern);
    p.SetText(c.text);
    // ASSERT_EQ leaves only this function, so a wrong count skips the reads below while the caller
    // goes on with its next row.
    ASSERT_EQ(p.MatchCount(), c.count);
    for (std::size_t m = 0; m < c.matches.size(); ++m) {
        p.SelectMatch(static_cast<int>(m));
        const auto& expected = c.matches[m];
        EXPECT_EQ(p.MatchText(), expected[0]) << "match " << m;
        // Element 0 is the match itself, so tag numbers lag by one: for {"50100:", "50100"} the
        // loop runs once, with t = 1 selecting tag 0.
        for (std::size_t t = 1; t < expected.size(); ++t) {
            p.SelectTag(static_cast<int>(t - 1));
            EXPECT_EQ(p.TagText(), expected[t]) << "match " << m << ", tag " << t - 1;
        }
    }
}

// Braces mark tags and a backslash makes the next character plain, so \\{ENVIRON: in this source
// stands for a literal brace before the word.
const std::vector<std::string> patternsInUse = {
    "^{[0-9]+}:?",
    "^[^ ]+:",
    "On Error GoTo {[^ ]+}",
    "^[^ ]*:? ?End Sub",
    "Const ErrKamro_{[^=]+}= {.+}",
    "{[^,]+}[,)]+",
    "{.*}\\{ENVIRON:{.*}\\}{.*}",
    "{[^=]+}={[^|]*}|",
    "{[A-Za-z]+}|",
    "{[^\r\n]+}\r\n",
};

TEST(PatternString, EmptyTextMatchesNoPatternInUse) {
    // Holds because each pattern in the list needs at least one character; one that can match
    // nothing would not belong there.
    for (const auto& pattern : patternsInUse)
        expectMatches({pattern, "", 0, {}});
}

TEST(PatternString, PatternsInUse) {
    // In the second row [^ ]+ stops after "100", where a blank stands instead of a colon, and ^
    // bars a later start, so the colon after "x = 1" is not found. Where a pattern matches twice,
    // the second match starts right behind the first, which is why " b As String" keeps its
    // leading blank.
    const std::vector<Case> cases = {
        {"^[^ ]+:", "Label1: x = 1", 1, {{"Label1:"}}},
        {"^[^ ]+:", "100 x = 1: y = 2", 0, {}},
        {"^{[0-9]+}:?", "50100: x = 1", 1, {{"50100:", "50100"}}},
        {"^{[0-9]+}:?", "50100 x = 1", 1, {{"50100", "50100"}}},
        {"^{[0-9]+}:?", "x = 50100", 0, {}},
        {"On Error GoTo {[^ ]+}",
         "    On Error GoTo ErrKamro_OnError",
         1,
         {{"On Error GoTo ErrKamro_OnError", "ErrKamro_OnError"}}},
        {"On Error GoTo {[^ ]+}",
         "on error goto ErrKamro_OnError",
         1,
         {{"on error goto ErrKamro_OnError", "ErrKamro_OnError"}}},
        {"On Error GoTo {[^ ]+}", "On Error Resume Next", 0, {}},
        {"^[^ ]*:? ?End Sub", "End Sub", 1, {{"End Sub"}}},
        {"^[^ ]*:? ?End Sub", "50100 End Sub", 1, {{"50100 End Sub"}}},
        {"^[^ ]*:? ?End Sub", "Label1: End Sub", 1, {{"Label1: End Sub"}}},
        {"^[^ ]*:? ?End Function", "End Sub", 0, {}},
        {"Const ErrKamro_{[^=]+}= {.+}",
         "Const ErrKamro_LogFile% = 1",
         1,
         {{"Const ErrKamro_LogFile% = 1", "LogFile% ", "1"}}},
        {"Const ErrKamro_{[^=]+}= {.+}",
         "Private Const ErrKamro_Caption$ = \"Error = \"",
         1,
         {{"Const ErrKamro_Caption$ = \"Error = \"", "Caption$ ", "\"Error = \""}}},
        {"{[^,]+}[,)]+",
         "a As Long, b As String)",
         2,
         {{"a As Long,", "a As Long"}, {" b As String)", " b As String"}}},
        {"{.*}\\{ENVIRON:{.*}\\}{.*}",
         "x{ENVIRON:PATH}y",
         1,
         {{"x{ENVIRON:PATH}y", "x", "PATH", "y"}}},
        // The first repetition is greediest: the last variable is the one named.
        {"{.*}\\{ENVIRON:{.*}\\}{.*}",
         "a{ENVIRON:B}c{ENVIRON:D}",
         1,
         {{"a{ENVIRON:B}c{ENVIRON:D}", "a{ENVIRON:B}c", "D", ""}}},
        {"{.*}\\{ENVIRON:{.*}\\}{.*}", "x{ENVIRON:PATH", 0, {}},
        {"{[^=]+}={[^|]*}|",
         "True=False|Yes=No|",
         2,
         {{"True=False|", "True", "False"}, {"Yes=No|", "Yes", "No"}}},
        {"{[^=]+}={[^|]*}|", "Off=|On=1|", 2, {{"Off=|", "Off", ""}, {"On=1|", "On", "1"}}},
        {"{[A-Za-z]+}|",
         "Dim|ReDim|Private|",
         3,
         {{"Dim|", "Dim"}, {"ReDim|", "ReDim"}, {"Private|", "Private"}}},
        {"{[^\r\n]+}\r\n",
         "Sub A()\r\n\r\n  End Sub\r\n",
         2,
         {{"Sub A()\r\n", "Sub A()"}, {"  End Sub\r\n", "  End Sub"}}},
    };
    for (const auto& c : cases)
        expectMatches(c);
}

TEST(PatternString, Elements) {
    // On "baab", a* gives an empty match before the first b, then "aa", then empty matches before
    // the last b and at the end: four. In {a?}{a?}a on "aa" the first tag takes one a and the
    // second stays empty, because the final a still needs a character. {.?}* keeps "b" as its tag:
    // an empty further pass does not replace it.
    const std::vector<Case> cases = {
        // Leftmost, then greedy; matches do not overlap.
        {"b+", "abbbcb", 2, {{"bbb"}, {"b"}}},
        {"aa", "aaaaa", 2, {{"aa"}, {"aa"}}},
        // After an empty match the search moves on one character.
        {"a*", "baab", 4, {{""}, {"aa"}, {""}, {""}}},
        {"{}", "ab", 3, {{"", ""}, {"", ""}, {"", ""}}},
        {"^a", "aaa", 1, {{"a"}}},
        {"a^b", "a^b", 1, {{"a^b"}}},
        {"a.c", "a\nc", 1, {{"a\nc"}}},
        {"[ \r\n=,]+", "x \r\n=,y", 1, {{" \r\n=,"}}},
        {"[\\]-]+", "a]-]b", 1, {{"]-]"}}},
        {"[a\\-z]+", "b-za", 1, {{"-za"}}},
        {"[^a-z]+", "abC1 2d", 1, {{"1 2"}}},
        {"[0-9][0-9]?[0-9]?", "12345", 2, {{"123"}, {"45"}}},
        // Case-blind over Windows-1252, in literals and in sets.
        {"\xE4+", "\xC4\xE4", 1, {{"\xC4\xE4"}}},
        {"[\xE0-\xFE]+", "x\xC4\xD6y", 1, {{"\xC4\xD6"}}},
        {"\xFF", "\x9F", 1, {{"\x9F"}}},
        {"[^\xE4]", "\xC4", 0, {}},
        // A backslash makes the next character plain.
        {"\\{\\}\\.\\*\\\\", "{}.*\\", 1, {{"{}.*\\"}}},
        {"\\.", "a", 0, {}},
        {"\\n", "n", 1, {{"n"}}},
        // Tags: numbered by their opening brace, the last pass of a repetition, empty
        // when they took no part.
        {"{a{b}c}{d}", "xabcd", 1, {{"abcd", "abc", "b", "d"}}},
        {"{[0-9]}+", "123", 1, {{"123", "3"}}},
        {"a{b}?c", "ac", 1, {{"ac", ""}}},
        {"{a?}{a?}a", "aa", 1, {{"aa", "a", ""}}},
        {"{.*}{.*}", "abc", 2, {{"abc", "abc", ""}, {"", "", ""}}},
        {"{ab}*c", "ababc", 1, {{"ababc", "ab"}}},
        {"{.?}*", "ab", 2, {{"ab", "b"}, {"", ""}}},
    };
    for (const auto& c : cases)
        expectMatches(c);
}

TEST(PatternString, MissingMatchesAndTagsReadEmpty) {
    pattern::PatternString p;
    // The text comes before any pattern, so these reads show that an object without a pattern
    // answers with nothing instead of raising an error.
    p.SetText("abc");
    EXPECT_EQ(p.MatchCount(), 0);
    EXPECT_EQ(p.MatchText(), "");
    EXPECT_EQ(p.TagText(), "");

    p.SetPattern("{[a-z]}");
    // "abc" gives the matches 0 to 2, so 3 is the first index past the end.
    for (int index : {-1, 3, 1000}) {
        p.SelectMatch(index);
        EXPECT_EQ(p.MatchText(), "") << index;
        EXPECT_EQ(p.TagText(), "") << index;
    }
    p.SelectMatch(0);
    // The pattern has a single tag, so 1 is already missing; a bad tag index must not disturb the
    // selected match, as the last read shows.
    for (int index : {-1, 1, 1000}) {
        p.SelectTag(index);
        EXPECT_EQ(p.TagText(), "") << index;
    }
    EXPECT_EQ(p.MatchText(), "a");

    // An empty pattern is accepted and gives no match, unlike "{}", which matches emptily at each
    // position.
    p.SetPattern("");
    EXPECT_EQ(p.MatchCount(), 0);
    EXPECT_EQ(p.MatchText(), "");
}

TEST(PatternString, SelectionPersistsAcrossTextAndPattern) {
    pattern::PatternString p;
    // Both indexes are set while there is nothing to select, and must be remembered until pattern
    // and text arrive.
    p.SelectMatch(1);
    p.SelectTag(1);
    p.SetPattern("{[a-z]}{[0-9]}");
    p.SetText("a1 b2 c3");
    EXPECT_EQ(p.MatchText(), "b2");
    EXPECT_EQ(p.TagText(), "2");

    // With one match left, index 1 reads empty but is not reset to 0; the next text has a second
    // match and it shows again.
    p.SetText("x9");
    EXPECT_EQ(p.MatchCount(), 1);
    EXPECT_EQ(p.TagText(), "");

    p.SetText("x9 y8");
    EXPECT_EQ(p.TagText(), "8");

    // The matches are now "9" and "8". Tag 1 exists here but took no part, since no letter follows
    // the 8.
    p.SetPattern("{[0-9]}{[a-z]}?");
    EXPECT_EQ(p.MatchText(), "8");
    EXPECT_EQ(p.TagText(), "");
}

TEST(PatternString, MalformedPatternRaisesError5AndKeepsThePreviousOne) {
    // In "{[}]" the closing brace is a member of the set, so the tag stays open. The repetition
    // rows have either nothing to repeat or a repetition of a repetition.
    const std::vector<std::string> malformed = {
        "{a", "a}",   "{a}}", "{{a}", "[a",  "a]",  "[]",   "[^]",  "[z-a]",
        "*a", "{+a}", "^*",   "a**",  "a+?", "a\\", "[a\\", "{[}]", "+",
    };
    // One object goes through the whole list, so state damaged by one bad pattern would show at
    // once or in the rows after it.
    pattern::PatternString p;
    p.SetPattern("{b}");
    p.SetText("abc");
    for (const auto& pattern : malformed) {
        SCOPED_TRACE("pattern \"" + pattern + "\"");
        try {
            p.SetPattern(pattern);
            ADD_FAILURE() << "no error";
        } catch (const runtime::VbError& e) {
            EXPECT_EQ(e.number(), 5);
        }
        EXPECT_EQ(p.MatchCount(), 1);
        EXPECT_EQ(p.TagText(), "b");
    }
}

TEST(PatternString, PatternTooBigRaisesError7AndKeepsThePreviousOne) {
    std::string optionals;
    // Each "a?" is well formed, so the 6000 characters are no syntax error and must be refused for
    // their size.
    for (int i = 0; i < 3000; ++i)
        optionals += "a?";
    pattern::PatternString p;
    p.SetPattern("{b}");
    p.SetText("abc");
    try {
        p.SetPattern(optionals);
        ADD_FAILURE() << "no error";
    } catch (const runtime::VbError& e) {
        EXPECT_EQ(e.number(), 7);
    }
    EXPECT_EQ(p.TagText(), "b");
}

// A backtracking matcher takes exponential time on these; they must answer at once.
TEST(PatternString, NestedRepetitionsDoNotBacktrack) {
    // The first two patterns need a b or an x that the line lacks, so they can only fail. In the
    // third, one pass of the inner repetition takes the whole line, which makes match and tag
    // equal.
    const std::string line(20000, 'a');
    expectMatches({"{{a*}*}*b", line, 0, {}});
    expectMatches({"{.*}{.*}{.*}x", line, 0, {}});
    expectMatches({"{a+}+", line, 1, {{line, line}}});
}

}  // namespace
