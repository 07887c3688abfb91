/*
 * Treats text as Windows-1252 bytes, so changing case never changes a length and a position is a
 * byte offset plus one. The searches turn a 1-based start into an offset, look for the needle and
 * turn the result back, with 0 for not found. Text comparison folds both sides through UCaseChar,
 * which find and Equals share by way of sameChar. Refused arguments and numbers out of range are
 * thrown as VbError, while Val just stops reading at what it cannot use. No state is kept between
 * calls.
 */
#include "runtime/vb_string.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "runtime/vb_error.h"

namespace vb {

using runtime::VbError;

std::string LTrim(std::string_view s) {
    auto first = s.find_first_not_of(' ');
    // A text that is empty or all blanks has no first character to keep, and substr would throw if
    // given npos as its start.
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}

char UCaseChar(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // The accented small letters stand 32 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the
    // division sign, which would otherwise turn into the multiplication sign 0xD7; 0xFF has its
    // capital outside this block, at 0x9F.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    switch (u) {
        case 0x9A:
            return '\x8A';  // s caron
        case 0x9C:
            return '\x8C';  // oe
        case 0x9E:
            return '\x8E';  // z caron
        case 0xFF:
            return '\x9F';  // y diaeresis
        default:
            return c;
    }
}

char LCaseChar(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    // The multiplication sign 0xD7 stays as it is. The range ends at 0xDE because 0xDF, the sharp
    // s, is already a small letter.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    switch (u) {
        case 0x8A:
            return '\x9A';
        case 0x8C:
            return '\x9C';
        case 0x8E:
            return '\x9E';
        case 0x9F:
            return '\xFF';
        default:
            return c;
    }
}

std::string UCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), UCaseChar);
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), LCaseChar);
    return out;
}

std::string Left(std::string_view s, long length) {
    if (length < 0) throw VbError(runtime::vberr::InvalidCall);
    return std::string(s.substr(0, static_cast<std::size_t>(length)));
}

std::string Right(std::string_view s, long length) {
    if (length < 0) throw VbError(runtime::vberr::InvalidCall);
    // Cutting the count to the size keeps the subtraction below from wrapping: Right("abc", 5)
    // takes 3 characters from offset 0.
    auto n = std::min(s.size(), static_cast<std::size_t>(length));
    return std::string(s.substr(s.size() - n));
}

std::string Mid(std::string_view s, long start, long length) {
    if (start < 1) throw VbError(runtime::vberr::InvalidCall);
    auto from = static_cast<std::size_t>(start - 1);
    if (from >= s.size()) return {};
    // Any negative length, the default -1 included, asks for the rest of the text.
    if (length < 0) return std::string(s.substr(from));
    return std::string(s.substr(from, static_cast<std::size_t>(length)));
}

