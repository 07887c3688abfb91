/*
 * Maps Windows-1252 to and from UTF-8 by way of single Unicode characters. One table serves both
 * directions: unicodeOfAnsi indexes it and ansiOfUnicode searches it. Text going out passes
 * through appendUtf8, text coming in through the strict decodeUtf8, whose length of 0 makes
 * ansiFromUtf8 write "?" and move on.
 */
#include "runtime/ansi_utf8.h"

#include <array>

namespace runtime {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes
// map to the C1 controls of the same value, as Windows does.
// clang-format off
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

void appendUtf8(std::string& out, char16_t character) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        // Three bytes are enough for a char16_t: 0x20AC gives E2 82 AC.
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// The length of the UTF-8 sequence at the start of bytes and its character, or length 0
// when they do not start with one (overlong forms and surrogates are none).
std::size_t decodeUtf8(std::string_view bytes, char32_t& character) {
    // Reads the first byte unchecked, so bytes must not be empty; the loop in ansiFromUtf8 sees to
    // that.
    auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 0;
    if (length == 0 || length > bytes.size() || lead > 0xF4) return 0;
    // The shift leaves just the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return 0;
        character = (character << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest character that needs so many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = character >= kSmallest[length] && character <= 0x10FFFF &&
                 (character < 0xD800 || character > 0xDFFF);
    return valid ? length : 0;
}

}  // namespace

char16_t unicodeOfAnsi(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

char ansiOfUnicode(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    // The index is the distance from 0x80, so U+20AC at index 0 becomes byte 0x80. U+0080 is not
    // in the table and becomes "?".
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character) return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string utf8FromAnsi(std::string_view ansi) {
    std::string utf8;
    utf8.reserve(ansi.size());
    for (char c : ansi)
        appendUtf8(utf8, unicodeOfAnsi(static_cast<unsigned char>(c)));
    return utf8;
}

std::string ansiFromUtf8(std::string_view utf8) {
    std::string ansi;
    ansi.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(utf8, character);
        if (length == 0) {
            ansi += '?';
            utf8.remove_prefix(1);
            continue;
        }
        ansi += character > 0xFFFF ? std::string("??") : std::string(1, ansiOfUnicode(character));
        utf8.remove_prefix(length);
    }
    return ansi;
}

}  // namespace runtime
