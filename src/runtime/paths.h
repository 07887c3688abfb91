#pragma once

// Paths are the file system's names from end to end (bytes, UTF-8 here); they become
// Windows-1252 text only where VB code or a message shows them.

#include <string>
#include <string_view>

namespace runtime {

// A path as VB code writes it, made usable on this file system: backslashes become
// slashes, and each existing part is found without regard to case, as Windows
// finds it. Parts that do not exist yet are kept as written.
std::string nativePath(std::string_view path);

bool isPathSeparator(char c);

// A path as VB text, where a message or VB code shows it: Windows-1252, with "?" for
// what that cannot hold.
std::string pathText(std::string_view path);

}  // namespace runtime
