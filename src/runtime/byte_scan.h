#pragma once

// Finding bytes in a text eight bytes at a time: the tools split whole modules into
// lines, and a search per line costs a call per line; and the model looks for the end
// of every line it reads or is given, where a search for each of CR and LF costs two.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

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

}  // namespace detail

// Calls visit with the position of each byte of bytes that equals c, in order.
template <class Visit>
void forEachByte(std::string_view bytes, char c, Visit visit) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = 0;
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

// The position of the first byte from from on that equals a or b; npos when none does.
inline std::size_t findEither(std::string_view bytes, std::size_t from, char a, char b) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = from;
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

}  // namespace runtime
