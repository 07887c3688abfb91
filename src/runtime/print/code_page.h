#pragma once

// The ANSI code page of printed text. Windows-1252 has one byte per character; the Far
// East code pages (932 Japanese, 936 simplified Chinese, 949 Korean, 950 traditional
// Chinese) write most characters as a lead byte and a trail byte, which must never be
// parted.

#include <QString>
#include <string_view>

namespace runtime {

inline constexpr int kWesternCodePage = 1252;

// The code page Windows would use for the locale's language (LC_ALL, LC_CTYPE, LANG):
// a double-byte one for Japanese, Chinese and Korean, else 1252.
int systemCodePage();

// Whether the code page is one of the double-byte ones above.
bool isDoubleByteCodePage(int codePage);

// Appends the bytes to text as Unicode. Bytes the code page does not define come out as
// their Windows-1252 character, one each, so that no byte is ever lost.
void appendAnsi(QString& text, std::string_view bytes, int codePage);

}  // namespace runtime
