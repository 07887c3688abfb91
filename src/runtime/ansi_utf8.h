#pragma once

// Windows-1252 text and the system's own text, UTF-8, without Qt: for the parts of the
// run time and the programs that have no windows.

#include <string>
#include <string_view>

namespace runtime {

// The character a Windows-1252 byte stands for.
char16_t unicodeOfAnsi(unsigned char byte);
// The Windows-1252 byte of a character, or "?" when the code page cannot hold it.
char ansiOfUnicode(char32_t character);

std::string utf8FromAnsi(std::string_view ansi);
// What Windows-1252 cannot hold becomes "?", one for each UTF-16 unit it takes, as the
// ANSI functions write it; so does every byte that is not UTF-8.
std::string ansiFromUtf8(std::string_view utf8);

}  // namespace runtime
