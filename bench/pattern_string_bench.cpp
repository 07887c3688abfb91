// The pattern string on 10,000-character texts: each pattern the tools use, and one
// that would make a backtracking matcher run for ages.

#include <benchmark/benchmark.h>

#include <string>

#include "errorkamro/pattern/pattern_string.h"

namespace {

// Times SetText followed by MatchCount on texts made by repeating a short piece. Each registration
// pairs a pattern with a text and its expected number of matches, and matchText reports an error
// when the last count differs. The arguments are evaluated before matchText enters its loop, so
// building the text is not measured.
constexpr std::size_t kTextLength = 10000;

// `piece` repeated until the text is kTextLength characters long.
std::string repeated(const std::string& piece) {
    // Only whole pieces go in, so the text may end short of the limit: a 51-character piece fits
    // 196 times, 9996 characters. The piece must not be empty, or the loop would not end.
    std::string text;
    while (text.size() + piece.size() <= kTextLength)
        text += piece;
    return text;
}

void matchText(benchmark::State& state, const char* pattern, const std::string& text,
               int expectedMatches) {
    pattern::PatternString matcher;
    matcher.SetPattern(pattern);
    for (auto _ : state) {
        matcher.SetText(text);
        benchmark::DoNotOptimize(matcher.MatchCount());
    }
    if (matcher.MatchCount() != expectedMatches) state.SkipWithError("wrong match count");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["matches"] = matcher.MatchCount();
}

const std::string codeLine = "    Total = Total + Value(Item): Item = Item + 1 ";

BENCHMARK_CAPTURE(matchText, line_number, "^{[0-9]+}:?", "50100: " + repeated(codeLine), 1);
BENCHMARK_CAPTURE(matchText, label, "^[^ ]+:", repeated("x") + ":", 1);
BENCHMARK_CAPTURE(matchText, on_error, "On Error GoTo {[^ ]+}",
                  repeated(codeLine) + "On Error GoTo ErrKamro_OnError", 1);
BENCHMARK_CAPTURE(matchText, end_sub, "^[^ ]*:? ?End Sub", repeated("x") + " End Sub", 1);
// The 15-character piece fits 666 times; the space left before the closing bracket makes match
// 667.
BENCHMARK_CAPTURE(matchText, parameters, "{[^,]+}[,)]+", repeated("Value As Long, ") + ")", 667);
BENCHMARK_CAPTURE(matchText, word_pairs, "{[^=]+}={[^|]*}|", repeated("True=False|"), 909);
BENCHMARK_CAPTURE(matchText, keywords, "{[A-Za-z]+}|", repeated("ReDim|"), 1666);
BENCHMARK_CAPTURE(matchText, lines, "{[^\r\n]+}\r\n", repeated(codeLine + "\r\n"), 196);
BENCHMARK_CAPTURE(matchText, environ, "{.*}\\{ENVIRON:{.*}\\}{.*}",
                  repeated(codeLine) + "{ENVIRON:PATH}", 1);
BENCHMARK_CAPTURE(matchText, three_stars_no_x, "{.*}{.*}{.*}x", repeated(codeLine), 0);

}  // namespace
