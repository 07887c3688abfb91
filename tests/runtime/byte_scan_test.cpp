// Finding a byte eight at a time must find exactly what a walk over the bytes finds:
// every byte value beside every other, at every place in a word and in the tail.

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
        "\n\n\n\n\n\n\n\n\n",   // a whole word of them and one more
        "1234567\n89abcdef\n",  // the last byte of a word, and of the next
        "12345678\n",           // the tail only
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
// every place of a word on.
TEST(ByteScan, FindsTheFirstOfTwoBytesAsAWalkDoes) {
    std::string text = everyByteValue();
    for (int c = 0; c < 256; ++c) {
        auto a = static_cast<char>(c);
        for (char b : {'\r', a}) {
            for (std::size_t from = 0; from < 9; ++from) {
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

}  // namespace
