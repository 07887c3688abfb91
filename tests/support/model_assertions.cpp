/*
 * Compares a module's text or a file's bytes with what a test expects, and builds a diff only when
 * they differ. Module text is fetched line by line through the code module, while file bytes are
 * split here with their line ends spelled out. Both then go through the same lineDiff.
 */
#include "model_assertions.h"

#include "support/test_project.h"

namespace testing_support {

namespace {

std::vector<std::string> moduleLines(const vbide::CodeModule& module) {
    std::vector<std::string> lines;
    // Code module lines count from 1, so the last one is countOfLines() itself.
    for (int line = 1; line <= module.countOfLines(); ++line)
        lines.push_back(module.lines(line, 1));
    return lines;
}

// Lines with their own line ends, which are shown.
std::vector<std::string> linesWithEnds(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r') {
            current += "\\r";
        } else if (c == '\n') {
            current += "\\n";
        } else {
            current += c;
        }
        // A line ends at LF, or at a CR that no LF follows, so CRLF stays one end: the bytes a CR
        // LF b CR c give three lines.
        if (c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            lines.push_back(std::move(current));
            current.clear();
        }
    }
    // Keeps a last line that has no line end; empty input gives no lines.
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

}  // namespace

std::string lineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual) {
    // Longest common subsequence, which is plenty for the small texts of tests.
    std::size_t n = expected.size();
    std::size_t m = actual.size();
    // The table below needs about n * m ints, so the limit keeps it near 16 MB.
    if (n * m > 4'000'000) return "(texts too long for a diff)\n";
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    // common[i][j] is the length of the longest common subsequence of the tails from i and j.
    // Filling from the end has the larger indexes ready, and the extra row and column of zeros
    // stand for empty tails.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::string diff;
    std::size_t i = 0;
    std::size_t j = 0;
    // On a tie the actual line comes first: expected a, b against actual a, c gives "  1: a", "+
    // 2: c", "- 2: b". Removed lines carry their number in the expected text, the others theirs in
    // the actual text.
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            diff += "  " + std::to_string(j + 1) + ": " + actual[j] + "\n";
            ++i;
            ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            diff += "+ " + std::to_string(j + 1) + ": " + actual[j] + "\n";
            ++j;
        } else {
            diff += "- " + std::to_string(i + 1) + ": " + expected[i] + "\n";
            ++i;
        }
    }
    return diff;
}

::testing::AssertionResult moduleHasLines(const vbide::CodeModule& module,
                                          const std::vector<std::string>& expected) {
    std::vector<std::string> actual = moduleLines(module);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "module " << module.name() << " differs (- expected, + actual):\n"
           << lineDiff(expected, actual);
}

::testing::AssertionResult fileHasBytes(const std::string& path, std::string_view expected) {
    std::string actual = readBytes(path);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " differs (- expected, + actual):\n"
           << lineDiff(linesWithEnds(expected), linesWithEnds(actual));
}

}  // namespace testing_support
