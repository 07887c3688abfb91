#pragma once

// Finding bytes in a text many bytes at a time: the tools split whole modules into
// lines, and a search per line costs a call per line; and the model looks for the end
// of every line it reads or is given, where a search for each of CR and LF costs two.
// Sixteen bytes at a time where the processor compares them at once (SSE2, which every
// x86-64 has), then eight at a time in a machine word, then one by one. A pair of bytes
// is found as rarely as a word is, where either byte alone stands on most lines.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace runtime {

namespace detail {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
inline constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7Full;

// The eight bytes at at, the first in the lowest bits.
inline std::uint64_t wordAt(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The top bit of each byte of word that equals c, and no other bit: the sum of a byte's
// low seven bits never carries into the next byte, so no byte marks its neighbour.
constexpr std::uint64_t bytesEqual(std::uint64_t word, char c) {
    std::uint64_t x = word ^ (kEachByte * static_cast<unsigned char>(c));
    return ~(((x & kLowSevenBits) + kLowSevenBits) | x | kLowSevenBits);
}

#if defined(__SSE2__)
inline constexpr std::size_t kBlock = 16;

// Bit i set when byte i of the sixteen at at equals a or b.
inline unsigned blockEither(const char* at, char a, char b) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i equal = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(a)),
                                 _mm_cmpeq_epi8(bytes, _mm_set1_epi8(b)));
    return static_cast<unsigned>(_mm_movemask_epi8(equal));
}
#endif

}  // namespace detail

// Calls visit with the position of each byte of bytes that equals c, in order.
template <class Visit>
void forEachByte(std::string_view bytes, char c, Visit visit) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + detail::kBlock <= bytes.size(); i += detail::kBlock) {
        for (unsigned found = detail::blockEither(bytes.data() + i, c, c); found;
             found &= found - 1) {
            visit(i + static_cast<std::size_t>(std::countr_zero(found)));
        }
    }
#endif
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (; i + kWord <= bytes.size(); i += kWord) {
        for (std::uint64_t found = detail::bytesEqual(detail::wordAt(bytes.data() + i), c); found;
             found &= found - 1) {
            visit(i + static_cast<std::size_t>(std::countr_zero(found)) / 8);
        }
    }
    for (; i < bytes.size(); ++i) {
        if (bytes[i] == c) visit(i);
    }
}

// How many bytes at the start of bytes equal c, counted eight at a time: code lines are
// indented, and every line read is trimmed.
inline std::size_t leadingCount(std::string_view bytes, char c) {
    // Most lines that are not indented are turned away by their first byte.
    if (bytes.empty() || bytes[0] != c) return 0;
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = 0;
    for (; i + kWord <= bytes.size(); i += kWord) {
        std::uint64_t differ =
            detail::wordAt(bytes.data() + i) ^ (detail::kEachByte * static_cast<unsigned char>(c));
        if (differ) return i + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    }
    while (i < bytes.size() && bytes[i] == c)
        ++i;
    return i;
}

// The position of the first byte from from on that equals a or b; npos when none does.
inline std::size_t findEither(std::string_view bytes, std::size_t from, char a, char b) {
    std::size_t i = from;
#if defined(__SSE2__)
    for (; i + detail::kBlock <= bytes.size(); i += detail::kBlock) {
        if (unsigned found = detail::blockEither(bytes.data() + i, a, b))
            return i + static_cast<std::size_t>(std::countr_zero(found));
    }
#endif
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (; i + kWord <= bytes.size(); i += kWord) {
        std::uint64_t word = detail::wordAt(bytes.data() + i);
        if (std::uint64_t found = detail::bytesEqual(word, a) | detail::bytesEqual(word, b))
            return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
    for (; i < bytes.size(); ++i) {
        if (bytes[i] == a || bytes[i] == b) return i;
    }
    return std::string_view::npos;
}

// The first position from from on where a byte equal to a or b stands before one equal
// to c or d; npos when there is none.
inline std::size_t findEitherPair(std::string_view bytes, std::size_t from, char a, char b, char c,
                                  char d) {
    std::size_t i = from;
#if defined(__SSE2__)
    for (; i + detail::kBlock < bytes.size(); i += detail::kBlock) {
        const char* at = bytes.data() + i;
        if (unsigned found = detail::blockEither(at, a, b) & detail::blockEither(at + 1, c, d))
            return i + static_cast<std::size_t>(std::countr_zero(found));
    }
#endif
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (; i + kWord < bytes.size(); i += kWord) {
        std::uint64_t first = detail::wordAt(bytes.data() + i);
        std::uint64_t second = detail::wordAt(bytes.data() + i + 1);
        if (std::uint64_t found = (detail::bytesEqual(first, a) | detail::bytesEqual(first, b)) &
                                  (detail::bytesEqual(second, c) | detail::bytesEqual(second, d)))
            return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
    for (; i + 1 < bytes.size(); ++i) {
        if ((bytes[i] == a || bytes[i] == b) && (bytes[i + 1] == c || bytes[i + 1] == d)) return i;
    }
    return std::string_view::npos;
}

}  // namespace runtime