namespace {

bool sameChar(char a, char b, Compare compare) {
    return a == b || (compare == Compare::Text && UCaseChar(a) == UCaseChar(b));
}

std::size_t find(std::string_view haystack, std::string_view needle, std::size_t from,
                 Compare compare) {
    if (compare == Compare::Binary) return haystack.find(needle, from);
    if (needle.size() > haystack.size()) return std::string_view::npos;
    // needle.front() below needs a character, so the empty needle is settled first: it matches at
    // from itself.
    if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
    // The first letter is compared on its own first: most places fail there.
    char first = UCaseChar(needle.front());
    for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        if (UCaseChar(haystack[i]) != first) continue;
        if (std::equal(needle.begin() + 1, needle.end(),
                       haystack.begin() + static_cast<long>(i) + 1,
                       [](char a, char b) { return sameChar(a, b, Compare::Text); })) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

long InStr(long start, std::string_view haystack, std::string_view needle, Compare compare) {
    if (start < 1) throw VbError(runtime::vberr::InvalidCall);
    auto from = static_cast<std::size_t>(start - 1);
    // An offset equal to the size passes, so an empty needle is still found just behind the last
    // character: InStr(4, "abc", "") is 4, but a start of 5 gives 0.
    if (from > haystack.size()) return 0;
    if (needle.empty()) return start;
    auto at = find(haystack, needle, from, compare);
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

long InStr(std::string_view haystack, std::string_view needle, Compare compare) {
    return InStr(1, haystack, needle, compare);
}

long InStrRev(std::string_view haystack, std::string_view needle, Compare compare) {
    if (needle.empty()) return static_cast<long>(haystack.size());
    if (needle.size() > haystack.size()) return 0;
    // The test compares before it decrements, so the unsigned i reaches 0 and stops without
    // wrapping. For "bc" in "abcabc" i starts at 5, the body first sees 4, matches there and
    // returns 5.
    for (std::size_t i = haystack.size() - needle.size() + 1; i-- > 0;) {
        if (Equals(haystack.substr(i, needle.size()), needle, compare)) {
            return static_cast<long>(i) + 1;
        }
    }
    return 0;
}

std::string Replace(std::string_view s, std::string_view findText, std::string_view replacement,
                    Compare compare) {
    // An empty search text would match without moving from forward, and the loop would not end.
    if (findText.empty()) return std::string(s);
    std::string out;
    std::size_t from = 0;
    for (auto at = find(s, findText, 0, compare); at != std::string_view::npos;
         at = find(s, findText, from, compare)) {
        out.append(s.substr(from, at - from)).append(replacement);
        // The search goes on in s behind the match, so inserted text is not searched again and
        // matches do not overlap: "aa" replaced by "b" in "aaa" gives "ba".
        from = at + findText.size();
    }
    out.append(s.substr(from));
    return out;
}

bool Equals(std::string_view a, std::string_view b, Compare compare) {
    // Case folding maps one byte to one byte, so texts of different length cannot be equal. The
    // std::equal below also relies on b being as long as a.
    if (a.size() != b.size()) return false;
    // Names looked up are mostly spelt as they were found: bytes that are equal are
    // compared in one go.
    if (a == b) return true;
    return compare == Compare::Text &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return sameChar(x, y, Compare::Text); });
}

bool StartsWith(std::string_view s, std::string_view prefix, Compare compare) {
    return s.size() >= prefix.size() && Equals(s.substr(0, prefix.size()), prefix, compare);
}

bool EndsWith(std::string_view s, std::string_view suffix, Compare compare) {
    // The size test must come first, or the offset would wrap and substr would throw.
    return s.size() >= suffix.size() && Equals(s.substr(s.size() - suffix.size()), suffix, compare);
}

std::string Space(long count) {
    return String(count, ' ');
}

std::string String(long count, char c) {
    if (count < 0) throw VbError(runtime::vberr::InvalidCall);
    return std::string(static_cast<std::size_t>(count), c);
}

namespace {

// Gives -1 for anything that is no hex digit. Val also compares the result with its radix, so an 8
// ends an octal number.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    char u = UCaseChar(c);
    return u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string literal = "\"";
    for (char c : text) {
        literal += c;
        if (c == '"') literal += '"';
    }
    return literal + '"';
}

std::string Unquoted(std::string_view literal) {
    if (literal.size() >= 2 && literal.front() == '"' && literal.back() == '"') {
        std::string text;
        std::size_t i = 1;
        // A quote counts as half of a pair only if another follows before the closing quote; ++i
        // steps onto the second half, and that one is kept, so "a""b" gives a"b. A break leaves i
        // short of the closing quote, which sends the text on to the fallback: "a" & "b" gives a.
        for (; i + 1 < literal.size(); ++i) {
            if (literal[i] == '"' && (i + 2 >= literal.size() || literal[++i] != '"')) break;
            text += literal[i];
        }
        if (i + 1 >= literal.size()) return text;
    }
    auto open = literal.find('"');
    if (open == std::string_view::npos) return std::string(literal);
    std::string_view rest = literal.substr(open + 1);
    return std::string(rest.substr(0, rest.find('"')));
}

double Val(std::string_view s) {
    // VB reads past blanks, tabs and line feeds anywhere in the number.
    std::string compact;
    for (char c : s) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
    }
    if (compact.size() >= 2 && compact[0] == '&') {
        char radixChar = UCaseChar(compact[1]);
        int radix = radixChar == 'H' ? 16 : radixChar == 'O' ? 8 : 0;
        if (radix == 0) return 0;
        std::int64_t value = 0;
        for (std::size_t i = 2; i < compact.size(); ++i) {
            int digit = hexDigit(compact[i]);
            if (digit < 0 || digit >= radix) break;
            value = value * radix + digit;
        }
        // &H values up to 16 bits are Integers, so &HFFFF is -1 as in VB.
        if (value <= 0xFFFF && value > 0x7FFF)
            value -= 0x10000;
        else if (value > 0xFFFF && value <= 0xFFFFFFFF && value > 0x7FFFFFFF)
            value -= 0x100000000;
        return static_cast<double>(value);
    }
    std::size_t i = 0;
    // Only characters checked here reach strtod, so forms that it would accept by itself are not
    // read: 0x1F stops at the x and gives 0.
    std::string number;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) number += compact[i++];
    bool digits = false;
    while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
        number += compact[i++];
        digits = true;
    }
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
            number += compact[i++];
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < compact.size() && (UCaseChar(compact[i]) == 'E' || UCaseChar(compact[i]) == 'D')) {
        // The exponent is written with e because strtod does not know D: 1D3 gives 1000. It is
        // collected apart and added only once it has a digit, so 1.5E+ still reads as 1.5.
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-'))
            exponent += compact[j++];
        bool expDigits = false;
        while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) {
            exponent += compact[j++];
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

namespace {

double roundHalfEven(double value) {
    // Infinity and NaN end here as overflow. Otherwise 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value)) throw VbError(runtime::vberr::Overflow);
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

}  // namespace

std::int16_t CInt(double value) {
    // The range is checked after rounding, which can cross it: 32767.5 becomes 32768 and
    // overflows, while -32768.5 becomes -32768 and fits.
    double r = roundHalfEven(value);
    // Written so that NaN fails too.
    if (!(r >= std::numeric_limits<std::int16_t>::min() &&
          r <= std::numeric_limits<std::int16_t>::max())) {
        throw VbError(runtime::vberr::Overflow);
    }
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value) {
    double r = roundHalfEven(value);
    // Written so that NaN fails too.
    if (!(r >= std::numeric_limits<std::int32_t>::min() &&
          r <= std::numeric_limits<std::int32_t>::max())) {
        throw VbError(runtime::vberr::Overflow);
    }
    return static_cast<std::int32_t>(r);
}

std::string NumberText(std::int64_t value) {
    return std::to_string(value);
}

std::string NumberText(double value) {
    // Whole numbers below 1e15 are written as integers, so negative zero comes out as 0. From 1e15
    // on the general format takes over and writes 1E+15; its 15 digits also hide binary
    // remainders, so 0.1 + 0.2 gives 0.3.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

}  // namespace vb
