#pragma once

// VB's string and number functions with VB's semantics over Windows-1252 bytes:
// a character is a byte, positions count from 1, Trim removes blanks only.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/byte_scan.h"

namespace vb {

enum class Compare { Binary, Text };

inline constexpr std::string_view vbCrLf = "\r\n";
inline constexpr std::string_view vbCr = "\r";
inline constexpr std::string_view vbLf = "\n";
inline constexpr std::string_view vbTab = "\t";

std::string Trim(std::string_view s);
// Trim as a view into s's text, without a copy. Inline: the tools' scans ask it of
// every line.
inline std::string_view TrimView(std::string_view s) {
    std::size_t first = runtime::leadingCount(s, ' ');
    std::size_t last = s.size();
    while (last > first && s[last - 1] == ' ')
        --last;
    return s.substr(first, last - first);
}
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

char UCaseChar(char c);
char LCaseChar(char c);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Negative lengths and a start below 1 raise error 5, as in VB; lengths beyond the
// end of the string are cut, never an error.
std::string Left(std::string_view s, long length);
std::string Right(std::string_view s, long length);
std::string Mid(std::string_view s, long start, long length = -1);

// 1-based position of needle in haystack from start, or 0.
long InStr(std::string_view haystack, std::string_view needle, Compare compare = Compare::Binary);
long InStr(long start, std::string_view haystack, std::string_view needle,
           Compare compare = Compare::Binary);
long InStrRev(std::string_view haystack, std::string_view needle,
              Compare compare = Compare::Binary);
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement,
                    Compare compare = Compare::Binary);
bool StartsWith(std::string_view s, std::string_view prefix, Compare compare = Compare::Binary);
bool EndsWith(std::string_view s, std::string_view suffix, Compare compare = Compare::Binary);
bool Equals(std::string_view a, std::string_view b, Compare compare = Compare::Binary);

// A text as a string literal of VB code and form files: in double quotes, quotes inside
// doubled.
std::string Quoted(std::string_view text);
// The text a string literal stands for, its doubled quotes undone. Of a text that is no
// such literal: what stands from after its first quote to the next one, or the whole text
// when it holds no quote.
std::string Unquoted(std::string_view literal);

std::string Space(long count);
std::string String(long count, char c);

// The leading number of a text: blanks, tabs and line feeds are skipped, "&H" and
// "&O" prefixes read hex and octal, anything unreadable gives 0.
double Val(std::string_view s);

// Round half to even; out of range raises error 6 (overflow).
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// A number as VB's CStr writes it: no leading blank, up to 15 significant digits.
std::string NumberText(double value);
std::string NumberText(std::int64_t value);
inline std::string NumberText(int value) {
    return NumberText(static_cast<std::int64_t>(value));
}

}  // namespace vb
