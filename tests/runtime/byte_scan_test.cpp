// Finding a byte many at a time must find exactly what a walk over the bytes finds:
// every byte value beside every other, at every place in a block of sixteen, in a word
// and in the tail.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/byte_scan.h"

namespace {

std::vector<std::size_t> found(std::string_view bytes, char c) {
    std::vector<std::size_t> places;
    runtime::forEachByte(bytes, c, [&](std::size_t at) { places.push_back(at); });
    return places;
}

std::vector<std::size_t> walked(std::string_view bytes, char c) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == c) places.push_back(i);
    }
    return places;
}

// Each value rising, then falling, then in a fixed shuffle: every value stands next to
// its neighbours on both sides and at every place of a word.
std::string everyByteValue() {
    std::string text;
    for (int b = 0; b < 256; ++b)
        text += static_cast<char>(b);
    for (int b = 255; b >= 0; --b)
        text += static_cast<char>(b);
    std::string shuffled = text;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    text += shuffled;
    return text;
}

TEST(ByteScan, FindsWhatAWalkFindsForEveryByteValue) {
    std::string text = everyByteValue();
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(found(text, static_cast<char>(c)), walked(text, static_cast<char>(c)));
    }
}

TEST(ByteScan, FindsRunsAndTheTailAtEveryLength) {
    const std::string cases[] = {
        "",
        "\n",
        "a\nb",
        "\n\n\n\n\n\n\n\n\n",                     // a whole word of them and one more
        "1234567\n89abcdef\n",                    // the last byte of a word, and of the next
        "12345678\n",                             // the tail only
        "123456789abcdef\n0123456789abcdef\n\n",  // the last byte of a block, and after it
        "line one\r\nline two\r\n\r\n",
        "\x8A\x0B\x09\n\xFF\x0A\x80\n",  // bytes one bit away from LF
    };
    for (const std::string& text : cases) {
        for (std::size_t length = 0; length <= text.size(); ++length) {
            std::string_view bytes(text.data(), length);
            SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
            EXPECT_EQ(found(bytes, '\n'), walked(bytes, '\n'));
        }
    }
}

// The first of two bytes: CR beside every other value, and each value with itself, from
// every place of a block of sixteen on.
TEST(ByteScan, FindsTheFirstOfTwoBytesAsAWalkDoes) {
    std::string text = everyByteValue();
    for (int c = 0; c < 256; ++c) {
        auto a = static_cast<char>(c);
        for (char b : {'\r', a}) {
            for (std::size_t from = 0; from < 17; ++from) {
                SCOPED_TRACE(testing::Message() << c << " " << int(b) << " from " << from);
                EXPECT_EQ(runtime::findEither(text, from, a, b),
                          text.find_first_of(std::string{a, b}, from));
            }
        }
    }
}

TEST(ByteScan, FindsALineEndInTheTailAndAtEveryStart) {
    const std::string cases[] = {
        "",
        "\r",
        "\n",
        "ab\r\n",
        "1234567\r",
        "12345678\n",
        "12345678abcdefg\n",
        "0123456789abcdef\r\n",        // right after a block
        "0123456789abcdef01234567\n",  // after a block and a word
        "no line end at all, over words",
        "\x8D\x0C\x0E\x8A\x0B\x09\r",  // a bit away
    };
    for (const std::string& text : cases) {
        for (std::size_t from = 0; from <= text.size(); ++from) {
            SCOPED_TRACE(testing::PrintToString(text) + " from " + std::to_string(from));
            EXPECT_EQ(runtime::findEither(text, from, '\r', '\n'),
                      text.find_first_of("\r\n", from));
        }
    }
}

std::size_t walkedPair(std::string_view bytes, std::size_t from, std::string_view first,
                       std::string_view second) {
    for (std::size_t i = from; i + 1 < bytes.size(); ++i) {
        if (first.find(bytes[i]) != std::string_view::npos &&
            second.find(bytes[i + 1]) != std::string_view::npos)
            return i;
    }
    return std::string_view::npos;
}

// A pair of bytes at every place of a block, of a word and of the tail, and the second
// byte alone or the first alone at the end.
TEST(ByteScan, FindsTheFirstPairAsAWalkDoes) {
    std::string text = everyByteValue();
    for (int c = 0; c < 256; c += 5) {
        const std::string first{'E', 'e'};
        const std::string second{static_cast<char>(c), 'r'};
        for (std::size_t from = 0; from < 17; ++from) {
            SCOPED_TRACE(testing::Message() << c << " from " << from);
            EXPECT_EQ(runtime::findEitherPair(text, from, 'E', 'e', second[0], 'r'),
                      walkedPair(text, from, first, second));
        }
    }
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string line(length, 'r');
            line[at] = 'e';
            SCOPED_TRACE(testing::Message() << length << " " << at);
            EXPECT_EQ(runtime::findEitherPair(line, 0, 'E', 'e', 'R', 'r'),
                      walkedPair(line, 0, "Ee", "Rr"));
        }
    }
}

TEST(ByteScan, CountsTheLeadingBlanksAsAWalkDoes) {
    // After the blanks: nothing, a letter, a tab, a sign, and a byte one bit from a blank.
    const std::string rests[] = {"", "x", "\t y", "!       ", "\xA0"};
    for (std::size_t blanks = 0; blanks <= 20; ++blanks) {
        for (const std::string& rest : rests) {
            std::string text = std::string(blanks, ' ') + rest;
            SCOPED_TRACE(testing::PrintToString(text));
            EXPECT_EQ(runtime::leadingCount(text, ' '), blanks);
        }
    }
}

}  // namespace
